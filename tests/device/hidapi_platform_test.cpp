#include "device/hidapi_platform.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <deque>
#include <mutex>

#include "device/device_operations.h"
#include "device/device_search.h"
#include "device/hidraw_access.h"
#include "support/fake_hid.h"
#include "support/link_fixture.h"

namespace tredbox {
namespace {

using testing::FakeBackend;
using testing::FakeHid;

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
  std::shared_ptr<FakeHid> backend = std::make_shared<FakeHid>();
  std::unique_ptr<HidapiPlatform> platform;
  testing::TempDir dir;
  DeviceTables state;
  DiagnosticLog log{dir.path() / "Tredbox.log"};
  testing::RecordingMessages messages;
  ExchangeMessageBox observer{messages};
  std::unique_ptr<DeviceLink> link;

  void SetUp() override {
    backend->interfaces = {{"/dev/hidraw3", 0x1F2C, 0x0D3E, 2}};
    platform = std::make_unique<HidapiPlatform>(std::make_unique<FakeBackend>(backend));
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
  EXPECT_FALSE(link->Communicate(144, true).Failed());
  ASSERT_EQ(backend->writes.size(), 1u);
  EXPECT_EQ(backend->writes[0].size(), 17u);
  EXPECT_EQ(backend->writes[0][1], 144);
  EXPECT_EQ(link->InputPacketBuffer[0], 0);
  EXPECT_EQ(link->InputPacketBuffer[1], 144);
  EXPECT_EQ(link->InputPacketBuffer[3], 1);
}

TEST_F(HidapiFixture, AWriteBlockedInTheKernelTimesOutAndNeverRunsTwice) {
  backend->holdWrites = true;
  EXPECT_TRUE(link->Communicate(149, true).Failed());
  EXPECT_EQ(messages.shown.size(), 1u);
  // The next request waits behind the blocked write and gives up in its turn.
  EXPECT_TRUE(link->Communicate(145, true).Failed());
  EXPECT_EQ(backend->WriteCount(), 1u);
  // The kernel lets go of the write just before the next exchange: its reply to 149
  // arrives while the next request is on its way, and must not be taken for the answer.
  backend->Release();
  EXPECT_FALSE(link->Communicate(144, true).Failed());
  EXPECT_EQ(link->InputPacketBuffer[1], 144);
  EXPECT_EQ(backend->WriteCount(), 2u);  // the given-up 145 was never sent
}

TEST_F(HidapiFixture, AReplyThatComesTooLateIsDiscardedBeforeTheNextRequest) {
  backend->holdReplies = true;
  EXPECT_TRUE(link->Communicate(149, true).Failed());  // read times out
  // Its reply arrives after the given-up read has stopped reading: only the discard
  // before the next request keeps it from being read as that request's answer.
  backend->DeliverHeldRepliesAtNextRead();
  EXPECT_FALSE(link->Communicate(145, true).Failed());
  EXPECT_EQ(link->InputPacketBuffer[1], 145);
  EXPECT_FALSE(link->Communicate(144, true).Failed());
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
    EXPECT_EQ(search.Search().devices.size(), 1u);
    EXPECT_EQ(platform->OpenHandleCount(), openAfterFirst);
  }
  EXPECT_EQ(platform->OpenHandleCount(), 2);  // only the fixture's own two remain
}

TEST_F(HidapiFixture, SearchRefusesAnInterfaceWhoseDescriptorGivesOtherReportsAsTheWindowsSearchDoes) {
  // 8-byte input and output reports on the vendor page: the foot switch's IDs, not its reports.
  const std::vector<std::uint8_t> eightBytes{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x09, 0x02, 0x15, 0x00,
                                             0x26, 0xFF, 0x00, 0x75, 0x08, 0x95, 0x08, 0x81, 0x02, 0x09, 0x03,
                                             0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08, 0x95, 0x08, 0x91, 0x02, 0xC0};
  std::vector<std::uint8_t> sixteenBytes = eightBytes;
  sixteenBytes[17] = sixteenBytes[30] = 0x10;
  backend->interfaces.push_back({"/dev/hidraw5", 0x1F2C, 0x0D3E, 2});
  backend->descriptors["/dev/hidraw3"] = eightBytes;
  backend->descriptors["/dev/hidraw5"] = sixteenBytes;
  DeviceOperations operations(*link);
  DeviceSearch search(operations);
  const SearchResult result = search.Search();
  ASSERT_EQ(result.devices.size(), 1u);
  EXPECT_EQ(result.devices[0].path, "/dev/hidraw5");
  ASSERT_EQ(result.refused.size(), 1u);
  EXPECT_EQ(result.refused[0].path, "/dev/hidraw3");
  EXPECT_EQ(result.refused[0].format.inputLength, 9);
  EXPECT_NE(testing::ReadFile(dir.path() / "Tredbox.log")
                .find("Unexpected report lengths at HidP_GetCaps(...) / InputReportByteLength = 9 / "
                      "OutputReportByteLength = 9 / UsagePage = 65280 / interface not used"),
            std::string::npos);
}

TEST_F(HidapiFixture, OpenFailureGivesTheCause) {
  backend->openError = status::AccessDenied;
  std::uint32_t error = 0;
  EXPECT_EQ(platform->Open("/dev/hidraw3", Access::Write, error), kInvalidHandle);
  EXPECT_EQ(error, status::AccessDenied);
}

// A failed hid_open_path is judged by the node's own open, not by the errno hidapi's calls
// after it leave: real files, folders and missing paths through the real backend.
TEST(HidapiOpen, AFailedOpenIsJudgedByTheNodesOwnOpen) {
  const testing::TempDir dir;
  const std::filesystem::path plain = dir.path() / "plain";
  { std::ofstream(plain) << "not a hidraw node"; }
  EXPECT_EQ(OpenStatusOfNode(plain.string()), status::Success);
  EXPECT_EQ(OpenStatusOfNode((dir.path() / "missing").string()), status::FileNotFound);
  EXPECT_EQ(OpenStatusOfNode(dir.path().string()), status::GenFailure) << "a folder";
  if (::geteuid() != 0) {
    std::filesystem::permissions(plain, std::filesystem::perms::none);
    EXPECT_EQ(OpenStatusOfNode(plain.string()), status::AccessDenied);
  }

  const std::unique_ptr<HidBackend> backend = MakeHidapiBackend();
  std::uint32_t error = 0;
  EXPECT_EQ(backend->Open((dir.path() / "missing").string(), error), nullptr);
  EXPECT_EQ(error, status::FileNotFound);
  EXPECT_EQ(backend->Open(dir.path().string(), error), nullptr);
  EXPECT_EQ(error, status::GenFailure);
}

// --- Removal and stalls -----------------------------------------------------------------
// The foot switch found by a search, going away or stalling at each point of a
// conversation. Every case ends with nothing left open or running, and a new search that
// works.

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kLimit{60};         // the exchange's wait per phase
constexpr std::chrono::milliseconds kCloseLimit{100};   // closing the platform
constexpr std::chrono::milliseconds kSlack{1000};       // scheduling on a busy machine

std::chrono::milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

struct Removal : ::testing::Test {
  std::shared_ptr<FakeHid> backend = std::make_shared<FakeHid>();
  testing::TempDir dir;
  DeviceTables state;
  DiagnosticLog log{dir.path() / "Tredbox.log"};
  testing::RecordingMessages messages;
  ExchangeMessageBox observer{messages};
  std::unique_ptr<HidapiPlatform> platform;
  std::unique_ptr<DeviceLink> link;
  std::unique_ptr<DeviceOperations> operations;
  std::unique_ptr<DeviceSearch> search;

