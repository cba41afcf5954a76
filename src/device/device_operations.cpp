#include "device/device_operations.h"

#include <algorithm>

#include "device/command_set.h"

namespace tredbox {

int PedalLoopCount(std::uint8_t reportedPedals) { return std::min<int>(reportedPedals, kPedalSlots); }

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

std::uint8_t DeviceOperations::PedalCountOfSelected() const {
  const TredboxState& state = link_.State();
  const int n = state.SelectedTredbox;
  return TredboxState::IsDeviceNumber(n) ? state.NumberOfPedals[static_cast<std::size_t>(n)] : 0;
}

void DeviceOperations::IdentifyDevice(int n) {
  if (!TredboxState::IsDeviceNumber(n)) return;
  const auto i = static_cast<std::size_t>(n);
  link_.Communicate(ReadFirmwareVersion, true);
  const FirmwareVersion version = TakeFirmwareVersion(link_.InputPacketBuffer);
  State().VersionNumberMajor[i] = version.major;
  State().VersionNumberMinor[i] = version.minor;
  State().VersionNumberRevision[i] = version.revision;
  link_.Communicate(ReadNumberOfPedals, true);
  State().NumberOfPedals[i] = TakeNumberOfPedals(link_.InputPacketBuffer);
}

bool DeviceOperations::CheckVersion() {
  link_.Communicate(ReadFirmwareVersion, true);
  return TakeFirmwareVersion(link_.InputPacketBuffer).major == 1;
}

bool DeviceOperations::ReadPedalSettings(const std::function<void(int)>& afterPedalRead) {
  const int count = PedalLoopCount(PedalCountOfSelected());
  for (int p = 0; p < count; ++p) {
    State().SelectedPedalNo = p;
    const auto i = static_cast<std::size_t>(p);
    PutReadPedalSetting(link_.OutputPacketBuffer, static_cast<std::uint8_t>(p));
    link_.Communicate(ReadPedalSetting, true);
    State().OutputMode[i] = TakeOutputMode(link_.InputPacketBuffer);
    State().CommonData[i] = TakeCommonData(link_.InputPacketBuffer);
    if (State().OutputMode[i] == PluralSimultaneousKeyOutput) {
      for (int k = 0; k < kChunkCount; ++k) {
        PutReadAdditionalChunk(link_.OutputPacketBuffer, static_cast<std::uint8_t>(p), k);
        if (link_.Communicate(ReadAdditionalChunk, true)) return true;
        TakeAdditionalChunk(link_.InputPacketBuffer, k, State().AdditionalData[i]);
      }
    }
    if (afterPedalRead) afterPedalRead(p);
  }
  State().SelectedPedalNo = count;
  return false;
}

bool DeviceOperations::SendPedalSetting(int p) {
  if (!TredboxState::IsPedalIndex(p)) return true;
  const auto i = static_cast<std::size_t>(p);
  PutWritePedalSetting(link_.OutputPacketBuffer, static_cast<std::uint8_t>(p), State().OutputMode[i],
                       State().CommonData[i]);
  return link_.Communicate(WritePedalSetting, true);
}

bool DeviceOperations::ProgramPedalSetting(int p, bool fromAdvancedDialog) {
  if (SendPedalSetting(p)) return true;
  PutFinishPedalSetting(link_.OutputPacketBuffer);
  if (link_.Communicate(FinishPedalSetting, true)) return true;
  const auto i = static_cast<std::size_t>(p);
  if (fromAdvancedDialog && State().OutputMode[i] == PluralSimultaneousKeyOutput) {
    for (int k = 0; k < kChunkCount; ++k) {
      PutWriteAdditionalChunk(link_.OutputPacketBuffer, static_cast<std::uint8_t>(p), k, State().AdditionalData[i]);
      if (link_.Communicate(WriteAdditionalChunk, true)) return true;
    }
  }
  return false;
}

bool DeviceOperations::SetNumberOfPedals(int n) {
  PutSetPedalCount(link_.OutputPacketBuffer, static_cast<std::uint8_t>(n));
  return link_.Communicate(SetPedalCount, true);
}

void DeviceOperations::ReturnToInitialState(const std::function<void(int)>& afterFactoryRecord,
                                            const std::function<void(int)>& onSendFailed) {
  const int count = PedalLoopCount(PedalCountOfSelected());
  for (int p = 0; p < count; ++p) {
    State().SelectedPedalNo = p;
    PedalRecord record = State().RecordOf(p);
    PutFactorySetting(record, p);
    State().StoreRecord(p, record);
    if (afterFactoryRecord) afterFactoryRecord(p);
    if (SendPedalSetting(p) && onSendFailed) onSendFailed(p);
  }
  State().SelectedPedalNo = count;
}

bool DeviceOperations::CheckPedal(std::uint8_t& pressed) {
  if (link_.Communicate(ReadPressedPedals, true)) return true;
  pressed = TakePressedPedals(link_.InputPacketBuffer);
  return false;
}

}  // namespace tredbox
