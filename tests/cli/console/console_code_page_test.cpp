// The console's code pages after tredbox-cli.exe, however it ends: the tool switches the
// console it shares with its shell to UTF-8 and must give the shell its code pages back,
// on a normal end, a usage error and Ctrl+C alike, and watch still writes its trace's
// final state on Ctrl+C. This program must run in a console (scripts/test-windows.sh
// gives it one under Wine); without one it skips.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

#ifndef TREDBOX_CLI_BINARY
#error "TREDBOX_CLI_BINARY must name the tredbox-cli executable"
#endif

namespace tredbox::testing {
namespace {

// The shell's code page in these tests: neither the tool's UTF-8 nor a usual default.
constexpr UINT kShellCodePage = 850;

std::filesystem::path CliBinary() {
  std::filesystem::path binary(TREDBOX_CLI_BINARY);
  if (binary.is_relative()) {
    wchar_t own[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, own, MAX_PATH * 4);
    binary = (std::filesystem::path(std::wstring(own, length)).parent_path() / binary).lexically_normal();
  }
  return binary;
}

// This test program takes every Ctrl+C upon itself without ending: the event goes to
// every process of the console.
BOOL WINAPI StayOnCtrlC(DWORD event) { return event == CTRL_C_EVENT ? TRUE : FALSE; }

// tredbox-cli in this console, standard input on a pipe held open (a command reading it
// waits), standard output and error in files.
class CliInThisConsole {
 public:
  CliInThisConsole(const std::filesystem::path& folder, const std::wstring& arguments) : out_(folder / "out.txt") {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childIn = nullptr;
    CreatePipe(&childIn, &input_, &inherit, 0);
    SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
    const HANDLE out = CreateFileW(out_.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                   CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childIn;
    startup.hStdOutput = out;
    startup.hStdError = out;
    const std::filesystem::path binary = CliBinary();
    std::wstring commandLine = L"\"" + binary.wstring() + L"\" " + arguments;
    const std::wstring directory = folder.wstring();
    started_ = CreateProcessW(binary.wstring().c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                              directory.c_str(), &startup, &process_) != 0;
    CloseHandle(childIn);
    CloseHandle(out);
  }
  ~CliInThisConsole() {
    if (started_) {
      TerminateProcess(process_.hProcess, 255);
      WaitForSingleObject(process_.hProcess, 10000);
      CloseHandle(process_.hThread);
      CloseHandle(process_.hProcess);
    }
    if (input_ != nullptr) CloseHandle(input_);
  }
  CliInThisConsole(const CliInThisConsole&) = delete;
  CliInThisConsole& operator=(const CliInThisConsole&) = delete;

  bool Started() const { return started_; }
  std::string Output() const { return ReadFile(out_); }
  // Waits until `ready` holds (or 20 s have passed); false when it never did.
  template <typename Condition>
  bool WaitFor(Condition ready) const {
    for (int i = 0; i < 2000; ++i) {
      if (ready()) return true;
      if (WaitForSingleObject(process_.hProcess, 10) == WAIT_OBJECT_0) return ready();
    }
    return false;
  }
  // Its exit code once it has ended (-1: still running after 20 s).
  long Finish() {
    if (WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<long>(code);
  }

 private:
  std::filesystem::path out_;
  HANDLE input_ = nullptr;
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

class ConsoleCodePages : public ::testing::Test {
 protected:
  void SetUp() override {
    if (GetConsoleOutputCP() == 0) GTEST_SKIP() << "no console to test in";
    savedOutput_ = GetConsoleOutputCP();
    savedInput_ = GetConsoleCP();
    ASSERT_TRUE(SetConsoleOutputCP(kShellCodePage));
    ASSERT_TRUE(SetConsoleCP(kShellCodePage));
    SetConsoleCtrlHandler(StayOnCtrlC, TRUE);
  }
  void TearDown() override {
    if (savedOutput_ == 0) return;
    SetConsoleCtrlHandler(StayOnCtrlC, FALSE);
    SetConsoleOutputCP(savedOutput_);
    SetConsoleCP(savedInput_);
  }
  // True once the tool has switched the console to UTF-8, and so set up its way back.
  static bool SwitchedToUtf8() { return GetConsoleOutputCP() == CP_UTF8; }
  static void ExpectTheShellsCodePages(const char* label) {
    EXPECT_EQ(GetConsoleOutputCP(), kShellCodePage) << label;
    EXPECT_EQ(GetConsoleCP(), kShellCodePage) << label;
  }

  TempDir dir_;

 private:
  UINT savedOutput_ = 0;
  UINT savedInput_ = 0;
};

struct EndRow {
  const char* label;
  const wchar_t* arguments;
  long exitCode;
};

class CodePagesAfterAnEnd : public ConsoleCodePages, public ::testing::WithParamInterface<EndRow> {};

TEST_P(CodePagesAfterAnEnd, AreTheShells) {
  CliInThisConsole cli(dir_.path(), GetParam().arguments);
  ASSERT_TRUE(cli.Started());
  EXPECT_EQ(cli.Finish(), GetParam().exitCode) << cli.Output();
  ExpectTheShellsCodePages(GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Win32, CodePagesAfterAnEnd,
                         ::testing::Values(EndRow{"a normal end", L"--simulate show", 0},
                                           EndRow{"a usage error", L"--simulate show --no-such-option", 2},
                                           EndRow{"a command line error", L"--no-such-option", 2}));

// Ctrl+C while restore waits for its document on standard input: the system's default
// handler ends the tool (with STATUS_CONTROL_C_EXIT on Windows, 0 under Wine), and runs
// no destructor.
TEST_F(ConsoleCodePages, AreTheShellsAfterCtrlCEndsACommand) {
  CliInThisConsole cli(dir_.path(), L"--simulate restore -");
  ASSERT_TRUE(cli.Started());
  ASSERT_TRUE(cli.WaitFor(SwitchedToUtf8)) << cli.Output();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) << GetLastError();
  EXPECT_NE(cli.Finish(), -1) << "still running after Ctrl+C: " << cli.Output();
  ExpectTheShellsCodePages("Ctrl+C during restore");
}

TEST_F(ConsoleCodePages, AreTheShellsAfterCtrlCStopsWatchWhichWritesItsFinalState) {
  CliInThisConsole cli(dir_.path(), L"--simulate --trace=trace.jsonl watch");
  ASSERT_TRUE(cli.Started());
  ASSERT_TRUE(cli.WaitFor([&cli] { return cli.Output().find("pressed:") != std::string::npos; })) << cli.Output();
  ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) << GetLastError();
  EXPECT_EQ(cli.Finish(), 0) << cli.Output();
  ExpectTheShellsCodePages("Ctrl+C during watch");
  EXPECT_NE(ReadFile(dir_.path() / "trace.jsonl").find("\"final\""), std::string::npos);
}

}  // namespace
}  // namespace tredbox::testing
