// Any argument list (the input split at zero bytes): a command or a usage error, never a
// crash or an exception; for `set`, a setting or an error that says what is wrong, and an
// accepted setting encodes to a record the describer can describe.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/setting_parser.h"
#include "fuzz_support.h"
#include "model/pedal_setting.h"
#include "model/setting_description.h"

using namespace tredbox;
using namespace tredbox::cli;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(1);
  for (std::size_t i = 0; i < size && arguments.size() <= 32; ++i) {
    if (data[i] == 0) {
      arguments.emplace_back();
    } else {
      arguments.back() += static_cast<char>(data[i]);
    }
  }
  const CommandLine line = ParseCommandLine(arguments);
  if (!line.error.empty()) return 0;
  FUZZ_CHECK(line.command.empty() || IsCommandName(line.command));

  // The SETTING of `set`, whatever the command was: its words after the pedal index.
  const std::vector<std::string>& words = line.command == "set" ? line.arguments : arguments;
  const CommandArguments read = ReadCommandArguments(words, {"device"}, {}, true);
  if (!read.error.empty() || read.positional.empty()) return 0;
  const ParsedSetting setting = ParseSetting({read.positional.begin() + 1, read.positional.end()});
  if (!setting.setting) {
    FUZZ_CHECK(!setting.error.empty());
    return 0;
  }
  PedalRecord record;
  for (std::size_t i = 0; i < record.CommonData.size(); ++i) record.CommonData[i] = static_cast<std::uint8_t>(i * 37);
  Encode(record, *setting.setting);
  FUZZ_CHECK(record.OutputMode <= 9);
  const std::string description = DescribeSetting(record);
  FUZZ_CHECK(!description.empty());
  FUZZ_CHECK(description == DescribeSetting(record));
  return 0;
}
