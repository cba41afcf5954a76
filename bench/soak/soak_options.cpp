// The soak's command-line options, their defaults and their parsing.
#include "soak_options.h"

#include <exception>
#include <optional>
#include <string>

namespace tredbox::soak {

const char* const kUsage =
    "Usage: tredbox_soak [--exchanges=N] [--seed=N] [--fault-rate=P] [--devices=1..3]\n"
    "                    [--memory-bound-mib=M] [--keep-log]\n"
    "Drives the main window against virtual foot switches with random faults for at least N\n"
    "exchanges (default 100000) and checks records, messages and memory after every step.\n"
    "Ends with 0 when nothing was violated, 1 on a violation, 2 on a usage error.\n";

// Writes each value into options as it is read, so after a false return options may be partly
// changed. A later option overrides an earlier one of the same name.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Gives the text after the equals sign: --seed=7 asked for as --seed gives 7. A bare --seed
    // does not match and ends as an unknown option.
    const auto value = [&arg](const char* name) -> std::optional<std::string> {
      const std::string prefix = std::string(name) + "=";
      if (arg.rfind(prefix, 0) != 0) return std::nullopt;
      return arg.substr(prefix.size());
    };
    // The number conversions throw on text that is no number and on one too large for the type;
    // both end as a usage error.
    try {
      if (auto v = value("--exchanges")) {
        options.exchanges = std::stoull(*v);
      } else if (auto s = value("--seed")) {
        options.seed = std::stoull(*s);
        // Tells a given seed from the default, so --seed=0 is kept and not replaced by a random
        // one.
        options.seedGiven = true;
      } else if (auto r = value("--fault-rate")) {
        options.faultRate = std::stod(*r);
        if (options.faultRate < 0 || options.faultRate > 1) return false;
      } else if (auto d = value("--devices")) {
        options.devices = std::stoi(*d);
        // An explicit 0 is refused; leaving the option out is the way to let the seed choose.
        if (options.devices < 1 || options.devices > 3) return false;
      } else if (auto m = value("--memory-bound-mib")) {
        options.memoryBoundMiB = std::stod(*m);
      } else if (arg == "--keep-log") {
        options.keepLog = true;
      } else {
        return false;
      }
    } catch (const std::exception&) {
      return false;
    }
  }
  return true;
}

}  // namespace tredbox::soak
