// The lock folder and its lock files against real folders, files and links: a folder
// that is not private to the user is refused with the reason, a lock file is never
// opened through a link or written, and the holder is the process that holds the lock,
// whatever the file says.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "device/exclusive_file_lock.h"
#include "support/lock_holding_child.h"
#include "support/temp_dir.h"

namespace tredbox {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Serves as user id and as group id in the chown, setgid and setuid calls below.
constexpr uid_t kOtherUser = 65534;

std::uint32_t ModeOf(const fs::path& path) {
  // lstat judges the path itself, so a lock file that had become a link would not pass with the
  // mode of its target.
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  // The mask drops the file type and keeps the permission, sticky, setuid and setgid bits: a plain
  // file's 0100600 comes out as 0600.
  return status.st_mode & 07777;
}

// Opens the folder only for its verdict: the opened object is released on return. Every caller
// thereby also checks that a null result and a fault other than None go together.
LockFolderFault FaultOf(const fs::path& folder) {
  LockFolderFault fault;
  const std::unique_ptr<LockFolder> opened = LockFolder::Open(folder, fault);
  EXPECT_EQ(opened == nullptr, fault.kind != LockFolderFault::Kind::None) << folder;
  return fault;
}

TEST(LockFolder, MakesTheMissingFoldersPrivate) {
  TempDir dir;
  const mode_t before = ::umask(0);  // the widest umask: the modes are the folder's own
  // None of the three levels exists yet, so Open has to make the parents as well as the last
  // folder.
  const fs::path folder = dir.path() / "runtime" / "tredbox" / "locks";
  LockFolderFault fault;
  const std::unique_ptr<LockFolder> opened = LockFolder::Open(folder, fault);
  ::umask(before);
  // The umask belongs to the whole process, so it is put back before this first assertion that can
  // leave the test.
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->Path(), folder);
  // Whoever may write in a parent can rename or replace the folder below it, so the mode counts at
  // each level made.
  for (const fs::path& made : {dir.path() / "runtime", dir.path() / "runtime" / "tredbox", folder})
    EXPECT_EQ(ModeOf(made), 0700u) << made;
  // A folder of the user's that no one else may write in is used as it is.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  // The mode is now 0755: others may list and enter the folder, but neither the group nor others
  // have a write bit.
  EXPECT_EQ(FaultOf(folder).kind, LockFolderFault::Kind::None);
  EXPECT_EQ(FaultOf(folder.string() + "/").kind, LockFolderFault::Kind::None);
}

TEST(LockFolder, RefusesWhatIsNotAPrivateFolderOfTheUsers) {
  using Kind = LockFolderFault::Kind;
  using Found = LockFolderFault::Found;
  TempDir dir;
  const fs::path file = dir.path() / "a-file";
  testing::WriteFile(file, "text");
  const fs::path mine = dir.path() / "mine";
  fs::create_directory(mine);
  const fs::path link = dir.path() / "link";
  // The target is a real folder of the user's, so the link alone is the reason for the refusal.
  fs::create_directory_symlink(mine, link);
  const fs::path shared = dir.path() / "shared";
  fs::create_directory(shared);
  // The sticky bit keeps others from deleting files that are not theirs, but they can still create
  // some, so 01777 is refused like 0777.
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);  // as /tmp
  const fs::path groupWritable = dir.path() / "group";
  fs::create_directory(groupWritable);
  // Set after the creation because create_directory's own mode is cut by the umask, which could
  // take away the group's write bit under test.
  fs::permissions(groupWritable, fs::perms::owner_all | fs::perms::group_all);
  const fs::path others = dir.path() / "others";
  fs::create_directory(others);
  ASSERT_EQ(::chown(others.c_str(), kOtherUser, kOtherUser), 0);
  // With 0700 the mode gives no cause for complaint and only the owner is left as the fault.
  fs::permissions(others, fs::perms::owner_all);
  const fs::path belowAFile = file / "locks";

  struct Row {
    fs::path folder;
    Kind kind;
    Found found;
  };
  // A trailing slash makes the system resolve a link even for lstat. The third row therefore
  // requires that Open still reports the link and not the folder behind it.
  const std::vector<Row> rows = {
      {file, Kind::NotAFolder, Found::File},
      {link, Kind::NotAFolder, Found::Link},
      {link.string() + "/", Kind::NotAFolder, Found::Link},
      {"/dev/null", Kind::NotAFolder, Found::Device},
      {shared, Kind::OthersMayWrite, Found::Nothing},
      {groupWritable, Kind::OthersMayWrite, Found::Nothing},
      {others, Kind::OtherOwner, Found::Nothing},
      {belowAFile, Kind::CannotCreate, Found::Nothing},
  };
  for (const Row& row : rows) {
    const LockFolderFault fault = FaultOf(row.folder);
    EXPECT_EQ(fault.kind, row.kind) << row.folder;
    EXPECT_EQ(fault.found, row.found) << row.folder;
  }
  // 01000 for the sticky bit plus 0777: the fault carries the whole mode, not just the write bits
  // that caused it.
  EXPECT_EQ(FaultOf(shared).mode, 01777u);
  EXPECT_EQ(FaultOf(others).owner, kOtherUser);
  EXPECT_EQ(FaultOf(belowAFile).error, ENOTDIR);
  EXPECT_EQ(testing::ReadFile(file), "text");
  // /proc belongs to root and no one may write in it: root finds no lock file there.
  LockFolderFault fault;
  const std::unique_ptr<LockFolder> proc = LockFolder::Open("/proc", fault);
  if (::geteuid() == 0) {
    ASSERT_NE(proc, nullptr);
    // For root the folder itself passes, so the failure appears only when a lock file is checked.
    // Which error it is stays open; only 0 would mean usable.
    EXPECT_NE(proc->Check("virtual__foot-switch_0-00000000.lock"), 0);
  } else {
    EXPECT_EQ(fault.kind, Kind::OtherOwner);
  }
}

