// The foot switch session's sequences as scripted conversations: the requests in order,
// byte for byte, with the device's replies; a missing, extra or different exchange fails
// the test. Beside each script, what the session keeps of it.

#include <gtest/gtest.h>

#include "device/foot_switch_session.h"
#include "support/conversation_fixture.h"

namespace tredbox {
namespace {

using testing::Conversation;
using testing::KeySeries;

struct Session : testing::ConversationFixture {
  PedalRecordArray records;
  FootSwitchSession session{operations, records};

  void SetUp() override {
    ConversationFixture::SetUp();
    tables.SelectedTredbox = 0;  // nothing addressed until the session picks the foot switch
  }
  void Hold(const PedalRecord& record) {
    for (int p = 0; p < kPedalSlots; ++p) records.StoreRecord(p, record);
  }

  // Selects foot switch No.1 with `pedals` pedals; its version check answers 1.2.3.
  void SelectWith(std::uint8_t pedals) {
    device.Then("0090", "00 90 03 01 02 03");
    FoundDevice found;
    found.number = 1;
    found.pedals = pedals;
    found.firmware = {1, 2, 3};
    found.hardwareId = "HID\\VID_1F2C&PID_0D3E&MI_02";
    ASSERT_TRUE(session.Select(found).accepted);
  }
};

PedalRecord ClickLeft() {
  PedalRecord record;
  record.OutputMode = Click;
  record.CommonData[0] = 1;
  return record;
}

// The chunk replies of KeySeries' additional data, for pedal p's five 152.
void ReplyKeySeriesChunks(Conversation& device, const std::string& pedal) {
  device.Then("00 98 " + pedal + " 00", "00 98 0d 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d")
      .Then("00 98 " + pedal + " 01", "00 98 0d 0e 0f 10 11 12 13 14 15 16 17 18 19 1a")
      .Then("00 98 " + pedal + " 02", "00 98 0d 1b 1c 1d 1e 1f 20 21 22 23 24 25 26 27")
      .Then("00 98 " + pedal + " 03", "00 98 0d 28 29 2a 2b 2c 2d 2e 2f 30 31 32 33 34")
      .Then("00 98 " + pedal + " 04", "00 98 0b 35 36 37 38 39 3a 3b 3c 3d 3e 3f");
}

// The exchanges of programming KeySeries into pedal 2 with its chunks: 148, 146, five 151.
void ExpectKeySeriesProgrammedIntoPedal2(Conversation& device) {
  device.Then("00 94 02 09 32 64 00 02 00 00 01 04 00 00 00 00 00", "00 94")
      .Then("00 92 19 14 0f 0f 00 02 00 00 01 04", "00 92")
      .Then("00 97 02 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d", "00 97")
      .Then("00 97 02 01 0e 0f 10 11 12 13 14 15 16 17 18 19 1a", "00 97")
      .Then("00 97 02 02 1b 1c 1d 1e 1f 20 21 22 23 24 25 26 27", "00 97")
      .Then("00 97 02 03 28 29 2a 2b 2c 2d 2e 2f 30 31 32 33 34", "00 97")
      .Then("00 97 02 04 35 36 37 38 39 3a 3b 3c 3d 3e 3f 33 34", "00 97");
}

TEST_F(Session, SelectingChecksTheVersionAndKeepsTheDeviceAsFound) {
  SelectWith(3);
  EXPECT_EQ(session.Number(), 1);
  EXPECT_EQ(tables.SelectedTredbox, 1);  // every exchange now addresses it
  EXPECT_EQ(session.PedalCount(), 3);
  EXPECT_EQ(session.Firmware(), (FirmwareVersion{1, 2, 3}));
  EXPECT_EQ(session.HardwareId(), "HID\\VID_1F2C&PID_0D3E&MI_02");
}

TEST_F(Session, PickingAddressesTheDeviceAndSendsNothing) {
  FoundDevice found;
  found.number = 1;
  found.pedals = 7;  // a count no front end handles: it is picked, never asked
  session.Pick(found);  // the script holds no exchange: one would fail the test
  EXPECT_EQ(session.Number(), 1);
  EXPECT_EQ(tables.SelectedTredbox, 1);
  EXPECT_EQ(session.PedalCount(), 7);
}

TEST_F(Session, AVersionOtherThanOneIsRefusedButStaysSelected) {
  device.Then("0090", "00 90 03 02 00 00");
  FoundDevice found;
  found.number = 1;
  found.pedals = 2;
  const VersionCheck version = session.Select(found);
  EXPECT_FALSE(version.accepted);
  EXPECT_EQ(version.firmware.major, 2);
  EXPECT_EQ(session.Number(), 1);
}

TEST_F(Session, ReadingStoresEveryPedalAndTellsEachAsItIsStored) {
  SelectWith(3);
  device.Then("00 95 00", "00 95 0e 01 01")                     // click left
      .Then("00 95 01", "00 95 0e 09 32 64 00 02 00 00 01 04");  // key series
  ReplyKeySeriesChunks(device, "01");
  device.Then("00 95 02 04", "00 95 0e 00 00 28");  // byte 3 still holds chunk 4
  std::vector<std::pair<int, bool>> stored;
  const PedalsReading reading = session.ReadPedals(ReadFailurePolicy::StopAtFirstFailure, [&](int p, bool complete) {
    stored.push_back({p, complete});
    // Stored before it is told: a front end shows it from its store at this point.
    EXPECT_EQ(session.Record(p).OutputMode, p == 0 ? Click : p == 1 ? PluralSimultaneousKeyOutput : KeyOutput);
  });
  EXPECT_TRUE(reading.stopped.Succeeded());
  EXPECT_EQ(stored, (std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, true}}));
  EXPECT_EQ(session.Record(0), ClickLeft());
  EXPECT_EQ(session.Record(1), KeySeries());
  EXPECT_EQ(session.Record(2).CommonData[1], 40);
}

