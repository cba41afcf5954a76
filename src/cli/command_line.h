#pragma once
// The command line of tredbox-cli:
//   tredbox-cli [--simulate[=FILE]] [--trace=FILE] [--log] COMMAND [ARGS...]
// The global options (cli_arguments.h) may also stand after the command. --help (or -h)
// asks for the tool's help, or the command's when a command is given; "help COMMAND"
// does the same. --version asks for the tool's version. Which words are commands, and
// which options a misplaced option belongs to, come from the command table.

#include <string>
#include <vector>

#include "cli/cli_arguments.h"

namespace tredbox::cli {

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

}  // namespace tredbox::cli