// Permission bits do not stop root from writing, so the refusal can only be seen from a process
// that has given up root. That cannot be undone, hence a child process.
TEST(LockFolder, AFolderTheUserMayNotWriteInIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root starts a process as another user";
  TempDir dir;
  const fs::path folder = dir.path() / "read-only";
  fs::create_directory(folder);
  // Mode 0701 lets the child pass through the temporary folder. Without it, EACCES would come from
  // the way there and not from the folder under test.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec);
  ASSERT_EQ(::chown(folder.c_str(), kOtherUser, kOtherUser), 0);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  // The folder's owner, who may not write in it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first, because after setuid the process may no longer change it. Exit code
    // 100 tells a failed change of user from a wrong verdict, which gives 1. _exit skips the
    // destructors, so the child does not clean up the parent's temporary folder.
    if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) ::_exit(100);
    LockFolderFault fault;
    const bool refused = LockFolder::Open(folder, fault) == nullptr;
    ::_exit(refused && fault.kind == LockFolderFault::Kind::NotWritable && fault.error == EACCES ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit code to compare.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A lock folder opened afresh for each test, with no lock file in it yet. Members are built in the
// order written, so dir comes before folder, and folder and name before file. They go in reverse,
// so the lock folder is released before its directory is removed.
struct LockFile : ::testing::Test {
  TempDir dir;
  fs::path folder = dir.path() / "locks";
  std::unique_ptr<LockFolder> locks;
  const std::string name = "virtual__foot-switch_0-1234abcd.lock";
  fs::path file = folder / name;

  void SetUp() override {
    LockFolderFault fault;
    locks = LockFolder::Open(folder, fault);
    ASSERT_NE(locks, nullptr);
  }
  std::unique_ptr<ExclusiveFileLock> Take(FileLockOutcome& outcome, int& error) {
    return locks->Take(name, outcome, error);
  }
};

TEST_F(LockFile, IsCreatedPrivateAndEmptyAndHeldOnce) {
  // Starts at a value the call has to replace, so an outcome left unset would fail the test.
  FileLockOutcome outcome = FileLockOutcome::Failed;
  int error = 0;
  auto first = Take(outcome, error);
  ASSERT_EQ(outcome, FileLockOutcome::Taken);
  EXPECT_EQ(ModeOf(file), 0600u);
  locks->Announce(*first, {4242, "tredbox"});
  EXPECT_EQ(fs::file_size(file), 0u) << "nothing is written into a lock file";
  EXPECT_EQ(locks->Check(name), 0) << "checked without taking it";
  // The same process asks again and is refused: the lock belongs to the opened file, not to the
  // process.
  EXPECT_EQ(Take(outcome, error), nullptr);
  EXPECT_EQ(outcome, FileLockOutcome::HeldElsewhere);
  first.reset();
  // The lock returned here is a temporary and is released again at the end of the statement.
  EXPECT_NE(Take(outcome, error), nullptr);
  EXPECT_EQ(outcome, FileLockOutcome::Taken);
}

TEST_F(LockFile, ALinkIsNeverFollowedAndWhatItNamesIsLeftAsItWas) {
  const fs::path precious = dir.path() / "precious.txt";
  testing::WriteFile(precious, "my work\n");
  const fs::path missing = dir.path() / "missing.txt";
  // Two dangers of following a link: the existing target could be changed, and the missing one
  // could be created.
  for (const fs::path& target : {precious, missing}) {
    // Removes the link of the round before, not its target; on the first round there is nothing to
    // remove, which is no error.
    fs::remove(file);
    fs::create_symlink(target, file);
    FileLockOutcome outcome = FileLockOutcome::Taken;
    int error = 0;
    EXPECT_EQ(Take(outcome, error), nullptr) << target;
    EXPECT_EQ(outcome, FileLockOutcome::Failed);
    EXPECT_EQ(error, lock_file_error::Link);
    EXPECT_EQ(locks->Check(name), lock_file_error::Link);
  }
  EXPECT_EQ(testing::ReadFile(precious), "my work\n");
  // Lock files are 0600, so a mode set through the link would show here.
  EXPECT_EQ(ModeOf(precious) & 0777, 0644u);
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(LockFile, WhatIsNoPlainFileOfTheUsersIsRefusedWithoutWaiting) {
  // The error field takes both the system's errno values and those of lock_file_error, as Take and
  // Check report them through one int.
  struct Row {
    const char* name;
    std::function<void()> make;
    int error;
  };
  // A plain open of a FIFO waits for its other end, so a blocking open would hang on the first row
  // instead of failing. In the last row root could open the file whatever its mode, so the owner
  // has to be compared.
  const std::vector<Row> rows = {
      {"a FIFO", [this] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, lock_file_error::NotAPlainFile},
      {"a folder", [this] { fs::create_directory(file); }, EISDIR},
      {"another user's",
       [this] {
         testing::WriteFile(file, "");
         ASSERT_EQ(::chown(file.c_str(), kOtherUser, kOtherUser), 0);
         ::chmod(file.c_str(), 0600);
       },
       lock_file_error::OtherOwner},
  };
  for (const Row& row : rows) {
    fs::remove_all(file);
    row.make();
    FileLockOutcome outcome = FileLockOutcome::Taken;
    int error = 0;
    EXPECT_EQ(Take(outcome, error), nullptr) << row.name;
    EXPECT_EQ(outcome, FileLockOutcome::Failed) << row.name;
    EXPECT_EQ(error, row.error) << row.name;
    EXPECT_EQ(locks->Check(name), row.error) << row.name;
  }
}

TEST_F(LockFile, TheHolderIsTheProcessThatHoldsItNotWhatTheFileSays) {
  // A file that names an ended process, as one might have been left.
  testing::WriteFile(file, "99999\ntredbox\n");
  ::chmod(file.c_str(), 0600);
  {
    // Takes the lock from a real second process, so the system has a holder to name other than
    // this test.
    testing::LockHoldingChild child(file);
    FileLockOutcome outcome = FileLockOutcome::Taken;
    int error = 0;
    EXPECT_EQ(Take(outcome, error), nullptr);
    EXPECT_EQ(outcome, FileLockOutcome::HeldElsewhere);
    EXPECT_EQ(locks->HolderOf(name), (DeviceHolder{child.Pid(), testing::kLockHoldingChildName, false}));
    // The system closes a dead process's files and its lock ends with them, so no clean-up by the
    // holder is needed.
    child.Kill();
    // The text still names 99999, yet a file nobody has locked gives an empty holder.
    EXPECT_EQ(locks->HolderOf(name), DeviceHolder{});
    EXPECT_NE(Take(outcome, error), nullptr) << "free at once";
  }
  if (::geteuid() != 0) return;
  testing::LockHoldingChild other(file, kOtherUser);
  // The last field turns true because the holder now runs as another user; it was false for the
  // child above.
  EXPECT_EQ(locks->HolderOf(name), (DeviceHolder{other.Pid(), testing::kLockHoldingChildName, true}));
}

TEST(ExclusiveFileLock, ANodeIsLockedOnceAndNeverThroughALinkOrAFifo) {
  TempDir dir;
  const fs::path node = dir.path() / "hidraw3";
  // A plain file stands in for the device node, which is locked directly without a lock folder.
  testing::WriteFile(node, "");
  FileLockOutcome outcome = FileLockOutcome::Failed;
  int error = 0;
  auto first = ExclusiveFileLock::TakeOnNode(node, outcome, error);
  ASSERT_EQ(outcome, FileLockOutcome::Taken);
  EXPECT_EQ(ExclusiveFileLock::TakeOnNode(node, outcome, error), nullptr);
  EXPECT_EQ(outcome, FileLockOutcome::HeldElsewhere);
  first.reset();
  EXPECT_NE(ExclusiveFileLock::TakeOnNode(node, outcome, error), nullptr);

  const fs::path link = dir.path() / "hidraw4";
  // The link leads to a node that has just been locked successfully, so only the link can be the
  // cause.
  fs::create_symlink(node, link);
  EXPECT_EQ(ExclusiveFileLock::TakeOnNode(link, outcome, error), nullptr);
  EXPECT_EQ(outcome, FileLockOutcome::Failed);
  EXPECT_EQ(error, lock_file_error::Link);
  const fs::path fifo = dir.path() / "hidraw5";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(ExclusiveFileLock::TakeOnNode(fifo, outcome, error), nullptr);
  EXPECT_EQ(error, lock_file_error::NotAPlainFile);
  // Unlike a lock file, which Take creates when it is missing, an absent node is an error.
  EXPECT_EQ(ExclusiveFileLock::TakeOnNode(dir.path() / "hidraw9", outcome, error), nullptr);
  EXPECT_EQ(outcome, FileLockOutcome::Failed);
  EXPECT_EQ(error, ENOENT);
  EXPECT_FALSE(fs::exists(dir.path() / "hidraw9")) << "a node is never created";
}

}  // namespace
}  // namespace tredbox
