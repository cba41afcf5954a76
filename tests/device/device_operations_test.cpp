/*
 * Runs the device operations against a virtual foot switch and checks the requests it received,
 * the records it holds afterwards and the failures reported. Tests that connect through
 * ConnectWith spend two exchanges, 144 and 145, on identification, so their own first request has
 * index 2 both in Requests() and in the fault settings. ReadInto moves readings into the fixture's
 * records, the same array that some tests hand to the factory reset. Bytes a request does not set
 * keep their value from the request before, so several checks depend on the order of commands.
 */
#include "device/device_operations.h"

#include <gtest/gtest.h>

#include "device/command_set.h"
#include "support/link_fixture.h"

namespace tredbox {
namespace {

using Kind = VirtualFault::Kind;

// Each byte's value tells its position: common bytes run from 10 to 22 and additional bytes from
// 100 to 162. A shifted or swapped chunk therefore shows up as a wrong number.
PedalRecord Mode9Record() {
  PedalRecord record;
  record.OutputMode = PluralSimultaneousKeyOutput;
  for (int i = 0; i < kCommonDataSize; ++i) record.CommonData[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(10 + i);
  for (int i = 0; i < kAdditionalDataSize; ++i) record.AdditionalData[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(100 + i);
  return record;
}

// The button goes into CommonData[0]. The additional block is filled with 0xEE, a marker that must
// not turn up in a record read back, because the block is not read in this mode.
PedalRecord ClickRecord(std::uint8_t button) {
  PedalRecord record;
  record.OutputMode = Click;
  record.CommonData = {button, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
  record.AdditionalData.fill(0xEE);
  return record;
}

// The command code is byte 1 of a request. The list includes the identification requests if the
// test made any.
std::vector<int> Commands(const VirtualFootSwitch& device) {
  std::vector<int> codes;
  for (const Report& request : device.Requests()) codes.push_back(request[1]);
  return codes;
}

class Operations : public ::testing::Test, public testing::LinkFixture {
 protected:
  // The link comes from the LinkFixture base, which is constructed before this member, so it
  // exists when the operations are bound to it.
  DeviceOperations operations{link};

  // Connects device number 1 and identifies it. A fault index counts from the first exchange, so 0
  // and 1 would hit the identification, which is expected to succeed here; faults meant for the
  // test itself start at 2.
  VirtualFootSwitch& ConnectWith(std::uint8_t pedals, std::array<PedalRecord, 3> records, VirtualFault fault = {}) {
    VirtualFootSwitchConfig config;
    config.pedals = pedals;
    config.records = records;
    config.fault = fault;
    VirtualFootSwitch& device = Connect(1, config);
    EXPECT_TRUE(operations.IdentifyDevice(1).failure.Succeeded());
    return device;
  }

  // Reads the pedals of the addressed device into `records` as the main window keeps them.
  PedalsReading ReadInto(std::uint8_t pedals, const std::function<void(const PedalReading&)>& after = {}) {
    // With this policy a failed 149 only marks its own pedal, while a failed chunk read still ends
    // the whole reading.
    PedalsReading reading = operations.ReadPedalSettings(pedals, ReadFailurePolicy::GoOnAfterFailedSettingRead, after);
    // The record is chosen by the pedal number in the reading. Only what was really read is
    // applied, so a record can be left partly updated after a failure.
    for (const PedalReading& pedal : reading.pedals) ApplyReading(records[static_cast<std::size_t>(pedal.pedal)], pedal);
    return reading;
  }

  // Starts with zeroed additional data, which the chunk failure test relies on to see which bytes
  // were left alone.
  std::array<PedalRecord, 3> records{};
};

TEST_F(Operations, IdentifyStoresVersionAndPedalCount) {
  VirtualFootSwitchConfig config;
  config.firmware = {1, 7, 9};
  config.pedals = 2;
  Connect(4, config);
  const Identification identified = operations.IdentifyDevice(4);
  EXPECT_EQ(identified.firmware, (FirmwareVersion{1, 7, 9}));
  EXPECT_EQ(identified.pedals, 2);
  EXPECT_FALSE(identified.failure.Failed());
}

TEST_F(Operations, VersionCheckLooksOnlyAtTheMajorVersion) {
  // Any minor and patch number passes with major version 1, even 1.255.255, while 0.9.9 and 2.0.0
  // are both refused.
  const std::vector<std::pair<FirmwareVersion, bool>> cases = {
      {{1, 0, 0}, true}, {{1, 255, 255}, true}, {{0, 9, 9}, false}, {{2, 0, 0}, false}};
  int n = 0;
  for (const auto& [version, accepted] : cases) {
    VirtualFootSwitchConfig config;
    config.firmware = version;
    Connect(++n, config);
    EXPECT_EQ(operations.CheckVersion().accepted, accepted) << int(version.major);
  }
}

TEST_F(Operations, VersionCheckOfASilentDeviceJudgesTheEarlierReply) {
  VirtualFootSwitchConfig config;
  // The fault begins at exchange 1, so the first version check is answered and the second is not.
  config.fault = {Kind::NoReply, 1, 0, 0, {}};
  Connect(1, config);
  EXPECT_TRUE(operations.CheckVersion().accepted);  // answered: version 1
  // The reply buffer is not cleared between exchanges, so the verdict is formed from the old
  // bytes. A caller has to look at the failure too, because accepted alone does not prove that the
  // device answered.
  const VersionCheck silent = operations.CheckVersion();
  EXPECT_TRUE(silent.accepted);  // no answer: byte 3 still says 1
  ASSERT_TRUE(silent.failure.Failed());
  EXPECT_EQ(silent.failure.Failure().command, ReadFirmwareVersion);
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(Operations, ReadingAMode9PedalCostsSixExchangesOthersOne) {
  VirtualFootSwitch& device = ConnectWith(3, {ClickRecord(1), Mode9Record(), ClickRecord(2)});
  std::vector<int> described;
  // The marker differs from the device's 0xEE, so the check below can tell an untouched block from
  // one that was read.
  records[0].AdditionalData.fill(0x55);
  EXPECT_FALSE(ReadInto(3, [&](const PedalReading& pedal) { described.push_back(pedal.pedal); }).stopped.Failed());
  EXPECT_EQ(described, (std::vector<int>{0, 1, 2}));
  // After 144 and 145 come one 149 for pedal 0, one 149 with five 152 for pedal 1, and one 149 for
  // pedal 2.
  EXPECT_EQ(Commands(device), (std::vector<int>{144, 145, 149, 149, 152, 152, 152, 152, 152, 149}));
  EXPECT_EQ(records[1], Mode9Record());
  EXPECT_EQ(records[0].OutputMode, Click);
  EXPECT_EQ(records[2].CommonData, ClickRecord(2).CommonData);
  EXPECT_EQ(records[0].AdditionalData[0], 0x55);  // read only for mode 9
  // The chunk requests name pedal and chunk number.
  EXPECT_EQ(device.Requests()[8][2], 1);
  // Request 8 is the last of the five 152 at indexes 4 to 8, so it asks for chunk 4.
  EXPECT_EQ(device.Requests()[8][3], 4);
}

TEST_F(Operations, PedalLoopsStayInsideTheThreeRecords) {
  // Each pair holds the count the device reports and the pedals that may be handled. Reported
  // counts of 4 and 255 are cut to 3, since a larger loop would run past the three records.
  const std::vector<std::pair<std::uint8_t, std::size_t>> cases = {{0, 0}, {1, 1}, {3, 3}, {4, 3}, {255, 3}};
  int n = 0;
  for (const auto& [pedals, reads] : cases) {
    VirtualFootSwitchConfig config;
    config.pedals = pedals;
    VirtualFootSwitch& device = Connect(++n, config);
    const std::uint8_t reported = operations.IdentifyDevice(n).pedals;
    EXPECT_EQ(operations.ReadPedalSettings(reported).pedals.size(), reads);
    EXPECT_EQ(operations.ReturnToInitialState(reported, records).size(), reads);
    // Two identification requests, then one 149 and one 148 per pedal: a reported 255 gives 2 + 2
    // * 3 = 8. The sum holds only while no pedal is in mode 9, which would add five chunk reads.
    EXPECT_EQ(device.Requests().size(), 2 + 2 * reads) << int(pedals);
  }
}

TEST_F(Operations, AFailedChunkReadStopsReadingAFailed149DoesNot) {
  // Exchange 4 is the second 152 of pedal 0.
  VirtualFootSwitch& device = ConnectWith(3, {Mode9Record(), ClickRecord(1), ClickRecord(2)}, {Kind::NoReply, 4, 1, 0, {}});
  int described = 0;
  const PedalsReading stopped = ReadInto(3, [&](const PedalReading&) { ++described; });
  ASSERT_TRUE(stopped.stopped.Failed());
  EXPECT_EQ(stopped.stopped.Failure().command, ReadAdditionalChunk);
  // The callback runs after a pedal is complete, so a pedal whose chunks broke off is not
  // described.
  EXPECT_EQ(described, 0);
  // The unanswered request still counts, because the device received it: 144, 145, 149, 152, 152.
  EXPECT_EQ(Commands(device).size(), 5u);
  // The chunk read before the failure is kept, the rest of the block is left alone.
  ASSERT_EQ(stopped.pedals.size(), 1u);
  EXPECT_EQ(stopped.pedals[0].chunksRead, 1);
  EXPECT_EQ(records[0].AdditionalData[12], Mode9Record().AdditionalData[12]);
  // Chunk 0 covers bytes 0 to 12, so byte 13 is the first one the failed chunk would have filled.
  EXPECT_EQ(records[0].AdditionalData[13], 0);

  // Exchange 2 is the 149 of pedal 0: its failure is reported, reading goes on.
  VirtualFootSwitch& other =
      Connect(2, VirtualFootSwitchConfig{{kFootSwitchHardwareId}, {}, {1, 0, 0}, 2, {ClickRecord(1), ClickRecord(2), {}},
                                         0, 0, {Kind::NoReply, 2, 1, 0, {}}});
  EXPECT_TRUE(operations.IdentifyDevice(2).failure.Succeeded());
  described = 0;
  const PedalsReading goneOn = ReadInto(2, [&](const PedalReading&) { ++described; });
  EXPECT_FALSE(goneOn.stopped.Failed());
  EXPECT_TRUE(goneOn.pedals[0].failure.Failed());
  // Unlike after a failed chunk, the callback also runs for the pedal whose 149 failed.
  EXPECT_EQ(described, 2);
  EXPECT_EQ(Commands(other), (std::vector<int>{144, 145, 149, 149}));
  EXPECT_EQ(records[1].CommonData, ClickRecord(2).CommonData);
}

TEST_F(Operations, ProgrammingMode9FromTheAdvancedDialogSendsSevenRequests) {
  VirtualFootSwitch& device = ConnectWith(3, {});
  EXPECT_FALSE(operations.ProgramPedalSetting(2, Mode9Record(), AdditionalChunks::Write).Failed());
  const auto& r = device.Requests();
  ASSERT_EQ(Commands(device), (std::vector<int>{144, 145, 148, 146, 151, 151, 151, 151, 151}));
  const Report& write = r[2];
  EXPECT_EQ(write[2], 2);
  EXPECT_EQ(write[3], 9);
  EXPECT_EQ(write[4], 10);
  EXPECT_EQ(write[16], 22);
  const Report& finish = r[3];
  // These four values are fixed and do not come from the record, whose bytes at these places would
  // be 2, 9, 10 and 11.
  EXPECT_EQ((std::array<int, 4>{finish[2], finish[3], finish[4], finish[5]}), (std::array<int, 4>{25, 20, 15, 15}));
  for (std::size_t i = 6; i <= 16; ++i) EXPECT_EQ(finish[i], write[i]) << i;  // 146 writes only bytes 2..5
  for (int k = 0; k < kChunkCount; ++k) {
    const Report& chunk = r[4 + static_cast<std::size_t>(k)];
    EXPECT_EQ(chunk[2], 2);
    EXPECT_EQ(chunk[3], k);
    // Chunk k starts at byte 13 * k of the block, so chunk 4 starts at byte 52 with the value 152.
    EXPECT_EQ(chunk[4], 100 + 13 * k);
  }
  // The last chunk carries 11 bytes, in request bytes 4 to 14. Bytes 15 and 16 are outside the
  // block and are checked separately below.
  EXPECT_EQ(r[8][14], 162);                 // last byte of the block
  EXPECT_EQ(r[8][15], r[7][15]);            // left as chunk 3 left it
  EXPECT_EQ(r[8][16], r[7][16]);
  EXPECT_EQ(device.Record(2), Mode9Record());
}

TEST_F(Operations, ProgrammingFromTheStandardDialogOrInOtherModesSendsTwo) {
  // Chunks are sent only when the mode is 9 and the caller asks for Write. These are the three
  // combinations where one or both conditions are missing.
  const std::vector<std::pair<PedalRecord, AdditionalChunks>> cases = {{Mode9Record(), AdditionalChunks::Keep},
                                                                      {ClickRecord(4), AdditionalChunks::Write},
                                                                      {ClickRecord(4), AdditionalChunks::Keep}};
  int n = 0;
  for (const auto& [record, chunks] : cases) {
    VirtualFootSwitch& device = Connect(++n);
    EXPECT_FALSE(operations.ProgramPedalSetting(0, record, chunks).Failed());
    EXPECT_EQ(Commands(device), (std::vector<int>{148, 146}));
  }
}

TEST_F(Operations, ProgrammingStopsAtTheFirstFailure) {
  // No identification runs here, so exchange 0 is the 148, 1 the 146 and 3 the second 151. A write
  // error keeps the request from reaching the device, so the number taken equals the index of the
  // failure.
  const std::vector<std::pair<int, std::size_t>> failAt = {{0, 0}, {1, 1}, {3, 3}};  // exchange index, requests taken
  int n = 0;
  for (const auto& [after, taken] : failAt) {
    VirtualFootSwitchConfig config;
    config.fault = {Kind::WriteError, after, 0, 31, {}};
    VirtualFootSwitch& device = Connect(++n, config);
    EXPECT_TRUE(operations.ProgramPedalSetting(1, Mode9Record(), AdditionalChunks::Write).Failed());
    EXPECT_EQ(device.Requests().size(), taken) << after;
  }
  // One message per case: stopping at the first failure also keeps later requests from reporting
  // their own.
  EXPECT_EQ(messages.shown.size(), 3u);
}

TEST_F(Operations, FactoryResetSendsOne148PerPedalAndKeepsTheOtherBytes) {
  VirtualFootSwitch& device = ConnectWith(3, {});
  records = {Mode9Record(), Mode9Record(), Mode9Record()};
  std::vector<int> described;
  // The callback receives the record with the reset values already in it, but before its 148 goes
  // out. That is why the device has seen only 2 + p requests at this point.
  const std::vector<ResetStep> steps = operations.ReturnToInitialState(3, records, [&](int p, const PedalRecord& record) {
    EXPECT_EQ(record.OutputMode, p == 1 ? KeyOutput : Click);
    described.push_back(p);
    EXPECT_EQ(device.Requests().size(), 2u + static_cast<std::size_t>(p));  // described before it is sent
  });
  EXPECT_EQ(described, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Commands(device), (std::vector<int>{144, 145, 148, 148, 148}));
  const PedalRecord original = Mode9Record();
  EXPECT_EQ(device.Record(0).OutputMode, Click);
  EXPECT_EQ(device.Record(0).CommonData[0], 1);
  EXPECT_EQ(device.Record(1).OutputMode, KeyOutput);
  EXPECT_EQ(device.Record(1).CommonData[0], 0);
  EXPECT_EQ(device.Record(1).CommonData[1], 40);
  EXPECT_EQ(device.Record(2).CommonData[0], 2);
  // Pedals 0 and 2 change only CommonData[0], so their comparison starts at 1. Pedal 1 also had
  // index 1 set to 40 and is compared from 2.
  for (int i = 1; i < kCommonDataSize; ++i) {
    EXPECT_EQ(device.Record(0).CommonData[static_cast<std::size_t>(i)], original.CommonData[static_cast<std::size_t>(i)]);
    EXPECT_EQ(device.Record(2).CommonData[static_cast<std::size_t>(i)], original.CommonData[static_cast<std::size_t>(i)]);
    if (i >= 2) {
      EXPECT_EQ(device.Record(1).CommonData[static_cast<std::size_t>(i)], original.CommonData[static_cast<std::size_t>(i)]);
    }
  }
  ASSERT_EQ(steps.size(), 3u);
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(steps[static_cast<std::size_t>(p)].record.OutputMode, device.Record(p).OutputMode);
    EXPECT_EQ(steps[static_cast<std::size_t>(p)].record.CommonData, device.Record(p).CommonData);
  }
  // The reset sends no chunks, yet the returned record keeps its additional block although pedal 1
  // is no longer in mode 9.
  EXPECT_EQ(steps[1].record.AdditionalData, original.AdditionalData);
}

TEST_F(Operations, FactoryResetTriesEveryPedalWhenSendsFail) {
  // The device goes away at exchange 2, the first 148. Unlike programming a pedal, the reset does
  // not stop there: each pedal is tried, and each failure gets its own callback and message.
  ConnectWith(3, {}, {Kind::Unplug, 2, 0, 0, {}});
  std::vector<int> failed;
  const std::vector<ResetStep> steps =
      operations.ReturnToInitialState(3, records, {}, [&](int p, const ExchangeFailure&) { failed.push_back(p); });
  EXPECT_EQ(failed, (std::vector<int>{0, 1, 2}));
  for (const ResetStep& step : steps) EXPECT_TRUE(step.failure.Failed());
  EXPECT_EQ(messages.shown.size(), 3u);
}

TEST_F(Operations, PedalCountIsSentButTheTableKeepsTheOldCount) {
  VirtualFootSwitch& device = ConnectWith(3, {});
  EXPECT_FALSE(operations.SetNumberOfPedals(2).Failed());
  // Byte 2 of the request carries the new count. The device was connected with 3, so a 2 can only
  // come from this call.
  EXPECT_EQ(device.Requests().back()[2], 2);
  EXPECT_EQ(device.PedalCount(), 2);
}

TEST_F(Operations, PollDropsBitsAboveThePedals) {
  VirtualFootSwitch& device = ConnectWith(3, {});
  // Bits 1 and 3 to 7 are set. Keeping the low three bits leaves 010, the second pedal alone.
  device.SetPressedPedals(0b11111010);
  const PollResult poll = operations.CheckPedal();
  EXPECT_FALSE(poll.failure.Failed());
  EXPECT_EQ(poll.pressed, 0b010);
  device.Unplug();
  EXPECT_TRUE(operations.CheckPedal().failure.Failed());
}

}  // namespace
}  // namespace tredbox
