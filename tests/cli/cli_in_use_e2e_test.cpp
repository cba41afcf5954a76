// Two runs of tredbox-cli on the same virtual foot switch, as two programs on a real one:
// with a lock folder in TREDBOX_VIRTUAL_LOCKS, while one holds it (a watch), the other is
// told which program holds it, sends it nothing and ends with exit code 4; once the first
// has ended, the foot switch is free. Without one each run has its own. A lock folder
// that cannot be used ends the run before anything is sent.

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include "support/lock_holding_child.h"
#endif

#include "cli_fixture.h"

namespace tredbox::testing {
namespace {

// TREDBOX_VIRTUAL_LOCKS for the runs started meanwhile (nullopt: unset); as it was after.
class LockFolderVariable {
 public:
  // The old value is copied into before_ ahead of Set, because the pointer from getenv need not
  // survive a change of the environment. A variable that was not set leaves before_ empty.
  explicit LockFolderVariable(const std::optional<std::string>& value) {
    if (const char* before = std::getenv(kName)) before_ = before;
    Set(value);
  }
  // An empty before_ unsets the variable again, so a later test in the same process starts with
  // the environment this one found.
  ~LockFolderVariable() { Set(before_); }
  // A copy would put the old value back a second time, possibly in the middle of another object's
  // scope.
  LockFolderVariable(const LockFolderVariable&) = delete;
  LockFolderVariable& operator=(const LockFolderVariable&) = delete;

 private:
  static void Set(const std::optional<std::string>& value) {
#ifdef _WIN32
    // On Windows an empty value removes the variable, so nullopt and an empty string have the same
    // effect here.
    _putenv_s(kName, value ? value->c_str() : "");
#else
    if (value) {
      setenv(kName, value->c_str(), 1);
    } else {
      unsetenv(kName);
    }
#endif
  }
  static constexpr const char* kName = "TREDBOX_VIRTUAL_LOCKS";
  std::optional<std::string> before_;
};

// Waits until the run has written its first line: it holds its foot switch from its
// search on, and its first line comes after that.
void AwaitFirstLine(const CliProcess& run) {
  // The 30 seconds only bound a run that never prints; normally the loop ends within a few
  // milliseconds of the first newline.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (run.OutputSoFar().find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Turns a timeout into a failure. A fatal failure returns from this helper only; when it happens
  // during SetUp, the test body is skipped but TearDown still runs.
  ASSERT_NE(run.OutputSoFar().find('\n'), std::string::npos);
}

// A watch on the scenario's foot switch, running until it is stopped.
class HeldByWatch : public CliTest {
 protected:
  // The scenario must be written before the watch starts, and waiting for its first line ensures
  // that the lock is held before a test body runs.
  void SetUp() override {
    UseScenario(R"({"devices": [{"pedals": 2}]})");
    // Started without --trace, so trace.jsonl only ever holds requests of the run that Simulate
    // starts beside it.
    watch_ = std::make_unique<CliProcess>(Dir(), std::vector<std::string>{"--simulate=scenario.json", "watch"});
    AwaitFirstLine(*watch_);
  }
  void TearDown() override {
    // A test may have stopped the watch itself, which leaves watch_ null.
    if (watch_) StopWatch();
  }
  // Ends the watch and returns its output and exit code. watch_ is null afterwards, so Holder()
  // must not be called after this.
  CliRun StopWatch() {
    watch_->Stop();
    const CliRun run = watch_->Finish();
    watch_.reset();
    return run;
  }
  std::string Holder() const { return "tredbox-cli (pid " + std::to_string(watch_->Pid()) + ")"; }

