/*
 * Checks how a two-byte key setting, the modifiers in CommonData[0] and one usage ID in
 * CommonData[1], is repaired, decoded, shown and written back. Records carry known filler in their
 * remaining bytes and are compared whole, so a stray write fails the test. Repair comes before
 * Decode, because it corrects the record itself and Decode then reads the corrected bytes. The
 * round trip over all byte pairs joins the steps that the table cases check one at a time.
 */
#include "model/key_output_setting.h"

#include <gtest/gtest.h>

namespace tredbox {
namespace {

PedalRecord RecordWith(std::uint8_t mode, std::uint8_t offset0, std::uint8_t offset1) {
  PedalRecord record;
  // The filler gives each offset its own value, 100 to 112, so a moved byte shows up as well as an
  // overwritten one. The two offsets under test are set afterwards, or the filler would replace
  // them.
  for (int i = 0; i < kCommonDataSize; ++i) record.CommonData[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(100 + i);
  record.AdditionalData.fill(77);
  record.OutputMode = mode;
  record.CommonData[0] = offset0;
  record.CommonData[1] = offset1;
  return record;
}

struct DecodeCase {
  std::uint8_t modifierByte, usageId;
  std::uint8_t repairedUsageId;
  ModifierForm form;
};

class KeyOutputDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(KeyOutputDecode, RepairsInTheRecordAndChoosesTheForm) {
  const DecodeCase c = GetParam();
  PedalRecord record = RecordWith(KeyOutput, c.modifierByte, c.usageId);
  PedalRecord expected = record;
  expected.CommonData[1] = c.repairedUsageId;

  KeyOutputSetting::Repair(record);
  const KeyOutputSetting setting = KeyOutputSetting::Decode(record);

  EXPECT_EQ(record, expected);  // only the usage ID may change
  EXPECT_EQ(setting, (KeyOutputSetting{c.modifierByte, c.repairedUsageId}));
  EXPECT_EQ(ModifierFormOf(setting.ModifierByte, setting.UsageID), c.form);
}

// A usage ID above 231 becomes 4 whatever the modifiers are, so {2, 240} ends as {2, 4}. Zero is
// replaced only when the modifier byte is zero too: {0, 0} ends as {0, 4}, while {2, 0} stays and
// is shown as OnlyModifiers. The cases 231 and 232 sit on either side of the limit.
INSTANTIATE_TEST_SUITE_P(Cases, KeyOutputDecode,
                         ::testing::Values(DecodeCase{17, 4, 4, ModifierForm::WithModifiers},
                                           DecodeCase{0, 0, 4, ModifierForm::NoModifiers},    // outputs nothing
                                           DecodeCase{0, 240, 4, ModifierForm::NoModifiers},  // beyond catalogue
                                           DecodeCase{2, 240, 4, ModifierForm::WithModifiers},
                                           DecodeCase{2, 0, 0, ModifierForm::OnlyModifiers},
                                           DecodeCase{1, 0, 0, ModifierForm::OnlyModifiers},
                                           DecodeCase{0, 40, 40, ModifierForm::NoModifiers},
                                           DecodeCase{0, 231, 231, ModifierForm::NoModifiers},
                                           DecodeCase{255, 232, 4, ModifierForm::WithModifiers}));

// What the tab's controls hold: the radio button, the ticked boxes, the selected key.
struct Controls {
  ModifierForm form;
  std::uint8_t ticked, selected;
};

struct EncodeCase {
  Controls controls;
  std::uint8_t modifierByte, usageId;
};

class KeyOutputEncode : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(KeyOutputEncode, WritesModeAndOnlyItsTwoBytes) {
  const EncodeCase c = GetParam();
  // Starting in another mode with 9 in both bytes means that a mode or a zero which Encode failed
  // to write would be noticed.
  PedalRecord record = RecordWith(PluralSimultaneousKeyOutput, 9, 9);
  PedalRecord expected = record;
  expected.OutputMode = KeyOutput;
  expected.CommonData[0] = c.modifierByte;
  expected.CommonData[1] = c.usageId;

  KeyOutputOf(c.controls.form, c.controls.ticked, c.controls.selected).Encode(record);

  EXPECT_EQ(record, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyOutputEncode,
    ::testing::Values(EncodeCase{{ModifierForm::WithModifiers, 17, 4}, 17, 4},
                      // Ticks left under No modifiers are not written.
                      EncodeCase{{ModifierForm::NoModifiers, 3, 10}, 0, 10},
                      // Only modifiers writes no key, whatever the list shows.
                      EncodeCase{{ModifierForm::OnlyModifiers, 2, 5}, 2, 0},
                      // No modifiers with no key selected: the pair that outputs nothing.
                      EncodeCase{{ModifierForm::NoModifiers, 1, 0}, 0, 0}));

TEST(KeyOutputRoundTrip, EncodingADecodedRecordGivesTheRepairedRecord) {
  for (int modifierByte = 0; modifierByte < 256; ++modifierByte) {
    for (int usageId = 0; usageId < 256; ++usageId) {
      PedalRecord record = RecordWith(KeyOutput, static_cast<std::uint8_t>(modifierByte), static_cast<std::uint8_t>(usageId));
      KeyOutputSetting::Repair(record);
      const KeyOutputSetting setting = KeyOutputSetting::Decode(record);
      // As the tab shows it and gives it back.
      const KeyOutputSetting shown =
          KeyOutputOf(ModifierFormOf(setting.ModifierByte, setting.UsageID), setting.ModifierByte, setting.UsageID);
      PedalRecord encoded = record;
      // The copy already equals the record, so both bytes are spoilt first; the comparison can
      // then pass only if Encode writes them.
      encoded.CommonData[0] = 0xAA;
      encoded.CommonData[1] = 0xAA;
      shown.Encode(encoded);
      ASSERT_EQ(encoded, record) << modifierByte << " " << usageId;
      // The OR is zero only when both bytes are, which is the pair that outputs nothing and must
      // not survive the repair.
      ASSERT_NE(record.CommonData[0] | record.CommonData[1], 0);
      ASSERT_LE(record.CommonData[1], 231);
    }
  }
}

TEST(KeyOutputDefaults, NoModifiersWithKeyA) {
  EXPECT_EQ(KeyOutputDefaults(), (KeyOutputSetting{0, 4}));
  EXPECT_EQ(ModifierFormOf(0, 4), ModifierForm::NoModifiers);
}

TEST(KeyOutputProgramRule, NoModifiersOrAtLeastOneTick) {
  EXPECT_TRUE(KeyOutputProgramEnabled(true, 0));
  EXPECT_TRUE(KeyOutputProgramEnabled(true, 5));
  EXPECT_FALSE(KeyOutputProgramEnabled(false, 0));
  // With the first argument false, one set bit is enough, and the loop tries each from 1 to 128.
  for (int bit = 0; bit < 8; ++bit) EXPECT_TRUE(KeyOutputProgramEnabled(false, static_cast<std::uint8_t>(1 << bit)));
}

TEST(KeyRepair, TakesTheCallersReplacement) {
  std::uint8_t usageId = 0;
  // The usage ID is changed in place, and only when both bytes are zero: 79 goes in here, but with
  // modifier byte 4 the zero stays.
  RepairKeyAndModifiers(0, usageId, 79);
  EXPECT_EQ(usageId, 79);
  usageId = 0;
  RepairKeyAndModifiers(4, usageId, 79);
  EXPECT_EQ(usageId, 0);
}

}  // namespace
}  // namespace tredbox
