// The window program's own options, run as a user runs them: without a display,
// --help and --version print and end, a wrong option is refused before any window, and
// the program itself says there is no display instead of aborting.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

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

// Every variable that says where a window goes.
const std::vector<std::string> kDisplayVariables{"DISPLAY=", "WAYLAND_DISPLAY=", "WAYLAND_SOCKET=",
                                                 "QT_QPA_PLATFORM=", "XDG_RUNTIME_DIR="};

// Runs the program with the variables starting with one of `dropped` taken out of the
// environment and `added` put in; no window may open.
ProgramRun RunWithout(const std::vector<std::string>& dropped, const std::vector<std::string>& added,
                      const std::vector<std::string>& arguments) {
  TempDir dir;
  const std::string out = (dir.path() / "out").string();
  const std::string err = (dir.path() / "err").string();
  ProgramRun run;
  EndOnExit child{StartWindowProgram(dir.path(), arguments, Environment(dropped, added), out, err)};
  if (child.pid != 0) run.exitCode = WaitForEnd(child);
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Tredbox.log")) << "a window opened";
  return run;
}

// An X display name (":97") no X server of this machine listens on.
std::string FreeXDisplay() {
  for (int number = 97;; ++number) {
    const std::string digits = std::to_string(number);
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + digits) && !std::filesystem::exists("/tmp/.X" + digits + "-lock")) {
      std::string display(1, ':');
      display.append(digits);
      return display;
    }
  }
}

sockaddr_un SocketAddress(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string text = path.string();
  std::memcpy(address.sun_path, text.c_str(), std::min(text.size() + 1, sizeof address.sun_path - 1));
  return address;
}

// A Unix stream socket that listens at `path` while it lives.
class ListeningSocket {
 public:
  explicit ListeningSocket(const std::filesystem::path& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    const sockaddr_un address = SocketAddress(path);
    listening_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && ::listen(fd_, 4) == 0;
  }
  ~ListeningSocket() { ::close(fd_); }
  ListeningSocket(const ListeningSocket&) = delete;
  ListeningSocket& operator=(const ListeningSocket&) = delete;
  bool Listening() const { return listening_; }

 private:
  int fd_;
  bool listening_ = false;
};