  void SetUp() override {
    backend->interfaces = {{"/dev/hidraw3", 0x1F2C, 0x0D3E, 2}};
    platform = std::make_unique<HidapiPlatform>(std::make_unique<FakeBackend>(backend), kCloseLimit);
    link = std::make_unique<DeviceLink>(state, *platform, log, observer, kLimit);
    operations = std::make_unique<DeviceOperations>(*link);
    search = std::make_unique<DeviceSearch>(*operations);
    ASSERT_EQ(search->Search().devices.size(), 1u);
    state.SelectedTredbox = 1;
    ASSERT_FALSE(operations->CheckPedal().failure.Failed());  // polling works
    ASSERT_TRUE(messages.shown.empty());
  }

  std::string LastLogged() const { return testing::LogMessages(log.File()).back(); }

  // The program closes: everything that uses the platform goes first, then the platform.
  void CloseProgram() {
    search.reset();
    operations.reset();
    link.reset();
    platform.reset();
  }

  // Every device handle closed and every worker ended, within a bound.
  void ExpectNothingLeft() {
    EXPECT_TRUE(Eventually([this] { return platform->WorkerCount() == 0; }));
    EXPECT_TRUE(Eventually([this] { return backend->Closed() == backend->Opened(); }))
        << backend->Closed() << " of " << backend->Opened() << " closed";
  }

