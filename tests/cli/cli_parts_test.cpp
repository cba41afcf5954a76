// The small pure parts of the command-line tool: numbers, answers, message texts, pedal
// names and the backup file writer.

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "cli/backup_file.h"
#include "cli/commands.h"
#include "cli/help_texts.h"
#include "cli/number_text.h"
#include "cli/pedal_names.h"
#include "cli/cli_texts.h"
#include "cli/terminal_confirmation.h"
#include "support/temp_dir.h"

namespace tredbox::cli {
namespace {

TEST(NumberText, WholeNumbersAreDigitsOnly) {
  EXPECT_EQ(ParseWholeNumber("0"), 0);
  EXPECT_EQ(ParseWholeNumber("007"), 7);
  EXPECT_EQ(ParseWholeNumber("65535"), 65535);
  // Signs, blanks, fractions, hexadecimal and exponents are all refused, and ten nines are refused
  // as too large instead of wrapping round.
  for (const std::string bad : {"", "-1", "+1", " 1", "1 ", "1.0", "0x10", "1e3", "9999999999"})
    EXPECT_EQ(ParseWholeNumber(bad), std::nullopt) << bad;
}

TEST(NumberText, TenthsTakeOneDecimalAtMost) {
  // Results count tenths, so "2.5" gives 25 and "10" gives 100. The whole part may be left out:
  // ".5" gives 5.
  const std::pair<const char*, long> good[] = {{"0.1", 1}, {".5", 5}, {"2.5", 25}, {"10", 100}, {"500.0", 5000}};
  for (const auto& [text, tenths] : good) EXPECT_EQ(ParseTenths(text), tenths) << text;
  // A dot needs a digit after it, and "2.55" is refused instead of being rounded. A decimal comma
  // is not accepted.
  for (const std::string bad : {"", ".", "2.", "2.55", "2,5", "-1", "1.x", "a"}) EXPECT_EQ(ParseTenths(bad), std::nullopt) << bad;
}

TEST(NumberText, RangesAreRefusedNotClamped) {
  std::string error;
  // Both bounds belong to the range: 4095 passes and 4096 does not. On refusal the error text
  // quotes the option name, the range and the text as typed.
  EXPECT_EQ(ParseRangedNumber("--on", "4095", 1, 4095, error), 4095);
  EXPECT_EQ(ParseRangedNumber("--on", "4096", 1, 4095, error), std::nullopt);
  EXPECT_EQ(error, "--on must be a whole number from 1 to 4095, not \"4096\"");
}

TEST(Confirmation, OnlyYesConfirms) {
  // Case and surrounding blanks do not matter; the carriage return covers a line that ended in CR
  // LF. A blank inside the word still makes it a no.
  for (const std::string yes : {"y", "Y", "yes", " YES ", "yes\r"}) EXPECT_TRUE(IsYesAnswer(yes)) << yes;
  for (const std::string no : {"", "n", "no", "ok", "yess", "y es"}) EXPECT_FALSE(IsYesAnswer(no)) << no;
  std::istringstream answered("yes\n");
  std::ostringstream prompt;
  EXPECT_TRUE(AskYesNo("Go? ", answered, prompt));
  EXPECT_EQ(prompt.str(), "Go? ");
  // Input that ends without an answer counts as no, so a run with nothing to read cannot confirm
  // by accident.
  std::istringstream nothing("");
  std::ostringstream ignored;
  EXPECT_FALSE(AskYesNo("Go? ", nothing, ignored));
}

// Every way an exchange fails reads as one English sentence naming device and command.
TEST(ExchangeFailureText, NamesDeviceCommandAndWhatWentWrong) {
  using K = ExchangeFailureKind;
  using P = ExchangePhase;
  // Each failure gives device number, command, phase, kind and system error code. The phase picks
  // the wording: a timeout while writing "was not taken", one while reading "got no reply". The
  // code is printed only where starting failed.
  const std::vector<std::pair<ExchangeFailure, std::string>> cases = {
      {{1, 149, P::Write, K::StartFailed, 2}, "foot switch No.1: read pedal setting (149) could not be sent (error 2)"},
      {{2, 148, P::Write, K::TimedOut, 0}, "foot switch No.2: write pedal setting (148) was not taken within 50 ms"},
      {{1, 150, P::Read, K::TimedOut, 0}, "foot switch No.1: read pressed pedals (150) got no reply within 50 ms"},
      {{1, 152, P::Read, K::StartFailed, 5},
       "foot switch No.1: read additional data (152): the reply could not be read (error 5)"},
      {{1, 153, P::Write, K::WaitFailed, 0},
       "foot switch No.1: set pedal count (153): waiting for the request to go out failed"},
      {{1, 145, P::Read, K::WaitFailed, 0}, "foot switch No.1: read pedal count (145): waiting for the reply failed"},
      {{3, 144, P::Read, K::UnexpectedReply, 0},
       "foot switch No.3: read firmware version (144) got a reply that does not answer it; the reply was not used"},
  };
  // The 50 is the wait in milliseconds that the two timeout sentences quote.
  for (const auto& [failure, text] : cases) EXPECT_EQ(ExchangeFailureText(failure, 50), text);
}

TEST(CommandTable, EachCommandsHelpBeginsWithItsUsageLine) {
  for (const CommandSpec& command : CommandTable()) {
    // rfind from position 0 makes this a test of the beginning, newline included, so the usage
    // line must match whole.
    EXPECT_EQ(CommandHelp(command.name).rfind("Usage: " + command.usage + "\n", 0), 0u) << command.name;
    EXPECT_TRUE(IsCommandName(command.name));
    // Only a command that works on one foot switch takes --device.
    EXPECT_EQ(command.ValueOptions().count("device") == 1, command.needsDevice) << command.name;
  }
  // "help" is not a command of the table, and looking up an unknown name gives a null pointer that
  // callers must check.
  EXPECT_FALSE(IsCommandName("help"));
  EXPECT_EQ(FindCommand("frobnicate"), nullptr);
}

// The first argument is the number of pedals, the second the index from 0. The same index changes
// its name with the count: index 0 is the right pedal of two but the centre one of three.
TEST(PedalNames, AsTheMainWindowNamesThem) {
  EXPECT_EQ(PedalName(1, 0), "ペダル");
  EXPECT_EQ(PedalName(1, 1), "-----");
  EXPECT_EQ(PedalName(2, 0), "右ペダル");
  EXPECT_EQ(PedalName(2, 1), "左ペダル");
  // An index at or beyond the count gives dashes, not an error.
  EXPECT_EQ(PedalName(2, 2), "-----");
  EXPECT_EQ(PedalName(3, 0), "中央ペダル");
  EXPECT_EQ(PedalName(3, 1), "左ペダル");
  EXPECT_EQ(PedalName(3, 2), "右ペダル");
  // So does a count outside 1 to 3, even for index 0.
  EXPECT_EQ(PedalName(4, 0), "-----");
  EXPECT_EQ(PedalName(0, 0), "-----");
}

TEST(BackupFile, NeverReplacesWithoutBeingAsked) {
  const testing::TempDir dir;
  const auto file = dir.path() / "backup.json";
  // An empty result means success; otherwise the returned text says what went wrong.
  EXPECT_EQ(WriteBackupFile(file, "first", false), "");
  EXPECT_EQ(testing::ReadFile(file), "first");
  const std::string refused = WriteBackupFile(file, "second", false);
  EXPECT_NE(refused.find("exists already"), std::string::npos) << refused;
  // The refusal must come before the file is opened for writing, or the first contents would be
  // lost.
  EXPECT_EQ(testing::ReadFile(file), "first");
  EXPECT_EQ(WriteBackupFile(file, "third", true), "");
  EXPECT_EQ(testing::ReadFile(file), "third");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(BackupFile, AFolderThatIsNotThereIsReported) {
  const testing::TempDir dir;
  const auto file = dir.path() / "missing" / "backup.json";
  // The same missing folder gives a different message with and without replacing, so both ways are
  // checked.
  EXPECT_NE(WriteBackupFile(file, "x", false).find("cannot be created"), std::string::npos);
  EXPECT_NE(WriteBackupFile(file, "x", true).find("cannot be written"), std::string::npos);
}

}  // namespace
}  // namespace tredbox::cli
