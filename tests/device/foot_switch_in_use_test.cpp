// One program per foot switch: the first handle a platform opens on a device holds it
// until its last handle is closed, and another program's search finds it in use, learns
// who holds it and sends it nothing. Here two virtual platforms of one process share a
// lock folder, as two programs on the virtual foot switches do: the file lock conflicts
// between two opens of the file even within one process.

#include <gtest/gtest.h>

#include <algorithm>

#ifndef _WIN32
#include <unistd.h>

#include "support/lock_holding_child.h"
#endif

#include "device/device_operations.h"
#include "device/device_search.h"
#include "device/exclusive_file_lock.h"
#include "simulation/virtual_hid_platform.h"
#include "support/link_fixture.h"
#include "support/this_process_holder.h"

namespace tredbox {
namespace {

using testing::LinkFixture;
using testing::TempDir;

// One program: its platform, link, operations and search, holding its devices through
// the shared lock folder in the name of `self`.
struct Program : LinkFixture {
  // The hold is turned on before the foot switch is added, so its lock file is not touched until
  // the first open. In the other order HoldAcrossProcesses checks the lock file at once and throws
  // if it is unusable.
  Program(const std::filesystem::path& locks, DeviceHolder self) {
    platform.HoldAcrossProcesses(locks, std::move(self));
    platform.AddFootSwitch();
  }
  // Each member is built on the one before it, so operations must stay ahead of search.
  DeviceOperations operations{link};
  DeviceSearch search{operations};
  VirtualFootSwitch& Device() { return *platform.FootSwitches().front(); }
};

// The folder is declared first because both programs need its path when they are built, and it is
// removed only after both are gone.
struct InUse : ::testing::Test {
  TempDir locks;
  Program first{locks.path(), {4242, "tredbox"}};
  Program second{locks.path(), {5151, "tredbox-cli"}};
};

TEST_F(InUse, TheSecondSearchFindsTheFootSwitchHeldAndSendsItNothing) {
  // The search leaves its handles open in the first program's tables, and these keep the hold
  // while the second one searches.
  const SearchResult held = first.search.Search();
  ASSERT_EQ(held.devices.size(), 1u);
  ASSERT_FALSE(held.devices[0].InUse());

  const SearchResult result = second.search.Search();
  ASSERT_EQ(result.devices.size(), 1u);
  const FoundDevice& found = result.devices[0];
  EXPECT_EQ(found.number, 1);
  ASSERT_TRUE(found.InUse());
  // Both programs run inside this test's process, so the expected holder is formed with the helper
  // instead of being written out.
  const DeviceHolder holder = testing::ThisProcessAsHolder({4242, "tredbox"});
  EXPECT_EQ(*found.inUseBy, holder);
  EXPECT_EQ(found.writeOpenError, status::InUse);
  // The count stays 0 because a device in use is never asked for it.
  EXPECT_EQ(found.pedals, 0);
  EXPECT_TRUE(second.Device().Requests().empty());
  EXPECT_EQ(second.platform.OpenHandleCount(), 0);
  // A foot switch in use still gets its number and is counted.
  EXPECT_EQ(second.tables.NumberOfTredboxes, 1);
  const auto logged = second.Logged();
  // The refused open is logged like any failed open, and a second line names the holder. Both are
  // compared as whole entries.
  EXPECT_NE(std::find(logged.begin(), logged.end(), "Error at WriteHandle[1] = CreateFile(...). ErrorStatus = 32"),
            logged.end());
  EXPECT_NE(std::find(logged.begin(), logged.end(), InUseLogLine(1, holder)), logged.end());
}

TEST_F(InUse, TheHoldLastsUntilTheLastHandleOnTheDeviceIsClosed) {
  ASSERT_FALSE(first.search.Search().devices[0].InUse());
  // One write and one read handle, but a single hold: it is counted per device, not per handle.
  EXPECT_EQ(first.platform.OpenHandleCount(), 2);
  EXPECT_EQ(first.platform.HeldDeviceCount(), 1);

  // The write handle alone closed: the read handle still holds it.
  first.platform.Close(first.tables.WriteHandle[1]);
  EXPECT_TRUE(second.search.Search().devices[0].InUse());

  // Closes the read handle that was left, and the hold goes with it.
  first.search.CloseHandles();
  EXPECT_EQ(first.platform.HeldDeviceCount(), 0);
  const SearchResult result = second.search.Search();
  ASSERT_EQ(result.devices.size(), 1u);
  EXPECT_FALSE(result.devices[0].InUse());
  EXPECT_TRUE(result.devices[0].identificationFailure.Succeeded());
  // The same search that reported 0 pedals while the device was held now identifies it.
  EXPECT_EQ(result.devices[0].pedals, 3);
  // Now the first one is the second program.
  const SearchResult again = first.search.Search();
  // The second program's search left its own handles open, so the roles are swapped.
  ASSERT_TRUE(again.devices[0].InUse());
  EXPECT_EQ(*again.devices[0].inUseBy, testing::ThisProcessAsHolder({5151, "tredbox-cli"}));
}

TEST_F(InUse, ASearchAgainInTheHoldingProgramKeepsItsFootSwitch) {
  ASSERT_FALSE(first.search.Search().devices[0].InUse());
  // Its own handles are closed and opened again: never in use by itself.
  ASSERT_FALSE(first.search.Search().devices[0].InUse());
  // The repeated search has taken the hold again and not merely given it up.
  EXPECT_TRUE(second.search.Search().devices[0].InUse());
}

// Without HoldAcrossProcesses there is no lock, so the same path opens in both platforms and has
// no holder to name.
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
  // Several paths differ only in characters a file name cannot keep. With ':' and '/' turned into
  // '_', the first and the third both become virtual__foot-switch_0, so the part after it has to
  // tell them apart. The path \"..\" would by itself name the parent folder.
  const std::vector<std::string> paths = {"virtual:/foot-switch/0", "virtual:/foot-switch/1", "virtual_/foot-switch/0",
                                          "virtual:/foot_switch/0", "..", "C:\\\\a\\\\b"};
  std::vector<std::string> names;
  for (const std::string& path : paths) {
    const std::string name = VirtualLockFileName(path);
    EXPECT_EQ(name.find_first_of("/\\:"), std::string::npos) << name;
    EXPECT_NE(name.rfind(".lock"), std::string::npos) << name;
    names.push_back(name);
  }
  // Sorting brings equal names together, so adjacent_find finds any two paths that share a file.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST(InUseLogLine, NamesWhatIsKnownOfTheHolder) {
  EXPECT_EQ(InUseLogLine(1, {4242, "tredbox"}),
            "Tredbox No.1 is in use by another program / Program = tredbox / ProcessId = 4242 / not identified");
  // The third field adds the part about another user; it is left out when false, as in the line
  // above.
  EXPECT_EQ(InUseLogLine(2, {77, "tredbox-cli", true}),
            "Tredbox No.2 is in use by another program / Program = tredbox-cli / ProcessId = 77 / of another user / "
            "not identified");
  // With an empty holder the program and process parts are dropped, not printed as blank or 0.
  EXPECT_EQ(InUseLogLine(3, {}), "Tredbox No.3 is in use by another program / not identified");
}

// The lock folder, as the programs turn the hold on.
TEST(HoldAcrossProcesses, AFolderThatCannotBeUsedIsAnErrorNamingItNotAHoldDropped) {
  TempDir dir;
  const auto file = dir.path() / "a-file";
  testing::WriteFile(file, "");
  // The text is the start of the expected message, so a row can stop before a part that varies.
  struct Row {
    std::filesystem::path folder;
    std::string says;
  };
  std::vector<Row> rows = {
      {file, "the lock folder " + file.string() + " cannot be used: it is a file, not a folder"},
  };
#ifndef _WIN32
  const auto shared = dir.path() / "shared";
  std::filesystem::create_directory(shared);
  std::filesystem::permissions(shared, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
  rows.push_back({shared, "the lock folder " + shared.string() + " cannot be used: others may write in it (mode 1777)"});
  rows.push_back({"/dev/null", "the lock folder /dev/null cannot be used: it is a device, not a folder"});
  // Root may write anywhere, yet no lock file can be made in /proc.
  rows.push_back({"/proc", ::geteuid() == 0 ? "the lock file /proc/virtual__foot-switch_0-" : "the lock folder /proc cannot be used"});
#endif
  for (const Row& row : rows) {
    LinkFixture program;
    // Added before the hold is turned on, so that HoldAcrossProcesses also checks this device's
    // lock file. The /proc row relies on it when run as root, where the folder itself is accepted.
    program.platform.AddFootSwitch();
    try {
      program.platform.HoldAcrossProcesses(row.folder, {4242, "tredbox"});
      // Reached only when nothing was thrown, which would mean that the program runs on without
      // its hold.
      ADD_FAILURE() << row.folder << " was used";
    } catch (const LockFolderError& error) {
      // Searching backwards from position 0 can match only at the start, so this is a test for a
      // prefix.
      EXPECT_EQ(std::string(error.what()).rfind(row.says, 0), 0u) << error.what();
    }
  }
}

TEST(HoldAcrossProcesses, ALockFileThatIsALinkIsAnErrorAndWhatItNamesIsLeftAsItWas) {
#ifdef _WIN32
  GTEST_SKIP() << "links are made by administrators only";
#else
  TempDir dir;
  const auto locks = dir.path() / "locks";
  const auto precious = dir.path() / "precious.txt";
  testing::WriteFile(precious, "my work\n");
  std::filesystem::create_directory(locks);
  // Built by the same function and from the same device path as the platform's own, so the link
  // lies exactly where the lock file is expected.
  const auto lockFile = locks / VirtualLockFileName("virtual:/foot-switch/0");
  std::filesystem::create_symlink(precious, lockFile);
  LinkFixture program;
  program.platform.AddFootSwitch();
  try {
    // The foot switch is already there, so the link is found here and not at the first open.
    program.platform.HoldAcrossProcesses(locks, {4242, "tredbox"});
    ADD_FAILURE() << "a link was used";
  } catch (const LockFolderError& error) {
    EXPECT_EQ(std::string(error.what()),
              "the lock file " + lockFile.string() + " cannot be used: it is a link, which is never followed");
  }
  EXPECT_EQ(testing::ReadFile(precious), "my work\n");
#endif
}

TEST(HoldAcrossProcesses, ALockFileThatCannotBeTakenAnyMoreFailsTheOpen) {
  TempDir dir;
  LinkFixture program;
  program.platform.HoldAcrossProcesses(dir.path(), {4242, "tredbox"});
  // Added after the hold was turned on, and its lock file made unusable.
  program.platform.AddFootSwitch();
  // A folder in the lock file's place cannot be locked.
  std::filesystem::create_directory(dir.path() / VirtualLockFileName("virtual:/foot-switch/0"));
  std::uint32_t error = 0;
  EXPECT_EQ(program.platform.Open("virtual:/foot-switch/0", Access::Write, error), kInvalidHandle);
  // Not InUse: a lock that fails for another reason must not look like a hold by another program.
  EXPECT_EQ(error, status::GenFailure);
  EXPECT_EQ(program.platform.HeldDeviceCount(), 0);
}

#ifndef _WIN32
TEST(HoldAcrossProcesses, TheHolderIsTheProcessTheSystemNamesNotTheLockFilesText) {
  TempDir dir;
  const auto lockFile = dir.path() / VirtualLockFileName("virtual:/foot-switch/0");
  testing::WriteFile(lockFile, "99999\ntredbox\n");
  // Mode 0600, as a lock file made by the program has, whatever the umask gave the file when it
  // was written.
  std::filesystem::permissions(lockFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The child has to hold the lock before the program searches, or the program would take it
  // first.
  testing::LockHoldingChild child(lockFile);
  Program program(dir.path(), {4242, "tredbox"});
  const SearchResult result = program.search.Search();
  ASSERT_EQ(result.devices.size(), 1u);
  ASSERT_TRUE(result.devices[0].InUse());
  EXPECT_EQ(*result.devices[0].inUseBy, (DeviceHolder{child.Pid(), testing::kLockHoldingChildName, false}));
  EXPECT_TRUE(program.Device().Requests().empty());
  child.Kill();
  // The killed child's lock is gone at once, and the old text in the file does not keep the device
  // in use.
  EXPECT_FALSE(program.search.Search().devices[0].InUse());
  // Holds for both searches, the refused one and the one that took the lock.
  EXPECT_EQ(testing::ReadFile(lockFile), "99999\ntredbox\n") << "a lock file is never written";
}
#endif

}  // namespace
}  // namespace tredbox