  // The foot switch comes back as a new node; a new search finds it and it answers.
  void ExpectANewSearchWorks() {
    backend->Replug("/dev/hidraw5");
    const SearchResult again = search->Search();
    ASSERT_EQ(again.devices.size(), 1u);
    EXPECT_EQ(again.devices[0].path, "/dev/hidraw5");
    EXPECT_EQ(again.devices[0].writeOpenError, 0u);
    state.SelectedTredbox = 1;
    const std::size_t shown = messages.shown.size();
    EXPECT_FALSE(operations->CheckPedal().failure.Failed());
    EXPECT_EQ(messages.shown.size(), shown);
    EXPECT_EQ(platform->OpenHandleCount(), 2);
  }
};

TEST_F(Removal, DeviceGoneMidPollFailsAtOnceLaterOpensFailAndTheNextSearchFindsNothing) {
  backend->Remove();
  const auto start = Clock::now();
  EXPECT_TRUE(operations->CheckPedal().failure.Failed());
  EXPECT_LT(Since(start), kLimit);  // a dead handle fails, it does not time out
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], ExchangeErrorMessage());
  EXPECT_EQ(LastLogged(), "Undefined Error at WriteFile(...) for Command 150");

  std::uint32_t error = 0;
  EXPECT_EQ(platform->Open("/dev/hidraw3", Access::Write, error), kInvalidHandle);
  EXPECT_EQ(error, status::FileNotFound);

  const SearchResult none = search->Search();
  EXPECT_EQ(none.outcome, SearchOutcome::Completed);
  EXPECT_TRUE(none.devices.empty());
  EXPECT_EQ(platform->OpenHandleCount(), 0);
  ExpectNothingLeft();
  ExpectANewSearchWorks();
}

TEST_F(Removal, DeviceGoneAfterTheRequestBeforeTheReplyFailsInTheReadPhase) {
  backend->answer = false;
  const int before = backend->CompletedWrites();
  std::thread unplug([this, before] {
    Eventually([this, before] { return backend->CompletedWrites() > before; });
    backend->Remove();
  });
  const auto start = Clock::now();
  EXPECT_TRUE(operations->CheckPedal().failure.Failed());
  unplug.join();
  EXPECT_LT(Since(start), kLimit);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(LastLogged(), "Undefined Error at ReadFile(...) for Command 150");
  EXPECT_TRUE(search->Search().devices.empty());
  ExpectNothingLeft();
  ExpectANewSearchWorks();
}

