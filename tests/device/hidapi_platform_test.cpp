#include "device/hidapi_platform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <thread>
#include <deque>
#include <mutex>

#include "device/device_search.h"
#include "support/link_fixture.h"

namespace tredbox {
namespace {

// A device behind the blocking calls: answers each write with a 16-byte input report,
// and can hold a write in the "kernel", hold back replies, or go away as hidraw does
// when the device is unplugged (calls fail, opens fail, a blocked write lets go).
class FakeBackend : public HidBackend {
 public:
  std::vector<InterfaceInfo> Enumerate() override {
    std::lock_guard lock(mutex);
    return interfaces;
  }
  void* Open(const std::string&, std::uint32_t& error) override {
    std::lock_guard lock(mutex);
    if (openError != 0 || removed) {
      error = removed ? status::FileNotFound : openError;
      return nullptr;
    }
    error = 0;
    ++opened;
    return this;
  }
  void Close(void*) override {
    std::lock_guard lock(mutex);
    ++closed;
  }

  int Write(void*, const std::uint8_t* data, std::size_t length) override {
    std::unique_lock lock(mutex);
    if (removed) return -1;
    writes.emplace_back(data, data + length);
    ++blockedWrites;
    changed.notify_all();
    changed.wait(lock, [this] { return !holdWrites || removed; });
    --blockedWrites;
    if (removed) return -1;
    if (answer) {
      std::array<std::uint8_t, 16> reply{};
      reply[0] = data[1];  // echo the command
      reply[1] = 1;
      reply[2] = static_cast<std::uint8_t>(writes.size());
      (holdReplies ? heldReplies : input).push_back(reply);
    }
    changed.notify_all();
    return static_cast<int>(length);
  }

  int Read(void*, std::uint8_t* data, std::size_t length, int timeoutMs) override {
    std::unique_lock lock(mutex);
    ++reads;
    if (deliverAtNextRead) {
      // The held replies arrive just as this read begins.
      deliverAtNextRead = false;
      MoveHeldRepliesToInput();
    }
    changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !input.empty() || removed; });
    if (removed) return -1;
    if (input.empty()) return 0;
    const auto reply = input.front();
    input.pop_front();
    std::copy(reply.begin(), reply.begin() + static_cast<long>(std::min(length, reply.size())), data);
    return 16;
  }

  void Release() {
    std::lock_guard lock(mutex);
    holdWrites = false;
    changed.notify_all();
  }
  void DeliverHeldRepliesAtNextRead() {
    std::lock_guard lock(mutex);
    deliverAtNextRead = true;
  }
  void Remove() {
    std::lock_guard lock(mutex);
    removed = true;
    changed.notify_all();
  }
  // Waits (bounded) until a write is blocked in the "kernel".
  bool WaitForBlockedWrite() {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(5), [this] { return blockedWrites > 0; });
  }
  std::size_t WriteCount() {
    std::lock_guard lock(mutex);
    return writes.size();
  }
  int Closed() {
    std::lock_guard lock(mutex);
    return closed;
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<InterfaceInfo> interfaces;
  std::uint32_t openError = 0;
  std::vector<std::vector<std::uint8_t>> writes;
  std::deque<std::array<std::uint8_t, 16>> input, heldReplies;
  bool holdWrites = false;
  bool holdReplies = false;
  bool deliverAtNextRead = false;
  bool answer = true;
  bool removed = false;
  int blockedWrites = 0;
  int reads = 0;
  int opened = 0, closed = 0;

 private:
  void MoveHeldRepliesToInput() {
    for (const auto& reply : heldReplies) input.push_back(reply);
    heldReplies.clear();
    holdReplies = false;
    changed.notify_all();
  }
};

// Polls a condition that another thread makes true; false after a generous bound.
bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

struct HidapiFixture : ::testing::Test {
  FakeBackend* backend = nullptr;
  std::unique_ptr<HidapiPlatform> platform;
  testing::TempDir dir;
  TredboxState state;
  DiagnosticLog log{dir.path() / "Tredbox.log"};
  testing::RecordingMessages messages;
  std::unique_ptr<DeviceLink> link;

  void SetUp() override {
    auto fake = std::make_unique<FakeBackend>();
    backend = fake.get();
    backend->interfaces = {{"/dev/hidraw3", 0x1F2C, 0x0D3E, 2}};
    platform = std::make_unique<HidapiPlatform>(std::move(fake));
    link = std::make_unique<DeviceLink>(state, *platform, log, messages, std::chrono::milliseconds(60));
    std::uint32_t error = 0;
    state.WriteHandle[1] = platform->Open("/dev/hidraw3", Access::Write, error);
    state.ReadHandle[1] = platform->Open("/dev/hidraw3", Access::Read, error);
    state.SelectedTredbox = 1;
  }
};

TEST(HardwareId, WrittenAsTheDeviceManagerWritesIt) {
  EXPECT_EQ(HardwareIdOf({"p", 0x1F2C, 0x0D3E, 2}), "HID\\VID_1F2C&PID_0D3E&MI_02");
  EXPECT_EQ(HardwareIdOf({"p", 0x046D, 0xC52B, -1}), "HID\\VID_046D&PID_C52B");
  EXPECT_TRUE(IsFootSwitchHardwareId(HardwareIdOf({"p", 0x1F2C, 0x0D3E, 2})));
  EXPECT_FALSE(IsFootSwitchHardwareId(HardwareIdOf({"p", 0x1F2C, 0x0D3E, 0})));
}

