/*
 * Checks the settings that join modifiers with a mouse click, kept as a modifier byte in
 * CommonData[0] and a button code in CommonData[1]. The output mode carries part of the choice:
 * mode 3 is a single click and mode 4 a double click, so a ClickChoice stands for a mode and a
 * code together. The tests go through the general RepairForEditing, Decode and Encode, with the
 * repair run first because it changes the record that Decode reads.
 */
#include "model/modifier_plus_click_setting.h"

#include <gtest/gtest.h>

#include "model/pedal_setting.h"

namespace tredbox {
namespace {

PedalRecord RecordWith(std::uint8_t mode, std::uint8_t modifierByte, std::uint8_t buttonCode) {
  PedalRecord record;
  record.CommonData.fill(200);
  record.AdditionalData.fill(77);
  record.OutputMode = mode;
  record.CommonData[0] = modifierByte;
  record.CommonData[1] = buttonCode;
  return record;
}

struct DecodeCase {
  std::uint8_t mode, modifierByte, buttonCode;
  std::uint8_t repairedModifierByte, repairedButtonCode;
  ClickChoice choice;
};

class ModifierPlusClickDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(ModifierPlusClickDecode, RepairsInTheRecordAndChoosesTheRadioButton) {
  const DecodeCase c = GetParam();
  PedalRecord record = RecordWith(c.mode, c.modifierByte, c.buttonCode);
  // The expected record is built with the same filler, so equality also shows that the repair left
  // the other bytes alone.
  const PedalRecord expected = RecordWith(c.mode, c.repairedModifierByte, c.repairedButtonCode);

  RepairForEditing(record);
  const std::optional<PedalSetting> setting = Decode(record);

  EXPECT_EQ(record, expected);
  ASSERT_TRUE(setting);
  EXPECT_EQ(*setting, AsPedalSetting(ModifierPlusClickOf(c.repairedModifierByte, c.choice)));
}

// The two bytes are repaired independently. A zero modifier byte becomes 1, and the button codes
// 0, 3 and 7 become 1: {0, 3} ends as {1, 1}, but {255, 0} as {255, 1}. Code 2 means RightClick in
// mode 3 and RightDoubleClick in mode 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModifierPlusClickDecode,
    ::testing::Values(DecodeCase{3, 0, 3, 1, 1, ClickChoice::LeftClick},
                      DecodeCase{4, 32, 2, 32, 2, ClickChoice::RightDoubleClick},
                      DecodeCase{3, 5, 4, 5, 4, ClickChoice::CenterClick},
                      DecodeCase{3, 128, 2, 128, 2, ClickChoice::RightClick},
                      DecodeCase{4, 255, 0, 255, 1, ClickChoice::LeftDoubleClick},
                      DecodeCase{4, 1, 4, 1, 4, ClickChoice::CenterDoubleClick},
                      DecodeCase{4, 0, 7, 1, 1, ClickChoice::LeftDoubleClick}));

struct EncodeCase {
  ClickChoice choice;
  std::uint8_t mode, buttonCode;
};

class ModifierPlusClickEncode : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(ModifierPlusClickEncode, WritesModeModifiersAndButtonOnly) {
  const EncodeCase c = GetParam();
  PedalRecord record = RecordWith(WheelRotation, 9, 9);
  PedalRecord expected = RecordWith(c.mode, 0x41, c.buttonCode);

  Encode(record, AsPedalSetting(ModifierPlusClickOf(0x41, c.choice)));

  EXPECT_EQ(record, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModifierPlusClickEncode,
                         ::testing::Values(EncodeCase{ClickChoice::LeftClick, 3, 1},
                                           EncodeCase{ClickChoice::RightClick, 3, 2},
                                           EncodeCase{ClickChoice::CenterClick, 3, 4},
                                           EncodeCase{ClickChoice::LeftDoubleClick, 4, 1},
                                           EncodeCase{ClickChoice::RightDoubleClick, 4, 2},
                                           EncodeCase{ClickChoice::CenterDoubleClick, 4, 4}));

TEST(ModifierPlusClickDefaults, LeftClickWithoutModifierCannotBeProgrammed) {
  const ModifierPlusClickSetting defaults = ModifierPlusClickDefaults();
  EXPECT_EQ(defaults, (ModifierPlusClickSetting{0, kLeftButton}));
  EXPECT_EQ(ClickChoiceOf(defaults), ClickChoice::LeftClick);
  // The defaults hold modifier byte 0, which a loaded record would have repaired to 1, so
  // programming stays disabled until a modifier is chosen.
  EXPECT_FALSE(ModifierPlusClickProgramEnabled(defaults.ModifierByte));
  EXPECT_TRUE(ModifierPlusClickProgramEnabled(128));
}

}  // namespace
}  // namespace tredbox
