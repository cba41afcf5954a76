/*
 * Joins the device operations to the front end's record store for one picked foot switch. Pick
 * sets the device number that later exchanges use, and the pedal count that reads and resets
 * cover, so it comes before them. Reads and resets put records into the store, and programming
 * sends from it.
 */
#include "device/foot_switch_session.h"

namespace tredbox {

void FootSwitchSession::Pick(const FoundDevice& device) {
  picked_ = device;
  // The one place a front end's choice of foot switch reaches the link.
  operations_.Link().Tables().SelectedTredbox = device.number;
}

VersionCheck FootSwitchSession::Select(const FoundDevice& device) {
  Pick(device);
  return CheckVersion();
}

PedalsReading FootSwitchSession::ReadPedals(ReadFailurePolicy policy,
                                            const std::function<void(int, bool)>& onPedalStored) {
  const auto store = [this, &onPedalStored](const PedalReading& reading, bool complete) {
    // Starts from the stored record, so that bytes this reading does not carry survive.
    PedalRecord record = records_.RecordOf(reading.pedal);
    ApplyReading(record, reading);
    records_.StoreRecord(reading.pedal, record);
    if (onPedalStored) onPedalStored(reading.pedal, complete);
  };
  PedalsReading reading = operations_.ReadPedalSettings(
      PedalCount(), policy, [&store](const PedalReading& pedal) { store(pedal, true); });
  // The pedal the read stopped in is the last entry. Stopping in pedal 1 of 3 gives the calls (0,
  // true) and (1, false), and pedal 2 keeps its old record.
  if (reading.stopped.Failed()) store(reading.pedals.back(), false);
  return reading;
}

ExchangeResult FootSwitchSession::ProgramPedal(int p, AdditionalChunks chunks) {
  return operations_.ProgramPedalSetting(p, records_.RecordOf(p), chunks);
}

ExchangeResult FootSwitchSession::ProgramPedal(int p, const PedalRecord& record, AdditionalChunks chunks) {
  // Stored first, because the call below sends what the store holds.
  records_.StoreRecord(p, record);
  return ProgramPedal(p, chunks);
}

std::vector<ResetStep> FootSwitchSession::Reset(const std::function<void(int)>& onFactoryRecord,
                                                const std::function<void(int)>& onSendFailed) {
  return operations_.ReturnToInitialState(
      PedalCount(), {records_.RecordOf(0), records_.RecordOf(1), records_.RecordOf(2)},
      [this, &onFactoryRecord](int p, const PedalRecord& record) {
        // Stored before the callback, so a front end that calls Record(p) there sees the factory
        // setting.
        records_.StoreRecord(p, record);
        if (onFactoryRecord) onFactoryRecord(p);
      },
      [&onSendFailed](int p, const ExchangeFailure&) {
        if (onSendFailed) onSendFailed(p);
      });
}

}  // namespace tredbox
