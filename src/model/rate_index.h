#pragma once
// Speed and acceleration indices of the four rate modes (5..8): their place on the
// logarithmic scroll scale, and the device's rate fields derived from them.
//
// An index is a whole number of its range in the table of setting ranges (the continuous
// speeds count tenths of an output per second). Its thousand-log position is
// 1000 * log10(index) to the nearest whole number, so 1, 10, 100, 1000 and 10000 lie 1000
// apart.

#include <cstdint>

#include "model/setting_ranges.h"

namespace tredbox {

inline constexpr int kMinIndex = RangeOf(SettingNumber::SpeedIndex).low;
inline constexpr int kMaxIndex = RangeOf(SettingNumber::SpeedIndex).high;
// The continuous key output and continuous click speeds (tenths of an output per second).
inline constexpr int kMaxContinuousSpeedIndex = RangeOf(SettingNumber::ContinuousSpeedIndex).high;

// floor(1000 * log10(index) + 0.5); indices below 1 count as 1.
int ThousandLogPosition(int index);

// The index whose thousand-log value lies nearest to `position` (halfway goes up);
// negative positions count as 0, positions above 9000 as 9000.
int IndexAtPosition(int position);

// The highest scroll position the user can reach for an index range ending at
// maxIndex: 4000 for 10000, 3699 for 5000.
int HighestPosition(int maxIndex);

// What Program derives from the chosen indices for one rate mode.
struct DerivedRateFields {
  std::uint16_t Addition = 0;
  std::uint16_t IncrementInterval = 0;
  std::uint8_t AdditionIncrement = 0;
  std::uint16_t SpeedIndex = 0;
  std::uint16_t AccelerationIndex = 0;  // 1 when not accelerated
  friend bool operator==(const DerivedRateFields&, const DerivedRateFields&) = default;
};

// `mode` is ContinuousKeyOutput, PointerMove, WheelRotation or ContinuousClick (any other
// mode is treated as PointerMove). Indices outside the mode's range are first brought to
// its nearest end, so no input divides by zero or overflows a field.
DerivedRateFields DeriveRateFields(std::uint8_t mode, int speedIndex, bool accelerated, int accelerationIndex);

// True for ContinuousKeyOutput and ContinuousClick, whose speed counts tenths per second.
bool IsContinuousRateMode(std::uint8_t mode);

// The range of a rate mode's speed index: the continuous speed's for the two continuous
// modes, else the speed index's.
const SettingRange& SpeedRangeOf(std::uint8_t mode);
// The highest speed index of a rate mode (its speed range's high end).
int MaxSpeedIndexOf(std::uint8_t mode);

}  // namespace tredbox
