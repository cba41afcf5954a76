/*
 * Runs each device command as one round over the link's two shared buffers: a Put function fills
 * the output buffer where the command carries data, Communicate does the exchange, and a Take
 * function decodes the input buffer. Replies share one buffer, so each is decoded before the next
 * Communicate. Failures travel back as values inside the results, and the methods differ in
 * whether a failure ends the sequence.
 */
#include "device/device_operations.h"

#include <algorithm>

namespace tredbox {

// A reported 200 gives 3 and 0 gives 0, so a loop over the result stays within the record array or
// does not run.
int PedalLoopCount(std::uint8_t reportedPedals) { return std::min<int>(reportedPedals, kPedalSlots); }

// Refuses what PedalLoopCount would clamp: 4 is false here but 3 there, and 0 is false too.
bool PedalCountHandled(std::uint8_t reportedPedals) { return reportedPedals >= 1 && reportedPedals <= kPedalSlots; }

// Bytes not assigned here keep what the record held, and an index outside 0..2 leaves the record
// untouched.
void PutFactorySetting(PedalRecord& record, int p) {
  switch (p) {
    case 0:
      record.OutputMode = Click;
      record.CommonData[0] = 1;  // left button
      break;
    case 1:
      record.OutputMode = KeyOutput;
      record.CommonData[0] = 0;   // no modifier
      record.CommonData[1] = 40;  // Enter (Return)
      break;
    case 2:
      record.OutputMode = Click;
      record.CommonData[0] = 2;  // right button
      break;
    default:
      break;
  }
}

// With chunksRead 2, chunks 0 and 1 are copied to the same offsets and the later ones keep the
// record's older bytes.
void ApplyReading(PedalRecord& record, const PedalReading& reading) {
  record.OutputMode = reading.OutputMode;
  record.CommonData = reading.CommonData;
  for (int k = 0; k < reading.chunksRead; ++k) {
    const auto first = reading.AdditionalData.begin() + ChunkOffset(k);
    std::copy(first, first + ChunkLength(k), record.AdditionalData.begin() + ChunkOffset(k));
  }
}

Identification DeviceOperations::IdentifyDevice(int n) {
  link_.Tables().SelectedTredbox = n;
  Identification result;
  result.failure = link_.Communicate(ReadFirmwareVersion, true);
  result.firmware = TakeFirmwareVersion(link_.InputPacketBuffer);
  const ExchangeResult pedals = link_.Communicate(ReadNumberOfPedals, true);
  // The earlier failure wins; the pedal exchange's failure is reported only when the firmware
  // exchange succeeded.
  if (result.failure.Succeeded()) result.failure = pedals;
  result.pedals = TakeNumberOfPedals(link_.InputPacketBuffer);
  return result;
}

VersionCheck DeviceOperations::CheckVersion() {
  VersionCheck result;
  result.failure = link_.Communicate(ReadFirmwareVersion, true);
  result.firmware = TakeFirmwareVersion(link_.InputPacketBuffer);
  result.accepted = result.firmware.major == 1;
  return result;
}

PedalsReading DeviceOperations::ReadPedalSettings(std::uint8_t pedalCount, ReadFailurePolicy policy,
                                                  const std::function<void(const PedalReading&)>& afterPedalRead) {
  PedalsReading result;
  const int count = PedalLoopCount(pedalCount);
  for (int p = 0; p < count; ++p) {
    PedalReading reading;
    reading.pedal = p;
    PutReadPedalSetting(link_.OutputPacketBuffer, static_cast<std::uint8_t>(p));
    reading.failure = link_.Communicate(ReadPedalSetting, true);
    // Decoded before the failure is looked at, so even a reading that stops the loop carries a
    // mode and block.
    reading.OutputMode = TakeOutputMode(link_.InputPacketBuffer);
    reading.CommonData = TakeCommonData(link_.InputPacketBuffer);
    if (reading.failure.Failed() && policy == ReadFailurePolicy::StopAtFirstFailure) {
      result.stopped = reading.failure;
      result.pedals.push_back(reading);
      return result;
    }
    if (reading.OutputMode == PluralSimultaneousKeyOutput) {
      for (int k = 0; k < kChunkCount; ++k) {
        PutReadAdditionalChunk(link_.OutputPacketBuffer, static_cast<std::uint8_t>(p), k);
        if (const ExchangeResult failed = link_.Communicate(ReadAdditionalChunk, true); failed.Failed()) {
          // Replaces a setting read failure that the policy let pass, so the reading and `stopped`
          // name the same exchange.
          reading.failure = failed;
          result.stopped = failed;
          result.pedals.push_back(reading);
          return result;
        }
        TakeAdditionalChunk(link_.InputPacketBuffer, k, reading.AdditionalData);
        // Raised only once the chunk is stored: a failure at k = 2 leaves 2, which is how far
        // ApplyReading copies.
        reading.chunksRead = k + 1;
      }
    }
    result.pedals.push_back(reading);
    if (afterPedalRead) afterPedalRead(reading);
  }
  return result;
}

ExchangeResult DeviceOperations::SendPedalSetting(int p, const PedalRecord& record) {
  PutWritePedalSetting(link_.OutputPacketBuffer, static_cast<std::uint8_t>(p), record.OutputMode, record.CommonData);
  return link_.Communicate(WritePedalSetting, true);
}

// Returns at the first failure without undoing the commands already sent, so the pedal may then
// hold part of the new setting.
ExchangeResult DeviceOperations::ProgramPedalSetting(int p, const PedalRecord& record, AdditionalChunks chunks) {
  if (ExchangeResult failed = SendPedalSetting(p, record); failed.Failed()) return failed;
  PutFinishPedalSetting(link_.OutputPacketBuffer);
  if (ExchangeResult failed = link_.Communicate(FinishPedalSetting, true); failed.Failed()) return failed;
  if (chunks == AdditionalChunks::Write && record.OutputMode == PluralSimultaneousKeyOutput) {
    for (int k = 0; k < kChunkCount; ++k) {
      PutWriteAdditionalChunk(link_.OutputPacketBuffer, static_cast<std::uint8_t>(p), k, record.AdditionalData);
      if (ExchangeResult failed = link_.Communicate(WriteAdditionalChunk, true); failed.Failed()) return failed;
    }
  }
  return {};
}

// The count goes out as a single byte and is not clamped here, so the caller must pass one in
// range.
ExchangeResult DeviceOperations::SetNumberOfPedals(int count) {
  PutSetPedalCount(link_.OutputPacketBuffer, static_cast<std::uint8_t>(count));
  return link_.Communicate(SetPedalCount, true);
}

std::vector<ResetStep> DeviceOperations::ReturnToInitialState(
    std::uint8_t pedalCount, const std::array<PedalRecord, kPedalSlots>& records,
    const std::function<void(int, const PedalRecord&)>& afterFactoryRecord,
    const std::function<void(int, const ExchangeFailure&)>& onSendFailed) {
  std::vector<ResetStep> steps;
  const int count = PedalLoopCount(pedalCount);
  for (int p = 0; p < count; ++p) {
    // Works on a copy: the caller's records stay as they are, and bytes the factory setting does
    // not define are sent with their current values.
    ResetStep step{records[static_cast<std::size_t>(p)], {}};
    PutFactorySetting(step.record, p);
    if (afterFactoryRecord) afterFactoryRecord(p, step.record);
    step.failure = SendPedalSetting(p, step.record);
    // A failure is reported but does not end the loop, so steps[p] belongs to pedal p.
    if (step.failure.Failed() && onSendFailed) onSendFailed(p, step.failure.Failure());
    steps.push_back(step);
  }
  return steps;
}

PollResult DeviceOperations::CheckPedal() {
  PollResult result;
  result.failure = link_.Communicate(ReadPressedPedals, true);
  // After a failure `pressed` stays 0, so an old reply is not taken for a pressed pedal; only
  // `failure` tells this from no pedal pressed. A value of 5 means pedals 0 and 2.
  if (result.failure.Succeeded()) result.pressed = TakePressedPedals(link_.InputPacketBuffer);
  return result;
}

}  // namespace tredbox
