#pragma once
// Mode 7 (WheelRotation) as the Wheel Rotation tab shows it: forward or backward, the
// rate (wheel outputs per second, optional acceleration) and the repeats. Offsets 0..11
// of CommonData; offset 12 is not the mode's.

#include <cstdint>

#include "model/pedal_record.h"
#include "model/rate_setting.h"

namespace tredbox {

inline constexpr std::uint8_t kWheelForward = 1;
inline constexpr std::uint8_t kWheelBackward = 255;

struct WheelRotationValues {
  bool Backward = false;
  RateValues Rate = RateDefaults(WheelRotation);
  friend bool operator==(const WheelRotationValues&, const WheelRotationValues&) = default;
};

// Reads the record as mode 7. 255 is backward; every other WheelDirection shows as
// forward and stays in the record as it is. Index repairs as DecodeRate.
WheelRotationValues DecodeWheelRotation(PedalRecord& record);
// Forward, speed 10, acceleration 500, accelerated, until release, count 10.
WheelRotationValues WheelRotationDefaults();
// Writes mode 7, the direction and the rate fields; nothing else.
void EncodeWheelRotation(PedalRecord& record, const WheelRotationValues& values);

}  // namespace tredbox
