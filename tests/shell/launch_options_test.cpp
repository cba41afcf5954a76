// The program's command line: the real devices without arguments, the demo with them.
#include <gtest/gtest.h>

#include "app/launch_options.h"

namespace tredbox {
namespace {

// An empty list is a valid command line: no error, and no time limit set for quitting.
TEST(ParseLaunchOptions, WithoutArgumentsUsesTheRealDevices) {
  const ParsedLaunchOptions parsed = ParseLaunchOptions({});
  EXPECT_TRUE(parsed.error.empty());
  EXPECT_FALSE(parsed.options.Demo());
  EXPECT_FALSE(parsed.options.searchAtStart);
  EXPECT_FALSE(parsed.options.quitAfterMs);
}

TEST(ParseLaunchOptions, ReadsTheDemoOptions) {
  const ParsedLaunchOptions parsed = ParseLaunchOptions(
      {"--simulate=examples/two.json", "--trace=out.jsonl", "--search", "--quit-after=250", "--screenshot=a.png"});
  // Stops the test here on an error, since the option values below mean nothing after a refused
  // parse.
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  EXPECT_TRUE(parsed.options.Demo());
  EXPECT_EQ(parsed.options.scenarioFile, "examples/two.json");
  EXPECT_EQ(parsed.options.traceFile, "out.jsonl");
  EXPECT_TRUE(parsed.options.searchAtStart);
  EXPECT_EQ(parsed.options.quitAfterMs, 250);
  EXPECT_EQ(parsed.options.screenshotFile, "a.png");

  // Without "=FILE" the demo is still on but the scenario name stays empty, so Demo() cannot be
  // judged from the file name.
  const ParsedLaunchOptions builtIn = ParseLaunchOptions({"--simulate"});
  EXPECT_TRUE(builtIn.options.Demo());
  EXPECT_TRUE(builtIn.options.scenarioFile.empty());
}

// Unlike --trace, which is refused further down when it stands alone, --record is accepted without
// --simulate.
TEST(ParseLaunchOptions, RecordsWithOrWithoutTheDemo) {
  const ParsedLaunchOptions real = ParseLaunchOptions({"--record=session.jsonl"});
  ASSERT_TRUE(real.error.empty()) << real.error;
  EXPECT_FALSE(real.options.Demo());
  EXPECT_EQ(real.options.recordFile, "session.jsonl");
  EXPECT_EQ(real.options.program, "tredbox");
  EXPECT_NE(ParseLaunchOptions({"--record"}).error.find("--record=FILE"), std::string::npos);
  // A name given as a separate argument is not taken. The message repeats it in the joined form
  // the user should have typed.
  EXPECT_NE(ParseLaunchOptions({"--record", "s.jsonl"}).error.find("--record=s.jsonl"), std::string::npos);
}

TEST(ParseLaunchOptions, LeavesQtsOwnOptionsToQt) {
  // "-platform" and "-style" take the next argument as their value, so both must be skipped
  // together; otherwise "offscreen" would be refused as an unexpected argument. "-reverse" stands
  // alone and "-stylesheet=a.qss" carries its own value. The closing --simulate shows that parsing
  // goes on after them.
  const ParsedLaunchOptions parsed =
      ParseLaunchOptions({"-platform", "offscreen", "-style", "fusion", "-reverse", "-stylesheet=a.qss", "--simulate"});
  EXPECT_TRUE(parsed.error.empty()) << parsed.error;
  EXPECT_TRUE(parsed.options.Demo());
}

TEST(ParseLaunchOptions, HelpAndVersion) {
  EXPECT_TRUE(ParseLaunchOptions({"--help"}).options.help);
  EXPECT_TRUE(ParseLaunchOptions({"-h"}).options.help);
  EXPECT_TRUE(ParseLaunchOptions({"--version"}).options.version);
  EXPECT_NE(LaunchHelpText().find("--simulate=FILE"), std::string::npos);
}

TEST(ParseLaunchOptions, RefusesWhatItDoesNotKnowNamingIt) {
  // "--simulated" must not pass as --simulate by its beginning. A stray name is blamed on the
  // option right before it: after "--simulate", "--trace", "t.jsonl" the hint is --trace=t.jsonl.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"--simulated"}, "unknown option '--simulated' (see tredbox --help)"},
      {{"-x"}, "unknown option '-x' (see tredbox --help)"},
      {{"whatever"}, "unexpected argument 'whatever' (see tredbox --help)"},
      {{"--simulate", "two.json"}, "a file is given with '=': --simulate=two.json"},
      {{"--simulate", "--trace", "t.jsonl"}, "a file is given with '=': --trace=t.jsonl"},
      {{"--simulate", "--trace"}, "--trace needs a file name: --trace=FILE"},
  };
  for (const auto& [arguments, error] : cases) EXPECT_EQ(ParseLaunchOptions(arguments).error, error) << arguments[0];
}

TEST(ParseLaunchOptions, RefusesOptionsThatCannotBeUsed) {
  // "--trace=t.jsonl" is well formed and refused only because --simulate is absent. The others
  // have an empty or missing value, or a time that is no number or is negative. Only the presence
  // of an error is checked, not its wording.
  const std::vector<std::vector<std::string>> refused{
      {"--simulate="}, {"--trace=t.jsonl"}, {"--simulate", "--trace"}, {"--simulate", "--trace="},
      {"--quit-after=soon"}, {"--quit-after=-5"}, {"--quit-after="}, {"--screenshot="}};
  for (const auto& arguments : refused) {
    const ParsedLaunchOptions parsed = ParseLaunchOptions(arguments);
    EXPECT_FALSE(parsed.error.empty()) << arguments.back();
  }
}

}  // namespace
}  // namespace tredbox
