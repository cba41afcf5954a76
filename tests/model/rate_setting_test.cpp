// Decoding (with its repairs) and encoding of the four rate modes' records.
#include <gtest/gtest.h>

#include "model/continuous_click_setting.h"
#include "model/continuous_key_output_setting.h"
#include "model/key_output_setting.h"
#include "model/pointer_move_setting.h"
#include "model/rate_setting.h"
#include "model/wheel_rotation_setting.h"

namespace tredbox {
namespace {

// A record whose every byte is set, so a write to the wrong offset shows.
PedalRecord FilledRecord(std::uint8_t mode, std::uint8_t fill = 0xA5) {
  PedalRecord record;
  record.OutputMode = mode;
  record.CommonData.fill(fill);
  record.AdditionalData.fill(fill);
  return record;
}

// The mode must be one of the four rate modes, because the result of RateOffsetsOf is dereferenced
// directly.
RateFields RateOf(const PedalRecord& record, std::uint8_t mode) {
  return ReadRateFields(record.CommonData, *RateOffsetsOf(mode));
}

// The fields are given in the order Addition, IncrementInterval, AdditionIncrement,
// NumberOfRepeats, SpeedIndex, AccelerationIndex, and all six are written.
void PutRate(PedalRecord& record, std::uint8_t mode, const RateFields& fields) {
  WriteRateFields(record.CommonData, *RateOffsetsOf(mode), fields);
}

// ---- shared rate part -------------------------------------------------------------

struct IndexRepairCase {
  // The stored indices go into the record; the shown ones are expected both from decoding and in
  // the record after the repair.
  std::uint8_t mode;
  std::uint16_t storedSpeed, storedAcceleration;
  std::uint16_t shownSpeed, shownAcceleration;
};
class RateIndexRepair : public ::testing::TestWithParam<IndexRepairCase> {};
TEST_P(RateIndexRepair, ReplacesOutOfRangeIndicesInTheRecordToo) {
  const auto c = GetParam();
  PedalRecord record = FilledRecord(c.mode);
  // 1234 and 77 do not match any of the indices used, so a repair that derived these fields again
  // would change them and fail the record comparison.
  PutRate(record, c.mode, {1234, 77, 3, 0, c.storedSpeed, c.storedAcceleration});
  const PedalRecord before = record;

  // The repair comes first because decoding is expected to show the same values that the record
  // then holds.
  RepairRate(record, c.mode);
  const RateSetting values = DecodeRate(record, c.mode);
  EXPECT_EQ(values.SpeedIndex, c.shownSpeed);
  EXPECT_EQ(values.AccelerationIndex, c.shownAcceleration);

  // Only the two index fields may change; Addition and IncrementInterval stay unread.
  PedalRecord expected = before;
  PutRate(expected, c.mode, {1234, 77, 3, 0, c.shownSpeed, c.shownAcceleration});
  EXPECT_EQ(record, expected);
}
// The two indices are repaired separately: with 0 and 1 stored, only the speed becomes 10. The
// ends of the range, 1 and 10000, are kept, or 5000 for a continuous speed. A bad acceleration
// becomes 500 in the continuous modes too, although the defaults of those tabs use 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateIndexRepair,
    ::testing::Values(IndexRepairCase{PointerMove, 0, 0, 10, 500}, IndexRepairCase{PointerMove, 10001, 10001, 10, 500},
                      IndexRepairCase{PointerMove, 10000, 10000, 10000, 10000},
                      IndexRepairCase{WheelRotation, 0, 1, 10, 1}, IndexRepairCase{WheelRotation, 1, 65535, 1, 500},
                      IndexRepairCase{ContinuousKeyOutput, 5000, 1, 5000, 1},
                      // A continuous speed beyond 500.0 per second cannot be shown: default 10.
                      IndexRepairCase{ContinuousKeyOutput, 5001, 100, 10, 100},
                      IndexRepairCase{ContinuousClick, 10000, 100, 10, 100},
                      IndexRepairCase{ContinuousClick, 0, 0, 10, 500}));

// The step alone decides whether a record counts as accelerated: 0 means no, and 1 as well as 255
// mean yes.
struct AccelerationRepeatCase {
  std::uint8_t additionIncrement;
  std::uint16_t repeats;
  bool accelerated;
};
class RateStateDecode : public ::testing::TestWithParam<AccelerationRepeatCase> {};
TEST_P(RateStateDecode, ReadsAccelerationFromTheStepAndRepeatsFromTheCount) {
  const auto c = GetParam();
  for (std::uint8_t mode : {ContinuousKeyOutput, PointerMove, WheelRotation, ContinuousClick}) {
    PedalRecord record = FilledRecord(mode, 0);
    // IncrementInterval and AccelerationIndex say nothing about acceleration.
    PutRate(record, mode, {10, 0, c.additionIncrement, c.repeats, 10, 1});
    // No repair runs here, so decoding has to cope with the interval of 0 by itself.
    const RateSetting values = DecodeRate(record, mode);
    EXPECT_EQ(values.Accelerated, c.accelerated) << int{mode};
    EXPECT_EQ(values.NumberOfRepeats, c.repeats) << int{mode};
  }
}
INSTANTIATE_TEST_SUITE_P(Cases, RateStateDecode,
                         ::testing::Values(AccelerationRepeatCase{0, 0, false}, AccelerationRepeatCase{1, 1, true},
                                           AccelerationRepeatCase{255, 65535, true}));

// 0 is until release; a set number (the count up-down's 1..65535) is written as it is.
TEST(RateEncode, RepeatsAreWrittenAsGiven) {
  for (std::uint16_t repeats : {0, 1, 10, 65535}) {
    RateSetting values = RateDefaults(PointerMove);
    // Starting from the mode's defaults leaves the repeat count as the only value that varies.
    values.NumberOfRepeats = repeats;
    PedalRecord record = FilledRecord(PointerMove);
    EncodeRate(record, PointerMove, values);
    EXPECT_EQ(RateOf(record, PointerMove).NumberOfRepeats, repeats);
  }
}

// ---- the four tabs' records, decoded and written back -------------------------------

TEST(PointerMoveSetting, EveryDirectionRoundTrips) {
  // The cast relies on the directions being numbered from 0 without gaps.
  for (int i = 0; i < kPointerDirectionCount; ++i) {
    const auto direction = static_cast<PointerDirection>(i);
    // The record begins in another mode with 0xA5 in its data, so the direction read back can only
    // come from Encode.
    PedalRecord record = FilledRecord(KeyOutput);
    PointerMoveSetting values;
    values.Direction = DirectionPairOf(direction);
    values.Encode(record);
    EXPECT_EQ(PointerDirectionOf(PointerMoveSetting::Decode(record).Direction), direction);
  }
  // 255 is -1 in a signed byte. X grows to the right and Y downward, so lower left is -1, 1 and
  // upper right is 1, -1.
  EXPECT_EQ(DirectionPairOf(PointerDirection::LowerLeft), (DirectionPair{255, 1}));
  EXPECT_EQ(DirectionPairOf(PointerDirection::UpperRight), (DirectionPair{1, 255}));
}

// Each byte has to be 0, 1 or 255, and both being 0 is no movement. The pair is judged and
// replaced as a whole: in {1, 2} the X byte is valid by itself, but the result is still the pair
// for right, {1, 0}.
TEST(PointerMoveSetting, PairsThatAreNoDirectionAreRepairedToRight) {
  for (const DirectionPair bad : {DirectionPair{0, 0}, DirectionPair{2, 0}, DirectionPair{1, 2}, DirectionPair{254, 255}}) {
    PedalRecord record = FilledRecord(PointerMove, 0);
    record.CommonData[0] = bad.DirectionX;
    record.CommonData[1] = bad.DirectionY;
    PointerMoveSetting::Repair(record);
    EXPECT_EQ(PointerMoveSetting::Decode(record).Direction, DirectionPairOf(PointerDirection::Right));
    EXPECT_EQ(record.CommonData[0], 1);
    EXPECT_EQ(record.CommonData[1], 0);
  }
}

// Unlike the pointer's direction, a bad wheel direction is only shown as forward; the repair
// leaves the stored 0 alone. The byte changes when a setting is encoded.
TEST(WheelRotationSetting, InvalidDirectionShowsForwardAndStaysInTheRecord) {
  PedalRecord record = FilledRecord(WheelRotation, 0);
  record.CommonData[0] = 0;
  WheelRotationSetting::Repair(record);
  EXPECT_FALSE(WheelRotationSetting::Decode(record).Backward());
  EXPECT_EQ(record.CommonData[0], 0);
  record.CommonData[0] = 255;
  EXPECT_TRUE(WheelRotationSetting::Decode(record).Backward());
  // A newly built setting turns forward, so encoding it replaces the 255 from the step before with
  // 1.
  WheelRotationSetting{}.Encode(record);
  EXPECT_EQ(record.CommonData[0], 1);
}

// The three buttons have the codes 1, 2 and 4. Sums such as 3, 5 and 7 would mean several buttons
// at once and are replaced by 1, just like 0 and values above 7.
TEST(ContinuousClickSetting, ButtonCodesOtherThanOneButtonAreRepairedToLeft) {
  for (std::uint8_t code : {0, 3, 5, 7, 8, 255}) {
    PedalRecord record = FilledRecord(ContinuousClick, 0);
    record.CommonData[0] = code;
    ContinuousClickSetting::Repair(record);
    EXPECT_EQ(ContinuousClickSetting::Decode(record).ButtonCode, 1) << int{code};
    EXPECT_EQ(record.CommonData[0], 1);
  }
  // The single-button codes must pass through the repair unchanged.
  for (std::uint8_t code : {1, 2, 4}) {
    PedalRecord record = FilledRecord(ContinuousClick, 0);
    record.CommonData[0] = code;
    ContinuousClickSetting::Repair(record);
    EXPECT_EQ(ContinuousClickSetting::Decode(record).ButtonCode, code);
  }
}

// A stored modifier byte and key, the form they should be shown in, and the key expected after the
// repair.
struct KeyCase {
  std::uint8_t modifiers, usage;
  ModifierForm form;
  std::uint8_t repairedUsage;
};
class ContinuousKeyDecode : public ::testing::TestWithParam<KeyCase> {};
TEST_P(ContinuousKeyDecode, ChoosesTheFormAndRepairsTheKey) {
  const auto c = GetParam();
  PedalRecord record = FilledRecord(ContinuousKeyOutput, 0);
  record.CommonData[0] = c.modifiers;
  record.CommonData[1] = c.usage;
  ContinuousKeyOutputSetting::Repair(record);
  const auto values = ContinuousKeyOutputSetting::Decode(record);
  // The form is not stored; it follows from the modifier byte and the key together, taken here
  // after the repair.
  EXPECT_EQ(ModifierFormOf(values.ModifierByte, values.UsageID), c.form);
  EXPECT_EQ(values.ModifierByte, c.modifiers);
  EXPECT_EQ(values.UsageID, c.repairedUsage);
  EXPECT_EQ(record.CommonData[1], c.repairedUsage);
}
// Key 0 is valid only beside a modifier, where it means modifiers alone; with modifier byte 0 it
// becomes 79. Keys above 231 become 79 in either case, so modifier 1 with key 255 ends as modifier
// 1 with key 79. The modifier byte itself is never repaired.
INSTANTIATE_TEST_SUITE_P(Cases, ContinuousKeyDecode,
                         ::testing::Values(KeyCase{0, 0, ModifierForm::NoModifiers, 79},
                                           KeyCase{0, 232, ModifierForm::NoModifiers, 79},
                                           KeyCase{34, 44, ModifierForm::WithModifiers, 44},
                                           KeyCase{1, 0, ModifierForm::OnlyModifiers, 0},
                                           KeyCase{1, 255, ModifierForm::WithModifiers, 79},
                                           KeyCase{0, 231, ModifierForm::NoModifiers, 231}));

TEST(ContinuousKeyOutputSetting, FormDecidesWhichOfModifiersAndKeyAreWritten) {
  // Five ticked, key 30 selected, under each radio button.
  const auto encode = [](PedalRecord& record, ModifierForm form) {
    // KeyOutputOf sets the part that the form leaves out to 0, so the setting can write both bytes
    // without knowing the form.
    const KeyOutputSetting key = KeyOutputOf(form, 5, 30);
    ContinuousKeyOutputSetting values;
    values.ModifierByte = key.ModifierByte;
    values.UsageID = key.UsageID;
    values.Encode(record);
  };
  // All three forms are written to this one record, so each call must also overwrite what the last
  // one left: the 0 of the second has to replace key 30.
  PedalRecord record = FilledRecord(KeyOutput);
  encode(record, ModifierForm::NoModifiers);
  EXPECT_EQ(record.CommonData[0], 0);
  EXPECT_EQ(record.CommonData[1], 30);
  encode(record, ModifierForm::OnlyModifiers);
  EXPECT_EQ(record.CommonData[0], 5);
  EXPECT_EQ(record.CommonData[1], 0);
  encode(record, ModifierForm::WithModifiers);
  EXPECT_EQ(record.CommonData[0], 5);
  EXPECT_EQ(record.CommonData[1], 30);
}

// Program of each tab's defaults over a record of another mode: the exact bytes, and
// nothing outside the mode's offsets.
struct DefaultsCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*encode)(PedalRecord&);
  std::uint8_t mode;
  std::uint8_t byte0, byte1;  // byte1 only for the modes with two leading bytes
  bool twoLeadingBytes;
  RateFields rate;
};
class DefaultsProgram : public ::testing::TestWithParam<DefaultsCase> {};
TEST_P(DefaultsProgram, WritesTheDefaultSettingAndNothingElse) {
  const auto c = GetParam();
  // The record starts as a key output record filled with 0xA5, so a default that is not written,
  // or a write outside the mode's offsets, differs from the expected record.
  PedalRecord record = FilledRecord(KeyOutput);
  c.encode(record);
  PedalRecord expected = FilledRecord(KeyOutput);
  expected.OutputMode = c.mode;
  expected.CommonData[0] = c.byte0;
  // The modes with one leading byte must not be expected to write byte1, which is only a
  // placeholder in their rows.
  if (c.twoLeadingBytes) expected.CommonData[1] = c.byte1;
  PutRate(expected, c.mode, c.rate);
  EXPECT_EQ(record, expected) << c.name;
}
// The rate values follow from the indices. Acceleration 500 gives interval 1000 / 500 = 2 for the
// pointer but 10000 / 500 = 20 for the wheel, and 100 gives 10 in the continuous modes. Speed 10
// becomes 10.01 there and rounds back to 10. The repeat count of 0 means until release.
INSTANTIATE_TEST_SUITE_P(
    Tabs, DefaultsProgram,
    ::testing::Values(
        DefaultsCase{"pointer move", [](PedalRecord& r) { PointerMoveDefaults().Encode(r); }, PointerMove,
                     1, 0, true, {10, 2, 1, 0, 10, 500}},
        DefaultsCase{"wheel", [](PedalRecord& r) { WheelRotationDefaults().Encode(r); }, WheelRotation,
                     1, 0, false, {10, 20, 1, 0, 10, 500}},
        DefaultsCase{"continuous key",
                     [](PedalRecord& r) { ContinuousKeyOutputDefaults().Encode(r); },
                     ContinuousKeyOutput, 0, 79, true, {10, 10, 1, 0, 10, 100}},
        DefaultsCase{"continuous click",
                     [](PedalRecord& r) { ContinuousClickDefaults().Encode(r); }, ContinuousClick, 1,
                     0, false, {10, 10, 1, 0, 10, 100}}));