TEST_F(Removal, WriteBlockedBeyondTheLimitThenDeviceGone) {
  backend->holdWrites = true;
  auto start = Clock::now();
  EXPECT_TRUE(operations->CheckPedal().failure.Failed());
  EXPECT_GE(Since(start), kLimit);
  EXPECT_LT(Since(start), kLimit + kSlack);
  EXPECT_EQ(LastLogged(), "WAIT_TIMEOUT at WriteFile(...) for Command 150");
  ASSERT_TRUE(backend->WaitForBlockedWrite());

  backend->Remove();  // the kernel lets go of the write with an error
  start = Clock::now();
  EXPECT_TRUE(operations->CheckPedal().failure.Failed());
  EXPECT_LT(Since(start), kLimit + kSlack);
  EXPECT_EQ(LastLogged(), "Undefined Error at WriteFile(...) for Command 150");
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1], ExchangeErrorMessage());

  const SearchResult none = search->Search();
  EXPECT_TRUE(none.devices.empty());
  ExpectNothingLeft();
  ExpectANewSearchWorks();
}

TEST_F(Removal, ANewSearchWhileAWriteIsStillBlockedWaitsNoLongerThanTheLimits) {
  backend->holdWrites = true;
  EXPECT_TRUE(operations->CheckPedal().failure.Failed());
  ASSERT_TRUE(backend->WaitForBlockedWrite());
  // The same node is searched again: its identification queues behind the blocked write
  // and gives up in its turn (two exchanges, one limit each).
  const auto start = Clock::now();
  const SearchResult again = search->Search();
  EXPECT_LT(Since(start), 2 * kLimit + kSlack);
  ASSERT_EQ(again.devices.size(), 1u);
  EXPECT_EQ(messages.shown.size(), 3u);  // the poll, then 144 and 145
  backend->Remove();
  search->CloseHandles();
  ExpectNothingLeft();
  ExpectANewSearchWorks();
}

// Releases a held write after a while, so that a close that waits for it fails the test
// by its time instead of hanging it.
struct SafetyRelease {
  explicit SafetyRelease(FakeHid& hid)
      : thread([&hid, this] {
          std::unique_lock lock(mutex);
          if (!done.wait_for(lock, std::chrono::seconds(3), [this] { return finished; })) hid.Release();
        }) {}
  ~SafetyRelease() {
    {
      std::lock_guard lock(mutex);
      finished = true;
    }
    done.notify_all();
    thread.join();
  }
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  std::thread thread;
};

TEST_F(Removal, ClosingWhileAWriteIsBlockedWaitsOnlyTheCloseLimit) {
  backend->holdWrites = true;
  EXPECT_TRUE(operations->CheckPedal().failure.Failed());
  ASSERT_TRUE(backend->WaitForBlockedWrite());
  SafetyRelease safety(*backend);

  const auto start = Clock::now();
  CloseProgram();
  EXPECT_LT(Since(start), kCloseLimit + kSlack);
  EXPECT_TRUE(backend->backendAlive);  // the blocked worker still holds what it uses

  backend->Remove();  // the kernel lets go: the worker closes the devices and ends
  EXPECT_TRUE(Eventually([this] { return !backend->backendAlive; }));
  EXPECT_EQ(backend->Closed(), backend->Opened());
}

TEST_F(Removal, ClosingWhileAReadIsWaitingEndsWithinOneReadSlice) {
  backend->answer = false;  // the read never gets a reply
  Report reply{};
  ASSERT_EQ(platform->StartWrite(state.WriteHandle[1], Report{0, 150}), status::IoPending);
  ASSERT_EQ(platform->Wait(kLimit).outcome, WaitOutcome::Done);
  ASSERT_EQ(platform->StartRead(state.ReadHandle[1], reply), status::IoPending);
  reply.fill(0xAB);

  const auto start = Clock::now();
  CloseProgram();
  EXPECT_LT(Since(start), kCloseLimit);
  EXPECT_FALSE(backend->backendAlive);  // every worker has ended
  EXPECT_EQ(backend->Closed(), backend->Opened());
  EXPECT_EQ(reply[1], 0xAB);  // nothing was written into the caller's buffer
}

