#include "services/diagnostic_log.h"

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <ctime>

#include "device/command_set.h"
#include "support/link_fixture.h"
#include "support/temp_dir.h"

namespace tredbox {
namespace {

using testing::ReadFile;
using testing::TempDir;

LocalDateTime At(int h, int m, int s, int ticks) {
  LocalDateTime t;
  t.year = 2026;
  t.month = 3;
  t.day = 7;
  t.hour = h;
  t.minute = m;
  t.second = s;
  t.ticks = ticks;
  return t;
}

TEST(TimeStamp, EightCharactersOnAWholeSecondSixteenOtherwise) {
  EXPECT_EQ(FormatTimeStamp(At(9, 5, 7, 0)), "09:05:07");
  EXPECT_EQ(FormatTimeStamp(At(23, 59, 59, 1)), "23:59:59.0000001");
  EXPECT_EQ(FormatTimeStamp(At(0, 0, 0, 9999999)), "00:00:00.9999999");
}

TEST(LogAscii, EveryCharacterOutsideAsciiIsOneQuestionMark) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain text", "plain text"},
      {"HID\\VID_1F2C", "HID\\VID_1F2C"},
      {"ペダル", "???"},
      {"a\xC3\xA9z", "a?z"},            // two-byte sequence
      {"\xF0\x9F\x98\x80!", "?!"},      // four-byte sequence
      {"\x80x", "?x"},                  // stray continuation byte
      {"\xE3\x83", "?"},                // cut-off sequence at the end
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ToLogAscii(in), out) << in;
}

TEST(Log, AppendsLinesWithStampSpaceMessageAndCrLf) {
  TempDir dir;
  int calls = 0;
  DiagnosticLog log(dir.path() / "Tredbox.log", [&] {
    const int n = calls++;
    return At(10, 0, n, n % 2 ? 1234567 : 0);
  });
  log.WriteLog("first");
  log.WriteLog("フット switch");
  EXPECT_EQ(ReadFile(dir.path() / "Tredbox.log"), "10:00:00 first\r\n10:00:01.1234567 ??? switch\r\n");
}

TEST(Log, TwoRunsKeepBothRunsEachWithItsBanner) {
  TempDir dir;
  const auto file = dir.path() / "Tredbox.log";
  for (int run = 0; run < 2; ++run) {
    DiagnosticLog log(file, [] { return At(8, 30, 15, 0); });
    log.StartLog();
    log.WriteLog("run");
  }
  const std::string banner =
      "08:30:15 ***************************** formMain Newly Started at 08:30:15 on 2026/03/07 "
      "*****************************\r\n";
  EXPECT_EQ(ReadFile(file), banner + "08:30:15 run\r\n" + banner + "08:30:15 run\r\n");
}

TEST(Log, SwitchedOffTouchesNoFile) {
  TempDir dir;
  DiagnosticLog log(dir.path() / "Tredbox.log");
  log.DebugLogNeeded = false;
  log.StartLog();
  log.WriteLog("nothing");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Tredbox.log"));
}

TEST(Log, UnwritablePlaceDropsTheLineQuietly) {
  TempDir dir;
  DiagnosticLog log(dir.path() / "missing-folder" / "Tredbox.log");
  log.StartLog();
  log.WriteLog("lost");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing-folder"));
}

TEST(LocalClock, GivesTheLocalTimeOfDayAndDate) {
  // Taken twice in case a second ends between the two readings.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::time_t before = std::time(nullptr);
    const LocalDateTime t = SystemLocalDateTime();
    if (std::time(nullptr) != before) continue;
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &before);
#else
    localtime_r(&before, &local);
#endif
    EXPECT_EQ(t.year, local.tm_year + 1900);
    EXPECT_EQ(t.month, local.tm_mon + 1);
    EXPECT_EQ(t.day, local.tm_mday);
    EXPECT_EQ(t.hour, local.tm_hour);
    EXPECT_EQ(t.minute, local.tm_min);
    EXPECT_EQ(t.second, local.tm_sec);
    EXPECT_GE(t.ticks, 0);
    EXPECT_LT(t.ticks, 10000000);
    return;
  }
  FAIL() << "the clock never held still for a second";
}

