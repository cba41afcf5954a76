/*
 * Turns the argument words into LaunchOptions in one pass, then checks that trace and simulation
 * fit together. The first malformed option ends the pass with parsed.error set while earlier
 * options stay filled in, so the error has to be looked at before the options are used. A word
 * that matches no branch is passed over without an error.
 */
#include "shell/launch_options.h"

#include <charconv>

namespace tredbox {

namespace {
// The value of "--name=value" when `argument` is that option; nullopt otherwise.
std::optional<std::string> ValueOf(const std::string& argument, const std::string& name) {
  const std::string prefix = "--" + name + "=";
  // The prefix includes '=', so "--trace" does not match, while "--trace=" gives an empty string
  // and not nullopt.
  if (argument.rfind(prefix, 0) != 0) return std::nullopt;
  return argument.substr(prefix.size());
}
}  // namespace

ParsedLaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments) {
  ParsedLaunchOptions parsed;
  LaunchOptions& options = parsed.options;
  for (const std::string& argument : arguments) {
    if (argument == "--simulate") {
      options.simulate = true;
    } else if (const auto file = ValueOf(argument, "simulate")) {
      if (file->empty()) {
        parsed.error = "--simulate= needs a scenario file name";
        return parsed;
      }
      options.simulate = true;
      options.scenarioFile = *file;
    } else if (argument == "--trace") {
      parsed.error = "--trace needs a file name: --trace=FILE";
      return parsed;
    } else if (const auto trace = ValueOf(argument, "trace")) {
      if (trace->empty()) {
        parsed.error = "--trace= needs a file name";
        return parsed;
      }
      options.traceFile = *trace;
    } else if (argument == "--search") {
      options.searchAtStart = true;
    } else if (const auto ms = ValueOf(argument, "quit-after")) {
      int value = 0;
      const auto [end, error] = std::from_chars(ms->data(), ms->data() + ms->size(), value);
      // from_chars stops at the first character that does not fit, so "500ms" reads as 500 and is
      // refused because end falls short. Empty or overflowing text sets error.
      if (error != std::errc() || end != ms->data() + ms->size() || value < 0) {
        parsed.error = "--quit-after= needs a number of milliseconds, not \"" + *ms + "\"";
        return parsed;
      }
      options.quitAfterMs = value;
    } else if (const auto picture = ValueOf(argument, "screenshot")) {
      if (picture->empty()) {
        parsed.error = "--screenshot= needs a file name";
        return parsed;
      }
      options.screenshotFile = *picture;
    }
  }
  // Checked after the loop so that --trace may come before --simulate.
  if (!options.traceFile.empty() && !options.simulate) {
    parsed.error = "--trace records what virtual foot switches receive; it needs --simulate";
  }
  return parsed;
}

}  // namespace tredbox
