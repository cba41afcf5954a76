/*
 * Turns the argument list into launch options or a single error text, without acting on any of
 * them. ParseLaunchOptions walks the list once and offers each argument first to TakeDemoOption,
 * then to the program's own and Qt's options, and the first error ends the walk. Qt's options are
 * recognised from a table so that they and their values are not refused as unknown. Options read
 * before an error stay filled in, so a caller has to look at the error first.
 */
#include "app/launch_options.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace tredbox {

namespace {

// Qt's own command-line options (QGuiApplication, QApplication and its X11 platform), and
// whether each takes the next argument as its value. Qt takes each with one dash or two.
struct QtOption {
  std::string_view name;
  // When true, the argument after the option is skipped as its value. A wrong flag would either
  // swallow one of the program's own options or get the value refused as an unexpected argument.
  bool takesValue;
};
// Names stand without dashes, as OptionName returns them. The array size has to follow the
// entries: too small does not compile, too large leaves entries with an empty name.
constexpr std::array<QtOption, 23> kQtOptions{{
    {"platform", true},      {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},    {"qwindowicon", true},   {"qwindowtitle", true},
    {"reverse", false},      {"session", true},            {"display", true},       {"geometry", true},
    {"title", true},         {"icon", true},               {"name", true},          {"visual", true},
    {"style", true},         {"stylesheet", true},         {"widgetcount", false},  {"nograb", false},
    {"dograb", false},       {"sync", false},              {"testability", false},
}};
// The ones Qt also takes as "-name=value".
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals{"style", "stylesheet", "qmljsdebugger"};

// An option's name without its one or two dashes; empty when `argument` is no option.
std::string_view OptionName(std::string_view argument) {
  // Two dashes are tested first, since "--style" also begins with one dash and would come out as
  // "-style". A lone "-" or "--" gives an empty name. The result points into the caller's text and
  // must not outlive it.
  if (argument.rfind("--", 0) == 0) return argument.substr(2);
  if (argument.rfind("-", 0) == 0) return argument.substr(1);
  return {};
}

// Whether `argument` is one of Qt's options taking the next argument as its value;
// nullopt when it is none of Qt's options.
std::optional<bool> QtOptionTakesValue(const std::string& argument) {
  const std::string_view name = OptionName(argument);
  if (name.empty()) return std::nullopt;
  for (const QtOption& option : kQtOptions)
    if (name == option.name) return option.takesValue;
  // The '=' has to follow the name directly. "-stylesheet=a.css" fails against "style", where the
  // sixth character is 's', and then matches "stylesheet". The answer is false because the value
  // is already inside the argument, so the next one is left alone.
  for (const std::string_view option : kQtOptionsWithEquals)
    if (name.size() > option.size() && name.substr(0, option.size()) == option && name[option.size()] == '=')
      return false;
  return std::nullopt;
}

// Reads the pedal index of `option` ("0", "1" or "2") into `pedal`; false, with `error`
// said, for anything else.
bool PedalIndex(const std::string& value, const char* option, std::optional<int>& pedal, std::string& error) {
  // Comparing whole strings refuses "", "01" and "+1" as well, and leaves a single digit for the
  // subtraction below: '2' - '0' is 2. On failure `pedal` keeps its earlier value.
  if (value != "0" && value != "1" && value != "2") {
    error = std::string(option) + " needs a pedal index, 0, 1 or 2, not \"" + value + "\"";
    return false;
  }
  pedal = value[0] - '0';
  return true;
}

}  // namespace

// Kept by hand beside the parser, so an option added there appears here only when its lines are
// added too. --search, --quit-after, --screenshot and the two --open options are accepted but not
// listed.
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
         "                    for a problem report (see the README); an existing FILE\n"
         "                    is refused unless --force is given\n"
         "  --force           let --record replace an existing file\n"
         "  --lang=LANG       show the windows in LANG for this run: ja (Japanese) or\n"
         "                    en (English); without it, the language last chosen in the\n"
         "                    window's Language menu, else Japanese\n"
         "  --help            show this help and exit\n"
         "  --version         show the version and exit\n"
         "\n"
         "Without options the window talks to the foot switches plugged in.\n"
         "tredbox-cli does the same from a terminal; see tredbox-cli --help.\n";
}

// The order of the branches matters: the catch-all for a leading dash has to come after every
// known option. --help and --version do not stop the walk, so "--help --bogus" still ends in an
// error.
ParsedLaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments) {
  ParsedLaunchOptions parsed;
  LaunchOptions& options = parsed.options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const std::string* next = i + 1 < arguments.size() ? &arguments[i + 1] : nullptr;
    if (TakeDemoOption(argument, next, options, parsed.error)) {
      if (!parsed.error.empty()) return parsed;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (const std::optional<bool> qtValue = QtOptionTakesValue(argument)) {
      // As the last argument, such an option has no value to take and passes without an error
      // here.
      if (*qtValue && next != nullptr) {
        // Qt is told where to show the window.
        const std::string_view name = OptionName(argument);
        // With "-display :1", ":1" is kept and then skipped. If an option is repeated, the last
        // value wins.
        if (name == "platform") options.qtPlatform = *next;
        if (name == "display") options.qtDisplay = *next;
        if (name == "platformpluginpath") options.qtPlatformPluginPath = *next;
        ++i;  // the value belongs to Qt's option
      }
    } else if (argument == "--lang") {
      parsed.error = "--lang takes its language with '=': --lang=en or --lang=ja";
      return parsed;
    } else if (const auto code = OptionValue(argument, "lang")) {
      options.language = LanguageOfCode(*code);
      if (!options.language) {
        parsed.error = "unknown language \"" + *code + "\" in --lang (ja or en)";
        return parsed;
      }
    } else if (argument == "--search") {
      options.searchAtStart = true;
    } else if (const auto ms = OptionValue(argument, "quit-after")) {
      int value = 0;
      const auto [end, error] = std::from_chars(ms->data(), ms->data() + ms->size(), value);
      // from_chars stops at the first character that is no digit, so "500ms" is caught by the end
      // check. An empty or too large number sets the error, and "-5" parses but is negative. 0 is
      // accepted.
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
    } else if (const auto advanced = OptionValue(argument, "open-advanced")) {
      if (!PedalIndex(*advanced, "--open-advanced=", options.openAdvancedPedal, parsed.error)) return parsed;
    } else if (const auto standard = OptionValue(argument, "open-standard")) {
      if (!PedalIndex(*standard, "--open-standard=", options.openStandardPedal, parsed.error)) return parsed;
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
  // Checked after the loop so that --trace may stand before or after --simulate.
  if (!options.traceFile.empty() && !options.simulate) {
    parsed.error = "--trace records what virtual foot switches receive; it needs --simulate";
  }
  return parsed;
}

}  // namespace tredbox
