/*
 * Calls the argument parsing directly, without starting the program. Single global options go
 * through TakeGlobalOption, first one per table row with fresh options, then several into one
 * GlobalOptions to check what is stored. Command words go through ReadCommandArguments together
 * with the names of the value options and flags, and its result is then read for values, flags,
 * positional words or an error, or handed on to DeviceOption.
 */
#include "cli/cli_arguments.h"

#include <gtest/gtest.h>

namespace tredbox::cli {
namespace {

// Each global option on its own, as the command line hands it over.
struct GlobalCase {
  const char* argument;
  // True for a refused value too: --lang=fr is taken and sets an error, so the return value alone
  // does not tell success.
  bool taken;
  const char* error;  // part of the error; "" for none
};

class GlobalOption : public ::testing::TestWithParam<GlobalCase> {};

TEST_P(GlobalOption, IsTakenOrLeftForTheCommand) {
  GlobalOptions options;
  std::string error;
  EXPECT_EQ(TakeGlobalOption(GetParam().argument, nullptr, options, error), GetParam().taken);
  // The empty text needs its own check: find("") matches at position 0 of any string, so the
  // search below would pass whatever the error was.
  if (*GetParam().error == '\0') {
    EXPECT_EQ(error, "");
  } else {
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
  }
}

// Near misses count as much as the good forms: 600001 is one past the limit, EN shows that case
// matters, and --language=en shows that starting with --lang is not enough to be taken.
INSTANTIATE_TEST_SUITE_P(
    Table, GlobalOption,
    ::testing::Values(GlobalCase{"--simulate", true, ""}, GlobalCase{"--simulate=", true, "--simulate= needs"},
                      GlobalCase{"--trace=t.jsonl", true, ""}, GlobalCase{"--record=r.jsonl", true, ""},
                      GlobalCase{"--force", true, ""}, GlobalCase{"--log", true, ""},
                      GlobalCase{"--wait-ms=20", true, ""},
                      GlobalCase{"--wait-ms=600001", true, "from 1 to 600000"},
                      GlobalCase{"--lang=en", true, ""}, GlobalCase{"--lang=ja", true, ""},
                      GlobalCase{"--lang=fr", true, "unknown language \"fr\" in --lang (ja or en)"},
                      GlobalCase{"--lang=EN", true, "unknown language"}, GlobalCase{"--lang=", true, "unknown language"},
                      GlobalCase{"--lang", true, "--lang=en or --lang=ja"}, GlobalCase{"--language=en", false, ""},
                      GlobalCase{"--json", false, ""}, GlobalCase{"--device=2", false, ""},
                      GlobalCase{"--version", false, ""}, GlobalCase{"list", false, ""}));

TEST(GlobalOption, StoresWhatItSays) {
  GlobalOptions options;
  std::string error;
  // All six go into one GlobalOptions, so the checks below also show that a later option leaves
  // the values of the earlier ones alone.
  for (const char* argument : {"--simulate=s.json", "--trace=t.jsonl", "--record=r.jsonl", "--force", "--log",
                               "--wait-ms=20"})
    EXPECT_TRUE(TakeGlobalOption(argument, nullptr, options, error)) << argument;
  EXPECT_EQ(error, "");
  EXPECT_TRUE(options.simulate);
  EXPECT_EQ(options.scenarioFile, "s.json");
  EXPECT_EQ(options.traceFile, "t.jsonl");
  EXPECT_EQ(options.recordFile, "r.jsonl");
  EXPECT_TRUE(options.force);
  EXPECT_TRUE(options.log);
  EXPECT_EQ(options.waitMs, 20);
}

TEST(GlobalOption, JapaneseUnlessEnglishIsAsked) {
  GlobalOptions options;
  EXPECT_EQ(options.language, Language::Japanese);
  std::string error;
  EXPECT_TRUE(TakeGlobalOption("--lang=en", nullptr, options, error));
  EXPECT_EQ(options.language, Language::English);
  // Asked for after English, so Japanese here comes from the option and not from the default.
  EXPECT_TRUE(TakeGlobalOption("--lang=ja", nullptr, options, error));
  EXPECT_EQ(options.language, Language::Japanese);
  // A refused value leaves the choice as it was.
  EXPECT_TRUE(TakeGlobalOption("--lang=de", nullptr, options, error));
  EXPECT_EQ(options.language, Language::Japanese);
}

TEST(CommandArguments, ValuesFlagsAndPositionals) {
  // Both ways of giving a value end up alike: device takes the next word, x the text after '='.
  // The flag takes nothing.
  const CommandArguments read =
      ReadCommandArguments({"--device", "2", "file.json", "--force", "--x=1"}, {"device", "x"}, {"force"});
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(read.values.at("device"), "2");
  EXPECT_EQ(read.values.at("x"), "1");
  EXPECT_TRUE(read.flags.count("force"));
  EXPECT_EQ(read.positional, std::vector<std::string>{"file.json"});
}

TEST(CommandArguments, SetKeepsTheSettingsOwnOptionsInPlace) {
  // With the last argument true, dashed words in neither list stay among the positional words in
  // their order, where Refusals shows --jsn being an error without it. Only --device=3 is lifted
  // out.
  const CommandArguments read =
      ReadCommandArguments({"0", "move", "right", "--speed", "5", "--device=3", "--no-accel"}, {"device"}, {}, true);
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(read.positional, (std::vector<std::string>{"0", "move", "right", "--speed", "5", "--no-accel"}));
  std::string error;
  EXPECT_EQ(DeviceOption(read, error), 3);
}

TEST(CommandArguments, Refusals) {
  EXPECT_NE(ReadCommandArguments({"--device"}, {"device"}, {}).error.find("needs a value"), std::string::npos);
  EXPECT_NE(ReadCommandArguments({"--json=1"}, {}, {"json"}).error.find("takes no value"), std::string::npos);
  EXPECT_NE(ReadCommandArguments({"--jsn"}, {}, {"json"}).error.find("unknown option --jsn"), std::string::npos);
  EXPECT_NE(ReadCommandArguments({"--device=1", "--device=2"}, {"device"}, {}).error.find("twice"), std::string::npos);
  // Reading the words does not check the number; DeviceOption does, returning nullopt and filling
  // the error. 0, 128 and -1 are numbers and still refused.
  for (const std::string value : {"0", "128", "x", "-1", ""}) {
    std::string error;
    EXPECT_EQ(DeviceOption(ReadCommandArguments({"--device=" + value}, {"device"}, {}), error), std::nullopt);
    EXPECT_NE(error.find("--device"), std::string::npos) << value;
  }
}

}  // namespace
}  // namespace tredbox::cli
