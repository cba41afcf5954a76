/*
 * Runs exchanges of a DeviceLink with a virtual foot switch and checks what they leave behind: the
 * result, the log lines, the messages shown, the reply buffer and the requests the device took. A
 * test describes the device and its fault in a config, has Connect plug it in and select it, and
 * then calls Communicate, which writes the output buffer and reads the reply into the input
 * buffer. Where the platform's own behaviour matters, a forwarding platform is put in between and
 * a second link is built on the same tables, so that the handles already opened serve it too.
 */
#include "device/device_link.h"

#include <gtest/gtest.h>

#include "device/command_set.h"
#include "device/forwarding_hid_platform.h"
#include "services/main_window_texts.h"
#include "support/link_fixture.h"

namespace tredbox {
namespace {

using testing::LinkFixture;
using Kind = VirtualFault::Kind;

class Exchange : public ::testing::Test, public LinkFixture {};

TEST_F(Exchange, SendsTheCommandAndTakesTheReply) {
  VirtualFootSwitchConfig config;
  config.firmware = {1, 2, 3};
  VirtualFootSwitch& device = Connect(1, config);
  link.OutputPacketBuffer[5] = 77;  // a byte no command writes stays as it was
  EXPECT_FALSE(link.Communicate(ReadFirmwareVersion, true).Failed());
  ASSERT_EQ(device.Requests().size(), 1u);
  EXPECT_EQ(device.Requests()[0][0], 0);
  EXPECT_EQ(device.Requests()[0][1], 144);
  EXPECT_EQ(device.Requests()[0][5], 77);
  EXPECT_EQ(TakeFirmwareVersion(link.InputPacketBuffer), (FirmwareVersion{1, 2, 3}));
  EXPECT_TRUE(messages.shown.empty());
  // Byte 0 is left out of the line: it shows command 144, the count 3, then the three version
  // bytes.
  EXPECT_EQ(Logged(), std::vector<std::string>{"DeviceReply = 144 3 1 2 3"});
}

TEST_F(Exchange, CompletesAtOnceAsWellAsPending) {
  platform.SetCompleteAtOnce(true);
  Connect(1);
  EXPECT_FALSE(link.Communicate(ReadNumberOfPedals, true).Failed());
  EXPECT_EQ(TakeNumberOfPedals(link.InputPacketBuffer), 3);
}

// An operation that could not start has nothing to cancel; one whose wait timed out or failed is
// still pending on the handle of its phase.
enum class Cancelled { Nothing, Write, Read };

// One fault and what an exchange must make of it. The rows run through three tests, and the name
// becomes part of the test's name, so it must be unique and made of letters and digits.
struct FailureRow {
  const char* name;
  Kind kind;
  // The platform's code for an operation that could not start. The rows about a wait have 0 here,
  // and their failure value must hold 0 as well.
  std::uint32_t code;
  const char* logLine;
  // It also tells the expected phase: false means a failure while writing, true while reading.
  bool writeReached;  // the device took the request
  ExchangeFailureKind failureKind;
  Cancelled cancelled;  // the handle whose pending operation must be ended
};

// Passes every call on to the virtual platform and notes which handles were cancelled.
class CancelSpy : public ForwardingHidPlatform {
 public:
  using ForwardingHidPlatform::ForwardingHidPlatform;
  // Kept in the order of the calls, so a second cancel or one on the wrong handle shows as a
  // difference.
  std::vector<Handle> cancelled;

