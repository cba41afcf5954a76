/*
 * Prints what the selected foot switch holds, as a JSON document or as a header line followed by
 * each pedal. Both forms come from one snapshot, so they show the same records. Nothing is written
 * to the device.
 */
#include <ostream>

#include "cli/commands.h"
#include "cli/exit_codes.h"

namespace tredbox::cli {

PreparedCommand PrepareShow(const CommandContext& context, const CommandArguments& arguments) {
  PreparedCommand show;
  show.work.run = [&context, &arguments](CliSession* session) {
    const DeviceSnapshot snapshot = SnapshotOf(session->FootSwitch());
    if (arguments.flags.count("json")) {
      context.out << PedalsDocument(snapshot).dump(2) << '\n';
      return kExitDone;
    }
    const FirmwareVersion& firmware = snapshot.firmware;
    // The counts and version parts are widened to int so that they print as numbers, not
    // characters.
    context.out << "No." << snapshot.device << "  pedals " << int{snapshot.pedals} << "  firmware "
                << int{firmware.major} << "." << int{firmware.minor} << "." << int{firmware.revision} << "  "
                << snapshot.hardwareId << '\n';
    for (const PedalSnapshot& pedal : snapshot.pedalRecords)
      PrintPedal(context.out, snapshot.pedals, pedal.index, pedal.record, context.global.language);
    return kExitDone;
  };
  return show;
}

}  // namespace tredbox::cli
