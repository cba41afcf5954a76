/*
 * Checks mode 9, which holds up to ten outputs of up to six keys, in three forms: the raw record,
 * the decoded PluralKeyOutputSetting and the editor's PluralKeyOutputs tables. A load runs Repair,
 * Decode and LoadOutputs in that order; programming takes the entries out of the tables, puts them
 * into the setting and calls Encode. Times, repeats and the series flag travel in the setting,
 * while the selection and the counters for new outputs and keys live in the tables.
 * PluralKeyInvariantFault returns an empty string when it finds nothing wrong with the tables.
 */
#include "model/plural_key_output_setting.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/plural_key_invariants.h"

namespace tredbox {
namespace {

using testing::PluralKeyInvariantFault;

// A mode-9 record: times, count and unit, repeats, then the entries of outputs 1.. in order.
PedalRecord Record(std::uint16_t onTime, std::uint16_t intervalTime, std::uint8_t countByte, std::uint16_t repeats,
                   const std::vector<KeyDataRow>& entries) {
  PedalRecord record;
  record.OutputMode = PluralSimultaneousKeyOutput;
  WriteTimes(record.CommonData, onTime, intervalTime);
  // The count byte is stored raw and is not tied to the number of entries, so a case can hold a
  // count such as 0 or 127.
  record.CommonData[3] = countByte;
  IntoTwoCommonData(record.CommonData, repeats, kPskoRepeatsOffset);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    OutputEntry entry;
    entry.ModifierByte = entries[i][0];
    // Column 0 of a row is the modifier byte, which shifts the keys up by one; outputs are
    // numbered from 1 but rows from 0.
    for (std::size_t k = 0; k < 6; ++k) entry.Keys[k] = entries[i][k + 1];
    WriteOutputEntry(record, static_cast<int>(i) + 1, entry);
  }
  return record;
}

// The tab's load of a mode-9 record: the repairs, then the setting, its outputs put into
// the editor's tables.
PluralKeyOutputSetting LoadInto(PedalRecord& record, PluralKeyOutputs& outputs) {
  // The caller's record is repaired in place, and this must come first: Decode reads the bytes as
  // they stand.
  PluralKeyOutputSetting::Repair(record);
  PluralKeyOutputSetting setting = PluralKeyOutputSetting::Decode(record);
  LoadOutputs(outputs, setting.Outputs);
  return setting;
}

// The tab's Program: the setting with the editor's outputs.
void ProgramFrom(const PluralKeyOutputs& outputs, PluralKeyOutputSetting setting, PedalRecord& record) {
  // The setting is a copy, so the caller's own Outputs stay as they were; whatever they held is
  // replaced by the table rows here.
  setting.Outputs = OutputEntriesOf(outputs);
  setting.Encode(record);
}

std::vector<std::string> Lines(const PluralKeyOutputs& m) {
  std::vector<std::string> lines;
  for (int r = 0; r < m.PSKO_NumberOfOutput; ++r)
    lines.push_back(OutputLine(m.PSKO_KeyData[static_cast<std::size_t>(r)], m.PSKO_NumberOfKeys[static_cast<std::size_t>(r)]));
  return lines;
}

TEST(PluralKeyDefaults, ThreeOutputsBuiltWithTheCounters) {
  PluralKeyOutputs outputs = CreatePluralKeyTables();
  SetPluralKeyDefaults(outputs);
  EXPECT_EQ(Lines(outputs), (std::vector<std::string>{"[(左)Shift] + [a]", "[b]", "[c] + [2]"}));
  EXPECT_EQ(outputs.PSKO_SelectedOutput, 0);
  // Outputs 2 and 3 took keys 5 and 6 from the output counter, so 7 is next. The second key of
  // output 3 took 31 from that row's own counter, which moved on to 32, while the counter of
  // output 1 still stands at 31.
  EXPECT_EQ(outputs.PSKO_NewOutputCharacter, 7);
  EXPECT_EQ(outputs.PSKO_NewKeyNumber[2], 32);
  EXPECT_EQ(outputs.PSKO_NewKeyNumber[0], 31);
  // Keys are selected by a number starting at 1, but outputs by a row index starting at 0.
  EXPECT_EQ(outputs.PSKO_SelectedKey[2], 1);
  EXPECT_EQ(PluralKeyInvariantFault(outputs), "");
}

TEST(PluralKeyDecode, ReadsAValidRecordWithoutChangingIt) {
  PedalRecord record = Record(300, 4095, 128 + 3, 7,
                              {{2, 4, 5, 0, 9, 9, 9}, {0, 30, 0, 0, 0, 0, 0}, {255, 6, 7, 8, 9, 10, 11}});
  record.AdditionalData[62] = 99;  // beyond the outputs in use
  // The 9s behind the first zero and the byte at 62 must still be in the record after the load.
  // They are dropped from the decoded value and the tables only.
  const PedalRecord before = record;
  PluralKeyOutputs outputs = CreatePluralKeyTables();
  outputs.PSKO_NewOutputCharacter = 20;
  outputs.PSKO_NewKeyNumber[1] = 36;
  const PluralKeyOutputSetting s = LoadInto(record, outputs);
  EXPECT_EQ(record, before);
  EXPECT_EQ(s.OnTime, 300);
  EXPECT_EQ(s.IntervalTime, 4095);
  EXPECT_EQ(s.NumberOfRepeats, 7);
  EXPECT_TRUE(s.Series);
  ASSERT_EQ(s.Outputs.size(), 3u);
  EXPECT_EQ(s.Outputs[0], (OutputEntry{2, {4, 5, 0, 0, 0, 0}}));  // the 9s after the first 0 are dropped
  EXPECT_EQ(outputs.PSKO_NumberOfOutput, 3);
  EXPECT_EQ(outputs.PSKO_KeyData[0], (KeyDataRow{2, 4, 5, 0, 0, 0, 0}));
  EXPECT_EQ(outputs.PSKO_NumberOfKeys[0], 2);
  EXPECT_EQ(outputs.PSKO_NumberOfKeys[2], 6);
  // Rows past the number of outputs are expected to be all zero.
  EXPECT_EQ(outputs.PSKO_KeyData[3], KeyDataRow{});
  EXPECT_EQ(outputs.PSKO_NewOutputCharacter, 20);  // counters are the editor's, not the record's
  EXPECT_EQ(outputs.PSKO_NewKeyNumber[1], 36);
  EXPECT_EQ(PluralKeyInvariantFault(outputs), "");
}

struct RepairCase {
  const char* name;
  PedalRecord record;
  std::uint16_t onTime;
  std::uint16_t intervalTime;
  int outputs;
  std::uint16_t repeats;
  // The flag as stored in the count byte, even where the repeats are 0.
  bool seriesBit;
  // Expected record bytes after the repairs: offset -> value (CommonData).
  std::vector<std::pair<int, int>> commonAfter;
};

class PluralKeyDecodeRepair : public ::testing::TestWithParam<RepairCase> {};

TEST_P(PluralKeyDecodeRepair, RepairsTheRecordInPlace) {
  // Taken as a copy because the load repairs the record in place and the test parameter is const.
  RepairCase c = GetParam();
  PluralKeyOutputs outputs = CreatePluralKeyTables();
  const PluralKeyOutputSetting s = LoadInto(c.record, outputs);
  EXPECT_EQ(s.OnTime, c.onTime);
  EXPECT_EQ(s.IntervalTime, c.intervalTime);
  EXPECT_EQ(outputs.PSKO_NumberOfOutput, c.outputs);
  EXPECT_EQ(s.Outputs.size(), static_cast<std::size_t>(c.outputs));
  EXPECT_EQ(s.NumberOfRepeats, c.repeats);
  EXPECT_EQ(s.Series, c.seriesBit);
  for (auto [offset, value] : c.commonAfter)
    EXPECT_EQ(c.record.CommonData[static_cast<std::size_t>(offset)], value) << "offset " << offset;
  EXPECT_EQ(PluralKeyInvariantFault(outputs, true), "");
}

// Each zero time becomes 10 without disturbing the other: interval 0x305 keeps its 5 in byte 1 and
// its 3 in the low nibble of byte 2. Counts of 0, 12 and 127 become 2, and the top bit is kept, so
// 128 + 12 turns into 128 + 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PluralKeyDecodeRepair,
    ::testing::Values(
        RepairCase{"ZeroTimesBecomeTen", Record(0, 0, 1, 0, {{0, 4}}), 10, 10, 1, 0, false, {{0, 10}, {1, 10}, {2, 0}}},
        RepairCase{"ZeroOnTimeKeepsTheIntervalNibble", Record(0, 0x305, 1, 0, {{0, 4}}), 10, 0x305, 1, 0, false,
                   {{0, 10}, {1, 5}, {2, 3}}},
        RepairCase{"LongestTimes", Record(4095, 1, 1, 0, {{0, 4}}), 4095, 1, 1, 0, false, {{0, 255}, {1, 1}, {2, 240}}},
        RepairCase{"TwelveOutputsInSeriesBecomeTwoInSeries", Record(10, 10, 128 + 12, 3, {}), 10, 10, 2, 3, true,
                   {{3, 128 + 2}}},
        RepairCase{"NoOutputsBecomeTwo", Record(10, 10, 0, 3, {}), 10, 10, 2, 3, false, {{3, 2}}},
        RepairCase{"OneHundredTwentySevenOutputs", Record(10, 10, 127, 3, {}), 10, 10, 2, 3, false, {{3, 2}}},
        // The unit bit is read as it is; the tab shows Output under until release.
        RepairCase{"UntilReleaseKeepsTheUnitBit", Record(10, 10, 128 + 2, 0, {}), 10, 10, 2, 0, true,
                   {{3, 128 + 2}, {4, 0}, {5, 0}}}),
    [](const auto& info) { return info.param.name; });

