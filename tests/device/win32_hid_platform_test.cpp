// The Windows platform's own calls: SetupAPI enumeration as the system has it, CreateFileW
// errors as the system reports them, and the overlapped exchange against a named pipe that
// the test serves in place of a foot switch (the pipe's own overlapped API on the far
// side): a reply, no reply, a late reply, a closed pipe.
//
// Then the platform against a scripted Windows: its table of Win32 calls replaced by
// one whose SetupAPI lists the test's interfaces and devices, whose HID driver gives the
// test's report lengths, and whose overlapped operations end as the test says: with an
// error code, having moved fewer bytes, or not at all, even when cancelled. No device
// under Wine can be made to do these on demand; a real foot switch pulled out does.

#include "device/win32_hid_platform.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "device/command_set.h"
#include "device/device_operations.h"
#include "device/device_search.h"
#include "device/win32_calls.h"
#include "support/link_fixture.h"

namespace tredbox {
namespace {

using testing::LogMessages;
using testing::RecordingMessages;
using testing::TempDir;

constexpr std::uint32_t kNoMoreItems = 259;
constexpr std::chrono::milliseconds kShortLimit{150};

// ---------------------------------------------------------------------------------------
// Enumeration through SetupAPI (Wine's HID interfaces; normally no foot switch among them).

TEST(SetupApiEnumeration, GivesEachInterfaceAndEndsWithNoMoreItems) {
  auto list = MakeSetupApiInterfaceList();
  list->Begin();
  int index = 0;
  std::uint32_t lastError = 0;
  for (; list->Enumerate(index, lastError); ++index) {
    ASSERT_LT(index, 1000) << "the enumeration does not end";
    EXPECT_EQ(lastError, 0u);
    const auto ids = list->HardwareIds(index);
    ASSERT_TRUE(ids.has_value());
    const auto path = list->DevicePath(index);
    ASSERT_TRUE(path.has_value());
    EXPECT_FALSE(path->empty()) << "interface " << index;
  }
  EXPECT_EQ(lastError, kNoMoreItems);
  // Asking again past the end gives the same answer: the end is the set's, not a state.
  EXPECT_FALSE(list->Enumerate(index + 1, lastError));
  EXPECT_EQ(lastError, kNoMoreItems);
  list->End();
}

TEST(SetupApiEnumeration, ABufferThatCannotBeHadIsReported) {
  auto list = MakeSetupApiInterfaceList([](std::size_t) -> void* { return nullptr; });
  list->Begin();
  std::uint32_t lastError = 0;
  if (!list->Enumerate(0, lastError)) GTEST_SKIP() << "this system lists no HID interface";
  EXPECT_FALSE(list->HardwareIds(0).has_value());
  EXPECT_FALSE(list->DevicePath(0).has_value());
  list->End();
}

struct SearchFixture {
  TempDir dir;
  DeviceTables state;
  DiagnosticLog log{dir.path() / DiagnosticLog::kFileName};
  RecordingMessages messages;
  ExchangeMessageBox observer{messages};
  std::vector<Handle> flushed;
  std::unique_ptr<Win32HidPlatform> platform;
  std::unique_ptr<DeviceLink> link;
  std::unique_ptr<DeviceOperations> operations;
  std::unique_ptr<DeviceSearch> search;

  explicit SearchFixture(std::unique_ptr<HidInterfaceList> list, InputFlush flush = nullptr,
                         const Win32Calls& calls = SystemWin32Calls()) {
    if (!flush) flush = [this](Handle handle) { flushed.push_back(handle); };
    platform = std::make_unique<Win32HidPlatform>(std::move(list), std::move(flush), calls);
    link = std::make_unique<DeviceLink>(state, *platform, log, observer, kShortLimit);
    operations = std::make_unique<DeviceOperations>(*link);
    search = std::make_unique<DeviceSearch>(*operations);
  }
  std::vector<std::string> Logged() const { return LogMessages(log.File()); }
};

TEST(SetupApiEnumeration, ASearchLogsEveryInterfaceAndEndsNormally) {
  SearchFixture fixture(MakeSetupApiInterfaceList());
  const SearchResult result = fixture.search->Search();
  EXPECT_EQ(result.outcome, SearchOutcome::Completed);
  EXPECT_TRUE(result.devices.empty());
  const std::vector<std::string> logged = fixture.Logged();
  ASSERT_FALSE(logged.empty());
  for (std::size_t i = 0; i + 1 < logged.size(); ++i)
    EXPECT_EQ(logged[i].rfind("DeviceIDFromRegistry = ", 0), 0u) << logged[i];
  EXPECT_EQ(logged.back(), "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)");
}

// ---------------------------------------------------------------------------------------
// A stand-in list of interfaces, paired with the real file I/O.

class ListedInterfaces : public HidInterfaceList {
 public:
  struct Entry {
    std::string hardwareId;
    std::string path;
  };
  explicit ListedInterfaces(std::vector<Entry> entries) : entries_(std::move(entries)) {}
  void Begin() override {}
  bool Enumerate(int index, std::uint32_t& lastError) override {
    const bool exists = index >= 0 && index < static_cast<int>(entries_.size());
    lastError = exists ? 0 : kNoMoreItems;
    return exists;
  }
  std::optional<std::vector<std::string>> HardwareIds(int index) override {
    return std::vector<std::string>{entries_[static_cast<std::size_t>(index)].hardwareId};
  }
  std::optional<std::string> DevicePath(int index) override { return entries_[static_cast<std::size_t>(index)].path; }
  void End() override {}

 private:
  std::vector<Entry> entries_;
};

const char* const kFootSwitchId = "HID\\VID_1F2C&PID_0D3E&MI_02";

TEST(OpenHandle, AMissingPathLogsTheSystemsErrorCode) {
  SearchFixture fixture(std::make_unique<ListedInterfaces>(std::vector<ListedInterfaces::Entry>{
      {kFootSwitchId, "\\\\?\\hid#vid_1f2c&pid_0d3e&mi_02#no-such-device#{4d1e55b2-f16f-11cf-88cb-001111000030}"}}));
  const SearchResult result = fixture.search->Search();
  ASSERT_EQ(result.devices.size(), 1u);
  const std::uint32_t code = result.devices[0].writeOpenError;
  // ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND, as the system reports it.
  EXPECT_TRUE(code == 2 || code == 3) << code;
  EXPECT_EQ(result.devices[0].readOpenError, code);
  EXPECT_EQ(fixture.state.WriteHandle[1], kInvalidHandle);
  const std::vector<std::string> expected{
      std::string("DeviceIDFromRegistry = ") + kFootSwitchId,
      // The driver cannot be asked for the report lengths either; the interface is tried.
      "Error at CreateFile(...) for HidD_GetPreparsedData(...) / ErrorStatus = " + std::to_string(code),
      "Error at WriteHandle[1] = CreateFile(...). ErrorStatus = " + std::to_string(code),
      "Error at ReadHandle[1] = CreateFile(...). ErrorStatus = " + std::to_string(code),
      // The identification then writes on the invalid handle: ERROR_INVALID_HANDLE.
      "Error at WriteFile(...) for Command 144 / ErrorStatus = 6",
      "Error at WriteFile(...) for Command 145 / ErrorStatus = 6",
      "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)",
  };
  EXPECT_EQ(fixture.Logged(), expected);
}

// ---------------------------------------------------------------------------------------
// A foot switch on a named pipe. The write handle connects to the pipe's first instance,
// where the server reads requests; the read handle to the second, where it writes replies.

Report MakeReply(std::uint8_t command, std::vector<std::uint8_t> data) {
  Report reply{};
  reply[1] = command;
  reply[2] = static_cast<std::uint8_t>(data.size());
  for (std::size_t i = 0; i < data.size(); ++i) reply[3 + i] = data[i];
  return reply;
}

// One overlapped transfer on the server's side, waited for in full.
bool Transfer(HANDLE pipe, bool write, std::uint8_t* data, DWORD length = kReportSize) {
  OVERLAPPED overlapped{};
  overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DWORD done = 0;
  BOOL ok = write ? WriteFile(pipe, data, length, &done, &overlapped)
                  : ReadFile(pipe, data, length, &done, &overlapped);
  if (!ok && GetLastError() == ERROR_IO_PENDING) ok = GetOverlappedResult(pipe, &overlapped, &done, TRUE);
  CloseHandle(overlapped.hEvent);
  return ok && done == length;
}

class PipeFootSwitch {
 public:
  // One step of the script: the request expected, and what the foot switch does then.
  // CloseWhileReading: the far side closes its reply instance once the read waits, as
  // an unplugged foot switch ends the read. RawReply: `raw` goes out as one message.
  enum class Answer { Reply, NoReply, ReplyWhenReleased, CloseWhileReading, RawReply };
  struct Step {
    std::uint8_t command;
    Answer answer;
    Report reply{};
    std::vector<std::uint8_t> raw{};
  };