TEST_F(Session, StoppingAtTheFirstFailureAsksNothingAfterAFailedSettingRead) {
  SelectWith(3);
  device.ThenNoReply("00 95 00");  // and nothing more: pedals 1 and 2 are not asked for
  std::vector<std::pair<int, bool>> stored;
  const PedalsReading reading =
      session.ReadPedals(ReadFailurePolicy::StopAtFirstFailure, [&](int p, bool complete) { stored.push_back({p, complete}); });
  ASSERT_TRUE(reading.stopped.Failed());
  EXPECT_EQ(reading.stopped.Failure().command, ReadPedalSetting);
  EXPECT_EQ(stored, (std::vector<std::pair<int, bool>>{{0, false}}));
  EXPECT_EQ(messages.shown.size(), 1u);  // the observer's one report
}

TEST_F(Session, TheWindowsRuleGoesOnAfterAFailedSettingRead) {
  SelectWith(2);
  device.ThenNoReply("00 95 00").Then("00 95 01", "00 95 0e 01 01");
  std::vector<std::pair<int, bool>> stored;
  const PedalsReading reading = session.ReadPedals(ReadFailurePolicy::GoOnAfterFailedSettingRead,
                                                   [&](int p, bool complete) { stored.push_back({p, complete}); });
  EXPECT_TRUE(reading.stopped.Succeeded());
  EXPECT_TRUE(reading.pedals[0].failure.Failed());
  EXPECT_EQ(stored, (std::vector<std::pair<int, bool>>{{0, true}, {1, true}}));
  EXPECT_EQ(session.Record(1), ClickLeft());
}

class SessionChunkFailure : public Session, public ::testing::WithParamInterface<ReadFailurePolicy> {};

TEST_P(SessionChunkFailure, EndsTheReadAndKeepsTheChunksRead) {
  SelectWith(3);
  PedalRecord held = ClickLeft();
  held.AdditionalData.fill(0x55);
  Hold(held);
  device.Then("00 95 00", "00 95 0e 09")
      .Then("00 98 00 00", "00 98 0d 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d")
      .ThenNoReply("00 98 00 01");
  std::vector<std::pair<int, bool>> stored;
  const PedalsReading reading =
      session.ReadPedals(GetParam(), [&](int p, bool complete) { stored.push_back({p, complete}); });
  ASSERT_TRUE(reading.stopped.Failed());
  EXPECT_EQ(reading.stopped.Failure().command, ReadAdditionalChunk);
  EXPECT_EQ(stored, (std::vector<std::pair<int, bool>>{{0, false}}));
  EXPECT_EQ(session.Record(0).OutputMode, PluralSimultaneousKeyOutput);
  EXPECT_EQ(session.Record(0).AdditionalData[12], 0x0d);  // chunk 0 was read
  EXPECT_EQ(session.Record(0).AdditionalData[13], 0x55);  // chunk 1 was not
  EXPECT_EQ(session.Record(1), held);                     // not read at all
}