// Decoding does not read Addition or IncrementInterval, so encoding has to derive them again. A
// record therefore survives only if these fields already agree with its indices; one with other
// values would come back changed.
TEST(RateTabSettings, DecodedRecordsEncodeBackUnchanged) {
  // A well-formed record of each mode survives decode then encode byte for byte.
  PedalRecord pm = FilledRecord(PointerMove);
  pm.CommonData[0] = 255;
  pm.CommonData[1] = 1;
  // Acceleration 1500 lies above the split at 1000, which gives interval 1 and step 2.
  PutRate(pm, PointerMove, {464, 1, 2, 65535, 464, 1500});
  PedalRecord copy = pm;
  // Encoding goes into the same record that was decoded, so the fill bytes outside the mode's
  // offsets must still be there for the comparison.
  PointerMoveSetting::Decode(copy).Encode(copy);
  EXPECT_EQ(copy, pm);

  PedalRecord wr = FilledRecord(WheelRotation);
  wr.CommonData[0] = 255;
  // This is the form without acceleration: step 0, the wheel's full interval of 10000 and
  // acceleration index 1.
  PutRate(wr, WheelRotation, {10, 10000, 0, 5, 10, 1});
  copy = wr;
  WheelRotationSetting::Decode(copy).Encode(copy);
  EXPECT_EQ(copy, wr);

  PedalRecord cko = FilledRecord(ContinuousKeyOutput);
  cko.CommonData[0] = 34;
  cko.CommonData[1] = 44;
  // Speed 25 gives 10000 * 25 / 9975, about 25.06, so Addition and the speed index are both 25
  // here.
  PutRate(cko, ContinuousKeyOutput, {25, 1000, 0, 5, 25, 1});
  copy = cko;
  ContinuousKeyOutputSetting::Decode(copy).Encode(copy);
  EXPECT_EQ(copy, cko);

  PedalRecord cc = FilledRecord(ContinuousClick);
  cc.CommonData[0] = 4;
  // At the top of both ranges the two differ: speed index 5000 gives Addition 10000, and
  // acceleration 10000 gives interval 1 with step 10.
  PutRate(cc, ContinuousClick, {10000, 1, 10, 0, 5000, 10000});
  copy = cc;
  ContinuousClickSetting::Decode(copy).Encode(copy);
  EXPECT_EQ(copy, cc);
}

}  // namespace
}  // namespace tredbox
