#include "app/launch_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace tredbox {

namespace {

// Qt's own command-line options (QApplication and QGuiApplication) and whether each takes
// a value in the next argument.
bool IsQtOption(const std::string& argument, bool& takesValue) {
  static const std::array<std::string_view, 13> withValue{
      "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
      "-qwindowtitle", "-style", "-stylesheet", "-session", "-display", "-geometry", "-name"};
  static const std::array<std::string_view, 5> alone{"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};
  takesValue = std::find(withValue.begin(), withValue.end(), argument) != withValue.end();
  return takesValue || std::find(alone.begin(), alone.end(), argument) != alone.end() ||
         argument.rfind("-style=", 0) == 0 || argument.rfind("-stylesheet=", 0) == 0 ||
         argument.rfind("-qmljsdebugger=", 0) == 0;
}

}  // namespace

std::string LaunchHelpText() {
  return "Usage: tredbox [OPTION]...\n"
         "Configure a VELKIN Tredbox USB foot switch in a window.\n"
         "\n"
         "  --simulate        try the program on a built-in virtual foot switch\n"
         "  --simulate=FILE   use the virtual foot switches of a scenario file, or play\n"
         "                    back a recording made with --record\n"
         "  --trace=FILE      with --simulate: write every request the virtual foot\n"
         "                    switches receive to FILE, one JSON line each\n"
         "  --record=FILE     record every exchange with the foot switches in FILE,\n"
         "                    for a problem report (see the README)\n"
         "  --help            show this help and exit\n"
         "  --version         show the version and exit\n"
         "\n"
         "Without options the window talks to the foot switches plugged in.\n"
         "tredbox-cli does the same from a terminal; see tredbox-cli --help.\n";
}

ParsedLaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments) {
  ParsedLaunchOptions parsed;
  LaunchOptions& options = parsed.options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    bool qtValue = false;
    const std::string* next = i + 1 < arguments.size() ? &arguments[i + 1] : nullptr;
    if (TakeDemoOption(argument, next, options, parsed.error)) {
      if (!parsed.error.empty()) return parsed;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (IsQtOption(argument, qtValue)) {
      if (qtValue) ++i;  // the value belongs to Qt's option
    } else if (argument == "--search") {
      options.searchAtStart = true;
    } else if (const auto ms = OptionValue(argument, "quit-after")) {
      int value = 0;
      const auto [end, error] = std::from_chars(ms->data(), ms->data() + ms->size(), value);
      if (error != std::errc() || end != ms->data() + ms->size() || value < 0) {
        parsed.error = "--quit-after= needs a number of milliseconds, not \"" + *ms + "\"";
        return parsed;
      }
      options.quitAfterMs = value;
    } else if (const auto picture = OptionValue(argument, "screenshot")) {
      if (picture->empty()) {
        parsed.error = "--screenshot= needs a file name";
        return parsed;
      }
      options.screenshotFile = *picture;
    } else if (argument.rfind("-", 0) == 0) {
      parsed.error = "unknown option '" + argument + "' (see tredbox --help)";
      return parsed;
    } else if (i > 0 && arguments[i - 1] == "--simulate") {
      parsed.error = FileGivenWithoutEquals(arguments[i - 1], argument);
      return parsed;
    } else {
      parsed.error = "unexpected argument '" + argument + "' (see tredbox --help)";
      return parsed;
    }
  }
  if (!options.traceFile.empty() && !options.simulate) {
    parsed.error = "--trace records what virtual foot switches receive; it needs --simulate";
  }
  return parsed;
}

}  // namespace tredbox
