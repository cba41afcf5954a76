// The single-instance guard on a process table laid out in a temporary directory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "app/single_instance.h"
#include "support/temp_dir.h"

namespace tredbox {
namespace {

// Lays out small process tables in a temporary directory and checks how the guard reads them, from
// the name and user of one process up to the answer whether another copy runs. A guard test adds
// processes, links one of them as self so that the guard can tell its own entry, then passes the
// root to the function under test. Each guard case gets a fresh table, so pids 100 and 200 can be
// used again. One test reads the system's real table instead.
class ProcessTable {
 public:
  // A process of user `user` (kUnknownUser: no status file) whose exe link points at
  // `executable` (empty: no readable link).
  void Add(int pid, const std::string& executable, const std::string& commandLine = {}, long user = 1000) {
    const auto dir = root() / std::to_string(pid);
    std::filesystem::create_directories(dir);
    // The target need not exist, as a symbolic link may dangle. Adding the same pid twice with an
    // executable throws, because the link is already there.
    if (!executable.empty()) std::filesystem::create_symlink(executable, dir / "exe");
    std::ofstream(dir / "cmdline", std::ios::binary) << commandLine;
    if (user != kUnknownUser) {
      // The last three ids are one above the first, so code that took the wrong column would
      // report 1001 instead of 1000.
      std::ofstream(dir / "status") << "Name:\ttredbox\nUmask:\t0022\nState:\tS (sleeping)\nUid:\t" << user << "\t"
                                    << user + 1 << "\t" << user + 1 << "\t" << user + 1 << "\nGid:\t100\t100\t100\t100\n";
    }
  }
  // The target is relative and resolves inside the root: self leads to root/100 for pid 100.
  void SetSelf(int pid) { std::filesystem::create_directory_symlink(std::to_string(pid), root() / "self"); }
  const std::filesystem::path& root() const { return dir_.path(); }