// The socket file of a server that has gone.
void LeaveStaleSocket(const std::filesystem::path& path) {
  const ListeningSocket gone(path);
  ASSERT_TRUE(gone.Listening());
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

// A recording with a fault is refused whole, before any window opens: exit 2, naming the
// file, the line and the fault; a reply cut short never shows as made-up settings.
TEST(WindowProgramOptions, ABrokenRecordingIsRefusedBeforeAnyWindowOpens) {
  TempDir dir;
  std::ofstream(dir.path() / "cut.jsonl")
      << "{\"format\":\"tredbox-recording\",\"version\":1,\"program\":\"tredbox\"}\n"
         "{\"call\":\"begin_enumeration\",\"us\":1}\n"
         "{\"call\":\"read\",\"handle\":101,\"code\":0,\"reply\":\"0090\",\"us\":1}\n";
  const std::string out = (dir.path() / "out").string();
  const std::string err = (dir.path() / "err").string();
  std::ofstream(dir.path() / "out") << "\n";
  EndOnExit child{StartWindowProgram(dir.path(), {"--simulate=cut.jsonl", "--search", "--quit-after=0"},
                                     Environment({"QT_QPA_PLATFORM="}, {"QT_QPA_PLATFORM=offscreen"}), out, err)};
  ASSERT_NE(child.pid, 0);
  EXPECT_EQ(WaitForEnd(child), 2);
  const std::string said = ReadAll(err);
  EXPECT_NE(("\n" + said).find("\ntredbox: cut.jsonl:3: reply: must be exactly 34 hex digits\n"), std::string::npos) << said;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Tredbox.log")) << "a window opened";
}

TEST(WindowProgramOptions, QtsOwnOptionsAreTakenInBothFormsAndADisplayOrPlatformGivenCounts) {
  for (const std::string dashes : {"-", "--"}) {
    // A platform named on the command line opens the window there.
    const ProgramRun offscreen =
        RunWithoutDisplay({dashes + "platform", "offscreen", "--simulate", "--quit-after=0"}, true);
    EXPECT_EQ(offscreen.exitCode, 0) << dashes << "\n" << offscreen.err;
    EXPECT_EQ(offscreen.err.find("tredbox:"), std::string::npos) << dashes << "\n" << offscreen.err;

    // An X display named on the command line is the one the program looks for; with no
    // X server there it says so itself.
    const std::string display = FreeXDisplay();
    const ProgramRun run = RunWithoutDisplay({dashes + "display", display, "--simulate", "--quit-after=0"});
    EXPECT_EQ(run.exitCode, 1) << dashes << "display\n" << run.err;
    EXPECT_NE(run.err.find("X (-display " + display + "): no X server answers at /tmp/.X11-unix/X"), std::string::npos)
        << dashes << "display\n" << run.err;
  }
}

// Each broken display setting of a session ends the program with exit code 1 and its own
// message naming what it tried, before Qt starts (Qt would abort, exit code 134).
TEST(WindowProgramOptions, ABrokenDisplaySettingEndsWithTheProgramsOwnMessage) {
  TempDir runtime;
  std::filesystem::permissions(runtime.path(), std::filesystem::perms::owner_all);
  const std::string folder = runtime.path().string();
  // A compositor that crashed leaves its socket file behind.
  LeaveStaleSocket(runtime.path() / "wayland-stale");
  // A Wayland-only session: its socket answers, and there is no X server.
  const ListeningSocket wayland(runtime.path() / "wayland-live");
  ASSERT_TRUE(wayland.Listening());
  const std::string noX = FreeXDisplay();

  struct Case {
    std::string name;
    std::vector<std::string> env;
    std::string tried;  // the line naming what was tried
  };
  const std::vector<Case> cases{
      {"stale WAYLAND_DISPLAY", {"XDG_RUNTIME_DIR=" + folder, "WAYLAND_DISPLAY=wayland-stale"},
       "  Wayland (WAYLAND_DISPLAY=wayland-stale): nothing answers at " + folder + "/wayland-stale\n"},
      {"DISPLAY with no X server", {"DISPLAY=" + noX},
       "  X (DISPLAY=" + noX + "): no X server answers at /tmp/.X11-unix/X" + noX.substr(1) + "\n"},
      {"WAYLAND_DISPLAY without XDG_RUNTIME_DIR", {"WAYLAND_DISPLAY=wayland-live"},
       "  Wayland (WAYLAND_DISPLAY=wayland-live): XDG_RUNTIME_DIR is not set, so the socket of wayland-live cannot "
       "be found\n"},
      {"QT_QPA_PLATFORM=xcb on a Wayland-only session",
       {"XDG_RUNTIME_DIR=" + folder, "WAYLAND_DISPLAY=wayland-live", "QT_QPA_PLATFORM=xcb"},
       "  X (QT_QPA_PLATFORM=xcb): DISPLAY is not set\n"},
      {"stale Wayland and no X server",
       {"XDG_RUNTIME_DIR=" + folder, "WAYLAND_DISPLAY=wayland-stale", "DISPLAY=" + noX},
       "  Wayland (WAYLAND_DISPLAY=wayland-stale): nothing answers at " + folder + "/wayland-stale\n"
       "  X (DISPLAY=" + noX + "): no X server answers at /tmp/.X11-unix/X" + noX.substr(1) + "\n"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = RunWithout(kDisplayVariables, c.env, {"--simulate"});
    EXPECT_EQ(run.exitCode, 1) << c.name << "\n" << run.err;
    EXPECT_EQ(run.err, "tredbox: no display to open the window on:\n" + c.tried +
                           "Start it from a desktop session, or use tredbox-cli in a terminal.\n")
        << c.name;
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

// The run's files are refused before any window, with or without a display: exit 2 and a
// line naming the file, the file as it was, no log.
TEST(WindowProgramOptions, FilesThatCannotBeUsedAreRefusedBeforeTheDisplayIsLookedFor) {
  TempDir dir;
  WriteFile(dir.path() / "mybackup.json", "{\"format\": \"tredbox-pedals\"}");
  WriteFile(dir.path() / "bad.json", "{\"devices\": [{\"pedals\": \"three\"}]}");
  std::string devices;
  for (int i = 0; i < 128; ++i) devices += std::string(i == 0 ? "" : ", ") + "{}";
  WriteFile(dir.path() / "many.json", "{\"devices\": [" + devices + "]}");
  ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir.path() / "zero.json");
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  };
  const std::vector<Case> cases{
      {{"--simulate", "--record=mybackup.json"}, "tredbox: mybackup.json: exists already; give --force to replace it\n"},
      {{"--simulate=bad.json", "--record=bad.json", "--force"},
       "tredbox: bad.json: named by both --simulate and --record; give each its own file\n"},
      {{"--simulate", "--trace=t.jsonl", "--record=t.jsonl"},
       "tredbox: t.jsonl: named by both --record and --trace; give each its own file\n"},
      {{"--simulate=bad.json"}, "tredbox: bad.json: devices[0].pedals: must be a whole number\n"},
      {{"--simulate=many.json"}, "tredbox: many.json: devices: holds 128 foot switches; a search finds at most 127\n"},
      {{"--simulate=fifo"}, "tredbox: fifo: is a FIFO (named pipe), not a file; give a regular file\n"},
      {{"--simulate=zero.json"}, "tredbox: zero.json: is a device, not a file; give a regular file\n"},
  };
  for (const Case& c : cases) {
    const std::string out = (dir.path() / "out").string();
    const std::string err = (dir.path() / "err").string();
    EndOnExit run{StartWindowProgram(dir.path(), c.arguments,
                                     Environment({"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="}, {}), out, err)};
    ASSERT_NE(run.pid, 0);
    EXPECT_EQ(WaitForEnd(run), 2) << c.arguments[0] << "\n" << ReadAll(err);
    EXPECT_EQ(ReadAll(err), c.err) << c.arguments[0];
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Tredbox.log")) << c.arguments[0];
  }
  EXPECT_EQ(ReadAll(dir.path() / "mybackup.json"), "{\"format\": \"tredbox-pedals\"}");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "t.jsonl"));
}