TEST_F(Removal, ClosingWhileAnExchangeIsPendingInAWrite) {
  backend->holdWrites = true;
  ASSERT_EQ(platform->StartWrite(state.WriteHandle[1], Report{0, 148}), status::IoPending);
  ASSERT_TRUE(backend->WaitForBlockedWrite());
  SafetyRelease safety(*backend);
  const auto start = Clock::now();
  CloseProgram();
  EXPECT_LT(Since(start), kCloseLimit + kSlack);
  backend->Release();  // the kernel completes the write after all
  EXPECT_TRUE(Eventually([this] { return !backend->backendAlive; }));
  EXPECT_EQ(backend->Closed(), backend->Opened());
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
  testing::ProgramLink program(platform, dir.path(), std::chrono::milliseconds(100));
  const SearchResult result = testing::SearchOver(program.link);
  EXPECT_EQ(result.outcome, SearchOutcome::Completed);
  for (const auto& device : result.devices) EXPECT_TRUE(IsFootSwitchHardwareId(device.hardwareId));
  EXPECT_EQ(program.Logged().back(), "NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)");
}

// A node another program holds. The stand-in's node is a file in a temporary folder,
// locked by the same code that locks /dev/hidrawN; two platforms over it are two programs.
struct HeldNode : ::testing::Test {
  testing::TempDir dir;
  std::shared_ptr<FakeHid> device = std::make_shared<FakeHid>();
  HidapiPlatform first{std::make_unique<FakeBackend>(device)};
  HidapiPlatform second{std::make_unique<FakeBackend>(device)};

  void SetUp() override {
    device->interfaces = {{"/dev/hidraw3", 0x1F2C, 0x0D3E, 2}};
    device->nodeFile = (dir.path() / "hidraw3").string();
    testing::WriteFile(device->nodeFile, "");
    device->holder = {4242, "tredbox"};
  }
  Handle Open(HidapiPlatform& platform, Access access, std::uint32_t& error) {
    return platform.Open("/dev/hidraw3", access, error);
  }
};

TEST_F(HeldNode, TheSecondProgramIsRefusedWithoutOpeningTheDevice) {
  std::uint32_t error = 0;
  const Handle write = Open(first, Access::Write, error);
  const Handle read = Open(first, Access::Read, error);
  ASSERT_NE(read, kInvalidHandle);
  ASSERT_EQ(device->Opened(), 2);
  EXPECT_EQ(first.HeldDeviceCount(), 1);

  EXPECT_EQ(Open(second, Access::Write, error), kInvalidHandle);
  EXPECT_EQ(error, status::InUse);
  EXPECT_EQ(second.HolderOf("/dev/hidraw3"), (DeviceHolder{4242, "tredbox"}));
  EXPECT_EQ(device->Opened(), 2);

  // Held until the last handle on the node is closed.
  first.Close(write);
  EXPECT_EQ(Open(second, Access::Read, error), kInvalidHandle);
  EXPECT_EQ(error, status::InUse);
  first.Close(read);
  EXPECT_NE(Open(second, Access::Write, error), kInvalidHandle);
  EXPECT_EQ(error, status::Success);
}

TEST_F(HeldNode, TheSecondProgramsSearchListsTheFootSwitchInUseAndWritesNothing) {
  std::uint32_t error = 0;
  ASSERT_NE(Open(first, Access::Write, error), kInvalidHandle);
  testing::ProgramLink program(second, dir.path(), std::chrono::milliseconds(50));
  const SearchResult result = testing::SearchOver(program.link);
  ASSERT_EQ(result.devices.size(), 1u);
  ASSERT_TRUE(result.devices[0].InUse());
  EXPECT_EQ(*result.devices[0].inUseBy, (DeviceHolder{4242, "tredbox"}));
  EXPECT_EQ(device->WriteCount(), 0u);
  EXPECT_TRUE(program.messages.shown.empty());
}

TEST_F(HeldNode, AnOpenThatFailsDoesNotKeepTheNode) {
  device->openError = status::AccessDenied;
  std::uint32_t error = 0;
  EXPECT_EQ(Open(first, Access::Write, error), kInvalidHandle);
  EXPECT_EQ(error, status::AccessDenied);
  EXPECT_EQ(first.HeldDeviceCount(), 0);
  device->openError = 0;
  EXPECT_NE(Open(second, Access::Write, error), kInvalidHandle);
}

