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

// Runs the program with no display of any kind in its environment.
ProgramRun RunWithoutDisplay(const std::vector<std::string>& arguments) {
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
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Tredbox.log")) << "no log without a window";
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

TEST(WindowProgramOptions, TheDemoTraceGetsTheFinalStateWhenStoppedBySignal) {
  for (const int signal : {SIGTERM, SIGINT}) {
    TempDir dir;
    const std::string trace = (dir.path() / "trace.jsonl").string();
    const pid_t pid = StartWindowProgram(dir.path(), {"--simulate", "--trace=" + trace, "--search"},
                                         Environment({"QT_QPA_PLATFORM="}, {"QT_QPA_PLATFORM=offscreen"}),
                                         "/dev/null", "/dev/null");
    ASSERT_NE(pid, 0);
    // Whatever fails below, no window program is left running (it would hold the test
    // runner's output open).
    struct EndOnExit {
      pid_t pid;
      bool ended = false;
      ~EndOnExit() {
        if (ended) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    } child{pid};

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

}  // namespace
}  // namespace tredbox::testing
