#pragma once
// The part the four rate modes (5..8) share: speed and acceleration indices, whether the
// rate accelerates, and how often the output repeats. Each rate mode's setting holds one
// of these beside its direction, key or button.

#include <cstdint>

#include "model/pedal_record.h"

namespace tredbox {

inline constexpr std::uint16_t kDefaultSpeedIndex = 10;
// What a stored acceleration index outside its range is replaced with at load.
inline constexpr std::uint16_t kRepairAccelerationIndex = 500;
// The count a repeat up-down shows when the setting repeats until release.
inline constexpr std::uint16_t kDefaultRepeatCount = 10;

struct RateSetting {
  std::uint16_t SpeedIndex = kDefaultSpeedIndex;
  bool Accelerated = true;  // the record's AdditionIncrement is not 0
  // The acceleration the user chose; kept while not accelerated, though then the record
  // stores 1.
  std::uint16_t AccelerationIndex = kRepairAccelerationIndex;
  std::uint16_t NumberOfRepeats = 0;  // 0: until the pedal is released
  friend bool operator==(const RateSetting&, const RateSetting&) = default;
};

// What a tab shows for a record of another mode: speed 10, acceleration 500 (pointer move,
// wheel) or 100 (continuous modes), accelerated, until release.
RateSetting RateDefaults(std::uint8_t mode);

// Reads the indices and the repeats of a record as `mode` (5..8) lays them out.
// Acceleration is on exactly when AdditionIncrement is not 0. Addition and
// IncrementInterval are not read.
RateSetting DecodeRate(const PedalRecord& record, std::uint8_t mode);

// The advanced dialog's load repair, in the record itself: a speed index outside the
// mode's speed range (SpeedRangeOf) becomes 10, an acceleration index outside its range
// becomes 500.
void RepairRate(PedalRecord& record, std::uint8_t mode);

// Writes Addition, IncrementInterval, AdditionIncrement, NumberOfRepeats, SpeedIndex and
// AccelerationIndex of `mode` (5..8); nothing else.
void EncodeRate(PedalRecord& record, std::uint8_t mode, const RateSetting& setting);

}  // namespace tredbox
