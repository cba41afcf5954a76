// The program's command line: the real devices without arguments, the demo with them.
#include <gtest/gtest.h>

#include "app/launch_options.h"

namespace tredbox {
namespace {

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
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  EXPECT_TRUE(parsed.options.Demo());
  EXPECT_EQ(parsed.options.scenarioFile, "examples/two.json");
  EXPECT_EQ(parsed.options.traceFile, "out.jsonl");
  EXPECT_TRUE(parsed.options.searchAtStart);
  EXPECT_EQ(parsed.options.quitAfterMs, 250);
  EXPECT_EQ(parsed.options.screenshotFile, "a.png");

  const ParsedLaunchOptions builtIn = ParseLaunchOptions({"--simulate"});
  EXPECT_TRUE(builtIn.options.Demo());
  EXPECT_TRUE(builtIn.options.scenarioFile.empty());
}

TEST(ParseLaunchOptions, IgnoresArgumentsItDoesNotKnow) {
  const ParsedLaunchOptions parsed = ParseLaunchOptions({"-platform", "offscreen", "whatever", "--simulated"});
  EXPECT_TRUE(parsed.error.empty());
  EXPECT_FALSE(parsed.options.Demo());
}

TEST(ParseLaunchOptions, RefusesOptionsThatCannotBeUsed) {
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
