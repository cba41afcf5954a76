#include <ostream>

#include "cli/change_report.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/number_text.h"
#include "cli/setting_parser.h"
#include "model/pedal_setting.h"

namespace tredbox::cli {

int RunSet(const CommandContext& context, const CommandArguments& arguments) {
  std::string error;
  const auto device = DeviceOption(arguments, error);
  if (!error.empty()) return UsageError(context, "set", error);
  if (arguments.positional.empty()) return UsageError(context, "set", "needs PEDAL and SETTING");
  const auto pedal = ParseRangedNumber("PEDAL", arguments.positional[0], 0, kPedalSlots - 1, error);
  if (!pedal) return UsageError(context, "set", error);
  const ParsedSetting setting = ParseSetting({arguments.positional.begin() + 1, arguments.positional.end()});
  if (!setting.setting) return UsageError(context, "set", setting.error);
  const int p = static_cast<int>(*pedal);
  const bool dryRun = arguments.flags.count("dry-run") > 0;

  int exitCode = kExitDone;
  const auto session = OpenDevice(context, device, exitCode);
  if (!session) return exitCode;
  FootSwitchSession& footSwitch = session->FootSwitch();
  const std::uint8_t pedals = footSwitch.PedalCount();
  if (p >= PedalLoopCount(pedals)) {
    context.err << "tredbox-cli set: foot switch No." << footSwitch.Number() << " has " << int{pedals}
                << (pedals == 1 ? " pedal" : " pedals") << "; there is no pedal " << p
                << " (tredbox-cli show lists them)\n";
    return kExitBadInput;
  }
  // The current records first: the new mode writes only its own bytes, the rest go back
  // to the foot switch as it holds them.
  if (const int code = ReadAllPedals(*session, context.err); code != kExitDone) return code;

  PedalRecord record = footSwitch.Record(p);
  Encode(record, *setting.setting);
  ChangeReport report{"set", "programmed", footSwitch.Number(), pedals, dryRun, {{p, record, false}}};
  if (!dryRun) {
    report.changes[0].sent = footSwitch.ProgramPedal(p, record, AdditionalChunks::Write).Succeeded();
    if (!report.changes[0].sent) {
      context.err << "tredbox-cli set: pedal " << p
                  << " was not programmed completely; run tredbox-cli show to see what it holds\n";
      exitCode = kExitDeviceFailed;
    }
  }
  PrintChangeReport(context.out, report, arguments.flags.count("json") > 0);
  return exitCode;
}

}  // namespace tredbox::cli