INSTANTIATE_TEST_SUITE_P(EitherPolicy, SessionChunkFailure,
                         ::testing::Values(ReadFailurePolicy::GoOnAfterFailedSettingRead,
                                           ReadFailurePolicy::StopAtFirstFailure));

TEST_F(Session, ProgrammingKeepsTheRecordAndWritesTheChunksOnlyWhenAsked) {
  SelectWith(3);
  ExpectKeySeriesProgrammedIntoPedal2(device);
  EXPECT_TRUE(session.ProgramPedal(2, KeySeries(), AdditionalChunks::Write).Succeeded());
  EXPECT_EQ(session.Record(2), KeySeries());
  EXPECT_EQ(records.RecordOf(2), KeySeries());  // kept in the store, the one copy

  device.Then("00 94 00 09 32 64 00 02 00 00 01 04 00 00 00 00 00", "00 94")
      .Then("00 92 19 14 0f 0f 00 02 00 00 01 04", "00 92");
  EXPECT_TRUE(session.ProgramPedal(0, KeySeries(), AdditionalChunks::Keep).Succeeded());
}

TEST_F(Session, ARecordStoredByTheFrontEndIsWhatTheNextProgramSends) {
  SelectWith(3);
  records.StoreRecord(2, KeySeries());  // as an editor stores it, not through the session
  ExpectKeySeriesProgrammedIntoPedal2(device);
  EXPECT_TRUE(session.ProgramPedal(2, AdditionalChunks::Write).Succeeded());
}

TEST_F(Session, AFailedProgramStopsAndStillKeepsTheEditedRecord) {
  SelectWith(3);
  device.Then("00 94 01 09 32 64 00 02 00 00 01 04 00 00 00 00 00", "00 94")
      .ThenNoReply("00 92 19 14 0f 0f 00 02 00 00 01 04");
  const ExchangeResult result = session.ProgramPedal(1, KeySeries(), AdditionalChunks::Write);
  ASSERT_TRUE(result.Failed());
  EXPECT_EQ(result.Failure().command, FinishPedalSetting);
  EXPECT_EQ(session.Record(1), KeySeries());
}

TEST_F(Session, PedalCountIsSentAndTheSearchsCountStays) {
  SelectWith(3);
  device.Then("00 99 02", "00 99");
  EXPECT_TRUE(session.SetPedalCount(2).Succeeded());
  EXPECT_EQ(session.PedalCount(), 3);
}

TEST_F(Session, ResetPutsTheFactorySettingIntoTheRecordsBeforeEachSend) {
  SelectWith(3);
  Hold(KeySeries());
  device.Then("00 94 00 01 01 64 00 02 00 00 01 04", "00 94")  // click left
      .ThenNoReply("00 94 01 00 00 28 00 02 00 00 01 04")       // Enter, no modifier
      .Then("00 94 02 01 02 64 00 02 00 00 01 04", "00 94");    // click right: still tried
  std::vector<std::string> told;
  const std::vector<ResetStep> steps = session.Reset(
      [&](int p) {
        EXPECT_EQ(session.Record(p).OutputMode, p == 1 ? KeyOutput : Click) << p;
        EXPECT_EQ(device.Made(), 1 + p) << "pedal " << p << " is told of before it is sent";
        told.push_back("factory " + std::to_string(p));
      },
      [&](int p) { told.push_back("failed " + std::to_string(p)); });
  EXPECT_EQ(told, (std::vector<std::string>{"factory 0", "factory 1", "failed 1", "factory 2"}));
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_TRUE(steps[1].failure.Failed());
  EXPECT_EQ(session.Record(1).CommonData[1], 40);
  EXPECT_EQ(session.Record(1).AdditionalData, KeySeries().AdditionalData);
}

TEST_F(Session, PollingAddressesTheSelectedDevice) {
  SelectWith(1);
  device.Then("0096", "00 96 01 05");
  const PollResult poll = session.Poll();
  EXPECT_TRUE(poll.failure.Succeeded());
  EXPECT_EQ(poll.pressed, 0b101);
}

}  // namespace
}  // namespace tredbox
