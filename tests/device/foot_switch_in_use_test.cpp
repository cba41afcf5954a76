// One program per foot switch: the first handle a platform opens on a device holds it
// until its last handle is closed, and another program's search finds it in use, learns
// who holds it and sends it nothing. Here two virtual platforms of one process share a
// lock folder, as two programs on the virtual foot switches do: the file lock conflicts
// between two opens of the file even within one process.

#include <gtest/gtest.h>

#include <algorithm>

#include "device/device_operations.h"
#include "device/device_search.h"
#include "device/exclusive_file_lock.h"
#include "support/link_fixture.h"

namespace tredbox {
namespace {

using testing::LinkFixture;
using testing::TempDir;

// One program: its platform, link, operations and search, holding its devices through
// the shared lock folder in the name of `self`.
struct Program : LinkFixture {
  Program(const std::filesystem::path& locks, DeviceHolder self) {
    platform.HoldAcrossProcesses(locks, std::move(self));
    platform.AddFootSwitch();
  }
  DeviceOperations operations{link};
  DeviceSearch search{operations};
  VirtualFootSwitch& Device() { return *platform.FootSwitches().front(); }
};

struct InUse : ::testing::Test {
  TempDir locks;
  Program first{locks.path(), {4242, "tredbox"}};
  Program second{locks.path(), {5151, "tredbox-cli"}};
};

TEST_F(InUse, TheSecondSearchFindsTheFootSwitchHeldAndSendsItNothing) {
  const SearchResult held = first.search.Search();
  ASSERT_EQ(held.devices.size(), 1u);
  ASSERT_FALSE(held.devices[0].InUse());

  const SearchResult result = second.search.Search();
  ASSERT_EQ(result.devices.size(), 1u);
  const FoundDevice& found = result.devices[0];
  EXPECT_EQ(found.number, 1);
  ASSERT_TRUE(found.InUse());
  EXPECT_EQ(*found.inUseBy, (DeviceHolder{4242, "tredbox"}));
  EXPECT_EQ(found.writeOpenError, status::InUse);
  EXPECT_EQ(found.pedals, 0);
  EXPECT_TRUE(second.Device().Requests().empty());
  EXPECT_EQ(second.platform.OpenHandleCount(), 0);
  EXPECT_EQ(second.tables.NumberOfTredboxes, 1);
  const auto logged = second.Logged();
  EXPECT_NE(std::find(logged.begin(), logged.end(), "Error at WriteHandle[1] = CreateFile(...). ErrorStatus = 32"),
            logged.end());
  EXPECT_NE(std::find(logged.begin(), logged.end(),
                      "Tredbox No.1 is in use by another program / Program = tredbox / ProcessId = 4242 / not identified"),
            logged.end());
}

TEST_F(InUse, TheHoldLastsUntilTheLastHandleOnTheDeviceIsClosed) {
  ASSERT_FALSE(first.search.Search().devices[0].InUse());
  EXPECT_EQ(first.platform.OpenHandleCount(), 2);
  EXPECT_EQ(first.platform.HeldDeviceCount(), 1);

  // The write handle alone closed: the read handle still holds it.
  first.platform.Close(first.tables.WriteHandle[1]);
  EXPECT_TRUE(second.search.Search().devices[0].InUse());

  first.search.CloseHandles();
  EXPECT_EQ(first.platform.HeldDeviceCount(), 0);
  const SearchResult result = second.search.Search();
  ASSERT_EQ(result.devices.size(), 1u);
  EXPECT_FALSE(result.devices[0].InUse());
  EXPECT_TRUE(result.devices[0].identificationFailure.Succeeded());
  EXPECT_EQ(result.devices[0].pedals, 3);
  // Now the first one is the second program.
  const SearchResult again = first.search.Search();
  ASSERT_TRUE(again.devices[0].InUse());
  EXPECT_EQ(*again.devices[0].inUseBy, (DeviceHolder{5151, "tredbox-cli"}));
}

TEST_F(InUse, ASearchAgainInTheHoldingProgramKeepsItsFootSwitch) {
  ASSERT_FALSE(first.search.Search().devices[0].InUse());
  // Its own handles are closed and opened again: never in use by itself.
  ASSERT_FALSE(first.search.Search().devices[0].InUse());
  EXPECT_TRUE(second.search.Search().devices[0].InUse());
}

TEST(VirtualPlatformWithoutLockFolder, TwoPlatformsOfOneProcessShareTheirFootSwitchesAsBefore) {
  LinkFixture one, two;
  one.platform.AddFootSwitch();
  two.platform.AddFootSwitch();
  std::uint32_t error = 0;
  EXPECT_NE(one.platform.Open("virtual:/foot-switch/0", Access::Write, error), kInvalidHandle);
  EXPECT_NE(two.platform.Open("virtual:/foot-switch/0", Access::Write, error), kInvalidHandle);
  EXPECT_EQ(error, status::Success);
  EXPECT_EQ(two.platform.HolderOf("virtual:/foot-switch/0"), DeviceHolder{});
}

TEST(VirtualLockFileName, EveryPathHasAFileOfItsOwnThatNamesNoFolder) {
  const std::vector<std::string> paths = {"virtual:/foot-switch/0", "virtual:/foot-switch/1", "virtual_/foot-switch/0",
                                          "virtual:/foot_switch/0", "..", "C:\\\\a\\\\b"};
  std::vector<std::string> names;
  for (const std::string& path : paths) {
    const std::string name = VirtualLockFileName(path);
    EXPECT_EQ(name.find_first_of("/\\:"), std::string::npos) << name;
    EXPECT_NE(name.rfind(".lock"), std::string::npos) << name;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// The lock itself, as the platforms take it.
TEST(ExclusiveFileLock, ASecondLockOnTheFileIsRefusedUntilTheFirstIsGone) {
  TempDir dir;
  const auto file = dir.path() / "device.lock";
  FileLockOutcome outcome = FileLockOutcome::Failed;
  int error = 0;
  auto first = ExclusiveFileLock::Take(file, LockedFile::Created, outcome, error);
  ASSERT_EQ(outcome, FileLockOutcome::Taken);
  ASSERT_TRUE(first->Write("4242\ntredbox\n"));
  EXPECT_EQ(ReadLockedFile(file), "4242\ntredbox\n");

  struct Row {
    const char* name;
    LockedFile kind;
  };
  const std::vector<Row> rows = {{"created", LockedFile::Created},
#ifndef _WIN32
                                 // A device node is locked on a descriptor opened for reading.
                                 {"existing", LockedFile::Existing}
#endif
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ExclusiveFileLock::Take(file, row.kind, outcome, error), nullptr) << row.name;
    EXPECT_EQ(outcome, FileLockOutcome::HeldElsewhere) << row.name;
  }
  // A shorter holder replaces the text whole.
  ASSERT_TRUE(first->Write("7\nx\n"));
  EXPECT_EQ(ReadLockedFile(file), "7\nx\n");

  first.reset();
  for (const Row& row : rows) {
    EXPECT_NE(ExclusiveFileLock::Take(file, row.kind, outcome, error), nullptr) << row.name;
    EXPECT_EQ(outcome, FileLockOutcome::Taken) << row.name;
  }
}

TEST(ExclusiveFileLock, AMissingNodeIsAFailureNotAHolder) {
#ifdef _WIN32
  GTEST_SKIP() << "device nodes are locked on Linux only";
#else
  TempDir dir;
  FileLockOutcome outcome = FileLockOutcome::Taken;
  int error = 0;
  EXPECT_EQ(ExclusiveFileLock::Take(dir.path() / "hidraw9", LockedFile::Existing, outcome, error), nullptr);
  EXPECT_EQ(outcome, FileLockOutcome::Failed);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "hidraw9"));
#endif
}

}  // namespace
}  // namespace tredbox
