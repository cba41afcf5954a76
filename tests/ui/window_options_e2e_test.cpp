// The window program's own options, run as a user runs them: without a display,
// --help and --version print and end, a wrong option is refused before any window, and
// the program itself says there is no display instead of aborting.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"

#ifndef TREDBOX_WINDOW_BINARY
#error "TREDBOX_WINDOW_BINARY must name the tredbox executable"
#endif

extern char** environ;

namespace tredbox::testing {
namespace {

struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// This process's environment without the variables that start with one of `dropped`,
// and with `added`.
std::vector<std::string> Environment(const std::vector<std::string>& dropped, const std::vector<std::string>& added) {
  std::vector<std::string> env = added;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text(*entry);
    const auto isDropped = [&text](const std::string& prefix) { return text.rfind(prefix, 0) == 0; };
    if (std::none_of(dropped.begin(), dropped.end(), isDropped)) env.push_back(text);
  }
  return env;
}

// Starts the window program in `dir`: standard input from /dev/null, output and error to
// the files given. SIGINT and SIGTERM have their default dispositions (a shell that starts
// the tests in the background ignores SIGINT). 0 when it could not be started.
pid_t StartWindowProgram(const std::filesystem::path& dir, const std::vector<std::string>& arguments,
                         std::vector<std::string> env, const std::string& out, const std::string& err) {
  std::vector<std::string> argv{TREDBOX_WINDOW_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> argp, envp;
  for (auto& a : argv) argp.push_back(a.data());
  argp.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  if (posix_spawn(&pid, argp[0], &actions, &attributes, argp.data(), envp.data()) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return pid;
}

// Whatever fails, no window program a test started is left running (it would hold the
// test runner's output open).
struct EndOnExit {
  pid_t pid;
  bool ended = false;
  ~EndOnExit() {
    if (ended || pid == 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
};

// Waits up to a minute (a slow start under the sanitizers on a busy machine) for a
// program to end; its exit code, or -1 when it is still running.
int WaitForEnd(EndOnExit& child) {
  int status = 0;
  for (int wait = 0; wait < 1200; ++wait) {
    if (waitpid(child.pid, &status, WNOHANG) == child.pid) {
      child.ended = true;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    usleep(50'000);
  }
  return -1;
}

// Runs the program with no display of any kind in its environment. Only a window writes
// the log: `windowOpens` says whether one is expected.
ProgramRun RunWithoutDisplay(const std::vector<std::string>& arguments, bool windowOpens = false) {
  TempDir dir;
  const std::string out = (dir.path() / "out").string();
  const std::string err = (dir.path() / "err").string();
  ProgramRun run;
  const pid_t pid = StartWindowProgram(
      dir.path(), arguments, Environment({"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="}, {}), out, err);
  if (pid != 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  EXPECT_EQ(std::filesystem::exists(dir.path() / "Tredbox.log"), windowOpens) << "the log comes with the window only";
  return run;
}

TEST(WindowProgramOptions, AnswerWithoutADisplay) {
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string out;  // the start of standard output
    std::string err;  // the start of standard error
  };
  const std::vector<Case> cases{
      {{"--help"}, 0, "Usage: tredbox [OPTION]...\n", ""},
      {{"--version"}, 0, "tredbox " TREDBOX_VERSION "\n", ""},
      {{"--bogus"}, 2, "", "tredbox: unknown option '--bogus' (see tredbox --help)\n"},
      {{"--simulate", "demo.json"}, 2, "", "tredbox: a file is given with '=': --simulate=demo.json\n"},
      {{}, 1, "", "tredbox: no display to open the window on"},
      {{"--simulate"}, 1, "", "tredbox: no display to open the window on"},
  };
  for (const Case& c : cases) {
    const std::string name = c.arguments.empty() ? "(none)" : c.arguments[0];
    const ProgramRun run = RunWithoutDisplay(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << name << "\n" << run.err;
    EXPECT_EQ(run.out.substr(0, c.out.size()), c.out) << name;
    if (c.out.empty()) {
      EXPECT_TRUE(run.out.empty()) << name;
    }
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << name;
    if (c.err.empty()) {
      EXPECT_TRUE(run.err.empty()) << name << ": " << run.err;
    }
  }
}

TEST(WindowProgramOptions, ALockFolderThatCannotBeUsedEndsWithTwoBeforeAWindowOpens) {
  TempDir dir;
  const std::string out = (dir.path() / "out").string();
  const std::string err = (dir.path() / "err").string();
  const pid_t pid = StartWindowProgram(
      dir.path(), {"--simulate", "--quit-after=0"},
      Environment({"QT_QPA_PLATFORM=", "TREDBOX_VIRTUAL_LOCKS="}, {"QT_QPA_PLATFORM=offscreen", "TREDBOX_VIRTUAL_LOCKS=/dev/null"}),
      out, err);
  ASSERT_NE(pid, 0);
  EndOnExit child{pid};
  EXPECT_EQ(WaitForEnd(child), 2);
  // Qt may say a word of its own before it.
  EXPECT_NE(ReadAll(err).find(
            "tredbox: the lock folder /dev/null cannot be used: it is a device, not a folder; TREDBOX_VIRTUAL_LOCKS must "
            "name a folder of yours that only you may write in, or be unset\n"),
            std::string::npos)
      << ReadAll(err);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Tredbox.log")) << "no window opened";
}

TEST(WindowProgramOptions, TheDemoTraceGetsTheFinalStateWhenStoppedBySignal) {
  for (const int signal : {SIGTERM, SIGINT}) {
    TempDir dir;
    const std::string trace = (dir.path() / "trace.jsonl").string();
    const pid_t pid = StartWindowProgram(dir.path(), {"--simulate", "--trace=" + trace, "--search"},
                                         Environment({"QT_QPA_PLATFORM="}, {"QT_QPA_PLATFORM=offscreen"}),
                                         "/dev/null", "/dev/null");
    ASSERT_NE(pid, 0);
    EndOnExit child{pid};

    // Running once the search has reached the virtual foot switch (slow to start under
    // the sanitizers on a busy machine).
    for (int wait = 0; wait < 1200 && ReadAll(trace).empty(); ++wait) usleep(50'000);
    ASSERT_FALSE(ReadAll(trace).empty());
    kill(pid, signal);
    int status = 0;
    pid_t ended = 0;
    for (int wait = 0; wait < 200 && ended == 0; ++wait) {
      ended = waitpid(pid, &status, WNOHANG);
      if (ended == 0) usleep(50'000);
    }
    if (ended == 0) FAIL() << "the program did not end on signal " << signal;
    child.ended = true;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "signal " << signal;
    const std::string lines = ReadAll(trace);
    const std::size_t lastLine = lines.rfind('\n', lines.size() - 2);
    EXPECT_NE(lines.find("\"final\"", lastLine == std::string::npos ? 0 : lastLine), std::string::npos)
        << "signal " << signal;
  }
}

TEST(WindowProgramOptions, QtsOwnOptionsAreTakenInBothFormsAndADisplayOrPlatformGivenCounts) {
  for (const std::string dashes : {"-", "--"}) {
    // A platform named on the command line opens the window there.
    const ProgramRun offscreen =
        RunWithoutDisplay({dashes + "platform", "offscreen", "--simulate", "--quit-after=0"}, true);
    EXPECT_EQ(offscreen.exitCode, 0) << dashes << "\n" << offscreen.err;
    EXPECT_EQ(offscreen.err.find("tredbox:"), std::string::npos) << dashes << "\n" << offscreen.err;

    // A display named on the command line is Qt's to open: the program neither refuses the
    // option nor says there is no display (Qt reports the display it cannot reach itself).
    // The options after it close the window should that display exist after all.
    TempDir dir;
    const std::string err = (dir.path() / "err").string();
    EndOnExit child{StartWindowProgram(dir.path(), {dashes + "display", ":9", "--simulate", "--quit-after=0"},
                                       Environment({"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="}, {}),
                                       "/dev/null", err)};
    ASSERT_NE(child.pid, 0);
    const int exitCode = WaitForEnd(child);
    EXPECT_NE(exitCode, -1) << dashes << "display: still running";
    EXPECT_EQ(ReadAll(err).find("tredbox:"), std::string::npos) << dashes << "display\n" << ReadAll(err);
  }
}

TEST(WindowProgramOptions, ARefusedSecondCopyLeavesTheRunningCopysFilesAsTheyWere) {
  TempDir dir;
  const std::filesystem::path trace = dir.path() / "trace.jsonl";
  const std::filesystem::path log = dir.path() / "Tredbox.log";
  const std::vector<std::string> offscreen = Environment({"QT_QPA_PLATFORM="}, {"QT_QPA_PLATFORM=offscreen"});
  EndOnExit first{StartWindowProgram(dir.path(), {"--simulate", "--trace=trace.jsonl", "--search"}, offscreen,
                                     "/dev/null", "/dev/null")};
  ASSERT_NE(first.pid, 0);
  // Running once its search has reached the virtual foot switch; it polls from then on.
  for (int wait = 0; wait < 1200 && (ReadAll(trace).empty() || ReadAll(log).empty()); ++wait) usleep(50'000);
  const std::string traceBefore = ReadAll(trace);
  const std::string logBefore = ReadAll(log);
  ASSERT_FALSE(traceBefore.empty());

  // The same command line again; --quit-after closes its message as a user would.
  const std::string err = (dir.path() / "second.err").string();
  EndOnExit second{StartWindowProgram(dir.path(), {"--simulate", "--trace=trace.jsonl", "--quit-after=0"},
                                      offscreen, "/dev/null", err)};
  ASSERT_NE(second.pid, 0);
  EXPECT_EQ(WaitForEnd(second), 0) << "the second copy's message was not closed\n" << ReadAll(err);
  EXPECT_EQ(ReadAll(err).find("tredbox:"), std::string::npos) << ReadAll(err);

  // The running copy's files have only grown by its own polling, their start unchanged.
  const std::string traceAfter = ReadAll(trace);
  const std::string logAfter = ReadAll(log);
  EXPECT_EQ(traceAfter.compare(0, traceBefore.size(), traceBefore), 0) << "the trace's start changed";
  EXPECT_EQ(traceAfter.find('\0'), std::string::npos) << "the trace holds NUL bytes";
  EXPECT_EQ(traceAfter.find("\"final\""), std::string::npos) << "a final state while the first copy runs";
  EXPECT_EQ(logAfter.compare(0, logBefore.size(), logBefore), 0) << "the log's start changed";

  kill(first.pid, SIGTERM);
  EXPECT_EQ(WaitForEnd(first), 0);
}

}  // namespace
}  // namespace tredbox::testing
