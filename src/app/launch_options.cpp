#include "app/launch_options.h"

#include <charconv>

namespace tredbox {

ParsedLaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments) {
  ParsedLaunchOptions parsed;
  LaunchOptions& options = parsed.options;
  for (const std::string& argument : arguments) {
    if (TakeDemoOption(argument, options, parsed.error)) {
      if (!parsed.error.empty()) return parsed;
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
    }
  }
  if (!options.traceFile.empty() && !options.simulate) {
    parsed.error = "--trace records what virtual foot switches receive; it needs --simulate";
  }
  return parsed;
}

}  // namespace tredbox
