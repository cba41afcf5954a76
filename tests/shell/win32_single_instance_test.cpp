// The single-instance guard on Windows, against the system's real process list: copies
// of this test program are started (suspended, so they do nothing) under the same and
// under other file names.

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "app/single_instance.h"
#include "support/temp_dir.h"

namespace tredbox {
namespace {

struct NameRow {
  const char* executable;
  const char* name;
};

class ProcessName : public ::testing::TestWithParam<NameRow> {};

TEST_P(ProcessName, IsTheFileNameWithoutItsExtension) {
  EXPECT_EQ(ProcessNameOf(GetParam().executable), GetParam().name);
}

// The folder and the last extension alone are dropped, so "tredbox.v2.exe" gives "tredbox.v2".
// Case is kept here; ignoring it is left to the comparison of names.
INSTANTIATE_TEST_SUITE_P(Win32, ProcessName,
                         ::testing::Values(NameRow{"tredbox.exe", "tredbox"},
                                           NameRow{"C:\\Program Files\\Tredbox\\Tredbox.exe", "Tredbox"},
                                           NameRow{"C:\\tools\\tredbox.v2.exe", "tredbox.v2"},
                                           NameRow{"tredbox", "tredbox"}));

// The path is decoded as UTF-8, because a plain std::string would be read in the Windows code page
// and spoil other characters.
std::filesystem::path OwnPath() { return std::filesystem::u8path(OwnExecutable()); }

// A copy of a program that exists, suspended, while the object lives.
class SuspendedProcess {
 public:
  // The path is quoted because it may hold spaces. CreateProcessW may write into its command line,
  // so it gets a mutable buffer and not a literal.
  explicit SuspendedProcess(const std::filesystem::path& program) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    started_ = CreateProcessW(program.wstring().c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                              CREATE_SUSPENDED, nullptr, nullptr, &startup, &process_) != 0;
  }
  // TerminateProcess returns before the process is gone, so the wait of up to five seconds lets it
  // leave the process list and release its file. If the start failed there are no handles to
  // close.
  ~SuspendedProcess() {
    if (!started_) return;
    TerminateProcess(process_.hProcess, 0);
    WaitForSingleObject(process_.hProcess, 5000);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  // A copy would end the process and close both handles a second time.
  SuspendedProcess(const SuspendedProcess&) = delete;
  SuspendedProcess& operator=(const SuspendedProcess&) = delete;
  bool Started() const { return started_; }

 private:
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

TEST(SingleInstanceWin32, TheProcessListHoldsThisProcessUnderItsName) {
  const std::string own = OwnExecutable();
  ASSERT_FALSE(own.empty());
  const auto named = ProcessesNamed(ListRunningProcesses(), ProcessNameOf(own));
  bool found = false;
  // Other processes may share the name, so this one is picked out by its id.
  for (const RunningProcess& process : named) {
    if (process.pid != static_cast<int>(GetCurrentProcessId())) continue;
    found = true;
    // Its user is this session, the one the guard compares with.
    EXPECT_NE(process.user, kUnknownUser);
    EXPECT_EQ(process.user, ProcessUser("self"));
    EXPECT_EQ(process.user, ProcessUser(std::to_string(GetCurrentProcessId())));
  }
  EXPECT_TRUE(found) << own;
  // This process is in the list under the very name searched for, yet it must not count as another
  // copy.
  EXPECT_FALSE(AnotherCopyIsRunning());
}

struct CopyRow {
  const char* label;
  const char* fileName;  // empty: this very program
  bool counted;
};

class AnotherCopy : public ::testing::TestWithParam<CopyRow> {};

TEST_P(AnotherCopy, CountsByFileNameIgnoringCase) {
  const CopyRow row = GetParam();
  // Declared before the process, so the copied program is deleted only after the process running
  // it has ended.
  testing::TempDir dir;
  std::filesystem::path program = OwnPath();
  if (*row.fileName != '\0') {
    const std::filesystem::path copy = dir.path() / row.fileName;
    std::filesystem::copy_file(program, copy);
    program = copy;
  }
  {
    SuspendedProcess copy(program);
    ASSERT_TRUE(copy.Started()) << GetLastError();
    EXPECT_EQ(AnotherCopyIsRunning(), row.counted) << row.label;
  }
  // The block above has ended the copy, so the answer must fall back to false, also for the rows
  // that were counted.
  EXPECT_FALSE(AnotherCopyIsRunning());
}

// Changes only a to z; other bytes stay as they are.
std::string UpperCaseOwnFileName() {
  std::string name = OwnPath().filename().string();
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

// CopyRow keeps a bare pointer into this string, so it must live as long as the test parameters. A
// temporary would leave that pointer dangling.
const std::string kUpperCaseName = UpperCaseOwnFileName();

INSTANTIATE_TEST_SUITE_P(
    Win32, AnotherCopy,
    ::testing::Values(CopyRow{"the same program", "", true},
                      CopyRow{"another program of the same file name in upper case", kUpperCaseName.c_str(), true},
                      CopyRow{"a copy under another file name", "tredbox-renamed-copy.exe", false}));

}  // namespace
}  // namespace tredbox
