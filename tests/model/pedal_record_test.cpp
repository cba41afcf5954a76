/*
 * Checks the helpers that pack values into a pedal record's bytes and read them back: 16-bit
 * numbers, the times, count and output entries of mode 9, the rate fields, and the chunks of the
 * extension block. Raw bytes are checked as well as the values read back, because a writer and
 * reader that shared the same mistake would still agree with each other.
 */
#include "model/pedal_record.h"

#include <gtest/gtest.h>

namespace tredbox {
namespace {

TEST(Value16, StoresBigEndianAndReadsBack) {
  CommonBlock common{};
  // 500 is 0x01F4, so the high byte 1 goes to offset 9 and the low byte 244 to offset 10.
  IntoTwoCommonData(common, 500, 9);
  EXPECT_EQ(common[9], 1);
  EXPECT_EQ(common[10], 244);
  EXPECT_EQ(IntoValue16(common, 9), 500);
  IntoTwoCommonData(common, 65535, 7);
  EXPECT_EQ(common[7], 255);
  EXPECT_EQ(common[8], 255);
}

TEST(Value16, OffsetsOutsideTheBlockAreIgnored) {
  CommonBlock common{};
  common.fill(7);
  const CommonBlock before = common;
  // Offset 12 is the block's last byte, but a value needs two, so it is refused like the offsets
  // wholly outside.
  for (int i : {-1, 12, 13, 1000}) {
    IntoTwoCommonData(common, 0x1234, i);
    EXPECT_EQ(IntoValue16(common, i), 0) << i;
  }
  EXPECT_EQ(common, before);
}

struct TimesCase {
  std::uint16_t on, interval;
  std::uint8_t b0, b1, b2;
};
class Mode9Times : public ::testing::TestWithParam<TimesCase> {};
TEST_P(Mode9Times, PackIntoThreeBytesAndBack) {
  const auto c = GetParam();
  CommonBlock common{};
  WriteTimes(common, c.on, c.interval);
  EXPECT_EQ(common[0], c.b0);
  EXPECT_EQ(common[1], c.b1);
  EXPECT_EQ(common[2], c.b2);
  EXPECT_EQ(ReadOnTime(common), c.on);
  EXPECT_EQ(ReadIntervalTime(common), c.interval);
}
// Bytes 0 and 1 take the low eight bits of the on time and the interval. Byte 2 takes their top
// four bits, the on time's in the high nibble. For 256 (0x100) and 4095 (0xFFF) that gives 0, 255
// and 0x1F, which is 31.
INSTANTIATE_TEST_SUITE_P(Cases, Mode9Times,
                         ::testing::Values(TimesCase{4095, 1, 255, 1, 240}, TimesCase{256, 4095, 0, 255, 31},
                                           TimesCase{10, 10, 10, 10, 0}, TimesCase{1, 1, 1, 1, 0}));

TEST(Mode9Count, SeriesBitAndCount) {
  CommonBlock common{};
  WriteNumberOfOutputAndUnit(common, 10, true);
  // The top bit marks a series, so 10 is stored as 128 + 10. The second write must clear that bit
  // again.
  EXPECT_EQ(common[3], 138);
  EXPECT_EQ(ReadNumberOfOutput(common), 10);
  EXPECT_TRUE(ReadSeries(common));
  WriteNumberOfOutputAndUnit(common, 1, false);
  EXPECT_EQ(common[3], 1);
  EXPECT_FALSE(ReadSeries(common));
}

TEST(OutputEntries, KeysEndAtTheFirstZeroButKey1AlwaysCounts) {
  PedalRecord record;
  const std::array<std::uint8_t, 7> first{0, 4, 5, 0, 7, 0, 0};
  // Output 1 starts at offset 6 with its modifier byte, and its six keys run to the end of the
  // block.
  std::copy(first.begin(), first.end(), record.CommonData.begin() + 6);
  EXPECT_EQ(ReadOutputEntry(record, 1).NumberOfKeys(), 2);
  record.CommonData[7] = 0;  // (0, 0, 5, 0, ...)
  EXPECT_EQ(ReadOutputEntry(record, 1).NumberOfKeys(), 2);
}

TEST(OutputEntries, OutputsTwoToTenLiveInTheExtensionBlock) {
  PedalRecord record;
  for (int n = 1; n <= kMaxOutputs; ++n) {
    OutputEntry entry;
    entry.ModifierByte = static_cast<std::uint8_t>(n);
    entry.Keys = {static_cast<std::uint8_t>(100 + n), 5, 6, 7, 8, 9};
    WriteOutputEntry(record, n, entry);
  }
  EXPECT_EQ(record.CommonData[6], 1);
  EXPECT_EQ(record.AdditionalData[0], 2);
  // An entry takes seven bytes, so output n starts at 7 * (n - 2) in AdditionalData: output 10 has
  // its modifiers at 56 and key 1 at 57.
  EXPECT_EQ(record.AdditionalData[56], 10);
  EXPECT_EQ(record.AdditionalData[57], 110);
  for (int n = 1; n <= kMaxOutputs; ++n) EXPECT_EQ(ReadOutputEntry(record, n).ModifierByte, n);
  const PedalRecord before = record;
  for (int n : {0, 11, -1, 127}) {
    WriteOutputEntry(record, n, OutputEntry{1, {1, 1, 1, 1, 1, 1}});
    EXPECT_EQ(ReadOutputEntry(record, n), OutputEntry{}) << n;
  }
  EXPECT_EQ(record, before);
}

TEST(RateFields, ModesSevenAndEightSitOneOffsetLower) {
  const auto m5 = RateOffsetsOf(ContinuousKeyOutput);
  const auto m7 = RateOffsetsOf(WheelRotation);
  ASSERT_TRUE(m5 && m7);
  EXPECT_EQ(m5->SpeedIndex, 9);
  EXPECT_EQ(m7->SpeedIndex, 8);
  EXPECT_FALSE(RateOffsetsOf(PluralSimultaneousKeyOutput));
  CommonBlock common{};
  common[12] = 99;
  WriteRateFields(common, *m7, RateFields{1, 2, 3, 4, 5, 6});
  EXPECT_EQ(common[12], 99);  // wheel rotation keeps offset 12
  EXPECT_EQ(ReadRateFields(common, *m7), (RateFields{1, 2, 3, 4, 5, 6}));
}

TEST(Chunks, FourOfThirteenAndOneOfEleven) {
  int total = 0;
  for (int k = 0; k < kChunkCount; ++k) {
    EXPECT_EQ(ChunkOffset(k), 13 * k);
    total += ChunkLength(k);
  }
  // Four chunks of 13 and one of 11 make 63 bytes, the nine entries of outputs 2 to 10.
  EXPECT_EQ(ChunkLength(4), 11);
  EXPECT_EQ(total, kAdditionalDataSize);
  EXPECT_EQ(ChunkLength(5), 0);
}

}  // namespace
}  // namespace tredbox
