#include "model/rate_index.h"

#include <algorithm>
#include <cmath>

#include "model/pedal_record.h"

namespace tredbox {

namespace {

constexpr int kFarthestPosition = 9000;

// floor(numerator / denominator + 0.5) in whole numbers, for positive operands.
std::int64_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
  return (2 * numerator + denominator) / (2 * denominator);
}

}  // namespace

int ThousandLogPosition(int index) {
  const int n = std::max(index, kMinIndex);
  return static_cast<int>(std::floor(1000.0 * std::log10(static_cast<double>(n)) + 0.5));
}

int IndexAtPosition(int position) {
  // Far beyond any scroll bar, but keeps 10^(v / 1000) well inside an int.
  const double v = std::clamp(position, 0, kFarthestPosition);
  const auto k = static_cast<int>(std::floor(std::pow(10.0, v / 1000.0)));
  const double below = v - 1000.0 * std::log10(static_cast<double>(k));
  const double above = 1000.0 * std::log10(static_cast<double>(k) + 1.0) - v;
  return below >= above ? k + 1 : k;
}

int HighestPosition(int maxIndex) { return ThousandLogPosition(maxIndex); }

bool IsContinuousRateMode(std::uint8_t mode) { return mode == ContinuousKeyOutput || mode == ContinuousClick; }

const SettingRange& SpeedRangeOf(std::uint8_t mode) {
  return RangeOf(IsContinuousRateMode(mode) ? SettingNumber::ContinuousSpeedIndex : SettingNumber::SpeedIndex);
}

int MaxSpeedIndexOf(std::uint8_t mode) { return SpeedRangeOf(mode).high; }

DerivedRateFields DeriveRateFields(std::uint8_t mode, int speedIndex, bool accelerated, int accelerationIndex) {
  const SettingRange& speedRange = SpeedRangeOf(mode);
  const SettingRange& accelerationRange = RangeOf(SettingNumber::AccelerationIndex);
  const std::int64_t s = std::clamp(speedIndex, speedRange.low, speedRange.high);
  const std::int64_t a = std::clamp(accelerationIndex, accelerationRange.low, accelerationRange.high);
  const bool wheel = mode == WheelRotation;

  DerivedRateFields fields;
  // The continuous modes turn tenths per second into the device's rate value.
  fields.Addition = static_cast<std::uint16_t>(IsContinuousRateMode(mode) ? RoundedQuotient(10000 * s, 10000 - s) : s);
  fields.SpeedIndex = static_cast<std::uint16_t>(s);
  if (!accelerated) {
    fields.IncrementInterval = wheel ? 10000 : 1000;
    fields.AdditionIncrement = 0;
    fields.AccelerationIndex = 1;
    return fields;
  }
  fields.AccelerationIndex = static_cast<std::uint16_t>(a);
  if (wheel) {
    // The wheel has no split: always one step, over a longer interval.
    fields.IncrementInterval = static_cast<std::uint16_t>(RoundedQuotient(10000, a));
    fields.AdditionIncrement = 1;
  } else if (a <= 1000) {
    fields.IncrementInterval = static_cast<std::uint16_t>(RoundedQuotient(1000, a));
    fields.AdditionIncrement = 1;
  } else {
    // Above 1000 the interval is already the shortest; the step grows instead.
    fields.IncrementInterval = 1;
    fields.AdditionIncrement = static_cast<std::uint8_t>(RoundedQuotient(a, 1000));
  }
  return fields;
}

}  // namespace tredbox