  CancelOutcome Cancel(Handle handle) override {
    cancelled.push_back(handle);
    return ForwardingHidPlatform::Cancel(handle);
  }
};

class FailedExchange : public ::testing::TestWithParam<FailureRow>, public LinkFixture {
 protected:
  // A foot switch whose every exchange meets the row's fault.
  static VirtualFootSwitchConfig Faulty(const FailureRow& row) {
    VirtualFootSwitchConfig config;
    config.fault.kind = row.kind;
    config.fault.code = row.code;
    return config;
  }
};

TEST_P(FailedExchange, EndsThePendingOperationOfThePhaseThatWaitedInVain) {
  const FailureRow row = GetParam();
  const VirtualFootSwitchConfig config = Faulty(row);
  Connect(1, config);
  CancelSpy spy(platform);
  // A second link on the fixture's tables: the handles that Connect opened serve it, while its
  // calls pass through the spy.
  DeviceLink spied(tables, spy, log, observer, std::chrono::milliseconds(0));
  EXPECT_TRUE(spied.Communicate(ReadPedalSetting, true).Failed());
  // Index 1 is the device number given to Connect. At most one handle is expected, that of the
  // phase that failed.
  const std::vector<Handle> expected =
      row.cancelled == Cancelled::Write  ? std::vector<Handle>{tables.WriteHandle[1]}
      : row.cancelled == Cancelled::Read ? std::vector<Handle>{tables.ReadHandle[1]}
                                         : std::vector<Handle>{};
  EXPECT_EQ(spy.cancelled, expected);
}

TEST_P(FailedExchange, LogsShowsAndReportsTrue) {
  const FailureRow row = GetParam();
  const VirtualFootSwitchConfig config = Faulty(row);
  // Device 2, so that the number in the failure must come from the selected device and not from a
  // fixed 1.
  VirtualFootSwitch& device = Connect(2, config);
  // Filled with 9 so that the checks at the end can tell a cleared byte from one left alone.
  link.InputPacketBuffer = Report{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};

  const ExchangeResult failure = link.Communicate(ReadPedalSetting, true);

  // The failure as a value: device, command, phase, kind and the platform's code.
  ASSERT_TRUE(failure.Failed());
  // A code is expected only when the operation could not start: WriteError gives device 2, command
  // 149, phase Write and code 1167, while WriteTimeout gives the same device, command and phase
  // with code 0.
  EXPECT_EQ(failure.Failure(), (tredbox::ExchangeFailure{2, ReadPedalSetting,
                                                row.writeReached ? ExchangePhase::Read : ExchangePhase::Write,
                                                row.failureKind,
                                                row.failureKind == ExchangeFailureKind::StartFailed ? row.code : 0}));
  EXPECT_EQ(ExchangeFailureLogLine(failure.Failure()), row.logLine);
  EXPECT_EQ(Logged(), std::vector<std::string>{row.logLine});
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], ExchangeErrorMessage());
  EXPECT_EQ(messages.shown[0].caption, "VELKIN Tredbox");
  // A failed write means that the device has taken no request; a failed read comes after it has
  // taken one.
  EXPECT_EQ(device.Requests().size(), row.writeReached ? 1u : 0u);
  // A write-phase failure leaves the reply buffer alone; a read-phase failure clears byte 0.
  EXPECT_EQ(link.InputPacketBuffer[0], row.writeReached ? 0 : 9);
  // Byte 1 keeps its 9 in both phases, since no reply came in.
  EXPECT_EQ(link.InputPacketBuffer[1], 9);
}

TEST_P(FailedExchange, WithoutMessageOnlyTheMessageIsMissing) {
  const FailureRow row = GetParam();
  const VirtualFootSwitchConfig config = Faulty(row);
  Connect(1, config);
  // False holds back the message; the failed result and the log line stay the same.
  EXPECT_TRUE(link.Communicate(ReadPedalSetting, false).Failed());
  EXPECT_EQ(Logged(), std::vector<std::string>{row.logLine});
  EXPECT_TRUE(messages.shown.empty());
}