  PipeFootSwitch() {
    static std::atomic<int> counter{0};
    path_ = "\\\\.\\pipe\\tredbox-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++);
    released_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    sent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  }
  ~PipeFootSwitch() {
    SetEvent(released_);
    stopping_ = true;
    for (HANDLE pipe : instances_)
      if (pipe != INVALID_HANDLE_VALUE) CancelIoEx(pipe, nullptr);
    if (server_.joinable()) server_.join();
    for (HANDLE& pipe : instances_) Close(pipe);
    CloseHandle(released_);
    CloseHandle(sent_);
  }

  const std::string& Path() const { return path_; }

  // Opens the two handles as the search does, each on its own pipe instance: the request
  // side first, so the roles are known.
  // Message mode: each reply is one message, read whole or not at all, as the HID class
  // driver gives its reports.
  void Connect(Win32HidPlatform& platform, DeviceTables& state, int n, DWORD requestBuffer = 4096,
               bool messages = false) {
    messages_ = messages;
    instances_[kRequests] = NewInstance(requestBuffer);
    std::uint32_t error = 0;
    state.WriteHandle[static_cast<std::size_t>(n)] = platform.Open(path_, Access::Write, error);
    ASSERT_EQ(error, 0u);
    instances_[kReplies] = NewInstance(4096);
    state.ReadHandle[static_cast<std::size_t>(n)] = platform.Open(path_, Access::Read, error);
    ASSERT_EQ(error, 0u);
    if (messages) {
      DWORD mode = PIPE_READMODE_MESSAGE;
      ASSERT_TRUE(SetNamedPipeHandleState(
          reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(state.ReadHandle[static_cast<std::size_t>(n)])), &mode,
          nullptr, nullptr));
    }
    state.SelectedTredbox = n;
    rolesKnown_ = true;
  }
  // Both instances wait for whoever opens them (a search); the instance the first
  // request arrives on is the request side.
  void Listen() {
    instances_[0] = NewInstance(4096);
    instances_[1] = NewInstance(4096);
  }

  // Serves the steps in order on a thread of its own; a request other than the one
  // expected fails the test.
  void Serve(std::vector<Step> steps) {
    server_ = std::thread([this, steps = std::move(steps)] {
      std::optional<Report> first;
      if (!rolesKnown_) {
        first = FirstRequest();
        if (!first) {
          if (!stopping_) ADD_FAILURE() << "no request came";
          return;
        }
      }
      for (const Step& step : steps) {
        Report request{};
        if (first) {
          request = *first;
          first.reset();
        } else if (!Transfer(instances_[kRequests], false, request.data())) {
          ADD_FAILURE() << "no request " << int{step.command} << " came";
          return;
        }
        received_.push_back(request);
        EXPECT_EQ(request[1], step.command);
        if (step.answer == Answer::NoReply) continue;
        if (step.answer == Answer::CloseWhileReading) {
          Sleep(500);  // the written request's reply is now being waited for
          Close(instances_[kReplies]);
          continue;
        }
        if (step.answer == Answer::RawReply) {
          std::vector<std::uint8_t> raw = step.raw;
          EXPECT_TRUE(Transfer(instances_[kReplies], true, raw.data(), static_cast<DWORD>(raw.size())));
          continue;
        }
        if (step.answer == Answer::ReplyWhenReleased) WaitForSingleObject(released_, INFINITE);
        Report reply = step.reply;
        EXPECT_TRUE(Transfer(instances_[kReplies], true, reply.data()));
        SetEvent(sent_);
      }
    });
  }
  // Lets a held reply go and waits until it is in the pipe.
  void ReleaseReply() {
    SetEvent(released_);
    WaitForSingleObject(sent_, 5000);
  }
  // Waits for the script's end; afterwards the requests received can be read.
  const std::vector<Report>& Finish() {
    if (server_.joinable()) server_.join();
    return received_;
  }

  void CloseRequests() { Close(instances_[kRequests]); }
  void CloseReplies() { Close(instances_[kReplies]); }

  // A stand-in for the HID queue flush on a pipe: reads whatever is waiting.
  static void Drain(Handle readHandle) {
    const HANDLE pipe = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(readHandle));
    DWORD waiting = 0;
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr) && waiting >= kReportSize) {
      Report stale{};
      if (!Transfer(pipe, false, stale.data())) return;
    }
  }

 private:
  static constexpr int kRequests = 0;
  static constexpr int kReplies = 1;

  HANDLE NewInstance(DWORD inBuffer) {
    const std::wstring name = WideFromUtf8(path_);
    const DWORD type = messages_ ? PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE : PIPE_TYPE_BYTE | PIPE_READMODE_BYTE;
    return CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED, type | PIPE_WAIT, 2, 4096,
                            inBuffer, 0, nullptr);
  }
  static void Close(HANDLE& pipe) {
    if (pipe == INVALID_HANDLE_VALUE) return;
    DisconnectNamedPipe(pipe);
    CloseHandle(pipe);
    pipe = INVALID_HANDLE_VALUE;
  }

  // Waits until both instances are connected, reads on both, and takes the instance the
  // first request arrives on as the request side.
  std::optional<Report> FirstRequest() {
    OVERLAPPED overlapped[2]{};
    HANDLE events[2];
    Report buffers[2]{};
    for (int i = 0; i < 2; ++i) {
      events[i] = CreateEventW(nullptr, TRUE, FALSE, nullptr);
      overlapped[i].hEvent = events[i];
      DWORD ignored = 0;
      if (!ConnectNamedPipe(instances_[i], &overlapped[i]) && GetLastError() == ERROR_IO_PENDING)
        GetOverlappedResult(instances_[i], &overlapped[i], &ignored, TRUE);
    }
    for (int i = 0; i < 2; ++i) {
      overlapped[i] = {};
      overlapped[i].hEvent = events[i];
      ResetEvent(events[i]);
      ReadFile(instances_[i], buffers[i].data(), kReportSize, nullptr, &overlapped[i]);
    }
    const DWORD which = WaitForMultipleObjects(2, events, FALSE, INFINITE) - WAIT_OBJECT_0;
    const DWORD other = 1 - which;
    DWORD done = 0;
    CancelIoEx(instances_[other], &overlapped[other]);
    GetOverlappedResult(instances_[other], &overlapped[other], &done, TRUE);
    const bool ok = GetOverlappedResult(instances_[which], &overlapped[which], &done, TRUE) && done == kReportSize;
    CloseHandle(events[0]);
    CloseHandle(events[1]);
    if (!ok || stopping_) return std::nullopt;
    if (which == 1) std::swap(instances_[0], instances_[1]);
    return buffers[which];
  }

  std::string path_;
  bool messages_ = false;
  HANDLE instances_[2] = {INVALID_HANDLE_VALUE, INVALID_HANDLE_VALUE};
  bool rolesKnown_ = false;
  std::atomic<bool> stopping_{false};
  HANDLE released_;
  HANDLE sent_;
  std::thread server_;
  std::vector<Report> received_;
};

using Answer = PipeFootSwitch::Answer;

class PipeExchange : public ::testing::Test {
 protected:
  TempDir dir;
  DeviceTables state;
  DiagnosticLog log{dir.path() / DiagnosticLog::kFileName};
  RecordingMessages messages;
  ExchangeMessageBox observer{messages};
  std::vector<Handle> flushed;
  Win32HidPlatform platform{std::make_unique<ListedInterfaces>(std::vector<ListedInterfaces::Entry>{}),
                            [this](Handle handle) {
                              flushed.push_back(handle);
                              PipeFootSwitch::Drain(handle);
                            }};
  DeviceLink link{state, platform, log, observer, kShortLimit};
  PipeFootSwitch device;

