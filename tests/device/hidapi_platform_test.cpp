#include "device/hidapi_platform.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>

#include "device/device_search.h"
#include "support/link_fixture.h"

namespace tredbox {
namespace {

// A device behind the blocking calls: answers each write with a 16-byte input report,
// and can hold a write in the "kernel" or hold back replies.
class FakeBackend : public HidBackend {
 public:
  std::vector<InterfaceInfo> interfaces;
  std::uint32_t openError = 0;

  std::vector<InterfaceInfo> Enumerate() override { return interfaces; }
  void* Open(const std::string& path, std::uint32_t& error) override {
    if (openError != 0) {
      error = openError;
      return nullptr;
    }
    error = 0;
    ++opened;
    (void)path;
    return this;
  }
  void Close(void*) override { ++closed; }

  int Write(void*, const std::uint8_t* data, std::size_t length) override {
    std::unique_lock lock(mutex);
    writes.emplace_back(data, data + length);
    changed.wait(lock, [this] { return !holdWrites; });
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
    changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !input.empty(); });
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
  void DeliverHeldReplies() {
    std::lock_guard lock(mutex);
    for (const auto& reply : heldReplies) input.push_back(reply);
    heldReplies.clear();
    holdReplies = false;
    changed.notify_all();
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::vector<std::uint8_t>> writes;
  std::deque<std::array<std::uint8_t, 16>> input, heldReplies;
  bool holdWrites = false;
  bool holdReplies = false;
  bool answer = true;
  int opened = 0, closed = 0;
};

struct HidapiFixture : ::testing::Test {
  FakeBackend* backend = nullptr;
  std::unique_ptr<HidapiPlatform> platform;
  testing::TempDir dir;
  DeviceTables state;
  DiagnosticLog log{dir.path() / "Tredbox.log"};
  testing::RecordingMessages messages;
  ExchangeMessageBox observer{messages};
  std::unique_ptr<DeviceLink> link;

  void SetUp() override {
    auto fake = std::make_unique<FakeBackend>();
    backend = fake.get();
    backend->interfaces = {{"/dev/hidraw3", 0x1F2C, 0x0D3E, 2}};
    platform = std::make_unique<HidapiPlatform>(std::move(fake));
    link = std::make_unique<DeviceLink>(state, *platform, log, observer, std::chrono::milliseconds(60));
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
  {
    std::lock_guard lock(backend->mutex);
    EXPECT_EQ(backend->writes.size(), 1u);
  }
  backend->Release();
  // Once the kernel lets go, the link works again and takes the right reply.
  EXPECT_FALSE(link->Communicate(144, true));
  EXPECT_EQ(link->InputPacketBuffer[1], 144);
}

TEST_F(HidapiFixture, AReplyThatComesTooLateIsDiscardedBeforeTheNextRequest) {
  backend->holdReplies = true;
  EXPECT_TRUE(link->Communicate(149, true));  // read times out
  backend->DeliverHeldReplies();              // its reply arrives afterwards
  EXPECT_FALSE(link->Communicate(145, true));
  EXPECT_EQ(link->InputPacketBuffer[1], 145);
}

TEST_F(HidapiFixture, WrongOrClosedHandlesFailAtOnce) {
  Report buffer{};
  EXPECT_EQ(platform->StartRead(state.WriteHandle[1], buffer), status::InvalidHandle);
  EXPECT_EQ(platform->StartWrite(state.ReadHandle[1], buffer), status::InvalidHandle);
  platform->Close(state.WriteHandle[1]);
  EXPECT_EQ(platform->StartWrite(state.WriteHandle[1], buffer), status::InvalidHandle);
  EXPECT_EQ(backend->closed, 1);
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

TEST(HidapiOnThisMachine, SearchEndsNormallyAndFindsOnlyRealFootSwitches) {
  HidapiPlatform platform;
  testing::TempDir dir;
  DeviceTables state;
  DiagnosticLog log{dir.path() / "Tredbox.log"};
  testing::RecordingMessages messages;
  ExchangeMessageBox observer{messages};
  DeviceLink link(state, platform, log, observer, std::chrono::milliseconds(100));
  DeviceOperations operations(link);
  DeviceSearch search(operations);
  const SearchResult result = search.Search();
  EXPECT_EQ(result.outcome, SearchOutcome::Completed);
  for (const auto& device : result.devices) EXPECT_TRUE(IsFootSwitchHardwareId(device.hardwareId));
  EXPECT_EQ(testing::LogMessages(log.File()).back(), "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)");
}

}  // namespace
}  // namespace tredbox
