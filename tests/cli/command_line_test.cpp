// The command line as a whole: where the command stands, the global options before or
// after it, help and version, and what a line that cannot be used says.
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace tredbox::cli {
namespace {

TEST(CommandLine, GlobalOptionsStandBeforeOrAfterTheCommand) {
  // --json is no global option, so it must stay in the command's arguments, while the global ones
  // after "show" are taken out of them. --trace is accepted here because --simulate is also given.
  const CommandLine line = ParseCommandLine({"--simulate=s.json", "show", "--json", "--trace=t.jsonl", "--log"});
  EXPECT_EQ(line.error, "");
  EXPECT_TRUE(line.global.simulate);
  EXPECT_EQ(line.global.scenarioFile, "s.json");
  EXPECT_EQ(line.global.traceFile, "t.jsonl");
  EXPECT_TRUE(line.global.log);
  // No --wait-ms was given, so the default applies even though devices are simulated.
  EXPECT_EQ(line.global.waitMs, kDefaultWaitMs);
  EXPECT_EQ(line.command, "show");
  EXPECT_EQ(line.arguments, std::vector<std::string>{"--json"});
}

// Unlike --trace, --record is accepted without --simulate, and it may also follow the command.
TEST(CommandLine, RecordsRealOrVirtualDevicesAndNamesTheTool) {
  const CommandLine real = ParseCommandLine({"--record=session.jsonl", "show"});
  EXPECT_EQ(real.error, "");
  EXPECT_FALSE(real.global.simulate);
  EXPECT_EQ(real.global.recordFile, "session.jsonl");
  // No argument sets this name; it comes from the parser.
  EXPECT_EQ(real.global.program, "tredbox-cli");
  const CommandLine simulated = ParseCommandLine({"--simulate", "list", "--record=s.jsonl"});
  EXPECT_EQ(simulated.error, "");
  EXPECT_EQ(simulated.global.recordFile, "s.jsonl");
  EXPECT_TRUE(ParseCommandLine({"list"}).global.recordFile.empty());
}

// The wait is written out as 3000 instead of kDefaultWaitMs, so a changed default fails here,
// where the check against the constant would follow it.
TEST(CommandLine, DefaultsToRealDevicesWithoutLogAndTheRealWait) {
  const CommandLine line = ParseCommandLine({"list"});
  EXPECT_FALSE(line.global.simulate);
  EXPECT_FALSE(line.global.log);
  EXPECT_EQ(line.global.waitMs, 3000);
  EXPECT_EQ(ParseCommandLine({"--simulate", "--wait-ms=20", "list"}).global.waitMs, 20);
}

TEST(CommandLine, HelpForTheToolOrACommand) {
  EXPECT_TRUE(ParseCommandLine({"--help"}).help);
  EXPECT_EQ(ParseCommandLine({"--help"}).command, "");
  // The word help is not kept as the command: alone it leaves the command empty, which stands for
  // the whole tool, and a name after it becomes the command.
  EXPECT_EQ(ParseCommandLine({"help"}).command, "");
  EXPECT_EQ(ParseCommandLine({"help", "set"}).command, "set");
  // A help option still counts after the command's own arguments, and the command is kept so that
  // its help can be chosen.
  const CommandLine setHelp = ParseCommandLine({"set", "0", "key", "a", "-h"});
  EXPECT_TRUE(setHelp.help);
  EXPECT_EQ(setHelp.command, "set");
  EXPECT_EQ(ParseCommandLine({"restore", "--help"}).command, "restore");
}

// A command line that must be refused, with a part of the message it must give.
struct BadLine {
  std::vector<std::string> arguments;
  const char* fault;
};

class RefusedCommandLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(RefusedCommandLines, SayWhy) {
  const CommandLine line = ParseCommandLine(GetParam().arguments);
  // Only a part of the message is compared, so its other wording may change. A line wrongly
  // accepted fails too, because an empty error contains none of these parts.
  EXPECT_NE(line.error.find(GetParam().fault), std::string::npos) << line.error;
}

// The rows also fix which of several possible messages wins. After a bare --simulate, "demo.json"
// followed by a command is taken for a file given without '=', but "shwo" with nothing behind it
// for a mistyped command. A misplaced option is answered with the corrected line: "--device 2 set
// 0 key a" becomes "set --device 2 0 key a", the value moving along with its option, and
// "--device=2 --log show" keeps the global --log in front. When the command does not have the
// option at all, as with "--yes show", the message says so instead of suggesting a move.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedCommandLines,
    ::testing::Values(BadLine{{}, "no command"}, BadLine{{"--simulate"}, "no command"},
                      BadLine{{"frobnicate"}, "unknown command \"frobnicate\""},
                      BadLine{{"--verbose", "list"}, "unknown option --verbose"},
                      BadLine{{"--simulate=", "list"}, "--simulate= needs"},
                      BadLine{{"--simulate", "--trace", "list"}, "--trace=FILE"},
                      BadLine{{"--trace=t", "list"}, "needs --simulate"},
                      BadLine{{"--record", "list"}, "--record needs a file name: --record=FILE"},
                      BadLine{{"--record=", "list"}, "--record= needs a file name"},
                      BadLine{{"--record", "s.jsonl", "list"}, "a file is given with '=': --record=s.jsonl"},
                      BadLine{{"--wait-ms=0", "list"}, "--wait-ms"},
                      BadLine{{"--wait-ms=fast", "list"}, "--wait-ms"},
                      BadLine{{"help", "nothing"}, "unknown command \"nothing\""},
                      // Options in the wrong place get the right form.
                      BadLine{{"--simulate", "demo.json", "list"}, "a file is given with '=': --simulate=demo.json"},
                      BadLine{{"--simulate", "shwo"}, "unknown command \"shwo\""},
                      BadLine{{"--simulate", "--trace", "t.jsonl", "list"}, "a file is given with '=': --trace=t.jsonl"},
                      BadLine{{"--device", "2", "set", "0", "key", "a"},
                              "--device goes after the command: tredbox-cli set --device 2 0 key a"},
                      BadLine{{"--device=2", "--log", "show"}, "tredbox-cli --log show --device=2"},
                      BadLine{{"--json"}, "--json is an option of a command; put it after the command"},
                      BadLine{{"--yes", "show"}, "tredbox-cli show takes no --yes"}));

// A line without a command is otherwise refused with "no command"; --version has to lift that
// rule, so the empty error is checked as well as the flag.
TEST(CommandLine, VersionWantsNoCommand) {
  EXPECT_TRUE(ParseCommandLine({"--version"}).version);
  EXPECT_EQ(ParseCommandLine({"--version"}).error, "");
  EXPECT_TRUE(ParseCommandLine({"show", "--version"}).version);
  EXPECT_FALSE(ParseCommandLine({"show"}).version);
}

}  // namespace
}  // namespace tredbox::cli