  void SetUp() override {
    std::uint32_t ignored = 0;
    platform.BeginEnumeration();  // the search's event for the exchanges
    platform.EnumerateInterface(0, ignored);
    platform.EndEnumeration();
    device.Connect(platform, state, 1);
  }
  void TearDown() override {
    platform.Close(state.WriteHandle[1]);
    platform.Close(state.ReadHandle[1]);
  }
  std::vector<std::string> Logged() const { return LogMessages(log.File()); }
};

TEST_F(PipeExchange, AReplyCompletesTheExchange) {
  device.Serve({{ReadFirmwareVersion, Answer::Reply, MakeReply(144, {1, 2, 3})}});
  link.OutputPacketBuffer[7] = 42;
  EXPECT_FALSE(link.Communicate(ReadFirmwareVersion, true).Failed());
  const std::vector<Report>& received = device.Finish();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0][0], 0);
  EXPECT_EQ(received[0][7], 42);
  EXPECT_EQ(TakeFirmwareVersion(link.InputPacketBuffer), (FirmwareVersion{1, 2, 3}));
  EXPECT_EQ(Logged(), std::vector<std::string>{"DeviceReply = 144 3 1 2 3"});
  EXPECT_TRUE(messages.shown.empty());
  // The queue is flushed on the read handle before the request goes out.
  EXPECT_EQ(flushed, std::vector<Handle>{state.ReadHandle[1]});
}

TEST_F(PipeExchange, ExchangesFollowEachOtherOnTheOneEvent) {
  device.Serve({{ReadFirmwareVersion, Answer::Reply, MakeReply(144, {1, 0, 0})},
                {ReadNumberOfPedals, Answer::Reply, MakeReply(145, {2})},
                {ReadNumberOfPedals, Answer::Reply, MakeReply(145, {3})}});
  EXPECT_FALSE(link.Communicate(ReadFirmwareVersion, true).Failed());
  EXPECT_FALSE(link.Communicate(ReadNumberOfPedals, true).Failed());
  EXPECT_EQ(TakeNumberOfPedals(link.InputPacketBuffer), 2);
  EXPECT_FALSE(link.Communicate(ReadNumberOfPedals, true).Failed());
  EXPECT_EQ(TakeNumberOfPedals(link.InputPacketBuffer), 3);
  EXPECT_EQ(device.Finish().size(), 3u);
}

TEST_F(PipeExchange, NoReplyTimesOutAndTheCancelledReadLeavesTheBufferAlone) {
  device.Serve({{ReadFirmwareVersion, Answer::ReplyWhenReleased, MakeReply(144, {9, 9, 9})}});
  link.InputPacketBuffer.fill(7);
  EXPECT_TRUE(link.Communicate(ReadFirmwareVersion, true).Failed());
  EXPECT_EQ(Logged(), std::vector<std::string>{"WAIT_TIMEOUT at ReadFile(...) for Command 144"});
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], ExchangeErrorMessage());
  // The reply comes now; the read was cancelled, so it stays in the pipe.
  device.ReleaseReply();
  device.Finish();
  Report expected{};
  expected.fill(7);
  expected[0] = 0;
  EXPECT_EQ(link.InputPacketBuffer, expected);
}

TEST_F(PipeExchange, ALateReplyIsDiscardedBeforeTheNextRequest) {
  device.Serve({{ReadFirmwareVersion, Answer::ReplyWhenReleased, MakeReply(144, {1, 0, 0})},
                {ReadNumberOfPedals, Answer::Reply, MakeReply(145, {2})}});
  EXPECT_TRUE(link.Communicate(ReadFirmwareVersion, true).Failed());
  device.ReleaseReply();  // the answer to 144 arrives after its time-out
  EXPECT_FALSE(link.Communicate(ReadNumberOfPedals, true).Failed());
  EXPECT_EQ(link.InputPacketBuffer[1], 145);
  EXPECT_EQ(TakeNumberOfPedals(link.InputPacketBuffer), 2);
  EXPECT_EQ(device.Finish().size(), 2u);
  EXPECT_EQ(Logged(), (std::vector<std::string>{"WAIT_TIMEOUT at ReadFile(...) for Command 144",
                                                "DeviceReply = 145 1 2"}));
}

TEST_F(PipeExchange, AClosedRequestSideFailsTheWriteWithTheSystemsCode) {
  device.CloseRequests();
  EXPECT_TRUE(link.Communicate(ReadFirmwareVersion, true).Failed());
  const std::vector<std::string> logged = Logged();
  ASSERT_EQ(logged.size(), 1u);
  // The far side disconnected its instance: ERROR_PIPE_NOT_CONNECTED, as the system says.
  EXPECT_EQ(logged[0], "Error at WriteFile(...) for Command 144 / ErrorStatus = 233");
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(PipeExchange, AClosedReplySideFailsTheReadWithTheSystemsCode) {
  device.Serve({{ReadFirmwareVersion, Answer::NoReply, {}}});
  device.CloseReplies();
  EXPECT_TRUE(link.Communicate(ReadFirmwareVersion, true).Failed());
  device.Finish();
  const std::vector<std::string> logged = Logged();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], "Error at ReadFile(...) for Command 144 / ErrorStatus = 233");
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(PipeExchange, AWriteThatDoesNotCompleteTimesOutAndIsCancelled) {
  // A pipe without an input buffer holds the write until the far side reads, which it
  // never does here.
  PipeFootSwitch stuck;
  stuck.Connect(platform, state, 2, 0);
  EXPECT_TRUE(link.Communicate(ReadFirmwareVersion, true).Failed());
  EXPECT_EQ(Logged(), std::vector<std::string>{"WAIT_TIMEOUT at WriteFile(...) for Command 144"});
  platform.Close(state.WriteHandle[2]);
  platform.Close(state.ReadHandle[2]);
}