 private:
  testing::TempDir dir_;
};

TEST(ProcessNameOf, IsTheFileNameWithoutExtensionOrDeletedMark) {
  // Linux appends " (deleted)" to the exe link of a program whose file was removed, as after a
  // rebuild, and the name must survive that.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"/usr/bin/tredbox", "tredbox"},
      {"/opt/x/tredbox.exe", "tredbox"},
      {"/home/u/build/tredbox (deleted)", "tredbox"},
      {"/usr/bin/a-very-long-program-name-over-15", "a-very-long-program-name-over-15"},
      {"tredbox", "tredbox"}};
  for (const auto& [path, name] : cases) EXPECT_EQ(ProcessNameOf(path), name) << path;
}

TEST(ListRunningProcesses, ReadsExeLinksAndFallsBackToTheCommandLine) {
  ProcessTable table;
  table.Add(10, "/usr/bin/tredbox");
  // The length is given because the text holds NUL bytes: 19 for the path, 1, 10 for the option,
  // 1, which makes 31. Without it the string would end at the first NUL.
  table.Add(11, "", std::string("/home/other/tredbox\0--simulate\0", 31), 1001);  // another user's process
  table.Add(12, "", {}, kUnknownUser);                                            // a kernel thread
  table.Add(13, "/usr/bin/bash", {}, kUnknownUser);                               // status unreadable
  // A directory whose name is no pid must not be listed.
  std::filesystem::create_directories(table.root() / "sys");
  auto processes = ListRunningProcesses(table.root());
  // Directory iteration has no fixed order, so the list is sorted before it is compared.
  std::sort(processes.begin(), processes.end(), [](const auto& a, const auto& b) { return a.pid < b.pid; });
  const std::vector<RunningProcess> expected{
      {10, "/usr/bin/tredbox", 1000}, {11, "/home/other/tredbox", 1001}, {13, "/usr/bin/bash", kUnknownUser}};
  EXPECT_EQ(processes, expected);
}

TEST(ProcessUser, IsTheRealUserOfTheUidLine) {
  testing::TempDir dir;
  // User 0 is a valid answer, distinct from kUnknownUser. The twenty-digit number does not fit a
  // long and counts as unreadable.
  const std::vector<std::pair<std::string, long>> cases{
      {"Name:\tx\nUid:\t1000\t0\t0\t0\n", 1000},
      {"Uid:\t0\t1000\t1000\t1000\n", 0},
      {"Uid: 42 42 42 42\n", 42},
      {"Name:\tx\n", kUnknownUser},
      {"Uid:\t\n", kUnknownUser},
      {"Uid:\t99999999999999999999\n", kUnknownUser},
  };
  for (const auto& [status, user] : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ProcessUser reads it.
    std::ofstream(dir.path() / "status", std::ios::trunc) << status;
    EXPECT_EQ(ProcessUser(dir.path()), user) << status;
  }
  EXPECT_EQ(ProcessUser(dir.path() / "missing"), kUnknownUser);
}

TEST(AnotherCopyIsRunning, CountsOnlyThisUsersCopies) {
  struct Case {
    std::string name;
    // Written to the status file of pid 100, the process that self points to.
    long ownUser;
    std::vector<std::pair<std::string, long>> others;
    bool running;
  };
  // An unknown user is treated differently on each side: another process with no readable user is
  // not counted, but if the own user is unknown, copies count whoever runs them.
  const std::vector<Case> cases{
      {"another user's copy", 1000, {{"/usr/bin/tredbox", 1001}}, false},
      {"copies of two other users", 1000, {{"/usr/bin/tredbox", 0}, {"/usr/bin/tredbox", 1002}}, false},
      {"this user's copy among others'", 1000, {{"/usr/bin/tredbox", 1001}, {"/usr/bin/tredbox", 1000}}, true},
      {"a copy whose user cannot be read", 1000, {{"/usr/bin/tredbox", kUnknownUser}}, false},
      {"own user unreadable: every copy counts", kUnknownUser, {{"/usr/bin/tredbox", 1001}}, true},
  };
  for (const Case& c : cases) {
    ProcessTable table;
    // The own entry bears the name searched for, so the cases expecting false also show that the
    // guard does not count itself.
    table.Add(100, "/usr/bin/tredbox", {}, c.ownUser);
    table.SetSelf(100);
    int pid = 200;
    for (const auto& [executable, user] : c.others) table.Add(pid++, executable, {}, user);
    EXPECT_EQ(AnotherCopyIsRunning(table.root()), c.running) << c.name;
  }
}

TEST(AnotherCopyIsRunning, CountsProcessesWithThisExecutablesFileName) {
  struct Case {
    std::string name;
    std::vector<std::string> others;
    bool running;
  };
  // Names are compared without folder and extension: /tmp/other/tredbox.bin becomes tredbox and
  // counts, while tredbox2 and tredbox-cli do not.
  const std::vector<Case> cases{
      {"alone", {"/usr/bin/bash", "/usr/bin/tredbox-cli"}, false},
      {"a copy elsewhere", {"/opt/copy/tredbox"}, true},
      {"another program of the same file name", {"/tmp/other/tredbox.bin"}, true},
      {"a copy under another name", {"/usr/bin/tredbox2"}, false},
      // The short name of both would be cut to "tredbox-long-na"; the full names differ.
      {"names alike in their first 15 characters", {"/usr/bin/tredbox-long-name-b"}, false},
  };
  for (const Case& c : cases) {
    ProcessTable table;
    // The own name depends on the label's exact text, so a change to that label in the table must
    // be made here too.
    const std::string own = c.name == "names alike in their first 15 characters" ? "/usr/bin/tredbox-long-name-a"
                                                                                 : "/usr/bin/tredbox";
    table.Add(100, own);
    table.SetSelf(100);
    int pid = 200;
    for (const std::string& other : c.others) table.Add(pid++, other);
    EXPECT_EQ(AnotherCopyIsRunning(table.root()), c.running) << c.name;
  }
}

TEST(ListRunningProcesses, FindsThisProcessInTheRealTable) {
  // Other copies of this test program may run at the same time, so only this process
  // itself is looked for.
  const std::string own = OwnExecutable();
  // Stops here on failure, since an empty path would leave no name to search for.
  ASSERT_FALSE(own.empty());
  const auto named = ProcessesNamed(ListRunningProcesses(), ProcessNameOf(own));
  const int pid = static_cast<int>(::getpid());
  EXPECT_TRUE(std::any_of(named.begin(), named.end(), [&](const RunningProcess& p) { return p.pid == pid; }));
}

TEST(AlreadyRunningMessage, WarnsWithOk) {
  const UserMessage message = AlreadyRunningMessage();
  EXPECT_EQ(message.text, "既に起動しています．");
  EXPECT_EQ(message.caption, "VELKIN Tredbox");
  EXPECT_EQ(message.icon, MessageIcon::Warning);
  EXPECT_EQ(message.buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace tredbox
