/*
 * Programs one pedal with a setting given in words. The words are parsed before any device is
 * opened, but whether the pedal exists is asked only once a foot switch is selected. The work then
 * encodes the setting into a copy of the pedal's current record, sends it unless this is a dry
 * run, and prints the change report.
 */
#include <ostream>

#include "cli/change_report.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/number_text.h"
#include "cli/setting_parser.h"
#include "model/pedal_setting.h"

namespace tredbox::cli {

PreparedCommand PrepareSet(const CommandContext& context, const CommandArguments& arguments) {
  std::string error;
  // The device is still unknown here, so the bound is the highest slot number; fitsFootSwitch
  // narrows it to the pedals present.
  const auto pedal = ParseRangedNumber("PEDAL", arguments.positional[0], 0, kPedalSlots - 1, error);
  if (!pedal) return Refused(UsageError(context, "set", error));
  // Everything after the pedal number belongs to the setting.
  const ParsedSetting setting = ParseSetting({arguments.positional.begin() + 1, arguments.positional.end()});
  if (!setting.setting) return Refused(UsageError(context, "set", setting.error));
  const int p = static_cast<int>(*pedal);

  PreparedCommand set;
  set.work.fitsFootSwitch = [&context, p](FootSwitchSession& footSwitch) {
    const std::uint8_t pedals = footSwitch.PedalCount();
    // Pedals count from 0: with a loop count of 2, pedal 1 passes and pedal 2 is refused.
    if (p < PedalLoopCount(pedals)) return kExitDone;
    // The count is a byte, which the stream would print as a character without the conversion to
    // int.
    context.err << "tredbox-cli set: foot switch No." << footSwitch.Number() << " has " << int{pedals}
                << (pedals == 1 ? " pedal" : " pedals") << "; there is no pedal " << p
                << " (tredbox-cli show lists them)\n";
    return kExitBadInput;
  };
  // The current records are read first: the new mode writes only its own bytes, the rest
  // go back to the foot switch as it holds them.
  set.work.run = [&context, &arguments, p, value = *setting.setting](CliSession* session) {
    FootSwitchSession& footSwitch = session->FootSwitch();
    const bool dryRun = arguments.flags.count("dry-run") > 0;
    PedalRecord record = footSwitch.Record(p);
    Encode(record, value);
    // The change starts as not sent, which is what a dry run reports.
    ChangeReport report{"set", "programmed", footSwitch.Number(), footSwitch.PedalCount(), dryRun, {{p, record, false}}};
    int exitCode = kExitDone;
    if (!dryRun) {
      report.changes[0].sent = footSwitch.ProgramPedal(p, record, AdditionalChunks::Write).Succeeded();
      if (!report.changes[0].sent) {
        // A failed write may have changed part of the pedal, so the message points to show instead
        // of saying that nothing changed.
        context.err << "tredbox-cli set: pedal " << p
                    << " was not programmed completely; run tredbox-cli show to see what it holds\n";
        exitCode = kExitDeviceFailed;
      }
    }
    PrintChangeReport(context.out, report, arguments.flags.count("json") > 0, context.global.language);
    return exitCode;
  };
  return set;
}

}  // namespace tredbox::cli