  // Set while the fixture is constructed, hence before SetUp starts the watch, which inherits it.
  // Members are destroyed in reverse order, so the variable outlives the process declared below.
  LockFolderVariable locks_{(Dir() / "locks").string()};
  std::unique_ptr<CliProcess> watch_;
};

TEST_F(HeldByWatch, EveryCommandOnTheFootSwitchEndsWithTheInUseCodeAndSendsNothing) {
  // Reading, writing and watching commands alike; --yes keeps reset from asking a question, so the
  // lock is what ends it.
  const std::vector<std::vector<std::string>> commands = {
      {"show"}, {"set", "0", "key", "a"}, {"pedals", "2"}, {"reset", "--yes"}, {"watch"}};
  for (const auto& command : commands) {
    const CliRun run = Simulate(command);
    EXPECT_EQ(run.exitCode, 4) << command[0] << ": " << run.err;
    EXPECT_EQ(run.err, "tredbox-cli: foot switch No.1 is in use by " + Holder() +
                           "; nothing was sent to it. Close that program, then try again\n")
        << command[0];
    EXPECT_EQ(run.out, "") << command[0];
    // Simulate deletes the previous trace before each run, so an empty one speaks for this command
    // and not for an earlier one.
    EXPECT_TRUE(TraceOfLastRun().requests.empty()) << command[0];
  }
}

// Unlike the other commands, list still prints the foot switch on standard output, with question
// marks for what only a request could tell, and ends with 4 all the same.
TEST_F(HeldByWatch, ListShowsWhoHoldsIt) {
  const CliRun text = Simulate({"list"});
  EXPECT_EQ(text.exitCode, 4) << text.err;
  EXPECT_EQ(text.out, "No.1  pedals ?  firmware ?  HID\\VID_1F2C&PID_0D3E&MI_02  [in use by " + Holder() +
                          "; nothing was sent to it. Close that program, then try again]\n");
  const CliRun json = Simulate({"list", "--json"});
  EXPECT_EQ(json.exitCode, 4);
  const auto listed = nlohmann::json::parse(json.out);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["in_use"]["pid"], watch_->Pid());
  EXPECT_EQ(listed[0]["in_use"]["program"], "tredbox-cli");
  // What the text form shows as a question mark is null in JSON.
  EXPECT_TRUE(listed[0]["pedals"].is_null());
  EXPECT_TRUE(TraceOfLastRun().requests.empty());
}

TEST_F(HeldByWatch, TheFootSwitchIsFreeOnceTheHolderHasEnded) {
  // The lock must be released before show starts, so the watch is stopped and waited for first.
  const CliRun watched = StopWatch();
  EXPECT_EQ(watched.err, "");
  const CliRun show = Simulate({"show"});
  EXPECT_EQ(show.exitCode, 0) << show.err;
  EXPECT_FALSE(TraceOfLastRun().requests.empty());
}

TEST_F(CliTest, DemosWithoutALockFolderNeverHoldEachOther) {
  UseScenario(R"({"devices": [{"pedals": 2}]})");
  // Declared before the watch so that the child starts without the variable, even if the test
  // program itself was given one.
  const LockFolderVariable unset(std::nullopt);
  CliProcess watch(Dir(), {"--simulate=scenario.json", "watch"});
  AwaitFirstLine(watch);
  // Runs while the watch is still going; both must reach their own virtual foot switch.
  const CliRun show = Simulate({"show"});
  watch.Stop();
  watch.Finish();
  EXPECT_EQ(show.exitCode, 0) << show.err;
  EXPECT_FALSE(TraceOfLastRun().requests.empty());
}

#ifndef _WIN32
const char* const kLockFolderAdvice =
    "; TREDBOX_VIRTUAL_LOCKS must name a folder of yours that only you may write in, or be unset\n";

TEST_F(CliTest, ALockFolderThatCannotBeUsedEndsWithTwoBeforeAnythingIsSent) {
  UseScenario(R"({"devices": [{"pedals": 2}]})");
  const std::filesystem::path file = Dir() / "a-file";
  WriteText(file, "text");
  const std::filesystem::path shared = Dir() / "shared";  // as /tmp
  std::filesystem::create_directory(shared);
  // All permissions are 0777 and the sticky bit adds 01000, which gives the mode 1777 in the
  // expected message.
  std::filesystem::permissions(shared, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
  const std::filesystem::path others = Dir() / "others";
  std::filesystem::create_directory(others);
  // Giving a folder to another user needs root, so without it the test ends here with a failure.
  ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
  struct Row {
    std::string folder;
    std::string says;
  };
  // One row per reason for refusal. In the last one the parent is a regular file, so making the
  // folder fails with "Not a directory".
  const std::vector<Row> rows = {
      {file.string(), "the lock folder " + file.string() + " cannot be used: it is a file, not a folder"},
      {"/dev/null", "the lock folder /dev/null cannot be used: it is a device, not a folder"},
      {shared.string(), "the lock folder " + shared.string() + " cannot be used: others may write in it (mode 1777)"},
      {others.string(), "the lock folder " + others.string() + " cannot be used: it belongs to another user (uid 65534)"},
      {(file / "locks").string(),
       "the lock folder " + (file / "locks").string() + " cannot be used: it could not be made (Not a directory)"},
  };
  for (const Row& row : rows) {
    const LockFolderVariable folder(row.folder);
    const CliRun run = Simulate({"list"});
    EXPECT_EQ(run.exitCode, 2) << row.folder;
    EXPECT_EQ(run.err, "tredbox-cli: " + row.says + kLockFolderAdvice) << row.folder;
    EXPECT_EQ(run.out, "") << row.folder;
    // Simulate removed any older trace, so a missing file shows that this run ended before it
    // opened one.
    EXPECT_FALSE(std::filesystem::exists(Dir() / "trace.jsonl")) << row.folder << ": nothing was set up";
  }
  // /proc: no lock file can be made there, even by root.
  const LockFolderVariable proc("/proc");
  const CliRun run = Simulate({"list"});
  EXPECT_EQ(run.exitCode, 2);
  // rfind from position 0 compares only the beginning. Root passes the folder check and fails at
  // making the file; any other user is refused at the folder. The rest of the message is left
  // open.
  EXPECT_EQ(run.err.rfind(::geteuid() == 0 ? "tredbox-cli: the lock file /proc/virtual__foot-switch_0-"
                                           : "tredbox-cli: the lock folder /proc cannot be used",
                          0),
            0u)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(Dir() / "trace.jsonl"));
}

TEST_F(CliTest, ALockFileThatIsALinkIsNeverFollowed) {
  UseScenario(R"({"devices": [{"pedals": 2}]})");
  const std::filesystem::path precious = Dir() / "precious.txt";
  WriteText(precious, "my work\n");
  const std::filesystem::path locks = Dir() / "locks";
  std::filesystem::create_directory(locks);
  // Owner-only permissions let the folder pass its own check, so the later refusal can only come
  // from the link.
  std::filesystem::permissions(locks, std::filesystem::perms::owner_all);
  // Every name a foot switch's lock file could have.
  const CliRun named = [&] {
    // A first run makes the lock file and so reveals its name; the variable lasts only until the
    // lambda returns.
    const LockFolderVariable folder(locks.string());
    return Simulate({"list"});
  }();
  ASSERT_EQ(named.exitCode, 0) << named.err;
  std::vector<std::filesystem::path> lockFiles;
  for (const auto& entry : std::filesystem::directory_iterator(locks)) lockFiles.push_back(entry.path());
  ASSERT_EQ(lockFiles.size(), 1u);
  std::filesystem::remove(lockFiles[0]);
  // The link takes the exact name the next run will open and points to a file with contents worth
  // keeping.
  std::filesystem::create_symlink(precious, lockFiles[0]);

  const LockFolderVariable folder(locks.string());
  const CliRun run = Simulate({"list"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "tredbox-cli: the lock file " + lockFiles[0].string() +
                         " cannot be used: it is a link, which is never followed" + kLockFolderAdvice);
  // Following the link could have overwritten the target with the holder's details; its text must
  // be unchanged.
  EXPECT_EQ(ReadFile(precious), "my work\n");
}

TEST_F(CliTest, TheFoldersItMakesArePrivate) {
  UseScenario(R"({"devices": [{"pedals": 2}]})");
  // Neither level exists yet, so the tool has to make both, and both are checked below.
  const std::filesystem::path folder = Dir() / "runtime" / "locks";
  const LockFolderVariable variable(folder.string());
  const CliRun run = Simulate({"list"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  for (const std::filesystem::path& made : {Dir() / "runtime", folder}) {
    struct stat status {};
    ASSERT_EQ(::lstat(made.c_str(), &status), 0);
    // The mask 07777 keeps the set-id and sticky bits as well, so exactly 0700 is required, not
    // just the absence of access for others.
    EXPECT_EQ(status.st_mode & 07777, 0700u) << made;
  }
}

// The holder is the process the system names, whatever the lock file says; another user's
// is named as such, and this user is not told to close it.
TEST_F(CliTest, TheHolderIsTheProcessThatHoldsTheLock) {
  UseScenario(R"({"devices": [{"pedals": 2}]})");
  const std::filesystem::path locks = Dir() / "locks";
  const LockFolderVariable folder(locks.string());
  ASSERT_EQ(Simulate({"list"}).exitCode, 0);
  std::vector<std::filesystem::path> lockFiles;
  for (const auto& entry : std::filesystem::directory_iterator(locks)) lockFiles.push_back(entry.path());
  ASSERT_EQ(lockFiles.size(), 1u);
  // The lock file stays behind after a run, so it can be filled with a process id and a name that
  // do not match the real holder.
  WriteText(lockFiles[0], "99999\ntredbox\n");  // an ended process, as a file may say

  {
    // The block limits this holder's lifetime, so that it is gone before the second one takes the
    // same lock.
    LockHoldingChild holder(lockFiles[0]);
    const CliRun run = Simulate({"show"});
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.err, "tredbox-cli: foot switch No.1 is in use by " + std::string(kLockHoldingChildName) + " (pid " +
                           std::to_string(holder.Pid()) +
                           "); nothing was sent to it. Close that program, then try again\n");
  }
  // Only root can start a holder under another user id; for other users the test ends here.
  if (::geteuid() != 0) return;
  LockHoldingChild other(lockFiles[0], 65534);
  const CliRun run = Simulate({"show"});
  EXPECT_EQ(run.exitCode, 4);
  EXPECT_EQ(run.err, "tredbox-cli: foot switch No.1 is in use by another user's program, " +
                         std::string(kLockHoldingChildName) + " (pid " + std::to_string(other.Pid()) +
                         "); nothing was sent to it. It is free once its user closes that program; try again then\n");
  const CliRun json = Simulate({"list", "--json"});
  const auto listed = nlohmann::json::parse(json.out);
  EXPECT_EQ(listed[0]["in_use"]["pid"], other.Pid());
  // The JSON form carries the difference as a flag, where the text form changes its wording and
  // advice.
  EXPECT_EQ(listed[0]["in_use"]["other_user"], true);
  EXPECT_TRUE(TraceOfLastRun().requests.empty());
}
#endif

}  // namespace
}  // namespace tredbox::testing
