/*
 * Helpers the commands share: reporting bad usage, refusing a command, and gathering and printing
 * pedals. The first two combine, as UsageError prints the problem and returns the exit code that
 * Refused wraps.
 */
#include <ostream>

#include "cli/change_report.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/pedal_names.h"

namespace tredbox::cli {

int UsageError(const CommandContext& context, const std::string& command, const std::string& problem) {
  context.err << "tredbox-cli " << command << ": " << problem << " (see tredbox-cli " << command << " --help)\n";
  return kExitBadInput;
}

// The code must not be kExitDone, which is the value a command that was not refused carries.
PreparedCommand Refused(int exitCode) {
  PreparedCommand refused;
  refused.refusal = exitCode;
  return refused;
}

DeviceSnapshot SnapshotOf(const FootSwitchSession& footSwitch) {
  DeviceSnapshot snapshot;
  snapshot.device = footSwitch.Number();
  snapshot.hardwareId = footSwitch.HardwareId();
  snapshot.firmware = footSwitch.Firmware();
  snapshot.pedals = footSwitch.PedalCount();
  // The pedals must have been read before this, as the loop copies the records the session holds.
  const int count = PedalLoopCount(footSwitch.PedalCount());
  for (int p = 0; p < count; ++p) snapshot.pedalRecords.push_back({p, footSwitch.Record(p)});
  return snapshot;
}

void PrintPedal(std::ostream& out, std::uint8_t pedalCount, int pedal, const PedalRecord& record,
                Language language) {
  out << "pedal " << pedal << "  " << PedalName(pedalCount, pedal, language) << '\n';
  PrintDescription(out, record, language);
}

}  // namespace tredbox::cli
