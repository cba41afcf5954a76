// The single-instance guard on Windows, between real processes: copies of a probe program
// (tests/app/probe) ask the guard about a mark of this test's own, so that a window
// program running on the same desktop is never disturbed.

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "app/single_instance.h"
#include "support/temp_dir.h"

namespace tredbox {
namespace {

std::filesystem::path OwnFolder() {
  wchar_t own[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameW(nullptr, own, MAX_PATH * 4);
  return std::filesystem::path(std::wstring(own, length)).parent_path();
}

const std::filesystem::path kProbe = OwnFolder() / "tredbox_single_instance_probe.exe";

// A mark name no other test run uses.
std::string FreshMark() {
  static std::atomic<int> counter{0};
  return "Local\\tredbox-guard-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
}

// One running probe, its standard input and output on pipes.
class Probe {
 public:
  Probe(const std::filesystem::path& program, const std::string& mark, bool suspended = false) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childIn = nullptr;
    HANDLE childOut = nullptr;
    if (!CreatePipe(&childIn, &toChild_, &inherit, 0) || !CreatePipe(&fromChild_, &childOut, &inherit, 0)) return;
    SetHandleInformation(toChild_, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(fromChild_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childIn;
    startup.hStdOutput = childOut;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring commandLine = L"\"" + program.wstring() + L"\" " + std::wstring(mark.begin(), mark.end());
    // Wine now and then fails to start a process while another one starts; the guard is
    // not what is tried there, so a start is tried again.
    for (int attempt = 0; attempt < 3 && !started_; ++attempt) {
      if (attempt > 0) Sleep(100);
      started_ = CreateProcessW(program.wstring().c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                suspended ? CREATE_SUSPENDED : 0, nullptr, nullptr, &startup, &process_) != 0;
      if (!started_) startError_ = GetLastError();
    }
    CloseHandle(childIn);
    CloseHandle(childOut);
  }
  ~Probe() {
    if (started_) {
      TerminateProcess(process_.hProcess, 255);
      WaitForSingleObject(process_.hProcess, 10000);
      CloseHandle(process_.hThread);
      CloseHandle(process_.hProcess);
    }
    if (toChild_ != nullptr) CloseHandle(toChild_);
    if (fromChild_ != nullptr) CloseHandle(fromChild_);
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  bool Started() const { return started_; }
  // Why the probe did not start (the system's error code).
  DWORD StartError() const { return startError_; }
  void Resume() { ResumeThread(process_.hThread); }
  // The guard's answer: "taken" or "held elsewhere" (empty when the probe said nothing).
  std::string Answer() {
    std::string line;
    char c = 0;
    DWORD read = 0;
    while (ReadFile(fromChild_, &c, 1, &read, nullptr) && read == 1 && c != '\n')
      if (c != '\r') line += c;
    return line;
  }
  // Ends the probe by closing its input; its exit code.
  int Release() {
    CloseHandle(toChild_);
    toChild_ = nullptr;
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    return GetExitCodeProcess(process_.hProcess, &code) ? static_cast<int>(code) : -1;
  }
  // Ends the probe at once, as a crash or the task manager does.
  void Kill() {
    TerminateProcess(process_.hProcess, 9);
    WaitForSingleObject(process_.hProcess, 10000);
  }

 private:
  HANDLE toChild_ = nullptr;
  HANDLE fromChild_ = nullptr;
  PROCESS_INFORMATION process_{};
  bool started_ = false;
  DWORD startError_ = 0;
};

TEST(SingleInstanceWin32, TheProbeIsBuiltBesideTheTests) { ASSERT_TRUE(std::filesystem::exists(kProbe)) << kProbe; }

struct SecondCopy {
  const char* label;
  const char* fileName;  // empty: the probe itself; otherwise a copy of it under this name
};

class ASecondCopy : public ::testing::TestWithParam<SecondCopy> {};

TEST_P(ASecondCopy, IsRefusedWhileTheFirstRuns) {
  testing::TempDir dir;
  std::filesystem::path second = kProbe;
  if (*GetParam().fileName != '\0') {
    second = dir.path() / GetParam().fileName;
    std::filesystem::copy_file(kProbe, second);
  }
  const std::string mark = FreshMark();
  Probe first(kProbe, mark);
  ASSERT_TRUE(first.Started());
  ASSERT_EQ(first.Answer(), "taken");
  Probe copy(second, mark);
  ASSERT_TRUE(copy.Started());
  EXPECT_EQ(copy.Answer(), "held elsewhere") << GetParam().label;
  EXPECT_EQ(copy.Release(), 1);
  EXPECT_EQ(first.Release(), 0);
}

INSTANTIATE_TEST_SUITE_P(Win32, ASecondCopy,
                         ::testing::Values(SecondCopy{"the same program", ""},
                                           SecondCopy{"a copy under another file name", "tredbox-renamed-copy.exe"},
                                           SecondCopy{"a copy of the same name in another folder",
                                                      "tredbox_single_instance_probe.exe"}));

TEST(SingleInstanceWin32, TheMarkEndsWithTheCopyThatHeldItHoweverItEnds) {
  const std::string mark = FreshMark();
  {
    Probe first(kProbe, mark);
    ASSERT_EQ(first.Answer(), "taken");
    EXPECT_EQ(first.Release(), 0);
  }
  Probe second(kProbe, mark);
  ASSERT_EQ(second.Answer(), "taken");
  second.Kill();
  Probe third(kProbe, mark);
  EXPECT_EQ(third.Answer(), "taken");
  EXPECT_EQ(third.Release(), 0);
}

// Both are created before either asks: a rule that counts running copies would see two
// and refuse both.
TEST(SingleInstanceWin32, OfTwoCopiesStartedTogetherExactlyOneRuns) {
  for (int round = 0; round < 5; ++round) {
    const std::string mark = FreshMark();
    Probe a(kProbe, mark, true);
    Probe b(kProbe, mark, true);
    ASSERT_TRUE(a.Started() && b.Started()) << "error " << a.StartError() << " / " << b.StartError();
    a.Resume();
    b.Resume();
    const std::string answerA = a.Answer();
    const std::string answerB = b.Answer();
    EXPECT_EQ((answerA == "taken") + (answerB == "taken"), 1) << answerA << " / " << answerB;
    EXPECT_EQ((answerA == "held elsewhere") + (answerB == "held elsewhere"), 1) << answerA << " / " << answerB;
  }
}

// Another program that happens to carry the probe's file name: this test program itself,
// copied under that name, runs (suspended) while the probe asks.
TEST(SingleInstanceWin32, AnotherProgramOfTheSameFileNameDoesNotCount) {
  testing::TempDir dir;
  wchar_t own[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameW(nullptr, own, MAX_PATH * 4);
  const std::filesystem::path impostor = dir.path() / kProbe.filename();
  std::filesystem::copy_file(std::filesystem::path(std::wstring(own, length)), impostor);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION other{};
  std::wstring commandLine = L"\"" + impostor.wstring() + L"\"";
  ASSERT_TRUE(CreateProcessW(impostor.wstring().c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                             nullptr, nullptr, &startup, &other));
  Probe probe(kProbe, FreshMark());
  EXPECT_EQ(probe.Answer(), "taken");
  EXPECT_EQ(probe.Release(), 0);
  TerminateProcess(other.hProcess, 0);
  WaitForSingleObject(other.hProcess, 10000);
  CloseHandle(other.hThread);
  CloseHandle(other.hProcess);
}

TEST(SingleInstanceWin32, ACopyKeepsItsOwnMarkAndAsksAgainWithoutRefusingItself) {
  const std::string mark = FreshMark();
  const std::wstring wide(mark.begin(), mark.end());
  EXPECT_FALSE(AnotherCopyHoldsMark(wide));
  EXPECT_FALSE(AnotherCopyHoldsMark(wide));
  Probe other(kProbe, mark);
  EXPECT_EQ(other.Answer(), "held elsewhere");
  EXPECT_EQ(other.Release(), 1);
}

}  // namespace
}  // namespace tredbox
