#include "device/foot_switch_session.h"

namespace tredbox {

VersionCheck FootSwitchSession::Select(const FoundDevice& device) {
  device_ = device;
  return operations_.CheckVersion(device.number);
}

PedalsReading FootSwitchSession::ReadPedals(ReadFailurePolicy policy,
                                            const std::function<void(int, bool)>& onPedalStored) {
  const auto store = [this, &onPedalStored](const PedalReading& reading, bool complete) {
    ApplyReading(records_[static_cast<std::size_t>(reading.pedal)], reading);
    if (onPedalStored) onPedalStored(reading.pedal, complete);
  };
  PedalsReading reading = operations_.ReadPedalSettings(
      Number(), PedalCount(), policy, [&store](const PedalReading& pedal) { store(pedal, true); });
  if (reading.stopped.Failed()) store(reading.pedals.back(), false);
  return reading;
}

ExchangeResult FootSwitchSession::ProgramPedal(int p, const PedalRecord& record, AdditionalChunks chunks) {
  records_[static_cast<std::size_t>(p)] = record;
  return operations_.ProgramPedalSetting(Number(), p, record, chunks);
}

ExchangeResult FootSwitchSession::SetPedalCount(int count) { return operations_.SetNumberOfPedals(Number(), count); }

std::vector<ResetStep> FootSwitchSession::Reset(const std::function<void(int)>& onFactoryRecord,
                                                const std::function<void(int)>& onSendFailed) {
  return operations_.ReturnToInitialState(
      Number(), PedalCount(), records_,
      [this, &onFactoryRecord](int p, const PedalRecord& record) {
        records_[static_cast<std::size_t>(p)] = record;
        if (onFactoryRecord) onFactoryRecord(p);
      },
      [&onSendFailed](int p, const ExchangeFailure&) {
        if (onSendFailed) onSendFailed(p);
      });
}

PollResult FootSwitchSession::Poll() { return operations_.CheckPedal(Number()); }

}  // namespace tredbox