// Three ways to fail in two phases: the start is refused, the wait times out, or the wait itself
// fails. 4294967295 is the largest 32-bit code and shows that the log prints codes unsigned, not
// as -1.
INSTANTIATE_TEST_SUITE_P(
    EveryPhase, FailedExchange,
    ::testing::Values(
        FailureRow{"WriteError", Kind::WriteError, 1167, "Error at WriteFile(...) for Command 149 / ErrorStatus = 1167",
                   false, ExchangeFailureKind::StartFailed, Cancelled::Nothing},
        FailureRow{"WriteTimeout", Kind::WriteTimeout, 0, "WAIT_TIMEOUT at WriteFile(...) for Command 149", false,
                   ExchangeFailureKind::TimedOut, Cancelled::Write},
        FailureRow{"WriteWaitFails", Kind::WriteWaitFailure, 0, "Undefined Error at WriteFile(...) for Command 149",
                   false, ExchangeFailureKind::WaitFailed, Cancelled::Write},
        FailureRow{"ReadError", Kind::ReadError, 4294967295u,
                   "Error at ReadFile(...) for Command 149 / ErrorStatus = 4294967295", true,
                   ExchangeFailureKind::StartFailed, Cancelled::Nothing},
        FailureRow{"NoReply", Kind::NoReply, 0, "WAIT_TIMEOUT at ReadFile(...) for Command 149", true,
                   ExchangeFailureKind::TimedOut, Cancelled::Read},
        FailureRow{"ReadWaitFails", Kind::ReadWaitFailure, 0, "Undefined Error at ReadFile(...) for Command 149",
                   true, ExchangeFailureKind::WaitFailed, Cancelled::Read}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Exchange, NoOpenHandleFailsInTheWritePhase) {
  tables.SelectedTredbox = 1;  // nothing was ever opened
  // With no handle open the write cannot start, so this ends like other start failures: one log
  // line with the code and one message.
  EXPECT_TRUE(link.Communicate(SetPedalCount, true).Failed());
  EXPECT_EQ(Logged(), std::vector<std::string>{"Error at WriteFile(...) for Command 153 / ErrorStatus = 6"});
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(Exchange, DeviceNumbersOutsideTheTablesAddressNothing) {
  // 0 and -1 lie below the first device number, 128 and 100000 above the last. The link must
  // report a failure for them instead of using them as an index.
  for (int n : {0, -1, 128, 100000}) {
    tables.SelectedTredbox = n;
    EXPECT_TRUE(link.Communicate(ReadPressedPedals, false).Failed()) << n;
  }
}

// A platform that says how the read ended once its wait is over, as Windows' does, and
// whose cancel may not end the operation.
class EndingPlatform : public ForwardingHidPlatform {
 public:
  using ForwardingHidPlatform::ForwardingHidPlatform;
  // Returned for the wait of a read in place of the virtual platform's own result.
  WaitResult readEnd;
  // What Cancel reports, whatever the virtual platform made of the call.
  CancelOutcome cancel = CancelOutcome::Ended;
  int cancels = 0;

  std::uint32_t StartRead(Handle readHandle, Report& report) override {
    // Wait is not told which operation it waits for, so the start of a read marks the next wait as
    // the read's.
    reading_ = true;
    return ForwardingHidPlatform::StartRead(readHandle, report);
  }
  WaitResult Wait(std::chrono::milliseconds limit) override {
    const WaitResult result = ForwardingHidPlatform::Wait(limit);
    if (!reading_) return result;
    // Cleared after one use, so that the wait of a later write gets its real result.
    reading_ = false;
    return readEnd;
  }
  CancelOutcome Cancel(Handle handle) override {
    ++cancels;
    // Passed on so that the virtual platform gets the cancel too, although the link may be told
    // that the operation did not end.
    ForwardingHidPlatform::Cancel(handle);
    return cancel;
  }

 private:
  bool reading_ = false;
};

// How a read ends and what the link must make of it. The field cancel is the platform's answer to
// a cancel, cancels the number of times the link is expected to ask for one.
struct EndRow {
  const char* name;
  WaitResult end;
  CancelOutcome cancel;
  ExchangeFailureKind kind;
  std::vector<std::string> logLines;
  int cancels;
};

// Builds a result with its code and byte count. A row that needs neither gives the bare
// WaitOutcome, which converts to a WaitResult.
WaitResult Ended(WaitOutcome outcome, std::uint32_t code, std::uint32_t transferred) {
  WaitResult result(outcome);
  result.errorCode = code;
  result.transferred = transferred;
  return result;
}

class ReadEnd : public ::testing::TestWithParam<EndRow>, public LinkFixture {};

// EndingPlatform changes the wait of the read alone, so the write goes through and the failure
// must be in the read phase.
TEST_P(ReadEnd, FailsTheReadPhaseAsThePlatformSaysItEnded) {
  const EndRow& row = GetParam();
  Connect(1);
  EndingPlatform ending(platform);
  ending.readEnd = row.end;
  ending.cancel = row.cancel;
  DeviceLink endingLink(tables, ending, log, observer, std::chrono::milliseconds(0));
  const ExchangeResult result = endingLink.Communicate(ReadPedalSetting, true);
  ASSERT_TRUE(result.Failed());
  EXPECT_EQ(result.Failure().phase, ExchangePhase::Read);
  EXPECT_EQ(result.Failure().kind, row.kind);
  EXPECT_EQ(Logged(), row.logLines);
  // One message, even for the row that logs two lines.
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(ending.cancels, row.cancels);
}

// A read that ended by itself, with an error or after 5 bytes, needs no cancel. One that timed out
// is cancelled once; when the answer is GivenUp, a second line follows in the log, but the failure
// stays TimedOut.
INSTANTIATE_TEST_SUITE_P(
    HowTheReadEnded, ReadEnd,
    ::testing::Values(
        EndRow{"WithAnError", Ended(WaitOutcome::CompletedWithError, 1167, 0), CancelOutcome::Ended,
               ExchangeFailureKind::CompletionFailed,
               {"Error at ReadFile(...) for Command 149 / ErrorStatus = 1167"}, 0},
        EndRow{"Short", Ended(WaitOutcome::ShortTransfer, 0, 5), CancelOutcome::Ended,
               ExchangeFailureKind::ShortTransfer,
               {"Short report at ReadFile(...) for Command 149 / BytesTransferred = 5"}, 0},
        EndRow{"NotWithinTheLimitNorTheCancel", WaitOutcome::TimedOut, CancelOutcome::GivenUp,
               ExchangeFailureKind::TimedOut,
               {"WAIT_TIMEOUT at ReadFile(...) for Command 149",
                "Error at CancelIoEx(...) for ReadFile(...) for Command 149 / the operation did not end; "
                "ReadHandle[1] given up"},
               1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Exchange, UnpluggedDeviceFailsEveryLaterExchange) {
  VirtualFootSwitchConfig config;
  // Lets one exchange through and then unplugs the device.
  config.fault = {Kind::Unplug, 1, 0, 0, {}};
  VirtualFootSwitch& device = Connect(1, config);
  EXPECT_FALSE(link.Communicate(ReadFirmwareVersion, true).Failed());
  EXPECT_TRUE(link.Communicate(ReadFirmwareVersion, true).Failed());
  EXPECT_TRUE(link.Communicate(ReadNumberOfPedals, true).Failed());
  EXPECT_TRUE(device.Unplugged());
  EXPECT_EQ(messages.shown.size(), 2u);
  const auto lines = Logged();
  // The start of the write is refused once the device is gone, so command 145 fails there with
  // 1167.
  EXPECT_EQ(lines.back(), "Error at WriteFile(...) for Command 145 / ErrorStatus = 1167");
}

TEST_F(Exchange, LateReplyIsNotTakenForTheNextAnswer) {
  VirtualFootSwitchConfig config;
  config.firmware = {1, 4, 0};
  config.pedals = 2;
  config.fault = {Kind::LateReply, 0, 1, 0, {}};
  Connect(1, config);
  EXPECT_TRUE(link.Communicate(ReadFirmwareVersion, true).Failed());  // its reply comes too late
  // If the late reply were taken here, byte 1 would be 144, and the first data byte, the 1 of
  // firmware 1.4.0, would pass for the pedal count. The configured count of 2 makes the two
  // distinguishable.
  EXPECT_FALSE(link.Communicate(ReadNumberOfPedals, true).Failed());
  EXPECT_EQ(link.InputPacketBuffer[1], 145);
  EXPECT_EQ(TakeNumberOfPedals(link.InputPacketBuffer), 2);
}

TEST_F(Exchange, GarbageIsAcceptedByPosition) {
  VirtualFootSwitchConfig config;
  config.fault.kind = Kind::Garbage;
  // Byte 1 names command 7 instead of 144, but this link does not check it. The version is taken
  // from bytes 3 to 5, here 1, 2, 3.
  config.fault.bytes = Report{0, 7, 200, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  Connect(1, config);
  EXPECT_FALSE(link.Communicate(ReadFirmwareVersion, true).Failed());
  EXPECT_EQ(TakeFirmwareVersion(link.InputPacketBuffer), (FirmwareVersion{1, 2, 3}));
  // Byte 2 claims 200 bytes; the line stops at the report's last byte.
  EXPECT_EQ(Logged(), std::vector<std::string>{"DeviceReply = 7 200 1 2 3 4 5 6 7 8 9 10 11 12 13 14"});
}

TEST_F(Exchange, QuietPollsLeaveNoLogLine) {
  VirtualFootSwitch& device = Connect(1);
  EXPECT_FALSE(link.Communicate(ReadPressedPedals, true).Failed());
  // A poll that finds no pedal pressed is not logged; the value 5 below is, as command 150, count
  // 1 and the value.
  EXPECT_TRUE(Logged().empty());
  device.SetPressedPedals(5);
  EXPECT_FALSE(link.Communicate(ReadPressedPedals, true).Failed());
  EXPECT_EQ(Logged(), std::vector<std::string>{"DeviceReply = 150 1 5"});
}

// Byte 2 is the number of values to print after it. With 3, the 99 in byte 6 is left out; with 15,
// the line ends after 14 values, because bytes 3 to 16 are all that the report has.
TEST(DeviceReplyLine, CountsTheBytesAfterByteTwo) {
  const std::vector<std::pair<Report, std::string>> cases = {
      {Report{0, 145, 1, 3}, "DeviceReply = 145 1 3"},
      {Report{0, 146, 0}, "DeviceReply = 146 0"},
      {Report{0, 144, 3, 1, 0, 0, 99}, "DeviceReply = 144 3 1 0 0"},
      {Report{0, 1, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
       "DeviceReply = 1 14 1 2 3 4 5 6 7 8 9 10 11 12 13 14"},
      {Report{0, 1, 15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
       "DeviceReply = 1 15 1 2 3 4 5 6 7 8 9 10 11 12 13 14"},
  };
  for (const auto& [reply, line] : cases) EXPECT_EQ(DeviceReplyLogLine(reply), line);
}

// A link that checks replies (the command-line tool's) refuses a reply that does not
// answer its request; a link that does not (the windows') takes it by position.
struct ReplyCheckRow {
  const char* name;
  int command;
  int chunk;  // request byte 3, for 152
  Report reply;
  bool accepted;
};

class CheckedReply : public ::testing::TestWithParam<ReplyCheckRow>, public LinkFixture {};

TEST_P(CheckedReply, FailsTheExchangeOnlyWhenTheReplyDoesNotAnswer) {
  const ReplyCheckRow row = GetParam();
  VirtualFootSwitchConfig config;
  config.fault.kind = Kind::Garbage;
  // The fault sends the row's bytes as the reply, whatever was asked.
  config.fault.bytes = row.reply;
  Connect(1, config);
  // Checking is off unless it is turned on, which the last test relies on.
  link.CheckReplies(true);
  // Written straight into the request buffer, whose bytes stay as they are unless a command sets
  // them. For command 152 the chunk number decides which reply length is right.
  link.OutputPacketBuffer[3] = static_cast<std::uint8_t>(row.chunk);

  const ExchangeResult failure = link.Communicate(row.command, true);

  if (row.accepted) {
    EXPECT_FALSE(failure.Failed());
    EXPECT_TRUE(messages.shown.empty());
    return;
  }
  ASSERT_TRUE(failure.Failed());
  // The reply did come in, so the failure belongs to the read phase and carries no platform code.
  EXPECT_EQ(failure.Failure(), (ExchangeFailure{1, row.command, ExchangePhase::Read, ExchangeFailureKind::UnexpectedReply, 0}));
  EXPECT_EQ(messages.shown.size(), 1u);
  // The last line alone is compared; what is logged before it is left open.
  EXPECT_EQ(Logged().back(), "Unexpected reply at ReadFile(...) for Command " + std::to_string(row.command));
}

// A fitting reply repeats the command in byte 1 and has the expected count in byte 2: 3 for the
// firmware, 1 for the pedal count and the poll, 14 for a setting, 13 for chunk 0. Chunk 4 has 11,
// since the chunks before it cover 4 x 13 = 52 of the 63 additional bytes.
INSTANTIATE_TEST_SUITE_P(
    Replies, CheckedReply,
    ::testing::Values(
        ReplyCheckRow{"Firmware", ReadFirmwareVersion, 0, Report{0, 144, 3, 1, 0, 0}, true},
        ReplyCheckRow{"FirmwareWrongLength", ReadFirmwareVersion, 0, Report{0, 144, 1, 1}, false},
        ReplyCheckRow{"PedalCount", ReadNumberOfPedals, 0, Report{0, 145, 1, 3}, true},
        ReplyCheckRow{"PedalCountOtherCommand", ReadNumberOfPedals, 0, Report{0, 144, 1, 3}, false},
        ReplyCheckRow{"PedalSetting", ReadPedalSetting, 0, Report{0, 149, 14, 6}, true},
        ReplyCheckRow{"AllOnes", ReadPedalSetting, 0,
                      Report{255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
                      false},
        ReplyCheckRow{"PedalSettingShort", ReadPedalSetting, 0, Report{0, 149, 13, 6}, false},
        ReplyCheckRow{"Poll", ReadPressedPedals, 0, Report{0, 150, 1, 1}, true},
        ReplyCheckRow{"PollAllZero", ReadPressedPedals, 0, Report{}, false},
        ReplyCheckRow{"Chunk0", ReadAdditionalChunk, 0, Report{0, 152, 13}, true},
        ReplyCheckRow{"Chunk4", ReadAdditionalChunk, 4, Report{0, 152, 11}, true},
        ReplyCheckRow{"Chunk4WithChunk0Length", ReadAdditionalChunk, 4, Report{0, 152, 13}, false},
        // Replies whose data is never used are not judged.
        ReplyCheckRow{"WriteSetting", WritePedalSetting, 0, Report{0, 7, 7}, true},
        ReplyCheckRow{"Finish", FinishPedalSetting, 0, Report{}, true},
        ReplyCheckRow{"PedalCountSet", SetPedalCount, 0, Report{0, 1, 2, 3}, true}),
    [](const ::testing::TestParamInfo<ReplyCheckRow>& info) { return std::string(info.param.name); });

TEST_F(Exchange, WithoutReplyChecksAnyReplyIsTakenByPosition) {
  VirtualFootSwitchConfig config;
  config.fault.kind = Kind::Garbage;
  // Byte 1 is 1 and not 149, which a checking link would refuse. Here the exchange succeeds and
  // byte 3 is taken as the mode.
  config.fault.bytes = Report{0, 1, 2, 3, 4, 5};
  Connect(1, config);
  EXPECT_FALSE(link.Communicate(ReadPedalSetting, true).Failed());
  EXPECT_EQ(TakeOutputMode(link.InputPacketBuffer), 3);
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace tredbox
