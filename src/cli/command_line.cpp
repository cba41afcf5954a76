/*
 * Sorts the words of the command line into global options, a command and the command's own
 * arguments, without running anything. One pass goes from left to right and offers each word to
 * TakeGlobalOption first, which is why global options may stand anywhere. The first remaining word
 * must be a command or "help", and later ones are passed on unchecked. The first error ends the
 * pass, so callers look at `error` before the other fields.
 */
#include "cli/command_line.h"

#include "cli/commands.h"

namespace tredbox::cli {

bool IsCommandName(const std::string& name) { return FindCommand(name) != nullptr; }

namespace {

// An option placed before the command that belongs after it: the hint shows the command
// line with the option moved, e.g. "tredbox-cli set --device 2 0 key a".
std::string MisplacedOptionError(const std::vector<std::string>& arguments, std::size_t at) {
  const std::string& argument = arguments[at];
  // The caller passes only words that start with "--", so there are two characters to cut.
  // "--device=2" becomes "device=2" and then "device"; without "=", find gives npos and the name
  // stays whole.
  std::string name = argument.substr(2);
  name = name.substr(0, name.find('='));
  const CommandEntry* owner = nullptr;
  std::size_t commandAt = arguments.size();
  // The loop stops at the first later word that is a command, leaving its index in commandAt.
  // Without one, commandAt is of no use, and the test of `owner` returns before it is read.
  for (std::size_t i = at + 1; i < arguments.size() && !owner; ++i) {
    owner = FindCommand(arguments[i]);
    commandAt = i;
  }
  const auto takes = [&](const CommandEntry& command) {
    return command.ValueOptions().count(name) > 0 || command.flagOptions.count(name) > 0;
  };
  // The tests go from general to particular: an option no command has, then no command after it,
  // then a command that does not take it. Only an option that passes all three gets a corrected
  // line.
  bool known = false;
  for (const CommandEntry& command : CommandTable()) known = known || takes(command);
  if (!known) return "unknown option " + argument + " (see tredbox-cli --help)";
  if (!owner) return argument + " is an option of a command; put it after the command (see tredbox-cli --help)";
  if (!takes(*owner))
    return "tredbox-cli " + owner->name + " takes no " + "--" + name + " (see tredbox-cli " + owner->name + " --help)";
  // The option and its value (when it takes one and "=" does not carry it) move to just
  // after the command.
  const bool separateValue = owner->ValueOptions().count(name) > 0 && argument.find('=') == std::string::npos &&
                             at + 1 < commandAt;
  // For "--device 2 set 0 key a", `at` is 0 and commandAt is 2, so the 2 counts as the value. Both
  // words are skipped and put back after "set", giving "set --device 2 0 key a". In "--device set
  // 0" the command follows directly, so no value is moved.
  std::vector<std::string> moved;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i == at || (separateValue && i == at + 1)) continue;
    moved.push_back(arguments[i]);
    if (i == commandAt) {
      moved.push_back(argument);
      if (separateValue) moved.push_back(arguments[at + 1]);
    }
  }
  std::string line = "tredbox-cli";
  for (const std::string& word : moved) line.append(" ").append(word);
  return argument + " goes after the command: " + line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  GlobalOptions& global = line.global;
  global.program = "tredbox-cli";
  bool helpCommand = false;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    // A command after --trace is the command, not a file meant for it.
    const bool fileMayFollow = at + 1 < arguments.size() && !IsCommandName(arguments[at + 1]);
    // The next word is only shown to TakeGlobalOption. `at` does not move past it, so it comes
    // round again as a word of its own.
    if (TakeGlobalOption(argument, fileMayFollow ? &arguments[at + 1] : nullptr, global, line.error)) {
      if (!line.error.empty()) return line;
    } else if (argument == "--version") {
      line.version = true;
    } else if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (line.command.empty() && !helpCommand) {
      // "help" is special only before a command is named; the next word that is no global option
      // must then be a command.
      if (argument == "help") {
        helpCommand = true;
        line.help = true;
      } else if (argument.rfind("--", 0) == 0) {
        // This test precedes the one for a single "-", which would match "--" words too and lose
        // the hint.
        line.error = MisplacedOptionError(arguments, at);
        return line;
      } else if (argument.rfind("-", 0) == 0) {
        line.error = "unknown option " + argument + " (see tredbox-cli --help)";
        return line;
      } else if (!IsCommandName(argument)) {
        // "--simulate demo.json": the file was meant as the option's value.
        const bool looksLikeFile = argument.find_first_of("./\\") != std::string::npos;
        // A dot or a slash makes the word look like a file: "demo.json" after --simulate gets the
        // hint about "=", while "demo" is an unknown command.
        if (at > 0 && arguments[at - 1] == "--simulate" && looksLikeFile) {
          line.error = FileGivenWithoutEquals(arguments[at - 1], argument);
          return line;
        }
        line.error = "unknown command \"" + argument + "\" (see tredbox-cli --help)";
        return line;
      } else {
        line.command = argument;
      }
    } else if (helpCommand && line.command.empty()) {
      if (!IsCommandName(argument)) {
        line.error = "unknown command \"" + argument + "\" (see tredbox-cli --help)";
        return line;
      }
      line.command = argument;
    } else {
      // Options of the command land here too, unknown ones included.
      line.arguments.push_back(argument);
    }
  }
  // Returning here lets --help and --version work without a command.
  if (line.help || line.version) return line;
  if (!global.traceFile.empty() && !global.simulate) {
    line.error = "--trace records what virtual foot switches receive; it needs --simulate";
  } else if (line.command.empty()) {
    line.error = "no command given (see tredbox-cli --help)";
  }
  return line;
}

}  // namespace tredbox::cli
