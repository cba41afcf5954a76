#pragma once
// The command line of tredbox-cli:
//   tredbox-cli [--simulate[=FILE]] [--trace=FILE] [--log] COMMAND [ARGS...]
// The global options may also stand after the command. --help (or -h) asks for the
// tool's help, or the command's when a command is given; "help COMMAND" does the same.
// --version asks for the tool's version.
// Hidden, for tests: --wait-ms=N, the wait limit of each exchange phase (3000 by default).

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "simulation/demo_options.h"

namespace tredbox::cli {

inline constexpr int kDefaultWaitMs = 3000;

struct GlobalOptions : DemoOptions {
  bool log = false;
  int waitMs = kDefaultWaitMs;
};

struct CommandLine {
  GlobalOptions global;
  std::string command;  // empty: none given
  std::vector<std::string> arguments;
  bool help = false;
  bool version = false;  // --version: print the version and end
  std::string error;     // non-empty: unusable (says why, with one hint at most)
};

// `arguments` without the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// True for a command of the command table.
bool IsCommandName(const std::string& name);

// One command's own options: "--name VALUE" or "--name=VALUE" for the value options,
// "--name" for the flags; everything else is positional. With `keepUnknown`, options
// the command does not know stay positional (for set, whose SETTING has options of its own).
struct CommandArguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;
  std::set<std::string> flags;
  std::string error;
};
CommandArguments ReadCommandArguments(const std::vector<std::string>& arguments,
                                      const std::set<std::string>& valueOptions,
                                      const std::set<std::string>& flagOptions, bool keepUnknown = false);

// --device N, 1..127; nullopt when not given. `error` is set when the value is unusable.
std::optional<int> DeviceOption(const CommandArguments& arguments, std::string& error);

}  // namespace tredbox::cli
