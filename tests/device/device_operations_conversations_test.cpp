// Each device operation's command sequence as a script: the requests in order, byte for
// byte (including the bytes a request leaves from the one before), with the device's
// replies. A missing, extra or different exchange fails the test.

#include <gtest/gtest.h>

#include "device/device_operations.h"
#include "device/device_search.h"
#include "support/conversation_fixture.h"

namespace tredbox {
namespace {

using testing::Conversation;

using Conversations = testing::ConversationFixture;
using testing::KeySeries;

TEST_F(Conversations, SearchIdentifiesEachFootSwitch) {
  // The scripts write commands in hex: 0x90 is 144 and 0x91 is 145. The version sits in bytes 3 to
  // 5 of the first reply, and the pedal count in byte 3 of the second.
  device.Then("0090", "00 90 03 01 02 03")   // firmware 1.2.3
      .Then("0091", "00 91 01 02");          // two pedals
  DeviceSearch search(operations);
  const SearchResult result = search.Search();
  ASSERT_EQ(result.devices.size(), 1u);
  EXPECT_EQ(result.devices[0].firmware, (FirmwareVersion{1, 2, 3}));
  EXPECT_EQ(result.devices[0].pedals, 2);
}

// Byte 3 of a 149 reply is the output mode, and it decides what follows. Only pedal 1 answers mode
// 9, so only it is followed by five 152 requests. They fetch 63 bytes: four chunks of 13 and a
// last one of 11.
TEST_F(Conversations, ReadingThreePedalsOneOfThemAKeySeries) {
  device.Then("00 95 00", "00 95 0e 01 01")                       // pedal 0: click left
      .Then("00 95 01", "00 95 0e 09 32 64 00 02 00 00 01 04")    // pedal 1: key series
      .Then("00 98 01 00", "00 98 0d 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d")
      .Then("00 98 01 01", "00 98 0d 0e 0f 10 11 12 13 14 15 16 17 18 19 1a")
      .Then("00 98 01 02", "00 98 0d 1b 1c 1d 1e 1f 20 21 22 23 24 25 26 27")
      .Then("00 98 01 03", "00 98 0d 28 29 2a 2b 2c 2d 2e 2f 30 31 32 33 34")
      .Then("00 98 01 04", "00 98 0b 35 36 37 38 39 3a 3b 3c 3d 3e 3f")
      .Then("00 95 02 04", "00 95 0e 00 00 28");                  // byte 3 still holds chunk 4
  const PedalsReading reading = operations.ReadPedalSettings(3);
  EXPECT_FALSE(reading.stopped.Failed());
  ASSERT_EQ(reading.pedals.size(), 3u);
  PedalRecord seriesRead;
  // The reading has to be applied to a record before it can be compared. Equality then covers the
  // mode, the common bytes and all five chunks in their right places.
  ApplyReading(seriesRead, reading.pedals[1]);
  EXPECT_EQ(seriesRead, KeySeries());
  // CommonData starts at byte 4 of the reply, so index 1 is byte 5, 0x28 or 40.
  EXPECT_EQ(reading.pedals[2].CommonData[1], 40);
}

// Chunk 0 arrives and chunk 1 gets no reply. The script ends there, so going on to chunk 2 or to
// pedal 1 would be an extra exchange and fail the test.
TEST_F(Conversations, AFailedChunkReadEndsTheReading) {
  device.Then("00 95 00", "00 95 0e 09")
      .Then("00 98 00 00", "00 98 0d")
      .ThenNoReply("00 98 00 01");
  const PedalsReading reading = operations.ReadPedalSettings(3);
  ASSERT_TRUE(reading.stopped.Failed());
  EXPECT_EQ(reading.stopped.Failure(), (ExchangeFailure{1, ReadAdditionalChunk, ExchangePhase::Read,
                                               ExchangeFailureKind::TimedOut, 0}));
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(Conversations, ProgrammingAKeySeriesFromTheAdvancedDialog) {
  device.Then("00 94 02 09 32 64 00 02 00 00 01 04 00 00 00 00 00", "00 94")
      .Then("00 92 19 14 0f 0f 00 02 00 00 01 04", "00 92")  // 146 keeps bytes 6..16
      .Then("00 97 02 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d", "00 97")
      .Then("00 97 02 01 0e 0f 10 11 12 13 14 15 16 17 18 19 1a", "00 97")
      .Then("00 97 02 02 1b 1c 1d 1e 1f 20 21 22 23 24 25 26 27", "00 97")
      .Then("00 97 02 03 28 29 2a 2b 2c 2d 2e 2f 30 31 32 33 34", "00 97")
      .Then("00 97 02 04 35 36 37 38 39 3a 3b 3c 3d 3e 3f 33 34", "00 97");  // 15, 16 from chunk 3
  EXPECT_FALSE(operations.ProgramPedalSetting(2, KeySeries(), AdditionalChunks::Write).Failed());
}

// The record is the same mode 9 key series as above, but Keep suppresses the 151 requests. Any
// chunk write would run past the end of the script.
TEST_F(Conversations, ProgrammingFromTheStandardDialogSendsTwo) {
  device.Then("00 94 00 09 32 64 00 02 00 00 01 04 00 00 00 00 00", "00 94")
      .Then("00 92 19 14 0f 0f 00 02 00 00 01 04", "00 92");
  EXPECT_FALSE(operations.ProgramPedalSetting(0, KeySeries(), AdditionalChunks::Keep).Failed());
}

TEST_F(Conversations, ProgrammingStopsAtTheFirstFailure) {
  device.Then("00 94 01 09 32 64 00 02 00 00 01 04 00 00 00 00 00", "00 94")
      .ThenNoReply("00 92 19 14 0f 0f 00 02 00 00 01 04");
  const ExchangeResult failure = operations.ProgramPedalSetting(1, KeySeries(), AdditionalChunks::Write);
  ASSERT_TRUE(failure.Failed());
  // The first request (148) succeeded, so the failure must name 146. No 151 is scripted, which
  // proves that the chunks are not sent after it.
  EXPECT_EQ(failure.Failure().command, FinishPedalSetting);
}

TEST_F(Conversations, FactoryResetWritesEachPedalKeepingTheOtherBytes) {
  // All three pedals start as key series, so the bytes from 64 onwards in the requests show what
  // the reset carries over. Clicks replace the mode and CommonData[0]; pedal 1 also gets
  // CommonData[1] = 0x28.
  const std::array<PedalRecord, kPedalSlots> records{KeySeries(), KeySeries(), KeySeries()};
  device.Then("00 94 00 01 01 64 00 02 00 00 01 04", "00 94")   // click left
      .Then("00 94 01 00 00 28 00 02 00 00 01 04", "00 94")     // Enter, no modifier
      .Then("00 94 02 01 02 64 00 02 00 00 01 04", "00 94");    // click right
  const std::vector<ResetStep> steps = operations.ReturnToInitialState(3, records);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[1].record.AdditionalData, KeySeries().AdditionalData);
}

TEST_F(Conversations, PedalCountAndPoll) {
  device.Then("00 99 02", "00 99")
      .Then("00 96 02", "00 96 01 fd");  // 150 leaves byte 2 as 153 set it
  EXPECT_FALSE(operations.SetNumberOfPedals(2).Failed());
  const PollResult poll = operations.CheckPedal();
  EXPECT_FALSE(poll.failure.Failed());
  // 0xfd is 11111101 in binary, and keeping the low three bits gives 101. The third bit survives
  // although the count was just set to 2, so the mask does not follow that count.
  EXPECT_EQ(poll.pressed, 0b101);
}

}  // namespace
}  // namespace tredbox
