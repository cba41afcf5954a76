#pragma once
// The tables through which the link addresses a device: one write and one read handle
// per device number, the number of devices the last search found and the device being
// addressed. Filled by the search; read by every exchange.

#include <array>
#include <cstdint>

#include "device/hid_platform.h"

namespace tredbox {

inline constexpr int kDeviceTableSize = 128;  // entry 0 unused: device numbers 1..127
inline constexpr int kMaxDevices = kDeviceTableSize - 1;
// Pedal indices 0..2: a device has at most three pedals the tool can hold.
inline constexpr int kPedalSlots = 3;

struct DeviceTables {
  std::array<Handle, kDeviceTableSize> WriteHandle;
  std::array<Handle, kDeviceTableSize> ReadHandle;
  std::int32_t NumberOfTredboxes = 0;
  std::int32_t SelectedTredbox = 0;

  DeviceTables() {
    WriteHandle.fill(kInvalidHandle);
    ReadHandle.fill(kInvalidHandle);
  }

  // True when n is a device number the tables can hold.
  static bool IsDeviceNumber(int n) { return n >= 1 && n <= kMaxDevices; }
};

}  // namespace tredbox
