#pragma once
// The command sequences of everything the tool does with the selected device.
// Exchange-level results follow the link's convention: true means a failure.

#include <cstdint>
#include <functional>

#include "device/device_link.h"

namespace tredbox {

// The pedal loops never go past the three records, whatever count a device reports.
int PedalLoopCount(std::uint8_t reportedPedals);

// The factory setting of pedal p put into `record` (only the bytes it defines).
void PutFactorySetting(PedalRecord& record, int p);

class DeviceOperations {
 public:
  explicit DeviceOperations(DeviceLink& link) : link_(link) {}

  // Reads version and pedal count of device n (already selected); results unchecked.
  void IdentifyDevice(int n);
  // Asks the selected device for its version; true when it is accepted (major version 1).
  bool CheckVersion();
  // Reads pedals 0..count-1 of the selected device; `afterPedalRead(p)` runs right after
  // pedal p. True when a chunk read failed and reading stopped.
  bool ReadPedalSettings(const std::function<void(int)>& afterPedalRead = {});
  // 148 for pedal p. True on failure.
  bool SendPedalSetting(int p);
  // 148, 146 and, from the advanced dialog in mode 9, five 151. True on failure.
  bool ProgramPedalSetting(int p, bool fromAdvancedDialog);
  // 153. True on failure.
  bool SetNumberOfPedals(int n);
  // Factory setting of every pedal: `afterFactoryRecord(p)` runs once the record is set,
  // before it is sent; `onSendFailed(p)` after a failed send. Every pedal is tried.
  void ReturnToInitialState(const std::function<void(int)>& afterFactoryRecord = {},
                            const std::function<void(int)>& onSendFailed = {});
  // 150. True on failure; otherwise `pressed` holds bits 0..2.
  bool CheckPedal(std::uint8_t& pressed);

  DeviceLink& Link() { return link_; }

 private:
  TredboxState& State() { return link_.State(); }
  std::uint8_t PedalCountOfSelected() const;

  DeviceLink& link_;
};

}  // namespace tredbox
