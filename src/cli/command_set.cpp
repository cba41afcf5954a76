#include <ostream>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/number_text.h"
#include "cli/pedal_names.h"
#include "cli/setting_encoding.h"
#include "cli/setting_parser.h"
#include "cli/system_texts.h"

namespace tredbox::cli {

int RunSet(const CommandContext& context, const CommandArguments& arguments) {
  std::string error;
  const auto device = DeviceOption(arguments, error);
  if (!error.empty()) return UsageError(context, "set", error);
  if (arguments.positional.empty()) return UsageError(context, "set", "needs PEDAL and SETTING");
  const auto pedal = ParseRangedNumber("PEDAL", arguments.positional[0], 0, kPedalSlots - 1, error);
  if (!pedal) return UsageError(context, "set", error);
  const ParsedSetting setting = ParseSetting({arguments.positional.begin() + 1, arguments.positional.end()});
  if (!setting.request) return UsageError(context, "set", setting.error);
  const int p = static_cast<int>(*pedal);

  int exitCode = kExitDone;
  SelectedDevice selected;
  const auto session = OpenDevice(context, device, selected, exitCode);
  if (!session) return exitCode;
  const std::uint8_t pedals = selected.found.pedals;
  if (p >= PedalLoopCount(pedals)) {
    context.err << "tredbox-cli set: foot switch No." << selected.found.number << " has " << int{pedals}
                << (pedals == 1 ? " pedal" : " pedals") << "; there is no pedal " << p << '\n';
    return kExitBadInput;
  }
  // The current records first: the new mode writes only its own bytes, the rest go back
  // to the foot switch as it holds them.
  if (const int code = ReadAllPedals(*session, context.err, selected); code != kExitDone) return code;

  PedalRecord record = selected.records[static_cast<std::size_t>(p)];
  EncodeSetting(record, *setting.request);
  if (session->Operations().ProgramPedalSetting(selected.found.number, p, record, true)) {
    context.err << "tredbox-cli set: pedal " << p << " was not programmed completely; run show to see what it holds\n";
    return kExitDeviceFailed;
  }
  session->Messages().Show(UserMessage{ProgramSuccessText(PedalName(pedals, p)), kMessageCaption, MessageIcon::Information});
  PrintPedal(context.out, pedals, p, record);
  return kExitDone;
}

}  // namespace tredbox::cli