TEST(PluralKeyDecode, KeyAboveTheCatalogueBecomesAInModelAndRecord) {
  PedalRecord record = Record(10, 10, 2, 0, {{0, 240, 5, 0, 0, 0, 0}, {1, 4, 255, 0, 250, 0, 0}});
  PluralKeyOutputs outputs = CreatePluralKeyTables();
  LoadInto(record, outputs);
  EXPECT_EQ(outputs.PSKO_KeyData[0], (KeyDataRow{0, 4, 5, 0, 0, 0, 0}));
  EXPECT_EQ(outputs.PSKO_KeyData[1], (KeyDataRow{1, 4, 4, 0, 0, 0, 0}));
  // Output 1 has its modifiers at CommonData[6] and so key 1 at 7. Output 2 starts at
  // AdditionalData[0], which puts its key 2 at offset 2 and its key 4 at offset 4.
  EXPECT_EQ(record.CommonData[7], 4);
  EXPECT_EQ(record.AdditionalData[2], 4);
  EXPECT_EQ(record.AdditionalData[4], 250);  // after the first 0: no meaning, left alone
  EXPECT_EQ(PluralKeyInvariantFault(outputs), "");
}

TEST(PluralKeyDecode, GapEndsTheKeysAndEncodingClearsWhatFollows) {
  PedalRecord record = Record(10, 10, 1, 0, {{0, 4, 0, 5, 0, 0, 0}});
  PluralKeyOutputs outputs = CreatePluralKeyTables();
  const PluralKeyOutputSetting s = LoadInto(record, outputs);
  EXPECT_EQ(outputs.PSKO_NumberOfKeys[0], 1);
  ProgramFrom(outputs, s, record);
  // The 5 was key 3, at CommonData[9]. The load counts one key because key 2 is zero, and Encode
  // then writes zeros into the slots after that key.
  EXPECT_EQ(record.CommonData[7], 4);
  EXPECT_EQ(record.CommonData[8], 0);
  EXPECT_EQ(record.CommonData[9], 0);
}

