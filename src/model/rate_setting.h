#pragma once
// The part the four rate modes (5..8) share: speed and acceleration indices, whether the
// rate accelerates, and how often the output repeats. Each rate tab's own setting holds
// one of these beside its direction, key or button.

#include <cstdint>

#include "model/pedal_record.h"

namespace tredbox {

inline constexpr std::uint16_t kDefaultSpeedIndex = 10;
// What a stored acceleration index outside 1..10000 is replaced with at load.
inline constexpr std::uint16_t kRepairAccelerationIndex = 500;
// The count a repeat up-down shows when the record repeats until release.
inline constexpr std::uint16_t kDefaultRepeatCount = 10;

struct RateValues {
  std::uint16_t SpeedIndex = kDefaultSpeedIndex;
  std::uint16_t AccelerationIndex = kRepairAccelerationIndex;
  bool Accelerated = true;
  bool UntilRelease = true;                          // repeat until the pedal is released
  std::uint16_t RepeatCount = kDefaultRepeatCount;   // the set number, 1..65535
  friend bool operator==(const RateValues&, const RateValues&) = default;
};

// What a tab shows for a record of another mode: speed 10, acceleration 500 (pointer move,
// wheel) or 100 (continuous modes), accelerated, until release, count 10.
RateValues RateDefaults(std::uint8_t mode);

// Reads the rate fields and the repeats of a record as `mode` (5..8) lays them out.
// A speed index of 0 or above the mode's highest (10000; 5000 for the continuous modes)
// becomes 10, an acceleration index of 0 or above 10000 becomes 500; both repairs are
// written into the record. Acceleration is on exactly when AdditionIncrement is not 0.
// Addition and IncrementInterval are not read.
RateValues DecodeRate(PedalRecord& record, std::uint8_t mode);

// Writes Addition, IncrementInterval, AdditionIncrement, NumberOfRepeats, SpeedIndex and
// AccelerationIndex of `mode` (5..8) from the values; nothing else. A set number below 1
// is written as 1, so a set count never turns into "until release".
void EncodeRate(PedalRecord& record, std::uint8_t mode, const RateValues& values);

}  // namespace tredbox
