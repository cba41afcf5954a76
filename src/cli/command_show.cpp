#include <ostream>

#include "cli/commands.h"
#include "cli/exit_codes.h"

namespace tredbox::cli {

int RunShow(const CommandContext& context, const CommandArguments& arguments) {
  if (!arguments.positional.empty()) return UsageError(context, "show", "takes no argument \"" + arguments.positional[0] + "\"");
  std::string error;
  const auto device = DeviceOption(arguments, error);
  if (!error.empty()) return UsageError(context, "show", error);

  int exitCode = kExitDone;
  const auto session = OpenDevice(context, device, exitCode);
  if (!session) return exitCode;
  if (const int code = ReadAllPedals(*session, context.err); code != kExitDone) return code;

  const DeviceSnapshot snapshot = SnapshotOf(session->FootSwitch());
  if (arguments.flags.count("json")) {
    context.out << PedalsDocument(snapshot).dump(2) << '\n';
    return kExitDone;
  }
  const FirmwareVersion& firmware = snapshot.firmware;
  context.out << "No." << snapshot.device << "  pedals " << int{snapshot.pedals} << "  firmware " << int{firmware.major}
              << "." << int{firmware.minor} << "." << int{firmware.revision} << "  " << snapshot.hardwareId << '\n';
  for (const PedalSnapshot& pedal : snapshot.pedalRecords) PrintPedal(context.out, snapshot.pedals, pedal.index, pedal.record);
  return kExitDone;
}

}  // namespace tredbox::cli
