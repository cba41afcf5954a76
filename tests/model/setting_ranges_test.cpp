// The load repairs and the encoders read their limits from the table of setting ranges:
// the ends of a row's range are kept, what lies just outside is replaced or held to the
// range. The expectations come from the table, so a reader with a limit of its own fails
// here once the table changes.
#include "model/setting_ranges.h"

#include <gtest/gtest.h>

#include "model/plural_key_output_setting.h"
#include "model/rate_index.h"
#include "model/rate_setting.h"

namespace tredbox {
namespace {

// Stores both numbers as given, with no range check, so that the repair is what meets the bad
// value. The casts keep 16 bits, so callers must pass 0 to 65535. RateOffsetsOf is dereferenced
// unchecked, so the mode must be one that has rate offsets.
PedalRecord RateRecord(std::uint8_t mode, long speed, long acceleration) {
  PedalRecord record;
  record.OutputMode = mode;
  WriteRateFields(record.CommonData, *RateOffsetsOf(mode),
                  {1, 1, 1, 0, static_cast<std::uint16_t>(speed), static_cast<std::uint16_t>(acceleration)});
  return record;
}

// The mode is a template argument because RepairCase holds a plain function pointer: each
// instantiation is a function of the stored number alone. The acceleration stays at 1, so only the
// speed differs between calls.
template <std::uint8_t Mode>
long SpeedAfterRepair(long stored) {
  PedalRecord record = RateRecord(Mode, stored, 1);
  RepairRate(record, Mode);
  return DecodeRate(record, Mode).SpeedIndex;
}

// Mirror of SpeedAfterRepair: here the speed stays at 1 and the acceleration carries the number
// under test.
template <std::uint8_t Mode>
long AccelerationAfterRepair(long stored) {
  PedalRecord record = RateRecord(Mode, 1, stored);
  RepairRate(record, Mode);
  return DecodeRate(record, Mode).AccelerationIndex;
}

// Writes the three numbers unchecked, the times cut to 16 bits and the outputs to 8. Each caller
// varies one of them and holds the others at 10, 10 or 1.
PedalRecord KeySeriesRecord(long onTime, long intervalTime, long outputs) {
  PedalRecord record;
  record.OutputMode = PluralSimultaneousKeyOutput;
  WriteTimes(record.CommonData, static_cast<std::uint16_t>(onTime), static_cast<std::uint16_t>(intervalTime));
  WriteNumberOfOutputAndUnit(record.CommonData, static_cast<std::uint8_t>(outputs), false);
  return record;
}

long OnTimeAfterRepair(long stored) {
  PedalRecord record = KeySeriesRecord(stored, 10, 1);
  PluralKeyOutputSetting::Repair(record);
  return ReadOnTime(record.CommonData);
}

long IntervalTimeAfterRepair(long stored) {
  PedalRecord record = KeySeriesRecord(10, stored, 1);
  PluralKeyOutputSetting::Repair(record);
  return ReadIntervalTime(record.CommonData);
}

long OutputsAfterRepair(long stored) {
  PedalRecord record = KeySeriesRecord(10, 10, stored);
  PluralKeyOutputSetting::Repair(record);
  return ReadNumberOfOutput(record.CommonData);
}

// One row of the load test: which range to look up, and a function that stores a number, repairs
// the record and reads the number back.
struct RepairCase {
  const char* name;
  SettingNumber number;
  long (*afterRepair)(long stored);
  long storableMost;  // the record's field holds nothing above this
};

class LoadRepair : public ::testing::TestWithParam<RepairCase> {};

TEST_P(LoadRepair, KeepsTheEndsOfTheRangeAndReplacesWhatLiesOutside) {
  const RepairCase& c = GetParam();
  const SettingRange& range = RangeOf(c.number);
  EXPECT_EQ(c.afterRepair(range.low), range.low);
  EXPECT_EQ(c.afterRepair(range.high), range.high);
  // Widened to long before the step, so that one below a low end of 0 is -1 and is skipped below
  // instead of wrapping to a large number.
  for (const long outside : {long{range.low} - 1, long{range.high} + 1}) {
    // Such a number could not reach the repair unchanged. With a 16-bit field, 65536 would be
    // stored as 0, and the test would then judge a different number.
    if (outside < 0 || outside > c.storableMost) continue;
    const long repaired = c.afterRepair(outside);
    // The replacement itself is left open: it must differ from the stored number and lie in the
    // range, but need not be the nearest end.
    EXPECT_NE(repaired, outside) << outside << " was kept";
    EXPECT_TRUE(range.Holds(repaired)) << outside << " became " << repaired;
  }
}

// The two continuous modes have a speed range of their own. The last column must match the width
// of the field: too large a number there lets a cut-off value into the test. The lambda's names
// must be unique and made of letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadRepair,
    ::testing::Values(
        RepairCase{"PointerMoveSpeed", SettingNumber::SpeedIndex, SpeedAfterRepair<PointerMove>, 65535},
        RepairCase{"WheelSpeed", SettingNumber::SpeedIndex, SpeedAfterRepair<WheelRotation>, 65535},
        RepairCase{"ContinuousKeySpeed", SettingNumber::ContinuousSpeedIndex, SpeedAfterRepair<ContinuousKeyOutput>,
                   65535},
        RepairCase{"ContinuousClickSpeed", SettingNumber::ContinuousSpeedIndex, SpeedAfterRepair<ContinuousClick>,
                   65535},
        RepairCase{"PointerMoveAcceleration", SettingNumber::AccelerationIndex, AccelerationAfterRepair<PointerMove>,
                   65535},
        RepairCase{"ContinuousClickAcceleration", SettingNumber::AccelerationIndex,
                   AccelerationAfterRepair<ContinuousClick>, 65535},
        RepairCase{"OnTime", SettingNumber::OnTime, OnTimeAfterRepair, kMaxTime12},
        RepairCase{"IntervalTime", SettingNumber::IntervalTime, IntervalTimeAfterRepair, kMaxTime12},
        RepairCase{"Outputs", SettingNumber::NumberOfOutputs, OutputsAfterRepair, 127}),
    [](const auto& info) { return std::string(info.param.name); });

// What the encoders write for a number given outside its range: the nearest end.
struct HoldCase {
  const char* name;
  SettingNumber number;
  // Encodes the given number and returns what ended up in the field.
  long (*written)(long given);
};

// The number goes in as an int, so one below a low end of 0 arrives as -1 and not as a wrapped
// 16-bit value.
template <std::uint8_t Mode>
long DerivedSpeed(long given) {
  return DeriveRateFields(Mode, static_cast<int>(given), true, 100).SpeedIndex;
}

long DerivedAcceleration(long given) {
  return DeriveRateFields(PointerMove, 100, true, static_cast<int>(given)).AccelerationIndex;
}

// The time tests share this single entry, so that their settings differ from each other only in
// the time under test.
PluralKeyOutputSetting OneOutput() {
  PluralKeyOutputSetting setting;
  setting.Outputs.push_back(OutputEntry{0, {4}});
  return setting;
}

// OnTime is set through a 16-bit cast, so the row needs a low end of at least 1: a given -1 would
// become 65535 and be held to the high end. The same goes for the interval time.
long EncodedOnTime(long given) {
  PluralKeyOutputSetting setting = OneOutput();
  setting.OnTime = static_cast<std::uint16_t>(given);
  PedalRecord record;
  setting.Encode(record);
  return ReadOnTime(record.CommonData);
}

long EncodedIntervalTime(long given) {
  PluralKeyOutputSetting setting = OneOutput();
  setting.IntervalTime = static_cast<std::uint16_t>(given);
  PedalRecord record;
  setting.Encode(record);
  return ReadIntervalTime(record.CommonData);
}

// The number written comes from the length of the list, so the test builds that many equal
// entries. One below the low end must not be negative, since the cast would turn it into a huge
// size.
long EncodedOutputs(long given) {
  PluralKeyOutputSetting setting;
  setting.Outputs.assign(static_cast<std::size_t>(given), OutputEntry{0, {4}});
  PedalRecord record;
  setting.Encode(record);
  return ReadNumberOfOutput(record.CommonData);
}

class EncodedRange : public ::testing::TestWithParam<HoldCase> {};

// Stricter than the load test: a number outside must become the nearest end, not just any number
// in the range. Nothing is skipped here, so each function in the table must be able to take low -
// 1 and high + 1.
TEST_P(EncodedRange, HoldsAGivenNumberToTheRange) {
  const HoldCase& c = GetParam();
  const SettingRange& range = RangeOf(c.number);
  EXPECT_EQ(c.written(range.low), range.low);
  EXPECT_EQ(c.written(range.high), range.high);
  EXPECT_EQ(c.written(range.low - 1), range.low);
  EXPECT_EQ(c.written(range.high + 1), range.high);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EncodedRange,
    ::testing::Values(HoldCase{"PointerMoveSpeed", SettingNumber::SpeedIndex, DerivedSpeed<PointerMove>},
                      HoldCase{"ContinuousKeySpeed", SettingNumber::ContinuousSpeedIndex,
                               DerivedSpeed<ContinuousKeyOutput>},
                      HoldCase{"Acceleration", SettingNumber::AccelerationIndex, DerivedAcceleration},
                      HoldCase{"OnTime", SettingNumber::OnTime, EncodedOnTime},
                      HoldCase{"IntervalTime", SettingNumber::IntervalTime, EncodedIntervalTime},
                      HoldCase{"Outputs", SettingNumber::NumberOfOutputs, EncodedOutputs}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tredbox