TEST_F(HidapiFixture, ExchangePutsTheUnnumberedReportAfterTheReportIdByte) {
  EXPECT_FALSE(link->Communicate(144, true));
  ASSERT_EQ(backend->writes.size(), 1u);
  EXPECT_EQ(backend->writes[0].size(), 17u);
  EXPECT_EQ(backend->writes[0][1], 144);
  EXPECT_EQ(link->InputPacketBuffer[0], 0);
  EXPECT_EQ(link->InputPacketBuffer[1], 144);
  EXPECT_EQ(link->InputPacketBuffer[3], 1);
}

TEST_F(HidapiFixture, AWriteBlockedInTheKernelTimesOutAndNeverRunsTwice) {
  backend->holdWrites = true;
  EXPECT_TRUE(link->Communicate(149, true));
  EXPECT_EQ(messages.shown.size(), 1u);
  // The next request waits behind the blocked write and gives up in its turn.
  EXPECT_TRUE(link->Communicate(145, true));
  EXPECT_EQ(backend->WriteCount(), 1u);
  // The kernel lets go of the write just before the next exchange: its reply to 149
  // arrives while the next request is on its way, and must not be taken for the answer.
  backend->Release();
  EXPECT_FALSE(link->Communicate(144, true));
  EXPECT_EQ(link->InputPacketBuffer[1], 144);
  EXPECT_EQ(backend->WriteCount(), 2u);  // the given-up 145 was never sent
}

TEST_F(HidapiFixture, AReplyThatComesTooLateIsDiscardedBeforeTheNextRequest) {
  backend->holdReplies = true;
  EXPECT_TRUE(link->Communicate(149, true));  // read times out
  // Its reply arrives after the given-up read has stopped reading: only the discard
  // before the next request keeps it from being read as that request's answer.
  backend->DeliverHeldRepliesAtNextRead();
  EXPECT_FALSE(link->Communicate(145, true));
  EXPECT_EQ(link->InputPacketBuffer[1], 145);
  EXPECT_FALSE(link->Communicate(144, true));
  EXPECT_EQ(link->InputPacketBuffer[1], 144);
}

TEST_F(HidapiFixture, WrongOrClosedHandlesFailAtOnce) {
  Report buffer{};
  EXPECT_EQ(platform->StartRead(state.WriteHandle[1], buffer), status::InvalidHandle);
  EXPECT_EQ(platform->StartWrite(state.ReadHandle[1], buffer), status::InvalidHandle);
  platform->Close(state.WriteHandle[1]);
  EXPECT_EQ(platform->StartWrite(state.WriteHandle[1], buffer), status::InvalidHandle);
  // The device is closed on its worker, after what ran on it before.
  EXPECT_TRUE(Eventually([this] { return backend->Closed() == 1; }));
}

TEST_F(HidapiFixture, SearchThroughItFindsTheFootSwitchAndReleasesHandlesOnTheNextSearch) {
  backend->interfaces.push_back({"/dev/hidraw4", 0x046D, 0xC52B, 0});
  DeviceOperations operations(*link);
  {
    DeviceSearch search(operations);
    const SearchResult first = search.Search();
    ASSERT_EQ(first.devices.size(), 1u);
    EXPECT_EQ(first.devices[0].hardwareId, "HID\\VID_1F2C&PID_0D3E&MI_02");
    const int openAfterFirst = platform->OpenHandleCount();
    search.Search();
    EXPECT_EQ(platform->OpenHandleCount(), openAfterFirst);
  }
  EXPECT_EQ(platform->OpenHandleCount(), 2);  // only the fixture's own two remain
}

TEST_F(HidapiFixture, OpenFailureGivesTheCause) {
  backend->openError = status::AccessDenied;
  std::uint32_t error = 0;
  EXPECT_EQ(platform->Open("/dev/hidraw3", Access::Write, error), kInvalidHandle);
  EXPECT_EQ(error, status::AccessDenied);
}

TEST(HidapiBackendOpen, MapsTheSystemsCauseToTheStatusTheSearchLogs) {
  const std::vector<std::pair<int, std::uint32_t>> cases = {
      {EACCES, status::AccessDenied}, {EPERM, status::AccessDenied}, {ENOENT, status::FileNotFound},
      {ENODEV, status::FileNotFound}, {ENXIO, status::FileNotFound}, {EIO, status::GenFailure},
      {EBUSY, status::GenFailure},    {0, status::GenFailure},
  };
  for (const auto& [cause, expected] : cases) EXPECT_EQ(OpenStatusOfErrno(cause), expected) << cause;
}

TEST(HidapiBackendOpen, APathThatDoesNotExistIsGone) {
  const auto backend = MakeHidapiBackend();
  std::uint32_t error = 0;
  EXPECT_EQ(backend->Open("/dev/tredbox-no-such-hidraw", error), nullptr);
  EXPECT_EQ(error, status::FileNotFound);
}

TEST(HidapiOnThisMachine, SearchEndsNormallyAndFindsOnlyRealFootSwitches) {
  bool anyHidraw = false;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/dev", ignored))
    anyHidraw = anyHidraw || entry.path().filename().string().starts_with("hidraw");
  if (!anyHidraw) GTEST_SKIP() << "no hidraw device on this machine";
  HidapiPlatform platform;
  testing::TempDir dir;
  TredboxState state;
  DiagnosticLog log{dir.path() / "Tredbox.log"};
  testing::RecordingMessages messages;
  DeviceLink link(state, platform, log, messages, std::chrono::milliseconds(100));
  DeviceOperations operations(link);
  DeviceSearch search(operations);
  const SearchResult result = search.Search();
  EXPECT_EQ(result.outcome, SearchOutcome::Completed);
  for (const auto& device : result.devices) EXPECT_TRUE(IsFootSwitchHardwareId(device.hardwareId));
  EXPECT_EQ(testing::LogMessages(log.File()).back(), "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)");
}

}  // namespace
}  // namespace tredbox
