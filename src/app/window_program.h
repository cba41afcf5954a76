#pragma once
// The window program once the GUI exists: the single-instance guard, then the main
// window until it closes. Apart from main() so that a test runs it as the program does,
// with its own process table, log file and foot switches.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "app/single_instance.h"
#include "device/hid_platform.h"
#include "model/language.h"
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
  // The command line's --lang: the language of this run, over the remembered choice.
  std::optional<tredbox::Language> language;
  // Where the language chosen in the menu is remembered (LanguageChoiceFile()); read at the
  // start when the command line names no language. Empty: nowhere, and a choice in the
  // menu says that it cannot be remembered.
  std::filesystem::path languageFile;
  // Where a remembered choice that cannot be used is told (the run goes on in Japanese).
  std::ostream* problems = nullptr;
};

// The language of a run: the command line's, else the remembered one, else Japanese. A
// file that cannot be used is told to `problems` (when given) and counts as no choice.
tredbox::Language RunLanguage(const std::optional<tredbox::Language>& commandLine,
                              const std::filesystem::path& languageFile, std::ostream* problems);

// Installs the windows' translation of the run's language (RunLanguage), then refuses a
// second copy of this user (the message; nothing logged, no platform, no window), or runs the main window on the platform `makePlatform` gives until it closes.
// Returns the exit code: 0, or kPlatformUnusable.
int RunWindowProgram(const PlatformMaker& makePlatform, tredbox::UserMessages& messages,
                     const tredbox::DiagnosticLog& log, const WindowProgramSetup& setup);
