// Who holds a lock, from the kernel's lock table and the process table: the lines of a
// lock table as the kernel writes them, made-up process tables, and real processes that
// hold a real lock.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>

#include "device/hidapi_platform.h"
#include "device/lock_table.h"
#include "support/lock_holding_child.h"
#include "support/temp_dir.h"

namespace tredbox {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(LockOwners, AreTheHoldersOfLocksOnTheFileAndNoOneElse) {
  const LockedFileId file{0xfd, 0x1, 1087};
  struct Row {
    const char* name;
    std::string line;
    std::vector<long> owners;
  };
  const std::vector<Row> rows = {
      {"flock", "1: FLOCK  ADVISORY  WRITE 4242 fd:01:1087 0 EOF", {4242}},
      {"posix", "2: POSIX  ADVISORY  READ 77 fd:01:1087 0 EOF", {77}},
      {"lease", "3: LEASE  ACTIVE    READ 88 fd:01:1087 0 EOF", {88}},
      {"a request still waiting", "1: -> FLOCK  ADVISORY  WRITE 4243 fd:01:1087 0 EOF", {}},
      {"an open file description's lock", "4: OFDLCK ADVISORY  WRITE -1 fd:01:1087 0 EOF", {}},
      {"an ended holder", "5: FLOCK  ADVISORY  WRITE 0 fd:01:1087 0 EOF", {}},
      // The numbers of the file system are hex, the inode decimal: none of these is it.
      {"major read as decimal", "6: FLOCK  ADVISORY  WRITE 9 253:01:1087 0 EOF", {}},
      {"another inode", "7: FLOCK  ADVISORY  WRITE 9 fd:01:10870 0 EOF", {}},
      {"inode in hex", "8: FLOCK  ADVISORY  WRITE 9 fd:01:43f 0 EOF", {}},
      {"another file system", "9: FLOCK  ADVISORY  WRITE 9 fd:02:1087 0 EOF", {}},
      {"no inode", "10: FLOCK  ADVISORY  WRITE 9 <none>:0 0 EOF", {}},
      {"a pid that is no number", "11: FLOCK  ADVISORY  WRITE 9x fd:01:1087 0 EOF", {}},
      {"cut short", "12: FLOCK  ADVISORY  WRITE 4242", {}},
      {"empty", "", {}},
  };
  for (const Row& row : rows) EXPECT_EQ(LockOwners(row.line + "\n", file), row.owners) << row.name;

  // Several lines: in the table's order, upper-case hex as well.
  const std::string table =
      "1: POSIX  ADVISORY  WRITE 10 00:05:1087 0 EOF\n"
      "2: FLOCK  ADVISORY  WRITE 11 FD:01:1087 0 EOF\n"
      "2: -> FLOCK  ADVISORY  WRITE 12 fd:01:1087 0 EOF\n"
      "3: FLOCK  ADVISORY  WRITE 13 fd:01:1087 0 EOF";
  EXPECT_EQ(LockOwners(table, file), (std::vector<long>{11, 13}));
}

// A process table laid out in a temporary folder.
class MadeUpProcessTable {
 public:
  const fs::path& Root() const { return dir_.path(); }
  void AddProcess(long pid, const std::string& comm, long user) {
    const fs::path process = Root() / std::to_string(pid);
    fs::create_directories(process);
    std::ofstream(process / "comm") << comm << "\n";
    std::ofstream(process / "status") << "Name:\t" << comm << "\nUid:\t" << user << "\t" << user << "\t" << user << "\t"
                                      << user << "\nGid:\t100\t100\t100\t100\n";
  }
  void SetLocks(const std::string& text) { std::ofstream(Root() / "locks") << text; }

 private:
  TempDir dir_;
};

TEST(LockHolder, IsTheFirstHolderThatStillRunsWithItsNameAndUser) {
  const LockedFileId file{0, 5, 1087};
  MadeUpProcessTable table;
  table.AddProcess(300, "tredbox", 1000);
  table.AddProcess(400, "tredbox-cli", 65534);
  // 200 has ended: the table still names it (its fd went to a child), the process table not.
  table.SetLocks(
      "1: FLOCK  ADVISORY  WRITE 200 00:05:1087 0 EOF\n"
      "2: FLOCK  ADVISORY  WRITE 300 00:05:1087 0 EOF\n"
      "3: FLOCK  ADVISORY  WRITE 400 00:05:999 0 EOF\n");
  EXPECT_EQ(LockHolder(table.Root(), file, 1000), (DeviceHolder{300, "tredbox", false}));
  // Seen by another user, the same process is another user's.
  EXPECT_EQ(LockHolder(table.Root(), file, 1001), (DeviceHolder{300, "tredbox", true}));
  EXPECT_EQ(LockHolder(table.Root(), LockedFileId{0, 5, 999}, 1000), (DeviceHolder{400, "tredbox-cli", true}));
  // Nothing holds it, or only an ended process does.
  EXPECT_EQ(LockHolder(table.Root(), LockedFileId{0, 5, 1}, 1000), DeviceHolder{});
  table.SetLocks("1: FLOCK  ADVISORY  WRITE 200 00:05:1087 0 EOF\n");
  EXPECT_EQ(LockHolder(table.Root(), file, 1000), DeviceHolder{});
  // No lock table at all.
  fs::remove(table.Root() / "locks");
  EXPECT_EQ(LockHolder(table.Root(), file, 1000), DeviceHolder{});
}

TEST(LockHolder, OfARealLockIsTheProcessThatTookItUntilItIsKilled) {
  TempDir dir;
  const fs::path file = dir.path() / "hidraw3";
  testing::WriteFile(file, "");
  const std::optional<LockedFileId> id = LockedFileIdOf(file);
  ASSERT_TRUE(id);
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(*id, (LockedFileId{::major(status.st_dev), ::minor(status.st_dev), status.st_ino}));

  EXPECT_EQ(LockHolder("/proc", *id, OwnUser()), DeviceHolder{});
  testing::LockHoldingChild child(file);
  EXPECT_EQ(LockHolder("/proc", *id, OwnUser()), (DeviceHolder{child.Pid(), testing::kLockHoldingChildName, false}));
  // The hidapi platform names the holder of a node the same way.
  EXPECT_EQ(NodeLockHolder(file.string()), (DeviceHolder{child.Pid(), testing::kLockHoldingChildName, false}));
  child.Kill();
  EXPECT_EQ(LockHolder("/proc", *id, OwnUser()), DeviceHolder{});
  bool inUse = true;
  EXPECT_NE(LockDeviceNode(file.string(), inUse), nullptr) << "free at once";
  EXPECT_FALSE(inUse);
}

TEST(LockHolder, OfARealLockOfAnotherUsersProcessSaysSo) {
  if (::getuid() != 0) GTEST_SKIP() << "only root starts a process as another user";
  TempDir dir;
  const fs::path file = dir.path() / "hidraw3";
  testing::WriteFile(file, "");
  testing::LockHoldingChild child(file, 65534);
  EXPECT_EQ(NodeLockHolder(file.string()), (DeviceHolder{child.Pid(), testing::kLockHoldingChildName, true}));
  bool inUse = false;
  EXPECT_EQ(LockDeviceNode(file.string(), inUse), nullptr);
  EXPECT_TRUE(inUse);
}

}  // namespace
}  // namespace tredbox
