#include "cli/cli_arguments.h"

#include "cli/commands.h"
#include "cli/number_text.h"
#include "device/device_tables.h"

namespace tredbox::cli {

bool IsCommandName(const std::string& name) { return FindCommand(name) != nullptr; }

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  GlobalOptions& global = line.global;
  bool helpCommand = false;
  for (const std::string& argument : arguments) {
    if (TakeDemoOption(argument, global, line.error)) {
      if (!line.error.empty()) return line;
    } else if (argument == "--log") {
      global.log = true;
    } else if (const auto wait = OptionValue(argument, "wait-ms")) {
      std::string error;
      const auto ms = ParseRangedNumber("--wait-ms", *wait, 1, 600000, error);
      if (!ms) {
        line.error = error;
        return line;
      }
      global.waitMs = static_cast<int>(*ms);
    } else if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (line.command.empty() && !helpCommand) {
      if (argument == "help") {
        helpCommand = true;
        line.help = true;
      } else if (argument.rfind("-", 0) == 0) {
        line.error = "unknown option " + argument + " (see tredbox-cli --help)";
        return line;
      } else if (!IsCommandName(argument)) {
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
      line.arguments.push_back(argument);
    }
  }
  if (line.help) return line;
  if (!global.traceFile.empty() && !global.simulate) {
    line.error = "--trace records what virtual foot switches receive; it needs --simulate";
  } else if (line.command.empty()) {
    line.error = "no command given (see tredbox-cli --help)";
  }
  return line;
}

CommandArguments ReadCommandArguments(const std::vector<std::string>& arguments,
                                      const std::set<std::string>& valueOptions,
                                      const std::set<std::string>& flagOptions, bool keepUnknown) {
  CommandArguments read;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.rfind("--", 0) != 0 || argument.size() == 2) {
      read.positional.push_back(argument);
      continue;
    }
    std::string name = argument.substr(2);
    std::optional<std::string> value;
    if (const auto equals = name.find('='); equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    if (valueOptions.count(name)) {
      if (!value) {
        if (i + 1 >= arguments.size()) {
          read.error = "--" + name + " needs a value";
          return read;
        }
        value = arguments[++i];
      }
      if (read.values.count(name)) {
        read.error = "--" + name + " is given twice";
        return read;
      }
      read.values[name] = *value;
    } else if (flagOptions.count(name) && !value) {
      read.flags.insert(name);
    } else if (keepUnknown) {
      read.positional.push_back(argument);
    } else {
      read.error = flagOptions.count(name) ? "--" + name + " takes no value" : "unknown option " + argument;
      return read;
    }
  }
  return read;
}

std::optional<int> DeviceOption(const CommandArguments& arguments, std::string& error) {
  const auto found = arguments.values.find("device");
  if (found == arguments.values.end()) return std::nullopt;
  const auto number = ParseRangedNumber("--device", found->second, 1, kMaxDevices, error);
  if (!number) return std::nullopt;
  return static_cast<int>(*number);
}

}  // namespace tredbox::cli