// The far side closes while the third pedal's read waits: that read ends with the pipe's
// error, and pedal 1's reply still in the buffer is not taken for pedal 2's.
TEST_F(PipeExchange, AReadEndedByTheFarSideClosingFailsItsPedal) {
  DeviceLink patient(state, platform, log, observer, std::chrono::milliseconds(10000));
  DeviceOperations operations(patient);
  const Report pedal = MakeReply(ReadPedalSetting, {1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  device.Serve({{ReadPedalSetting, Answer::Reply, pedal},
                {ReadPedalSetting, Answer::Reply, pedal},
                {ReadPedalSetting, Answer::CloseWhileReading}});
  const PedalsReading reading = operations.ReadPedalSettings(3);
  device.Finish();
  ASSERT_EQ(reading.pedals.size(), 3u);
  EXPECT_TRUE(reading.pedals[0].failure.Succeeded());
  EXPECT_TRUE(reading.pedals[1].failure.Succeeded());
  ASSERT_TRUE(reading.pedals[2].failure.Failed()) << "the read's error was taken for a reply";
  EXPECT_EQ(reading.pedals[2].failure.Failure().kind, ExchangeFailureKind::CompletionFailed);
  const std::uint32_t code = reading.pedals[2].failure.Failure().errorCode;
  // ERROR_BROKEN_PIPE or ERROR_PIPE_NOT_CONNECTED, as the system says.
  EXPECT_TRUE(code == 109 || code == 233) << code;
  EXPECT_EQ(Logged().back(), "Error at ReadFile(...) for Command 149 / ErrorStatus = " + std::to_string(code));
}

// A message-mode pipe gives its messages whole, as the HID class driver gives reports.
class MessagePipeExchange : public PipeExchange {
 protected:
  PipeFootSwitch messagePipe;
  void SetUp() override {
    PipeExchange::SetUp();
    messagePipe.Connect(platform, state, 2, 4096, true);
  }
  void TearDown() override {
    platform.Close(state.WriteHandle[2]);
    platform.Close(state.ReadHandle[2]);
    PipeExchange::TearDown();
  }
};

TEST_F(MessagePipeExchange, AShortReplyFailsTheRead) {
  link.InputPacketBuffer = MakeReply(ReadFirmwareVersion, {9, 9, 9});
  messagePipe.Serve({{ReadFirmwareVersion, Answer::RawReply, {}, {0, 144, 3, 1, 2}}});
  EXPECT_TRUE(link.Communicate(ReadFirmwareVersion, true).Failed());
  messagePipe.Finish();
  EXPECT_EQ(Logged(), std::vector<std::string>{"Short report at ReadFile(...) for Command 144 / BytesTransferred = 5"});
  // None of its bytes were taken.
  Report expected = MakeReply(ReadFirmwareVersion, {9, 9, 9});
  EXPECT_EQ(link.InputPacketBuffer, expected);
}

TEST_F(MessagePipeExchange, AnOversizedReplyFailsTheReadWithTheSystemsCode) {
  std::vector<std::uint8_t> oversized(20, 0);
  oversized[1] = 144;
  oversized[2] = 3;
  messagePipe.Serve({{ReadFirmwareVersion, Answer::RawReply, {}, oversized}});
  EXPECT_TRUE(link.Communicate(ReadFirmwareVersion, true).Failed());
  messagePipe.Finish();
  // ERROR_MORE_DATA, whether the read found the message waiting or waited for it.
  EXPECT_EQ(Logged(), std::vector<std::string>{"Error at ReadFile(...) for Command 144 / ErrorStatus = 234"});
}

// ---------------------------------------------------------------------------------------
// Wine's own HID devices through the platform: their drivers' report lengths, refused as
// a foot switch's would be, and what HidD_FlushQueue says on them.

// The system's interfaces, each under the foot switch's hardware ID.
class PosingInterfaces : public HidInterfaceList {
 public:
  void Begin() override { inner_->Begin(); }
  bool Enumerate(int index, std::uint32_t& lastError) override { return inner_->Enumerate(index, lastError); }
  std::optional<std::vector<std::string>> HardwareIds(int) override {
    return std::vector<std::string>{kFootSwitchId};
  }
  std::optional<std::string> DevicePath(int index) override { return inner_->DevicePath(index); }
  void End() override { inner_->End(); }

 private:
  std::unique_ptr<HidInterfaceList> inner_ = MakeSetupApiInterfaceList();
};

TEST(SystemHidDevices, TheirReportLengthsAreReadAndRefused) {
  std::vector<std::string> paths;
  auto list = MakeSetupApiInterfaceList();
  list->Begin();
  std::uint32_t lastError = 0;
  for (int i = 0; list->Enumerate(i, lastError); ++i) paths.push_back(list->DevicePath(i).value_or(""));
  list->End();
  if (paths.empty()) GTEST_SKIP() << "this system lists no HID interface (SetupDiEnumDeviceInterfaces gave "
                                  << lastError << " at once)";

  SearchFixture fixture(std::make_unique<PosingInterfaces>());
  const SearchResult result = fixture.search->Search();
  for (const RefusedInterface& refused : result.refused) {
    std::cout << "[ HID      ] " << refused.path << ": input " << refused.format.inputLength << ", output "
              << refused.format.outputLength << ", usage page " << refused.format.usagePage << "\n";
    EXPECT_FALSE(IsFootSwitchReportFormat(refused.format));
  }
  for (const std::string& line : fixture.Logged()) std::cout << "[ log      ] " << line << "\n";
  // A keyboard or mouse has no 17-byte reports both ways: every interface whose driver
  // answered is refused, none is numbered.
  EXPECT_EQ(result.devices.size() + result.refused.size(), paths.size());
  for (const FoundDevice& found : result.devices)
    std::cout << "[ HID      ] " << found.path << ": report lengths not read, tried as a foot switch\n";
  EXPECT_FALSE(result.refused.empty()) << "no HID driver answered HidP_GetCaps";

  // HidD_FlushQueue on a read handle of each, as the exchange calls it.
  Win32HidPlatform platform;
  for (const std::string& path : paths) {
    std::uint32_t openError = 0;
    const Handle handle = platform.Open(path, Access::Read, openError);
    if (handle == kInvalidHandle) {
      std::cout << "[ HID      ] " << path << ": no read handle (error " << openError << ")\n";
      continue;
    }
    SetLastError(0);
    const BOOLEAN flushed = HidD_FlushQueue(reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(handle)));
    std::cout << "[ HID      ] " << path << ": HidD_FlushQueue = " << int{flushed} << ", GetLastError = "
              << GetLastError() << "\n";
    platform.Close(handle);
  }
}

// A pipe has no HID driver: the system's calls, with the driver's answer to the report
// length query standing in (a foot switch's lengths), asked without opening the pipe.
const Win32Calls& PipeWithFootSwitchLengths() {
  static const Win32Calls calls = [] {
    Win32Calls table = SystemWin32Calls();
    table.CreateFileW = [](LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                           DWORD flags, HANDLE templateFile) -> HANDLE {
      if (access == 0) return ::CreateFileW(L"NUL", 0, share, security, OPEN_EXISTING, 0, nullptr);
      return ::CreateFileW(name, access, share, security, disposition, flags, templateFile);
    };
    table.HidD_GetPreparsedData = [](HANDLE, PHIDP_PREPARSED_DATA* data) -> BOOLEAN {
      *data = reinterpret_cast<PHIDP_PREPARSED_DATA>(static_cast<std::intptr_t>(1));
      return TRUE;
    };
    table.HidD_FreePreparsedData = [](PHIDP_PREPARSED_DATA) -> BOOLEAN { return TRUE; };
    table.HidP_GetCaps = [](PHIDP_PREPARSED_DATA, PHIDP_CAPS caps) -> NTSTATUS {
      *caps = {};
      caps->InputReportByteLength = kReportSize;
      caps->OutputReportByteLength = kReportSize;
      caps->UsagePage = 0xFF00;
      return HIDP_STATUS_SUCCESS;
    };
    return table;
  }();
  return calls;
}

TEST(PipeSearch, FindsAndIdentifiesTheFootSwitchOnThePipe) {
  PipeFootSwitch device;
  device.Listen();
  SearchFixture fixture(std::make_unique<ListedInterfaces>(std::vector<ListedInterfaces::Entry>{
                            {"HID\\VID_046D&PID_C52B&MI_00", "\\\\.\\pipe\\never-opened"},
                            {kFootSwitchId, device.Path()}}),
                        PipeFootSwitch::Drain, PipeWithFootSwitchLengths());
  device.Serve({{ReadFirmwareVersion, Answer::Reply, MakeReply(144, {1, 2, 3})},
                {ReadNumberOfPedals, Answer::Reply, MakeReply(145, {3})}});
  const SearchResult result = fixture.search->Search();
  EXPECT_EQ(device.Finish().size(), 2u);
  ASSERT_EQ(result.devices.size(), 1u);
  EXPECT_EQ(result.devices[0].number, 1);
  EXPECT_EQ(result.devices[0].writeOpenError, 0u);
  EXPECT_EQ(result.devices[0].readOpenError, 0u);
  EXPECT_EQ(result.devices[0].pedals, 3);
  EXPECT_EQ(result.devices[0].firmware, (FirmwareVersion{1, 2, 3}));
  const std::vector<std::string> expected{
      "DeviceIDFromRegistry = HID\\VID_046D&PID_C52B&MI_00",
      std::string("DeviceIDFromRegistry = ") + kFootSwitchId,
      "DeviceReply = 144 3 1 2 3",
      "DeviceReply = 145 1 3",
      "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)",
  };
  EXPECT_EQ(fixture.Logged(), expected);
}

// The platform against a scripted Windows: the table of Win32 calls replaced by one the
// test drives.
namespace scripted {

using testing::LogMessages;
using testing::RecordingMessages;
using testing::TempDir;

const wchar_t* const kFootSwitchPath = L"\\\\?\\hid#vid_1f2c&pid_0d3e&mi_02#7&1&0#{4d1e55b2-f16f-11cf-88cb-001111000030}";
const char* const kFootSwitchId = "HID\\VID_1F2C&PID_0D3E&MI_02";

// How one started operation ends.
struct Completion {
  DWORD startError = 0;       // non-zero: WriteFile / ReadFile fail with it; nothing starts
  bool atOnce = false;        // the start call completes it
  DWORD error = 0;            // the code it ends with
  DWORD bytes = kReportSize;  // the bytes it moves
  Report data{};              // a read's bytes
  bool completes = true;      // false: the wait runs out
  bool endsOnCancel = true;   // false: CancelIoEx does not end it either
};

Report Reply(std::uint8_t command, std::vector<std::uint8_t> bytes) {
  Report reply{};
  reply[1] = command;
  reply[2] = static_cast<std::uint8_t>(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) reply[3 + i] = bytes[i];
  return reply;
}

Completion Answer(Report data) {
  Completion completion;
  completion.data = data;
  return completion;
}

class ScriptedWindows {
 public:
  struct Interface {
    std::wstring path;
    DWORD device;  // the device element's DevInst
  };
  struct Caps {
    USHORT input;
    USHORT output;
    USHORT usagePage;
  };

  // SetupAPI's view: interfaces in enumeration order, device elements by DevInst.
  std::vector<Interface> interfaces;
  std::map<DWORD, std::wstring> hardwareIds;
  // The HID driver's report lengths by path; a path that is missing is no HID device.
  std::map<std::wstring, Caps> caps;
  // What each started operation does, in order.
  std::deque<Completion> script;

  // What the platform did.
  std::vector<std::wstring> opened;  // paths opened for reading or writing
  std::vector<DWORD> lengths;        // bytes asked of every WriteFile and ReadFile
  std::vector<Report> requests;
  int cancels = 0;
  int cancelsWithoutOperation = 0;
  int unboundedWaits = 0;  // GetOverlappedResult asked to wait for as long as it takes
  std::vector<const OVERLAPPED*> records;  // the OVERLAPPED of every operation started

  Win32Calls calls;

  ScriptedWindows() {
    current = this;
    calls.SetupDiGetClassDevsW = [](const GUID*, PCWSTR, HWND, DWORD) { return kSet; };
    calls.SetupDiEnumDeviceInterfaces = [](HDEVINFO, PSP_DEVINFO_DATA, const GUID*, DWORD index,
                                           PSP_DEVICE_INTERFACE_DATA data) -> BOOL {
      if (index >= current->interfaces.size()) {
        SetLastError(ERROR_NO_MORE_ITEMS);
        return FALSE;
      }
      data->Reserved = index + 1;
      return TRUE;
    };
    calls.SetupDiGetDeviceInterfaceDetailW = [](HDEVINFO, PSP_DEVICE_INTERFACE_DATA data,
                                                PSP_DEVICE_INTERFACE_DETAIL_DATA_W detail, DWORD size,
                                                PDWORD required, PSP_DEVINFO_DATA element) -> BOOL {
      const Interface& found = current->interfaces.at(data->Reserved - 1);
      const DWORD needed =
          static_cast<DWORD>(offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_W, DevicePath) + (found.path.size() + 1) * 2);
      if (required != nullptr) *required = needed;
      // As the system does: the element only with the detail itself.
      if (detail == nullptr || size < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
      }
      std::wmemcpy(detail->DevicePath, found.path.c_str(), found.path.size() + 1);
      if (element != nullptr) element->DevInst = found.device;
      return TRUE;
    };
    calls.SetupDiGetDeviceRegistryPropertyW = [](HDEVINFO, PSP_DEVINFO_DATA element, DWORD, PDWORD, PBYTE buffer,
                                                 DWORD size, PDWORD required) -> BOOL {
      const auto found = current->hardwareIds.find(element->DevInst);
      if (found == current->hardwareIds.end()) {
        SetLastError(ERROR_NO_SUCH_DEVINST);
        return FALSE;
      }
      const DWORD needed = static_cast<DWORD>((found->second.size() + 2) * 2);  // the list's two terminators
      if (required != nullptr) *required = needed;
      if (buffer == nullptr || size < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
      }
      std::memset(buffer, 0, needed);
      std::memcpy(buffer, found->second.c_str(), found->second.size() * 2);
      return TRUE;
    };
    calls.SetupDiDestroyDeviceInfoList = [](HDEVINFO) -> BOOL { return TRUE; };

    calls.CreateFileW = [](LPCWSTR name, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD,
                           HANDLE) -> HANDLE {
      ScriptedWindows& w = *current;
      const bool listed = std::any_of(w.interfaces.begin(), w.interfaces.end(),
                                      [&](const Interface& i) { return i.path == name; });
      if (!listed && w.extraPaths.count(name) == 0) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
      }
      if (access != 0) w.opened.push_back(name);
      const HANDLE handle = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(0x7000 + 4 * w.handlePaths.size()));
      w.handlePaths[handle] = name;
      return handle;
    };
    calls.CloseHandle = [](HANDLE handle) -> BOOL {
      ScriptedWindows& w = *current;
      if (w.mutexNames.count(handle) != 0) {
        ++w.mutexesClosed;
        return TRUE;
      }
      return w.handlePaths.count(handle) != 0;
    };
    calls.CreateMutexW = [](LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCWSTR name) -> HANDLE {
      ScriptedWindows& w = *current;
      w.mutexesCreated.push_back(name);
      if (initialOwner) ADD_FAILURE() << "a mutex owned from its creation cannot tell whether another has it";
      if (w.createMutexError != 0) {
        SetLastError(w.createMutexError);
        return nullptr;
      }
      const HANDLE handle = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(0x9000 + 4 * w.mutexNames.size()));
      w.mutexNames[handle] = name;
      return handle;
    };
    calls.ReleaseMutex = [](HANDLE handle) -> BOOL {
      ScriptedWindows& w = *current;
      if (w.mutexNames.count(handle) == 0) return FALSE;
      ++w.mutexesReleased;
      return TRUE;
    };
    calls.WriteFile = [](HANDLE handle, LPCVOID buffer, DWORD length, LPDWORD, LPOVERLAPPED overlapped) -> BOOL {
      Report request{};
      std::memcpy(request.data(), buffer, std::min<std::size_t>(length, kReportSize));
      current->requests.push_back(request);
      return current->Start(handle, nullptr, length, overlapped);
    };
    calls.ReadFile = [](HANDLE handle, LPVOID buffer, DWORD length, LPDWORD, LPOVERLAPPED overlapped) -> BOOL {
      return current->Start(handle, static_cast<std::uint8_t*>(buffer), length, overlapped);
    };
    calls.WaitForSingleObject = [](HANDLE handle, DWORD limit) -> DWORD {
      ScriptedWindows& w = *current;
      if (w.mutexNames.count(handle) != 0) {
        w.mutexWaitLimits.push_back(limit);
        return w.mutexWait;
      }
      if (w.pending && w.pending->completion.completes && !w.pending->cancelled) w.End(w.pending->completion.error);
      if (!w.signalled) return WAIT_TIMEOUT;
      w.signalled = false;
      return WAIT_OBJECT_0;
    };
    calls.GetOverlappedResult = [](HANDLE, LPOVERLAPPED overlapped, LPDWORD transferred, BOOL wait) -> BOOL {
      ScriptedWindows& w = *current;
      if (wait) ++w.unboundedWaits;  // would hang on a cancel that never ends; here it returns
      if (w.pending && w.pending->overlapped == overlapped) {
        SetLastError(ERROR_IO_INCOMPLETE);
        return FALSE;
      }
      *transferred = static_cast<DWORD>(overlapped->InternalHigh);
      const auto code = w.endCodes.find(overlapped);
      if (code != w.endCodes.end() && code->second != 0) {
        SetLastError(code->second);
        return FALSE;
      }
      return TRUE;
    };
    calls.CancelIoEx = [](HANDLE, LPOVERLAPPED overlapped) -> BOOL {
      ScriptedWindows& w = *current;
      ++w.cancels;
      if (!w.pending || (overlapped != nullptr && w.pending->overlapped != overlapped)) {
        ++w.cancelsWithoutOperation;
        SetLastError(ERROR_NOT_FOUND);
        return FALSE;
      }
      w.pending->cancelled = true;
      if (w.pending->completion.endsOnCancel) w.End(ERROR_OPERATION_ABORTED, 0);
      return TRUE;
    };

    calls.HidD_FlushQueue = [](HANDLE) -> BOOLEAN { return TRUE; };
    calls.HidD_GetPreparsedData = [](HANDLE handle, PHIDP_PREPARSED_DATA* data) -> BOOLEAN {
      ScriptedWindows& w = *current;
      if (w.caps.count(w.handlePaths[handle]) == 0) {
        SetLastError(ERROR_INVALID_FUNCTION);
        return FALSE;
      }
      *data = reinterpret_cast<PHIDP_PREPARSED_DATA>(handle);
      return TRUE;
    };
    calls.HidD_FreePreparsedData = [](PHIDP_PREPARSED_DATA) -> BOOLEAN { return TRUE; };
    calls.HidP_GetCaps = [](PHIDP_PREPARSED_DATA data, PHIDP_CAPS caps) -> NTSTATUS {
      ScriptedWindows& w = *current;
      const Caps& found = w.caps.at(w.handlePaths[reinterpret_cast<HANDLE>(data)]);
      *caps = {};
      caps->InputReportByteLength = found.input;
      caps->OutputReportByteLength = found.output;
      caps->UsagePage = found.usagePage;
      return HIDP_STATUS_SUCCESS;
    };
  }
  ~ScriptedWindows() { current = nullptr; }
  ScriptedWindows(const ScriptedWindows&) = delete;
  ScriptedWindows& operator=(const ScriptedWindows&) = delete;

  // A path that opens without being listed (the handles a test opens by hand).
  std::set<std::wstring> extraPaths;

  // The devices' named mutexes: what waiting for one gives (another program holds it:
  // WAIT_TIMEOUT), or the error with which it cannot be had at all.
  DWORD mutexWait = WAIT_OBJECT_0;
  DWORD createMutexError = 0;
  std::vector<std::wstring> mutexesCreated;
  std::vector<DWORD> mutexWaitLimits;
  int mutexesReleased = 0;
  int mutexesClosed = 0;

 private:
  struct Operation {
    LPOVERLAPPED overlapped;
    std::uint8_t* readInto;
    DWORD length;
    Completion completion;
    bool cancelled = false;
  };

  static inline ScriptedWindows* current = nullptr;
  static inline const HDEVINFO kSet = reinterpret_cast<HDEVINFO>(static_cast<std::intptr_t>(0x5e70));

  BOOL Start(HANDLE, std::uint8_t* readInto, DWORD length, LPOVERLAPPED overlapped) {
    lengths.push_back(length);
    records.push_back(overlapped);
    Completion completion;
    if (script.empty()) {
      ADD_FAILURE() << "an operation the script does not have";
    } else {
      completion = script.front();
      script.pop_front();
    }
    if (completion.startError != 0) {
      SetLastError(completion.startError);
      return FALSE;
    }
    signalled = false;  // the system resets the event when an operation starts
    overlapped->Internal = static_cast<ULONG_PTR>(STATUS_PENDING);
    pending = Operation{overlapped, readInto, length, completion};
    if (completion.atOnce) {
      // Ended within the call: its result is the call's own.
      End(completion.error);
      if (completion.error == 0) return TRUE;
      SetLastError(completion.error);
      return FALSE;
    }
    SetLastError(ERROR_IO_PENDING);
    return FALSE;
  }

  // The operation ends: a read's bytes land, the record holds the result, the event is set.
  void End(DWORD error, std::optional<DWORD> bytes = std::nullopt) {
    Operation& operation = *pending;
    const DWORD moved = std::min(bytes.value_or(operation.completion.bytes), operation.length);
    if (operation.readInto != nullptr && error == 0)
      std::memcpy(operation.readInto, operation.completion.data.data(), moved);
    operation.overlapped->Internal = error == 0 ? 0 : static_cast<ULONG_PTR>(0xC0000001);
    operation.overlapped->InternalHigh = moved;
    endCodes[operation.overlapped] = error;
    pending.reset();
    signalled = true;
  }

  std::optional<Operation> pending;
  bool signalled = false;
  std::map<const OVERLAPPED*, DWORD> endCodes;
  std::map<HANDLE, std::wstring> handlePaths;
  std::map<HANDLE, std::wstring> mutexNames;
};