#if !defined(_WIN32)
// Left out of the Windows build: these faults are made with /dev/full, a working folder
// removed under the process, and a child process that gives up root.

// Faults of the place the log is written to. Each breaks the log, checks that a line and
// a whole device exchange go on without it, then (where it can) heals the fault and
// checks that the next line is written whole: only the lines in between are lost.
class LogFault : public ::testing::Test, public testing::LinkFixture {
 protected:
  // The program's exchanges keep working while the log cannot be written: "" or what
  // went wrong.
  std::string ProgramGoesOnFault() {
    VirtualFootSwitchConfig config;
    config.firmware = {1, 2, 3};
    Connect(1, config);
    if (link.Communicate(ReadFirmwareVersion, true).Failed()) return "the exchange failed";
    if (!(TakeFirmwareVersion(link.InputPacketBuffer) == FirmwareVersion{1, 2, 3})) return "wrong reply";
    tables.WriteHandle[1] = kInvalidHandle;
    if (!link.Communicate(ReadPressedPedals, true).Failed()) return "a failing exchange succeeded";
    if (messages.shown.size() != 1u) return "the failure was not shown once";
    return "";
  }
  void ExpectTheProgramGoesOn() { EXPECT_EQ(ProgramGoesOnFault(), ""); }
};

TEST_F(LogFault, WorkingFolderRemovedWhileRunning) {
  const auto folder = dir.path() / "work";
  std::filesystem::create_directory(folder);
  const auto home = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  log = DiagnosticLog();  // Tredbox.log in the working folder
  log.StartLog();
  log.WriteLog("before");
  std::filesystem::remove_all(folder);
  log.WriteLog("lost");
  ExpectTheProgramGoesOn();
  std::filesystem::current_path(home);
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(LogFault, FolderOfTheLogRemovedAndMadeAgain) {
  const auto folder = dir.path() / "gone";
  std::filesystem::create_directory(folder);
  const auto file = folder / "Tredbox.log";
  DiagnosticLog(file).WriteLog("before");
  std::filesystem::remove_all(folder);
  log = DiagnosticLog(file);
  ExpectTheProgramGoesOn();
  std::filesystem::create_directory(folder);
  log.WriteLog("after");
  EXPECT_EQ(testing::LogMessages(file), std::vector<std::string>{"after"});
}

TEST_F(LogFault, FullDiskLosesTheLine) {
  log = DiagnosticLog("/dev/full");
  log.StartLog();
  log.WriteLog("lost");
  ExpectTheProgramGoesOn();
}

TEST_F(LogFault, ADirectoryInPlaceOfTheFile) {
  const auto file = dir.path() / "Tredbox.log";
  std::filesystem::create_directory(file);
  log = DiagnosticLog(file);
  log.StartLog();
  ExpectTheProgramGoesOn();
  EXPECT_TRUE(std::filesystem::is_directory(file));
  std::filesystem::remove(file);
  log.WriteLog("after");
  EXPECT_EQ(testing::LogMessages(file), std::vector<std::string>{"after"});
}

TEST_F(LogFault, ReadOnlyFileKeepsWhatItHeld) {
  const auto file = dir.path() / "Tredbox.log";
  DiagnosticLog(file).WriteLog("kept");
  const std::string before = ReadFile(file);
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);  // others may enter
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  // Root may write any file: the lines are written by a child that has given up root.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(3);
    if (std::FILE* probe = std::fopen(file.c_str(), "ab")) {
      std::fclose(probe);
      ::_exit(4);  // the file is not read-only for this process
    }
    log = DiagnosticLog(file);
    log.StartLog();
    log.WriteLog("lost");
    ::_exit(ProgramGoesOnFault().empty() ? 0 : 5);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadFile(file), before);
  ::chmod(file.c_str(), 0644);
  log.WriteLog("after");
  EXPECT_EQ(testing::LogMessages(file), (std::vector<std::string>{"kept", "after"}));
}
#endif

}  // namespace
}  // namespace tredbox
