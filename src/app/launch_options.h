#pragma once
// The program's command line. Without arguments the program talks to the real foot
// switches. The demo options put virtual foot switches in their place:
//   --simulate          the built-in demo device
//   --simulate=FILE     the devices of a scenario file
//   --trace=FILE        every request the virtual devices receive, one JSON line each
//   --record=FILE       every call at the HID seam, one JSON line each; --force lets it
//                       replace an existing file
//   --lang=ja|en        the language of the windows for this run, over the language
//                       chosen in the menu and remembered (Japanese without either)
//   --help, --version   print and end, without a window
// Hidden helpers for the screenshot and benchmark scripts:
//   --search            clicks the search button once the window is shown
//   --quit-after=MS     closes the window (or a second copy's "already running" message)
//                       MS milliseconds after it is shown
//   --screenshot=FILE   saves a picture of the window just before closing it
//   --open-advanced=P   after the search, opens the advanced dialog of pedal P (0, 1 or 2);
//                       the picture is then of that dialog
//   --open-standard=P   the same with the standard dialog
// Qt's own options (-platform NAME, --style NAME, ...), with one dash or two as Qt takes
// them, are left to Qt. Anything else is refused, so that a mistyped option never opens
// the window on the real foot switches.

#include <optional>
#include <string>
#include <vector>

#include "model/language.h"
#include "simulation/demo_options.h"

namespace tredbox {

struct LaunchOptions : DemoOptions {
  bool help = false;
  bool version = false;
  // --lang: the language of this run; nullopt when the command line does not say.
  std::optional<Language> language;
  bool searchAtStart = false;
  std::optional<int> quitAfterMs;
  std::string screenshotFile;
  std::optional<int> openAdvancedPedal;
  std::optional<int> openStandardPedal;
  // Qt's options that say where the window goes (the last of each, as Qt takes them):
  // -platform NAME, -display NAME (the X display) and -platformpluginpath FOLDER.
  std::optional<std::string> qtPlatform;
  std::optional<std::string> qtDisplay;
  std::optional<std::string> qtPlatformPluginPath;

  bool Demo() const { return simulate; }
};

struct ParsedLaunchOptions {
  LaunchOptions options;
  std::string error;  // non-empty: the command line cannot be used (says why)
};

// `arguments` without the program name.
ParsedLaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments);

// What `tredbox --help` prints.
std::string LaunchHelpText();

// What the demo adds to the window's caption, so a virtual device is never taken for a
// real one.
inline constexpr const char* kDemoCaptionSuffix = " [デモ: 仮想フットスイッチ / Demo: virtual foot switch]";

}  // namespace tredbox
