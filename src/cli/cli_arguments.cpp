/*
 * Sorts the words of a command line into global options, a command's own options and positional
 * words. Problems are not thrown: each function leaves a text in an error string, which the caller
 * has to check besides the return value. Numbers go through ParseRangedNumber with their limits.
 */
#include "cli/cli_arguments.h"

#include "cli/number_text.h"
#include "device/device_tables.h"

namespace tredbox::cli {

bool TakeGlobalOption(const std::string& argument, const std::string* next, GlobalOptions& options,
                      std::string& error) {
  // The options both programs take (--simulate, --trace, --record, --force) are read as
  // the window program reads them.
  if (TakeDemoOption(argument, next, options, error)) return true;
  if (argument == "--log") {
    options.log = true;
    return true;
  }
  // A bare --lang is claimed as a global option, with an error, so that the caller does not go on
  // to treat it as some other word.
  if (argument == "--lang") {
    error = "--lang takes its language with '=': --lang=en or --lang=ja";
    return true;
  }
  if (const auto code = OptionValue(argument, "lang")) {
    if (const auto language = LanguageOfCode(*code))
      options.language = *language;
    else
      error = "unknown language \"" + *code + "\" in --lang (ja or en)";
    return true;
  }
  if (const auto wait = OptionValue(argument, "wait-ms")) {
    const auto ms = ParseRangedNumber("--wait-ms", *wait, 1, 600000, error);
    // An unusable number leaves the earlier wait limit in place, and true is still returned
    // because the option was recognised.
    if (ms) options.waitMs = static_cast<int>(*ms);
    return true;
  }
  return false;
}

CommandArguments ReadCommandArguments(const std::vector<std::string>& arguments,
                                      const std::set<std::string>& valueOptions,
                                      const std::set<std::string>& flagOptions, bool keepUnknown) {
  CommandArguments read;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Words with a single dash, such as "-5", and a bare "--" are positional.
    if (argument.rfind("--", 0) != 0 || argument.size() == 2) {
      read.positional.push_back(argument);
      continue;
    }
    std::string name = argument.substr(2);
    std::optional<std::string> value;
    // Only the first '=' splits: "--name=a=b" gives the value "a=b", and "--name=" an empty value
    // that still counts as given.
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
        // The next word is taken whatever it looks like, even if it begins with "--", and the loop
        // then skips it.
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
      // The word is kept whole, with any "=value", and in its place among the positional words; a
      // flag given a value also lands here.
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
  // An absent option leaves `error` untouched, which is how the caller tells this nullopt from the
  // one for a bad number.
  if (found == arguments.values.end()) return std::nullopt;
  const auto number = ParseRangedNumber("--device", found->second, 1, kMaxDevices, error);
  if (!number) return std::nullopt;
  return static_cast<int>(*number);
}

}  // namespace tredbox::cli