// A recording that cannot be written: the window says so (its box is closed by
// --quit-after as a user closes it), and the program ends with 1, naming the file once.
TEST(WindowProgramOptions, ARecordingThatCannotBeWrittenIsSaidAndFailsTheRun) {
  TempDir dir;
  const std::string err = (dir.path() / "err").string();
  EndOnExit run{StartWindowProgram(dir.path(), {"--simulate", "--record=/dev/full", "--force", "--search",
                                                "--quit-after=1500"},
                                   Environment({"QT_QPA_PLATFORM="}, {"QT_QPA_PLATFORM=offscreen"}), "/dev/null", err)};
  ASSERT_NE(run.pid, 0);
  EXPECT_EQ(WaitForEnd(run), 1) << ReadAll(err);
  // Qt may add lines of its own (the offscreen platform's notes).
  const std::string said = ReadAll(err);
  const std::string line = "tredbox: /dev/full: cannot be written (No space left on device); the recording is incomplete\n";
  const std::size_t at = said.find(line);
  EXPECT_NE(at, std::string::npos) << said;
  EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "said more than once\n" << said;
}

// The language of a run, as the program starts: Japanese whatever the locale, English with
// --lang=en or once the user's file holds it, the command line first; pictured without a
// foot switch, so that two runs in one language draw the same picture.
struct PictureRun {
  int exitCode = -1;
  std::string picture;
  std::string err;
};

PictureRun Picture(const std::vector<std::string>& options, const std::filesystem::path& config,
                   const std::string& lang = "en_US.UTF-8") {
  TempDir dir;
  const std::string out = (dir.path() / "out").string();
  const std::string err = (dir.path() / "err").string();
  std::vector<std::string> arguments{"--simulate", "--quit-after=100", "--screenshot=picture.png"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  PictureRun run;
  EndOnExit child{StartWindowProgram(
      dir.path(), arguments,
      Environment({"QT_QPA_PLATFORM=", "XDG_CONFIG_HOME=", "LANG=", "LC_ALL=", "LANGUAGE="},
                  {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + config.string(), "LANG=" + lang}),
      out, err)};
  if (child.pid != 0) run.exitCode = WaitForEnd(child);
  run.picture = ReadAll(dir.path() / "picture.png");
  run.err = ReadAll(err);
  return run;
}

TEST(WindowProgramOptions, TheLanguageOfARunFromTheCommandLineOrTheUsersChoice) {
  TempDir config;
  const PictureRun japanese = Picture({"--lang=ja"}, config.path(), "C");
  ASSERT_EQ(japanese.exitCode, 0) << japanese.err;
  ASSERT_FALSE(japanese.picture.empty());
  const PictureRun english = Picture({"--lang=en"}, config.path());
  ASSERT_EQ(english.exitCode, 0) << english.err;
  // (The pictures are compared whole, and not printed when they differ.)
  EXPECT_FALSE(english.picture == japanese.picture) << "English is drawn as Japanese";

  // An English locale, nothing chosen: Japanese.
  EXPECT_TRUE(Picture({}, config.path()).picture == japanese.picture) << "an English locale";
  // The user's choice, and the command line over it.
  std::filesystem::create_directories(config.path() / "tredbox");
  std::ofstream(config.path() / "tredbox" / "language", std::ios::binary) << "en\n";
  EXPECT_TRUE(Picture({}, config.path(), "C").picture == english.picture) << "the remembered English";
  EXPECT_TRUE(Picture({"--lang=ja"}, config.path()).picture == japanese.picture) << "--lang=ja over the choice";

  // A file that is not a choice: Japanese, and the program says why.
  std::ofstream(config.path() / "tredbox" / "language", std::ios::binary) << "english please\n";
  const PictureRun garbage = Picture({}, config.path());
  EXPECT_TRUE(garbage.picture == japanese.picture) << "a file that is not a choice";
  EXPECT_NE(garbage.err.find("does not hold one line of ja or en. The window starts in Japanese."), std::string::npos)
      << garbage.err;
}

TEST(WindowProgramOptions, ALanguageItDoesNotHaveIsRefusedBeforeAnyWindow) {
  const ProgramRun refused = RunWithoutDisplay({"--lang=fr"});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.err, "tredbox: unknown language \"fr\" in --lang (ja or en)\n");
  const ProgramRun help = RunWithoutDisplay({"--help"});
  EXPECT_NE(help.out.find("--lang=LANG"), std::string::npos);
}

}  // namespace
}  // namespace tredbox::testing