TEST(PluralKeyDecode, NoneAsKeyOneStillCountsTheKeysAfterIt) {
  // The record's layout reads (0, 0, 5) as two keys; the editor shows it that way.
  PedalRecord record = Record(10, 10, 1, 0, {{0, 0, 5, 0, 0, 0, 0}});
  PluralKeyOutputs outputs = CreatePluralKeyTables();
  LoadInto(record, outputs);
  EXPECT_EQ(outputs.PSKO_NumberOfKeys[0], 2);
  EXPECT_EQ(OutputLine(outputs.PSKO_KeyData[0], 2), "[なし] + [b]");
}

TEST(PluralKeyDecode, NeverReadsPastOutputTen) {
  PedalRecord record = Record(10, 10, 10, 0, {});
  // Output 10 uses the last seven bytes of the block, 56 to 62, so a read of one more output would
  // run past its end.
  record.AdditionalData.fill(7);
  PluralKeyOutputs outputs = CreatePluralKeyTables();
  LoadInto(record, outputs);
  EXPECT_EQ(outputs.PSKO_NumberOfOutput, 10);
  EXPECT_EQ(outputs.PSKO_KeyData[9], (KeyDataRow{7, 7, 7, 7, 7, 7, 7}));
  // Read as it is, a count above ten still stops at output ten.
  record.CommonData[3] = 127;
  EXPECT_EQ(PluralKeyOutputSetting::Decode(record).Outputs.size(), 10u);
}

