/*
 * Holds the steps the commands share: reporting bad usage, opening a session, selecting a foot
 * switch, copying its state into a snapshot and printing one pedal. OpenDevice builds on
 * OpenSession; both give a null session when they fail and leave the reason in exitCode.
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

std::unique_ptr<CliSession> OpenSession(const CommandContext& context, int& exitCode) {
  return CliSession::Open(context.global, context.err, exitCode, &context.replayStopped, &context.replayErr,
                          &context.writeFailed);
}

std::unique_ptr<CliSession> OpenDevice(const CommandContext& context, std::optional<int> number, int& exitCode) {
  auto session = OpenSession(context, exitCode);
  if (!session) return nullptr;
  exitCode = SelectDevice(*session, number, context.err);
  // Returning here destroys the session just opened, so a caller gets one only when the selection
  // ended with kExitDone.
  if (exitCode != kExitDone) return nullptr;
  return session;
}

DeviceSnapshot SnapshotOf(const FootSwitchSession& footSwitch) {
  DeviceSnapshot snapshot;
  snapshot.device = footSwitch.Number();
  snapshot.hardwareId = footSwitch.Device().hardwareId;
  snapshot.firmware = footSwitch.Firmware();
  snapshot.pedals = footSwitch.PedalCount();
  // The snapshot keeps the reported pedal count, while the number of records follows from
  // PedalLoopCount; the two need not be equal.
  const int count = PedalLoopCount(footSwitch.PedalCount());
  for (int p = 0; p < count; ++p) snapshot.pedalRecords.push_back({p, footSwitch.Record(p)});
  return snapshot;
}

void PrintPedal(std::ostream& out, std::uint8_t pedalCount, int pedal, const PedalRecord& record) {
  out << "pedal " << pedal << "  " << PedalName(pedalCount, pedal) << '\n';
  PrintDescription(out, record);
}

}  // namespace tredbox::cli
