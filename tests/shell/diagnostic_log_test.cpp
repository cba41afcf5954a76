/*
 * Checks how log lines are stamped, reduced to ASCII and appended to a file. The tests for the
 * written text hand the log a clock built on At, so whole files can be compared byte for byte. The
 * remaining tests use the default clock, because they only look at whether a file or folder
 * appears.
 */
#include "services/diagnostic_log.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace tredbox {
namespace {

using testing::ReadFile;
using testing::TempDir;

// The date stays fixed, so the banner's "2026/03/07" can be written out. A tick is a ten-millionth
// of a second.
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

// Only zero ticks drop the fraction. Otherwise it is padded to seven digits, so 1 tick gives
// ".0000001".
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
  // Odd calls carry a fraction and even ones do not. The second line showing second 1 proves that
  // each line reads the clock once.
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
  // Each round builds a new log on the same file, so the second run must append, not truncate.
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
  // This has to come before StartLog, which would otherwise write its banner.
  log.DebugLogNeeded = false;
  log.StartLog();
  log.WriteLog("nothing");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Tredbox.log"));
}

TEST(Log, UnwritablePlaceDropsTheLineQuietly) {
  TempDir dir;
  // The parent folder does not exist. The log must neither create it nor throw.
  DiagnosticLog log(dir.path() / "missing-folder" / "Tredbox.log");
  log.StartLog();
  log.WriteLog("lost");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing-folder"));
}

}  // namespace
}  // namespace tredbox
