#pragma once
// The ranges of the numbers a pedal setting holds, in one table. The setting values own
// it; the tool's SETTING parser and its help, the advanced dialog's controls and the load
// repairs all read their limits from here, so a limit changed here changes all of them.

#include <array>
#include <cstddef>
#include <string_view>

#include "model/pedal_record.h"

namespace tredbox {

// The numbers a user sets for a pedal.
enum class SettingNumber {
  SpeedIndex,            // pointer move and wheel rotation (dots, notches)
  ContinuousSpeedIndex,  // continuous key output and click: tenths of an output per second
  AccelerationIndex,     // the four rate modes
  NumberOfRepeats,       // a set count of the rate modes and of a key series (0 stores "until release")
  OnTime,                // key series: milliseconds an output is held
  IntervalTime,          // key series: milliseconds between outputs
  NumberOfOutputs,       // key series: outputs in the series
};

// The whole numbers low..high, both included.
struct SettingRange {
  SettingNumber number;
  std::string_view name;
  int low;
  int high;

  constexpr bool Holds(long value) const { return value >= low && value <= high; }
};

inline constexpr std::array kSettingRanges{
    SettingRange{SettingNumber::SpeedIndex, "speed index", 1, 10000},
    SettingRange{SettingNumber::ContinuousSpeedIndex, "continuous speed index", 1, 5000},
    SettingRange{SettingNumber::AccelerationIndex, "acceleration index", 1, 10000},
    SettingRange{SettingNumber::NumberOfRepeats, "number of repeats", 1, 65535},
    SettingRange{SettingNumber::OnTime, "on time", 1, kMaxTime12},
    SettingRange{SettingNumber::IntervalTime, "interval time", 1, kMaxTime12},
    SettingRange{SettingNumber::NumberOfOutputs, "number of outputs", 1, kMaxOutputs},
};

constexpr const SettingRange& RangeOf(SettingNumber number) {
  for (const SettingRange& range : kSettingRanges)
    if (range.number == number) return range;
  return kSettingRanges.front();  // never: every number has its row (checked below)
}

namespace setting_ranges_detail {
constexpr bool EveryNumberHasOneRow() {
  for (std::size_t i = 0; i < kSettingRanges.size(); ++i) {
    int rows = 0;
    for (const SettingRange& range : kSettingRanges) rows += range.number == static_cast<SettingNumber>(i) ? 1 : 0;
    if (rows != 1) return false;
  }
  return true;
}
}  // namespace setting_ranges_detail
static_assert(setting_ranges_detail::EveryNumberHasOneRow(), "each SettingNumber has exactly one row");

}  // namespace tredbox
