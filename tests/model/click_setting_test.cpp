/*
 * Checks how a pedal record's mode and button code become the values of the click controls, and
 * how those values are written back. Decoding repairs a record first, then reads it; encoding
 * starts from control values and writes over an existing record. Both directions compare whole
 * records built by RecordWith, so a change to an unrelated byte fails as well. The last tests pin
 * the default values and the rule for when a click may be programmed.
 */
#include "model/click_setting.h"

#include <gtest/gtest.h>

#include "model/pedal_setting.h"

namespace tredbox {
namespace {

// The fillers 150 and 77 occur nowhere among the cases' codes, so comparing whole records exposes
// a byte that repairing or encoding changed by mistake.
PedalRecord RecordWith(std::uint8_t mode, std::uint8_t buttonCode) {
  PedalRecord record;
  record.CommonData.fill(150);
  record.AdditionalData.fill(77);
  record.OutputMode = mode;
  // Has to follow the fill, which would otherwise overwrite the button code with 150.
  record.CommonData[0] = buttonCode;
  return record;
}

struct DecodeCase {
  std::uint8_t mode, buttonCode;
  std::uint8_t repairedButtonCode;
  ClickValues values;
};

class ClickDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(ClickDecode, RepairsInTheRecordAndChoosesTheControls) {
  const DecodeCase c = GetParam();
  PedalRecord record = RecordWith(c.mode, c.buttonCode);

  // Repair works on the record itself and must precede Decode: in mode 1 a stored code 8 becomes
  // 1, and Decode then reads a left click.
  RepairForEditing(record);
  const std::optional<PedalSetting> setting = Decode(record);

  // Only the button code may differ from the input; the mode and the filler bytes have to survive
  // the repair.
  EXPECT_EQ(record, RecordWith(c.mode, c.repairedButtonCode));
  ASSERT_TRUE(setting);
  // std::get throws when the variant holds the other kind, so a mode decoded to the wrong setting
  // type fails here too.
  const ClickValues values = c.mode == Click ? ClickValuesOf(std::get<ClickSetting>(*setting))
                                             : ClickValuesOf(std::get<DoubleClickSetting>(*setting));
  EXPECT_EQ(values, c.values);
}

// The button code is a set of bits: 1 left, 2 right, 4 center, so 5 is left plus center. Mode 1
// keeps 1 to 7, mode 2 keeps just the single buttons 1, 2 and 4, and the other codes tried fall
// back to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickDecode,
    ::testing::Values(DecodeCase{1, 1, 1, {false, 0, ClickChoice::LeftClick}},
                      DecodeCase{1, 2, 2, {false, 0, ClickChoice::RightClick}},
                      DecodeCase{1, 4, 4, {false, 0, ClickChoice::CenterClick}},
                      // Simultaneous clicks keep left click chosen under the button boxes.
                      DecodeCase{1, 3, 3, {true, 3, ClickChoice::LeftClick}},
                      DecodeCase{1, 5, 5, {true, 5, ClickChoice::LeftClick}},
                      DecodeCase{1, 6, 6, {true, 6, ClickChoice::LeftClick}},
                      DecodeCase{1, 7, 7, {true, 7, ClickChoice::LeftClick}},
                      DecodeCase{1, 0, 1, {false, 0, ClickChoice::LeftClick}},
                      DecodeCase{1, 8, 1, {false, 0, ClickChoice::LeftClick}},
                      DecodeCase{1, 15, 1, {false, 0, ClickChoice::LeftClick}},
                      DecodeCase{1, 255, 1, {false, 0, ClickChoice::LeftClick}},
                      DecodeCase{2, 1, 1, {false, 0, ClickChoice::LeftDoubleClick}},
                      DecodeCase{2, 2, 2, {false, 0, ClickChoice::RightDoubleClick}},
                      DecodeCase{2, 4, 4, {false, 0, ClickChoice::CenterDoubleClick}},
                      // A double click of several buttons does not exist.
                      DecodeCase{2, 3, 1, {false, 0, ClickChoice::LeftDoubleClick}},
                      DecodeCase{2, 7, 1, {false, 0, ClickChoice::LeftDoubleClick}},
                      DecodeCase{2, 0, 1, {false, 0, ClickChoice::LeftDoubleClick}}));

struct EncodeCase {
  ClickValues values;
  std::uint8_t mode, buttonCode;
};

class ClickEncode : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(ClickEncode, WritesModeAndButtonOnly) {
  const EncodeCase c = GetParam();
  // 42 is no case's expected button code, so an encoder that left the old code in place would
  // fail.
  PedalRecord record = RecordWith(PluralSimultaneousKeyOutput, 42);

  Encode(record, AsPedalSetting(ClickSettingOf(c.values)));

  EXPECT_EQ(record, RecordWith(c.mode, c.buttonCode));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClickEncode,
    ::testing::Values(EncodeCase{{false, 0, ClickChoice::LeftClick}, 1, 1},
                      EncodeCase{{false, 0, ClickChoice::RightClick}, 1, 2},
                      EncodeCase{{false, 0, ClickChoice::CenterClick}, 1, 4},
                      EncodeCase{{false, 0, ClickChoice::LeftDoubleClick}, 2, 1},
                      EncodeCase{{false, 0, ClickChoice::RightDoubleClick}, 2, 2},
                      EncodeCase{{false, 0, ClickChoice::CenterDoubleClick}, 2, 4},
                      // Plural ignores the radio buttons, even a double click.
                      EncodeCase{{true, 6, ClickChoice::RightDoubleClick}, 1, 6},
                      EncodeCase{{true, 7, ClickChoice::LeftClick}, 1, 7},
                      EncodeCase{{true, 5, ClickChoice::CenterClick}, 1, 5},
                      // Ticks left under the boxes are ignored without the plural box.
                      EncodeCase{{false, 3, ClickChoice::RightClick}, 1, 2}));

TEST(ClickDefaults, SingleLeftClick) {
  EXPECT_EQ(ClickDefaults(), (ClickValues{false, 0, ClickChoice::LeftClick}));
}

// With the plural box ticked, at least two bits must be set: 4 is one button and is refused, 5 is
// 4 + 1 and is accepted. Without it the ticks do not matter, so even 0 is enabled.
TEST(ClickProgramRule, PluralNeedsTwoButtonsSingleAlwaysWritable) {
  struct Case {
    bool plural;
    std::uint8_t buttons;
    bool enabled;
  };
  for (const Case c : {Case{false, 0, true}, Case{false, 1, true}, Case{true, 0, false}, Case{true, 1, false},
                       Case{true, 2, false}, Case{true, 4, false}, Case{true, 3, true}, Case{true, 5, true},
                       Case{true, 6, true}, Case{true, 7, true}})
    EXPECT_EQ(ClickProgramEnabled(c.plural, c.buttons), c.enabled) << c.plural << " " << int(c.buttons);
}

}  // namespace
}  // namespace tredbox
