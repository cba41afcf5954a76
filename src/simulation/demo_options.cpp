/*
 * Recognises the demo options one word at a time for a caller that walks its own command line.
 * TakeDemoOption fills in the options and reports a malformed one through error. It never clears
 * error, so the caller starts with it empty and looks at it after a call. Whether the options fit
 * together is not judged here.
 */
#include "simulation/demo_options.h"

namespace tredbox {

std::optional<std::string> OptionValue(const std::string& argument, const std::string& name) {
  const std::string prefix = "--" + name + "=";
  if (argument.rfind(prefix, 0) != 0) return std::nullopt;
  return argument.substr(prefix.size());
}

std::string FileGivenWithoutEquals(const std::string& option, const std::string& file) {
  std::string error = "a file is given with '=': ";
  return error.append(option).append("=").append(file);
}

bool TakeDemoOption(const std::string& argument, const std::string* next, DemoOptions& options, std::string& error) {
  if (argument == "--simulate") {
    options.simulate = true;
  } else if (const auto file = OptionValue(argument, "simulate")) {
    if (file->empty()) {
      error = "--simulate= needs a scenario file name";
    } else {
      options.simulate = true;
      options.scenarioFile = *file;
    }
  } else if (argument == "--trace") {
    // The next word only shapes the message and is not consumed: "--trace t.jsonl" suggests
    // "--trace=t.jsonl", while a word starting with '-' is taken for another option.
    const bool fileFollows = next != nullptr && !next->empty() && next->front() != '-';
    error = fileFollows ? FileGivenWithoutEquals(argument, *next) : "--trace needs a file name: --trace=FILE";
  } else if (const auto trace = OptionValue(argument, "trace")) {
    if (trace->empty()) {
      error = "--trace= needs a file name";
    } else {
      options.traceFile = *trace;
    }
  } else if (argument == "--force") {
    options.force = true;
  } else if (argument == "--record") {
    const bool fileFollows = next != nullptr && !next->empty() && next->front() != '-';
    error = fileFollows ? FileGivenWithoutEquals(argument, *next) : "--record needs a file name: --record=FILE";
  } else if (const auto record = OptionValue(argument, "record")) {
    if (record->empty()) {
      error = "--record= needs a file name";
    } else {
      options.recordFile = *record;
    }
  } else {
    return false;
  }
  // A malformed option also returns true, so true alone does not mean it was accepted.
  return true;
}

}  // namespace tredbox