// The platform over the scripted calls, its link, operations and search.
struct ScriptedPlatform {
  explicit ScriptedPlatform(ScriptedWindows& windows)
      : platform(MakeSetupApiInterfaceList(nullptr, windows.calls), nullptr, windows.calls,
                 std::chrono::milliseconds(100)) {}

  TempDir dir;
  DeviceTables state;
  DiagnosticLog log{dir.path() / DiagnosticLog::kFileName};
  RecordingMessages messages;
  ExchangeMessageBox observer{messages};
  Win32HidPlatform platform;
  DeviceLink link{state, platform, log, observer, std::chrono::milliseconds(50)};
  DeviceOperations operations{link};
  DeviceSearch search{operations};

  std::vector<std::string> Logged() const { return LogMessages(log.File()); }
};

// A foot switch listed by SetupAPI with 17-byte reports, opened as device 1.
class ScriptedExchange : public ::testing::Test {
 protected:
  ScriptedWindows windows;
  std::unique_ptr<ScriptedPlatform> scripted;

  void SetUp() override {
    windows.interfaces = {{kFootSwitchPath, 1}};
    windows.hardwareIds = {{1, L"HID\\VID_1F2C&PID_0D3E&MI_02"}};
    windows.caps = {{kFootSwitchPath, {17, 17, 0xFF00}}};
    windows.script = {{}, Answer(Reply(ReadFirmwareVersion, {1, 0, 0})), {}, Answer(Reply(ReadNumberOfPedals, {3}))};
    scripted = std::make_unique<ScriptedPlatform>(windows);
    const SearchResult result = scripted->search.Search();
    ASSERT_EQ(result.devices.size(), 1u);
    ASSERT_TRUE(result.devices[0].identificationFailure.Succeeded());
    std::filesystem::remove(scripted->log.File());
    windows.lengths.clear();
    windows.records.clear();
  }
  DeviceLink& Link() { return scripted->link; }
  std::vector<std::string> Logged() const { return scripted->Logged(); }
};