TEST_F(HeldNode, ANodeThatCannotBeLockedIsStillOpened) {
  // No node file to lock (as a node this user may not read): the open says what it finds.
  device->nodeFile = (dir.path() / "missing").string();
  std::uint32_t error = 0;
  EXPECT_NE(Open(first, Access::Write, error), kInvalidHandle);
  EXPECT_NE(Open(second, Access::Write, error), kInvalidHandle);
}

// Who uses a node: the lock table's process first, then the tools that have the node open
// without the lock.
TEST(NodeHolders, AreTheLocksHolderFirstThenTheToolsWithTheNodeOpenWithoutIt) {
  testing::TempDir root;
  const auto node = root.path() / "dev/hidraw3";
  std::filesystem::create_directories(node.parent_path());
  testing::WriteFile(node, "");
  const auto process = [&](long pid, const std::string& name) {
    const auto folder = root.path() / "proc" / std::to_string(pid);
    std::filesystem::create_directories(folder / "fd");
    std::filesystem::create_symlink("/dev/hidraw3", folder / "fd" / "7");
    testing::WriteFile(folder / "comm", name + "\n");
  };
  process(100, "reader");
  process(200, "tredbox");
  process(300, "tredbox-cli");  // this process
  struct stat status {};
  ASSERT_EQ(::stat(node.c_str(), &status), 0);
  char file[64];
  std::snprintf(file, sizeof file, "%02x:%02x:%llu", ::major(status.st_dev), ::minor(status.st_dev),
                static_cast<unsigned long long>(status.st_ino));
  const std::string otherFile = "00:01:1";

  const NodeHolder tredbox{200, "tredbox", true, false};
  const NodeHolder reader{100, "reader", false, false};
  const NodeHolder tredboxWithout{200, "tredbox", false, false};

  struct Row {
    const char* name;
    std::string locks;
    std::vector<NodeHolder> expected;
  };
  const std::vector<Row> rows = {
      {"the lock's process", "1: FLOCK  ADVISORY  WRITE 200 " + otherFile + " 0 EOF\n2: FLOCK  ADVISORY  WRITE 200 " +
                                 std::string(file) + " 0 EOF\n", {tredbox, reader}},
      {"no lock on the node", "1: FLOCK  ADVISORY  WRITE 200 " + otherFile + " 0 EOF\n", {reader, tredboxWithout}},
      {"its own lock is not another's", "1: FLOCK  ADVISORY  WRITE 300 " + std::string(file) + " 0 EOF\n",
       {reader, tredboxWithout}},
      {"an ended process's lock", "1: FLOCK  ADVISORY  WRITE 999 " + std::string(file) + " 0 EOF\n",
       {reader, tredboxWithout}},
  };
  const UserIdentity user{1000, 1000, {}, 300, "ann", {}};
  for (const Row& row : rows) {
    testing::WriteFile(root.path() / "proc/locks", row.locks);
    EXPECT_EQ(NodeHolders(root.path(), "/dev/hidraw3", user), row.expected) << row.name;
  }
  // Another user's lock holder, whose descriptors this user does not see.
  const auto other = root.path() / "proc" / "400";
  std::filesystem::create_directories(other);
  testing::WriteFile(other / "comm", "tredbox\n");
  testing::WriteFile(other / "status", "Name:\ttredbox\nUid:\t1001\t1001\t1001\t1001\n");
  testing::WriteFile(root.path() / "proc/locks", "1: FLOCK  ADVISORY  WRITE 400 " + std::string(file) + " 0 EOF\n");
  EXPECT_EQ(NodeHolders(root.path(), "/dev/hidraw3", user),
            (std::vector<NodeHolder>{{400, "tredbox", true, true}, reader, tredboxWithout}));
}

}  // namespace
}  // namespace tredbox
