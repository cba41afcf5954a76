#pragma once
// The words of tredbox-cli's command line: its global options, which stand before or
// after the command, and one command's own options and positional words. The command
// line as a whole (where the command is, help, version) is read in command_line.h.
// Hidden, for tests: --wait-ms=N, the wait limit of each exchange phase (3000 by default).

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/language.h"
#include "simulation/demo_options.h"

namespace tredbox::cli {

inline constexpr int kDefaultWaitMs = 3000;

struct GlobalOptions : DemoOptions {
  bool log = false;
  int waitMs = kDefaultWaitMs;
  // --lang=ja|en: the language of the descriptions and pedal names printed as text
  // (JSON keeps the Japanese texts whatever is chosen).
  Language language = Language::Japanese;
};

// Takes `argument` into `options` when it is one of the tool's global options (--simulate,
// --trace, --record, --force, --log, --lang, --wait-ms): the one place they are read. `next` is
// the word after it, if any, that may have been meant as its file ("--trace t.jsonl").
// False when it is none of them; a malformed one sets `error`.
bool TakeGlobalOption(const std::string& argument, const std::string* next, GlobalOptions& options,
                      std::string& error);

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
