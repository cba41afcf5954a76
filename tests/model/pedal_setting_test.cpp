// The pedal setting value of each output mode: Decode gives back what Encode wrote, and
// Encode and the load's repairs touch only the bytes their mode defines.
#include "model/pedal_setting.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace tredbox {
namespace {

// A record whose every byte differs from its neighbours, in a mode of its own.
PedalRecord Patterned(std::uint8_t mode) {
  PedalRecord record;
  record.OutputMode = mode;
  for (std::size_t i = 0; i < record.CommonData.size(); ++i) record.CommonData[i] = static_cast<std::uint8_t>(0xC0 + i);
  for (std::size_t i = 0; i < record.AdditionalData.size(); ++i)
    record.AdditionalData[i] = static_cast<std::uint8_t>(0x40 + i);
  return record;
}

// The CommonData offsets each mode defines; mode 9 also owns all of AdditionalData.
std::set<int> DefinedOffsets(std::uint8_t mode) {
  std::set<int> offsets;
  const int last = mode <= 4 ? (mode == Click || mode == DoubleClick ? 0 : 1)
                   : (mode == WheelRotation || mode == ContinuousClick) ? 11
                                                                        : 12;
  for (int i = 0; i <= last; ++i) offsets.insert(i);
  return offsets;
}

// Every byte outside the mode's offsets still holds the pattern.
void ExpectOnlyItsBytes(const PedalRecord& record, std::uint8_t mode, const std::string& name) {
  const PedalRecord pattern = Patterned(mode);
  const std::set<int> defined = DefinedOffsets(mode);
  for (int i = 0; i < kCommonDataSize; ++i) {
    if (defined.count(i)) continue;
    EXPECT_EQ(record.CommonData[static_cast<std::size_t>(i)], pattern.CommonData[static_cast<std::size_t>(i)])
        << name << ": CommonData offset " << i;
  }
  if (mode != PluralSimultaneousKeyOutput) {
    EXPECT_EQ(record.AdditionalData, pattern.AdditionalData) << name;
  }
}

PluralKeyOutputSetting Keys(std::vector<OutputEntry> outputs, std::uint16_t onTime, std::uint16_t intervalTime,
                            std::uint16_t repeats, bool series) {
  PluralKeyOutputSetting setting;
  setting.Outputs = std::move(outputs);
  setting.OnTime = onTime;
  setting.IntervalTime = intervalTime;
  setting.NumberOfRepeats = repeats;
  setting.Series = series;
  return setting;
}

struct ValueCase {
  const char* name;
  PedalSetting value;
};

void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

class SettingValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(SettingValues, DecodeGivesBackWhatEncodeWrote) {
  const PedalSetting& value = GetParam().value;
  // Written over a record of another mode, whose bytes must not leak into the value.
  PedalRecord record = Patterned(static_cast<std::uint8_t>((OutputModeOf(value) + 1) % 10));
  Encode(record, value);
  EXPECT_EQ(record.OutputMode, OutputModeOf(value));
  EXPECT_EQ(Decode(record), value);
}

TEST_P(SettingValues, EncodeWritesOnlyTheModesBytes) {
  const PedalSetting& value = GetParam().value;
  const std::uint8_t mode = OutputModeOf(value);
  PedalRecord record = Patterned(mode);
  Encode(record, value);
  ExpectOnlyItsBytes(record, mode, GetParam().name);
}

// RateSetting fields: speed index, accelerated, acceleration index, repeats. A setting
// that is not accelerated stores acceleration index 1.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, SettingValues,
    ::testing::Values(
        ValueCase{"key", KeyOutputSetting{0, 4}}, ValueCase{"key with modifiers", KeyOutputSetting{0x11, 231}},
        ValueCase{"modifiers alone", KeyOutputSetting{0x80, 0}}, ValueCase{"nothing", KeyOutputSetting{0, 0}},
        ValueCase{"click", ClickSetting{4}}, ValueCase{"simultaneous click", ClickSetting{7}},
        ValueCase{"double click", DoubleClickSetting{2}},
        ValueCase{"modifier plus click", ModifierPlusClickSetting{0x22, 4}},
        ValueCase{"modifier plus double click", ModifierPlusDoubleClickSetting{1, 2}},
        ValueCase{"continuous key", ContinuousKeyOutputSetting{2, 44, {25, true, 100, 5}}},
        ValueCase{"continuous key, fastest", ContinuousKeyOutputSetting{0, 79, {5000, true, 10000, 0}}},
        ValueCase{"continuous key, no acceleration", ContinuousKeyOutputSetting{1, 0, {1, false, 1, 65535}}},
        ValueCase{"pointer move", PointerMoveSetting{{255, 1}, {464, true, 1500, 0}}},
        ValueCase{"pointer move, no acceleration", PointerMoveSetting{{0, 255}, {10000, false, 1, 3}}},
        ValueCase{"wheel", WheelRotationSetting{255, {10, true, 3, 0}}},
        ValueCase{"wheel, no acceleration", WheelRotationSetting{1, {1, false, 1, 65535}}},
        ValueCase{"continuous click", ContinuousClickSetting{2, {1, true, 1000, 1}}},
        ValueCase{"continuous click, no acceleration", ContinuousClickSetting{4, {120, false, 1, 0}}},
        ValueCase{"one output", PedalSetting{Keys({OutputEntry{0, {0}}}, 1, 4095, 0, false)}},
        ValueCase{"three outputs", PedalSetting{Keys({OutputEntry{2, {4}}, OutputEntry{0, {5}}, OutputEntry{0, {6, 31}}},
                                                    10, 10, 0, false)}},
        ValueCase{"ten outputs in series",
                  PedalSetting{Keys({OutputEntry{0xF0, {4, 5, 6, 7, 8, 9}}, OutputEntry{1, {10}}, OutputEntry{0, {11}},
                                     OutputEntry{0, {12}}, OutputEntry{0, {13}}, OutputEntry{0, {14}},
                                     OutputEntry{0, {15}}, OutputEntry{0, {16}}, OutputEntry{0, {17}},
                                     OutputEntry{0x0F, {29, 39, 231}}},
                                    4095, 256, 65535, true)}}),
    [](const auto& info) {
      std::string name;
      for (const char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(SettingValue, AModeAboveNineHasNone) {
  for (const int mode : {10, 11, 127, 255}) {
    PedalRecord record = Patterned(static_cast<std::uint8_t>(mode));
    EXPECT_FALSE(Decode(record).has_value()) << mode;
    RepairForEditing(record);
    EXPECT_EQ(record, Patterned(static_cast<std::uint8_t>(mode))) << mode;
  }
}

// Whatever a device or an earlier mode left in a record, the load's repairs change only
// the bytes of the record's mode, and a second pass finds nothing more to repair.
TEST(SettingValue, RepairsTouchOnlyTheModesBytes) {
  std::mt19937 random(24);
  std::uniform_int_distribution<int> byte(0, 255);
  for (std::uint8_t mode = 0; mode <= 9; ++mode) {
    for (int round = 0; round < 2000; ++round) {
      PedalRecord record = Patterned(mode);
      for (const int offset : DefinedOffsets(mode))
        record.CommonData[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(byte(random));
      // Small values often, so that the zero and edge cases come up.
      if (round % 2 == 0)
        for (const int offset : DefinedOffsets(mode))
          record.CommonData[static_cast<std::size_t>(offset)] %= 12;
      if (mode == PluralSimultaneousKeyOutput)
        for (auto& b : record.AdditionalData) b = static_cast<std::uint8_t>(round % 3 == 0 ? byte(random) % 6 : byte(random));
      const PedalRecord loaded = record;
      RepairForEditing(record);
      PedalRecord outside = record;
      for (const int offset : DefinedOffsets(mode))
        outside.CommonData[static_cast<std::size_t>(offset)] = loaded.CommonData[static_cast<std::size_t>(offset)];
      if (mode == PluralSimultaneousKeyOutput) outside.AdditionalData = loaded.AdditionalData;
      ASSERT_EQ(outside, loaded) << "mode " << int{mode} << " round " << round;
      const PedalRecord repaired = record;
      RepairForEditing(record);
      ASSERT_EQ(record, repaired) << "mode " << int{mode} << " round " << round;
      ASSERT_TRUE(Decode(record).has_value());
    }
  }
}

}  // namespace
}  // namespace tredbox
