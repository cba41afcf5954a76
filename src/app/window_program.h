#pragma once
// The window program once the GUI exists: the single-instance guard, then the main
// window until it closes. Apart from main() so that a test runs it as the program does,
// with its own process table, log file and foot switches.

#include <filesystem>
#include <functional>

#include "app/single_instance.h"
#include "device/hid_platform.h"
#include "services/diagnostic_log.h"
#include "services/user_messages.h"

class formMain;

// Sets up the HID platform the window talks through; nullptr when it cannot be used (the
// maker has said why). Called only once the guard has let this copy through, so that a
// refused copy opens no file of the running one (the demo's trace, say).
using PlatformMaker = std::function<tredbox::HidPlatform*()>;

// Exit code when the maker gives no platform.
inline constexpr int kPlatformUnusable = 2;

struct WindowProgramSetup {
#if defined(_WIN32)
  // The single-instance mark's name.
  std::wstring instanceMark = tredbox::kInstanceMarkName;
#else
  // Where the running processes are listed.
  std::filesystem::path procRoot = "/proc";
#endif
  // Runs once the window is shown, before the message loop (the demo's helpers).
  std::function<void(formMain&)> afterShow;
  // Runs just before a second copy shows its message (the scripts close it with this).
  std::function<void()> beforeRefusal;
  // Whether the windows draw their own title bar in place of Qt's frame
  // (WindowsDrawOwnTitleBars; the tests force it on).
  bool ownTitleBars = false;
  // Appended to the window's caption (the demo says so).
  const char* captionSuffix = "";
};

// Refuses a second copy of this user (the message; nothing logged, no platform, no
// window), or runs the main window on the platform `makePlatform` gives until it closes.
// Returns the exit code: 0, or kPlatformUnusable.
int RunWindowProgram(const PlatformMaker& makePlatform, tredbox::UserMessages& messages,
                     const tredbox::DiagnosticLog& log, const WindowProgramSetup& setup);
