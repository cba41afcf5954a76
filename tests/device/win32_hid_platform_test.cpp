// The Windows platform's own calls: SetupAPI enumeration as the system has it, CreateFileW
// errors as the system reports them, and the overlapped exchange against a named pipe that
// the test serves in place of a foot switch (the pipe's own overlapped API on the far
// side): a reply, no reply, a late reply, a closed pipe.

#include "device/win32_hid_platform.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <functional>
#include <iostream>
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
  const PedalsReading reading = operations.ReadPedalSettings(1, 3);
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

}  // namespace
}  // namespace tredbox
