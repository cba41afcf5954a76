#pragma once
// Speed and acceleration indices of the four rate modes (5..8): their place on the
// logarithmic scroll scale, and the device's rate fields derived from them.
//
// An index is a whole number 1..10000 (the continuous speeds: 1..5000, tenths of an
// output per second). Its thousand-log position is 1000 * log10(index) to the nearest
// whole number, so 1, 10, 100, 1000 and 10000 lie 1000 apart.

#include <cstdint>

namespace tredbox {

inline constexpr int kMinIndex = 1;
inline constexpr int kMaxIndex = 10000;
// The continuous key output and continuous click speeds stop at 500.0 outputs per second.
inline constexpr int kMaxContinuousSpeedIndex = 5000;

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

// The highest speed index of a rate mode: 5000 for the two continuous modes, else 10000.
int MaxSpeedIndexOf(std::uint8_t mode);

}  // namespace tredbox