TEST(PluralKeyEncode, TimesCountUnitAndRepeats) {
  struct Case {
    std::uint16_t onTime, intervalTime;
    int outputs;
    std::uint16_t repeats;
    bool series;
    std::array<int, 6> expected;  // CommonData 0..5
  };
  // Worked through for the first case: 300 is 0x12C and 4095 is 0xFFF, so bytes 0 to 2 are 44, 255
  // and 0x1F; the count is 3, and 500 repeats are stored as 1 and 244. In the last case Encode
  // raises an on time of 0 to 1 and cuts 5000 to 4095, whereas Repair turns a zero time into 10.
  const Case cases[] = {
      {300, 4095, 3, 500, false, {44, 255, 31, 3, 1, 244}},
      {4095, 1, 10, 65535, true, {255, 1, 240, 138, 255, 255}},
      {256, 4095, 1, 2, true, {0, 255, 31, 1, 0, 2}},     // one output counts in outputs
      {10, 10, 2, 0, true, {10, 10, 0, 130, 0, 0}},       // until release: unit written as chosen
      {0, 5000, 2, 1, false, {1, 255, 15, 2, 0, 1}},      // held to the editor's ranges
  };
  for (const Case& c : cases) {
    PluralKeyOutputs outputs = CreatePluralKeyTables();
    outputs.PSKO_KeyData[0][1] = 4;
    // New tables already hold one output, so the loop adds one fewer than the case asks for.
    for (int i = 1; i < c.outputs; ++i) AddOutput(outputs);
    PluralKeyOutputSetting s;
    s.OnTime = c.onTime;
    s.IntervalTime = c.intervalTime;
    s.NumberOfRepeats = c.repeats;
    s.Series = c.series;
    PedalRecord record;
    ProgramFrom(outputs, s, record);
    EXPECT_EQ(record.OutputMode, 9);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(record.CommonData[i], c.expected[i]) << "on " << c.onTime << " offset " << i;
  }
}

TEST(PluralKeyEncode, WritesEveryByteOfBothBlocks) {
  PluralKeyOutputs outputs = CreatePluralKeyTables();
  SetPluralKeyDefaults(outputs);
  PedalRecord zeros;
  PedalRecord garbage;
  garbage.OutputMode = 3;
  garbage.CommonData.fill(0xA5);
  garbage.AdditionalData.fill(0x5A);
  // The same setting goes over an all-zero record and over one full of other values. The two can
  // be equal afterwards only if no old byte is left behind.
  ProgramFrom(outputs, PluralKeyOutputSetting{}, zeros);
  ProgramFrom(outputs, PluralKeyOutputSetting{}, garbage);
  EXPECT_EQ(zeros, garbage);
  // In order: times 10 and 10 with no high bits, three outputs without the series bit, no repeats,
  // then output 1 with modifier byte 2, key 4 and five empty keys.
  EXPECT_EQ(zeros.CommonData, (CommonBlock{10, 10, 0, 3, 0, 0, 2, 4, 0, 0, 0, 0, 0}));
  AdditionalBlock additional{};
  additional[1] = 5;        // output 2: b
  additional[7 + 1] = 6;    // output 3: c + 2
  additional[7 + 2] = 31;
  EXPECT_EQ(zeros.AdditionalData, additional);
}

TEST(PluralKeyEncode, DecodingTheEncodedRecordGivesTheSameOutputs) {
  PluralKeyOutputs outputs = CreatePluralKeyTables();
  SetPluralKeyDefaults(outputs);
  for (int i = 0; i < 7; ++i) AddOutput(outputs);
  // Three default outputs and seven more make ten, so index 9 is the last. The next two calls act
  // on the selected output and give it six keys and modifiers, which fills the record to its final
  // byte.
  SelectOutput(outputs, 9);
  ChangeNumberOfKeys(outputs, 6);
  SetModifiers(outputs, 0xF0);
  PluralKeyOutputSetting s;
  s.NumberOfRepeats = 1234;
  s.Series = true;
  s.OnTime = 1;
  s.IntervalTime = 4095;
  PedalRecord record;
  ProgramFrom(outputs, s, record);
  PluralKeyOutputs back = outputs;  // the counters live in the editor
  // Everything the load must fill from the record starts out wrong.
  for (auto& row : back.PSKO_KeyData) row = KeyDataRow{};
  back.PSKO_NumberOfKeys.fill(3);
  back.PSKO_NumberOfKeysOriginal.fill(3);
  back.PSKO_SelectedKey.fill(2);
  back.PSKO_NumberOfOutput = 5;
  back.PSKO_SelectedOutput = 4;
  const PluralKeyOutputSetting decoded = LoadInto(record, back);
  // ProgramFrom filled only its own copy of the setting, so the outputs must be set here before
  // the two settings can be compared.
  s.Outputs = OutputEntriesOf(outputs);
  EXPECT_EQ(decoded, s);
  // A load selects the first output, while the original tables still have index 9 selected, so the
  // expected state is adjusted.
  outputs.PSKO_SelectedOutput = 0;
  for (auto& selected : outputs.PSKO_SelectedKey) selected = 1;  // a loaded output starts at key 1
  // Comparing whole tables also covers PSKO_NumberOfKeysOriginal, which was spoilt above along
  // with the visible key counts.
  EXPECT_EQ(back, outputs);
}

}  // namespace
}  // namespace tredbox
