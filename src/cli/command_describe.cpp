/*
 * Turns a mode number and hex data from the command line into the text that describes the setting,
 * without a foot switch. The words are first decoded into a record, and a bad one ends in a usage
 * error. The returned work then describes its own copy of that record and writes it as JSON,
 * unaltered or line by line.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/number_text.h"
#include "formats/hex_text.h"
#include "model/setting_description.h"

namespace tredbox::cli {

PreparedCommand PrepareDescribe(const CommandContext& context, const CommandArguments& arguments) {
  const auto& words = arguments.positional;
  std::string error;
  const auto mode = ParseRangedNumber("MODE", words[0], 0, 255, error);
  if (!mode) return Refused(UsageError(context, "describe", error));
  PedalRecord record;
  // The range check has already limited the mode to 0 to 255, so the cast to a byte loses nothing.
  record.OutputMode = static_cast<std::uint8_t>(*mode);
  // Two digits make one byte: 26 digits are 13 bytes, and the 126 of ADDITIONAL_HEX are 63.
  const auto common = FromHex(words[1], kCommonDataSize);
  if (!common)
    return Refused(
        UsageError(context, "describe", "COMMON_HEX must be exactly 26 hex digits, not \"" + words[1] + "\""));
  std::copy(common->begin(), common->end(), record.CommonData.begin());
  if (words.size() == 3) {
    const auto additional = FromHex(words[2], kAdditionalDataSize);
    if (!additional)
      return Refused(UsageError(context, "describe",
                                "ADDITIONAL_HEX must be exactly 126 hex digits, not \"" + words[2] + "\""));
    std::copy(additional->begin(), additional->end(), record.AdditionalData.begin());
  }

  PreparedCommand describe;
  // The context and arguments are captured by reference and must outlive the work; the mode and
  // record are locals here, so they are copied.
  describe.work.run = [&context, &arguments, mode = *mode, record](CliSession*) {
    // The JSON lines stay Japanese, as the pedals document's do; the text is in the
    // language asked for.
    const bool json = arguments.flags.count("json") > 0;
    const std::string description =
        DescribeSetting(record, json ? Language::Japanese : context.global.language);
    // A missing description is only noted on the error stream: the output still follows and the
    // exit code stays kExitDone.
    if (description.empty()) context.err << "tredbox-cli describe: output mode " << mode << " has no description\n";
    if (json) {
      nlohmann::ordered_json result;
      result["mode"] = mode;
      result["lines"] = SplitDescriptionLines(description);
      context.out << result.dump(2) << '\n';
    } else if (arguments.flags.count("exact")) {
      context.out << description;
    } else {
      for (const std::string& line : SplitDescriptionLines(description)) context.out << line << '\n';
    }
    return kExitDone;
  };
  return describe;
}

}  // namespace tredbox::cli
