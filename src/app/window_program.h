#pragma once
// The window program once the GUI exists: the single-instance guard, then the main
// window until it closes. Apart from main() so that a test runs it as the program does,
// with its own process table, log file and foot switches.

#include <filesystem>
#include <functional>

#include "device/hid_platform.h"
#include "services/diagnostic_log.h"
#include "services/user_messages.h"

class formMain;

struct WindowProgramSetup {
  // Where the running processes are listed.
  std::filesystem::path procRoot = "/proc";
  // Runs once the window is shown, before the message loop (the demo's helpers).
  std::function<void(formMain&)> afterShow;
  // Appended to the window's caption (the demo says so).
  const char* captionSuffix = "";
};

// Refuses a second copy of this user (the message, nothing logged, no window), or runs
// the main window on `platform` until it closes. Returns the exit code, 0 on every path.
int RunWindowProgram(tredbox::HidPlatform& platform, tredbox::UserMessages& messages, const tredbox::DiagnosticLog& log,
                     const WindowProgramSetup& setup);