struct CompletionRow {
  const char* name;
  bool inWrite;  // the write's completion is the one scripted; otherwise the read's
  Completion completion;
  const char* logLine;  // nullptr: the exchange succeeds
};

Completion EndsWith(DWORD error) {
  Completion completion;
  completion.error = error;
  return completion;
}
Completion Moves(DWORD bytes) {
  Completion completion = Answer(Reply(ReadPedalSetting, {1, 2, 3}));
  completion.bytes = bytes;
  return completion;
}
Completion AtOnce(Completion completion) {
  completion.atOnce = true;
  return completion;
}

class CompletionOfAPhase : public ScriptedExchange, public ::testing::WithParamInterface<CompletionRow> {};

// The event says only that the operation ended; how it ended is its own result.
TEST_P(CompletionOfAPhase, DecidesTheExchange) {
  const CompletionRow& row = GetParam();
  const Report earlier = Reply(ReadPedalSetting, {7, 7, 7, 7});
  Link().InputPacketBuffer = earlier;
  windows.script.clear();
  if (row.inWrite) {
    windows.script.push_back(row.completion);
  } else {
    windows.script.push_back({});
    windows.script.push_back(row.completion);
  }

  const ExchangeResult failure = Link().Communicate(ReadPedalSetting, true);

  if (row.logLine == nullptr) {
    EXPECT_TRUE(failure.Succeeded());
    EXPECT_EQ(Link().InputPacketBuffer, row.completion.data);
    return;
  }
  ASSERT_TRUE(failure.Failed()) << "a failed completion was taken for a reply";
  EXPECT_EQ(failure.Failure().phase, row.inWrite ? ExchangePhase::Write : ExchangePhase::Read);
  EXPECT_EQ(Logged(), std::vector<std::string>{row.logLine});
  EXPECT_EQ(scripted->messages.shown.size(), 1u);
  // Nothing of the failed read reached the reply buffer: byte 0 cleared, the rest as before.
  Report expected = earlier;
  if (!row.inWrite) expected[0] = 0;
  EXPECT_EQ(Link().InputPacketBuffer, expected);
  // An operation that ended is not cancelled.
  EXPECT_EQ(windows.cancels, 0);
  // A failed write starts no read.
  EXPECT_EQ(windows.lengths.size(), row.inWrite ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(
    AfterTheWait, CompletionOfAPhase,
    ::testing::Values(
        CompletionRow{"ReadEndsDeviceNotConnected", false, EndsWith(1167),
                      "Error at ReadFile(...) for Command 149 / ErrorStatus = 1167"},
        CompletionRow{"ReadEndsOperationAborted", false, EndsWith(995),
                      "Error at ReadFile(...) for Command 149 / ErrorStatus = 995"},
        CompletionRow{"ReadEndsGenFailure", false, EndsWith(31),
                      "Error at ReadFile(...) for Command 149 / ErrorStatus = 31"},
        CompletionRow{"ReadEndsAtOnceWithAnError", false, AtOnce(EndsWith(1167)),
                      "Error at ReadFile(...) for Command 149 / ErrorStatus = 1167"},
        CompletionRow{"WriteEndsDeviceNotConnected", true, EndsWith(1167),
                      "Error at WriteFile(...) for Command 149 / ErrorStatus = 1167"},
        CompletionRow{"WriteEndsGenFailure", true, EndsWith(31),
                      "Error at WriteFile(...) for Command 149 / ErrorStatus = 31"},
        CompletionRow{"ReadMovesFiveBytes", false, Moves(5),
                      "Short report at ReadFile(...) for Command 149 / BytesTransferred = 5"},
        CompletionRow{"ReadMovesNothing", false, Moves(0),
                      "Short report at ReadFile(...) for Command 149 / BytesTransferred = 0"},
        CompletionRow{"WriteMovesSixteenBytes", true, Moves(16),
                      "Short report at WriteFile(...) for Command 149 / BytesTransferred = 16"},
        CompletionRow{"ReadMovesTheWholeReport", false, Moves(17), nullptr},
        CompletionRow{"ReadCompletesAtOnce", false, AtOnce(Moves(17)), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptedExchange, ReadsAndWritesUseTheDriversLengths) {
  windows.script = {{}, Answer(Reply(ReadNumberOfPedals, {3}))};
  EXPECT_TRUE(Link().Communicate(ReadNumberOfPedals, true).Succeeded());
  EXPECT_EQ(windows.lengths, (std::vector<DWORD>{17, 17}));
}

// The foot switch pulled out while its third pedal is read: that pedal fails, and the
// reply of the pedal before is not taken for it.
TEST_F(ScriptedExchange, AnUnpluggedFootSwitchFailsThePedalItWasReading) {
  windows.script = {{}, Answer(Reply(ReadPedalSetting, {1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
                    {}, Answer(Reply(ReadPedalSetting, {1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
                    {}, EndsWith(1167)};
  const PedalsReading reading = scripted->operations.ReadPedalSettings(3);
  ASSERT_EQ(reading.pedals.size(), 3u);
  EXPECT_TRUE(reading.pedals[0].failure.Succeeded());
  EXPECT_TRUE(reading.pedals[1].failure.Succeeded());
  ASSERT_TRUE(reading.pedals[2].failure.Failed());
  EXPECT_EQ(reading.pedals[2].failure.Failure().kind, ExchangeFailureKind::CompletionFailed);
  EXPECT_EQ(reading.pedals[2].failure.Failure().errorCode, 1167u);
  EXPECT_EQ(Logged().back(), "Error at ReadFile(...) for Command 149 / ErrorStatus = 1167");
}

TEST_F(ScriptedExchange, ATimedOutReadIsCancelledByItsOwnRecordWithoutAnEndlessWait) {
  Completion silent;
  silent.completes = false;
  windows.script = {{}, silent};
  EXPECT_TRUE(Link().Communicate(ReadPedalSetting, true).Failed());
  EXPECT_EQ(Logged(), std::vector<std::string>{"WAIT_TIMEOUT at ReadFile(...) for Command 149"});
  EXPECT_EQ(windows.cancels, 1);
  EXPECT_EQ(windows.cancelsWithoutOperation, 0);
  EXPECT_EQ(windows.unboundedWaits, 0);
  // The next exchange goes ahead on the same record.
  windows.script = {{}, Answer(Reply(ReadNumberOfPedals, {2}))};
  EXPECT_TRUE(Link().Communicate(ReadNumberOfPedals, true).Succeeded());
  EXPECT_EQ(TakeNumberOfPedals(Link().InputPacketBuffer), 2);
}

TEST_F(ScriptedExchange, ACancelThatNeverEndsGivesTheHandleUpInsteadOfHanging) {
  Completion stuck;
  stuck.completes = false;
  stuck.endsOnCancel = false;
  windows.script = {{}, stuck};
  EXPECT_TRUE(Link().Communicate(ReadPedalSetting, true).Failed());
  EXPECT_EQ(windows.unboundedWaits, 0);
  const std::vector<std::string> expected{
      "WAIT_TIMEOUT at ReadFile(...) for Command 149",
      "Error at CancelIoEx(...) for ReadFile(...) for Command 149 / the operation did not end; ReadHandle[1] given up"};
  EXPECT_EQ(Logged(), expected);
  EXPECT_EQ(scripted->messages.shown.size(), 1u);
  const OVERLAPPED* stuckRecord = windows.records.back();

  // The next exchange's write goes out on a record of its own; the given-up read handle
  // fails at once, without reaching the system.
  windows.script = {{}};
  const std::size_t started = windows.records.size();
  const ExchangeResult next = Link().Communicate(ReadNumberOfPedals, true);
  ASSERT_TRUE(next.Failed());
  EXPECT_EQ(next.Failure().kind, ExchangeFailureKind::StartFailed);
  EXPECT_EQ(next.Failure().errorCode, static_cast<std::uint32_t>(ERROR_BUSY));
  ASSERT_EQ(windows.records.size(), started + 1);
  EXPECT_NE(windows.records.back(), stuckRecord);
}

// ---------------------------------------------------------------------------------------
// The search: report lengths, and the device each interface belongs to.

struct LengthsRow {
  const char* name;
  ScriptedWindows::Caps caps;
  bool used;
};

class ReportLengths : public ::testing::TestWithParam<LengthsRow> {};

TEST_P(ReportLengths, OnlyAFootSwitchsLengthsAreUsed) {
  const LengthsRow& row = GetParam();
  ScriptedWindows windows;
  windows.interfaces = {{kFootSwitchPath, 1}};
  windows.hardwareIds = {{1, L"HID\\VID_1F2C&PID_0D3E&MI_02"}};
  windows.caps = {{kFootSwitchPath, row.caps}};
  if (row.used)
    windows.script = {{}, Answer(Reply(ReadFirmwareVersion, {1, 0, 0})), {}, Answer(Reply(ReadNumberOfPedals, {1}))};
  ScriptedPlatform scripted(windows);

  const SearchResult result = scripted.search.Search();

  EXPECT_EQ(result.outcome, SearchOutcome::Completed);
  if (row.used) {
    ASSERT_EQ(result.devices.size(), 1u);
    EXPECT_TRUE(result.refused.empty());
    return;
  }
  EXPECT_TRUE(result.devices.empty());
  EXPECT_EQ(scripted.state.NumberOfTredboxes, 0);
  EXPECT_TRUE(windows.opened.empty()) << "a refused interface was opened";
  ASSERT_EQ(result.refused.size(), 1u);
  EXPECT_EQ(result.refused[0].hardwareId, kFootSwitchId);
  EXPECT_EQ(WideFromUtf8(result.refused[0].path), kFootSwitchPath);
  EXPECT_EQ(result.refused[0].format.inputLength, row.caps.input);
  EXPECT_EQ(result.refused[0].format.outputLength, row.caps.output);
  EXPECT_EQ(result.refused[0].format.usagePage, row.caps.usagePage);
  const std::vector<std::string> expected{
      std::string("DeviceIDFromRegistry = ") + kFootSwitchId,
      "Unexpected report lengths at HidP_GetCaps(...) / InputReportByteLength = " + std::to_string(row.caps.input) +
          " / OutputReportByteLength = " + std::to_string(row.caps.output) +
          " / UsagePage = " + std::to_string(row.caps.usagePage) + " / interface not used",
      "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)"};
  EXPECT_EQ(scripted.Logged(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    FromHidPGetCaps, ReportLengths,
    ::testing::Values(LengthsRow{"SeventeenBothWays", {17, 17, 0xFF00}, true},
                      LengthsRow{"AKeyboardsLengths", {9, 2, 1}, false},
                      LengthsRow{"LongerReports", {65, 65, 0xFF00}, false},
                      LengthsRow{"ShorterInput", {9, 17, 0xFF00}, false},
                      LengthsRow{"ShorterOutput", {17, 9, 0xFF00}, false},
                      LengthsRow{"NoOutputReport", {17, 0, 0xFF00}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportLengthsUnknown, ADriverThatCannotBeAskedIsLoggedAndTheFootSwitchTried) {
  ScriptedWindows windows;
  windows.interfaces = {{kFootSwitchPath, 1}};
  windows.hardwareIds = {{1, L"HID\\VID_1F2C&PID_0D3E&MI_02"}};
  windows.script = {{}, Answer(Reply(ReadFirmwareVersion, {1, 0, 0})), {}, Answer(Reply(ReadNumberOfPedals, {1}))};
  ScriptedPlatform scripted(windows);
  const SearchResult result = scripted.search.Search();
  ASSERT_EQ(result.devices.size(), 1u);
  EXPECT_EQ(result.devices[0].pedals, 1);
  EXPECT_EQ(scripted.Logged().at(1), "Error at HidD_GetPreparsedData(...) / ErrorStatus = 1");
}

// A keyboard with two HID interfaces ahead of the foot switch: the set's device elements
// are one fewer than its interfaces, so pairing them by index gives the foot switch's ID
// to the keyboard's second interface.
TEST(HardwareIds, EachInterfaceGetsItsOwnDevicesId) {
  ScriptedWindows windows;
  const std::wstring keyboard1 = L"\\\\?\\hid#vid_046d&pid_c52b&mi_00&col01#8&1&0#{4d1e55b2-f16f-11cf-88cb-001111000030}";
  const std::wstring keyboard2 = L"\\\\?\\hid#vid_046d&pid_c52b&mi_00&col02#8&1&1#{4d1e55b2-f16f-11cf-88cb-001111000030}";
  windows.interfaces = {{keyboard1, 1}, {keyboard2, 1}, {kFootSwitchPath, 2}};
  windows.hardwareIds = {{1, L"HID\\VID_046D&PID_C52B&MI_00&Col01"}, {2, L"HID\\VID_1F2C&PID_0D3E&MI_02"}};
  windows.caps = {{keyboard1, {9, 2, 1}}, {keyboard2, {9, 2, 1}}, {kFootSwitchPath, {17, 17, 0xFF00}}};
  windows.script = {{}, Answer(Reply(ReadFirmwareVersion, {1, 0, 0})), {}, Answer(Reply(ReadNumberOfPedals, {2}))};
  ScriptedPlatform scripted(windows);

  const SearchResult result = scripted.search.Search();

  ASSERT_EQ(result.devices.size(), 1u);
  EXPECT_EQ(WideFromUtf8(result.devices[0].path), kFootSwitchPath);
  EXPECT_EQ(windows.opened, (std::vector<std::wstring>{kFootSwitchPath, kFootSwitchPath}));
  const std::vector<std::string> logged = scripted.Logged();
  ASSERT_GE(logged.size(), 3u);
  EXPECT_EQ(logged[0], "DeviceIDFromRegistry = HID\\VID_046D&PID_C52B&MI_00&Col01");
  EXPECT_EQ(logged[1], "DeviceIDFromRegistry = HID\\VID_046D&PID_C52B&MI_00&Col01");
  EXPECT_EQ(logged[2], std::string("DeviceIDFromRegistry = ") + kFootSwitchId);
}

// The device's named mutex: taken without waiting by the first handle on the path and
// given back with the last; held by another program, the device is not opened at all.
TEST(ScriptedDeviceMutex, TheSearchTakesTheMutexOrFindsTheFootSwitchInUse) {
  struct Row {
    const char* name;
    DWORD wait;
    DWORD createError;
    bool inUse;
    bool held;  // ours until the handles are closed
  };
  const std::vector<Row> rows = {
      {"free", WAIT_OBJECT_0, 0, false, true},
      {"left by a program that ended without giving it back", WAIT_ABANDONED, 0, false, true},
      {"held by another program", WAIT_TIMEOUT, 0, true, false},
      {"made by another user's program", WAIT_OBJECT_0, ERROR_ACCESS_DENIED, true, false},
      {"no mutex to be had: opened without", WAIT_OBJECT_0, ERROR_INVALID_HANDLE, false, false},
  };
  for (const Row& row : rows) {
    ScriptedWindows windows;
    windows.interfaces = {{kFootSwitchPath, 1}};
    windows.hardwareIds = {{1, L"HID\\VID_1F2C&PID_0D3E&MI_02"}};
    windows.caps = {{kFootSwitchPath, {17, 17, 0xFF00}}};
    if (!row.inUse)
      windows.script = {{}, Answer(Reply(ReadFirmwareVersion, {1, 0, 0})), {}, Answer(Reply(ReadNumberOfPedals, {3}))};
    windows.mutexWait = row.wait;
    windows.createMutexError = row.createError;
    ScriptedPlatform scripted(windows);

    const SearchResult result = scripted.search.Search();
    ASSERT_EQ(result.devices.size(), 1u) << row.name;
    const FoundDevice& found = result.devices[0];
    ASSERT_EQ(windows.mutexesCreated.size(), 1u) << row.name;
    EXPECT_EQ(windows.mutexesCreated[0],
              L"Global\\Tredbox.FootSwitch.//?/hid#vid_1f2c&pid_0d3e&mi_02#7&1&0#{4d1e55b2-f16f-11cf-88cb-001111000030}")
        << row.name;
    if (row.createError == 0) {
      EXPECT_EQ(windows.mutexWaitLimits, std::vector<DWORD>{0}) << row.name;
    }
    EXPECT_EQ(found.InUse(), row.inUse) << row.name;
    if (row.inUse) {
      EXPECT_EQ(found.writeOpenError, static_cast<std::uint32_t>(ERROR_SHARING_VIOLATION)) << row.name;
      EXPECT_EQ(*found.inUseBy, DeviceHolder{}) << row.name;  // Windows does not say who
      EXPECT_TRUE(windows.opened.empty()) << row.name;
      EXPECT_TRUE(windows.requests.empty()) << row.name;
    } else {
      EXPECT_EQ(windows.opened.size(), 2u) << row.name;
      EXPECT_TRUE(found.identificationFailure.Succeeded()) << row.name;
    }
    // A mutex that is not ours is closed at once, never given back.
    EXPECT_EQ(windows.mutexesReleased, 0) << row.name;
    EXPECT_EQ(windows.mutexesClosed, row.held || row.createError != 0 ? 0 : 1) << row.name;

    scripted.search.CloseHandles();
    EXPECT_EQ(windows.mutexesReleased, row.held ? 1 : 0) << row.name;
    EXPECT_EQ(windows.mutexesClosed, row.held || (row.inUse && row.createError == 0) ? 1 : 0) << row.name;
  }
}

TEST(ScriptedDeviceMutex, EveryHandleOnTheDeviceSharesOneMutexUntilTheLastIsClosed) {
  ScriptedWindows windows;
  windows.interfaces = {{kFootSwitchPath, 1}};
  windows.hardwareIds = {{1, L"HID\\VID_1F2C&PID_0D3E&MI_02"}};
  ScriptedPlatform scripted(windows);
  const std::string path = Utf8FromWide(kFootSwitchPath);
  std::uint32_t error = 0;
  const Handle write = scripted.platform.Open(path, Access::Write, error);
  const Handle read = scripted.platform.Open(path, Access::Read, error);
  EXPECT_EQ(windows.mutexesCreated.size(), 1u);
  scripted.platform.Close(write);
  EXPECT_EQ(windows.mutexesReleased, 0);
  scripted.platform.Close(read);
  EXPECT_EQ(windows.mutexesReleased, 1);
  // A path that does not open keeps no mutex.
  EXPECT_EQ(scripted.platform.Open("\\\\?\\hid#gone", Access::Write, error), kInvalidHandle);
  EXPECT_EQ(error, static_cast<std::uint32_t>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(windows.mutexesReleased, 2);
}

}  // namespace scripted

}  // namespace
}  // namespace tredbox
