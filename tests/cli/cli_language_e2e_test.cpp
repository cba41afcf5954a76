// tredbox-cli --lang=en end to end, on virtual foot switches: show, describe, watch and
// set print the descriptions and pedal names in English, JSON keeps the Japanese texts,
// and a language the tool does not know is bad usage.

#include <set>
#include <sstream>

#include "cli_fixture.h"

namespace tredbox::testing {
namespace {

using nlohmann::json;

// Pedal 0 (centre) clicks left, pedal 1 (left) sends Ctrl+C, pedal 2 (right) double-clicks
// the centre button.
const char* const kThreePedals = R"({"devices": [{"pedals": 3,
    "records": [{"mode": 1, "common": "01000000000000000000000000"},
                {"mode": 0, "common": "01060000000000000000000000"},
                {"mode": 2, "common": "04000000000000000000000000"}]}]})";

// The whole text expected for kThreePedals. Pedal 1 shows how a record is read: in mode 0 the
// block starts 01 06, giving the modifier Left Ctrl and the key c. In modes 1 and 2 the first byte
// is the button instead, 01 for Left and 04 for Centre.
const char* const kEnglishShow =
    "No.1  pedals 3  firmware 1.0.0  HID\\VID_1F2C&PID_0D3E&MI_02\n"
    "pedal 0  Centre pedal\n"
    "  [Function] Click\n"
    "  [Button] Left\n"
    "pedal 1  Left pedal\n"
    "  [Function] Key output\n"
    "  [Key] c\n"
    "  [About the key] Shift plus this key gives capital C\n"
    "  [Modifiers] Left Ctrl\n"
    "pedal 2  Right pedal\n"
    "  [Function] Double click\n"
    "  [Button] Centre\n";

TEST_F(CliTest, ShowInEnglishBeforeOrAfterTheCommand) {
  UseScenario(kThreePedals);
  // The option is accepted on either side of the command word. Simulate puts its own global
  // options in front in both cases.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--lang=en", "show"}, {"show", "--lang=en"}}) {
    const CliRun run = Simulate(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Compared whole, so a single label or pedal name left in Japanese fails the test.
    EXPECT_EQ(run.out, kEnglishShow);
    EXPECT_EQ(run.err, "");
  }
  // Japanese is the default, and --lang=ja asks for it.
  const CliRun japanese = Simulate({"show"});
  EXPECT_NE(japanese.out.find("pedal 1  左ペダル\n  [設定されている機能] キー出力\n"), std::string::npos) << japanese.out;
  EXPECT_EQ(Simulate({"--lang=ja", "show"}).out, japanese.out);
}

TEST_F(CliTest, JsonKeepsTheJapaneseTextsInEnglish) {
  UseScenario(kThreePedals);
  const CliRun english = Simulate({"--lang=en", "show", "--json"});
  ASSERT_EQ(english.exitCode, 0) << english.err;
  // Equal byte for byte: the language option must not change anything in the JSON, so a program
  // reading it gets the same texts either way.
  EXPECT_EQ(english.out, Simulate({"show", "--json"}).out);
  EXPECT_EQ(json::parse(english.out)["pedal_records"][1]["name"], "左ペダル");

  // The arguments are the output mode and the 13-byte block in hex, the same pair that pedal 1
  // holds in the scenario.
  const CliRun described = Simulate({"--lang=en", "describe", "--json", "0", "01060000000000000000000000"});
  EXPECT_EQ(json::parse(described.out)["lines"][0], "[設定されている機能] キー出力");
}

TEST_F(CliTest, DescribeInEnglish) {
  // Run instead of Simulate: describe works from its arguments alone and needs no scenario.
  const CliRun lines = Run({"--lang=en", "describe", "0", "01060000000000000000000000"});
  EXPECT_EQ(lines.exitCode, 0) << lines.err;
  EXPECT_EQ(lines.out,
            "[Function] Key output\n[Key] c\n[About the key] Shift plus this key gives capital C\n"
            "[Modifiers] Left Ctrl\n");
  // The pointer moves right and up; every rate field is 0.
  const CliRun exact = Run({"describe", "--exact", "--lang=en", "6", "01ff0000000000000000000000"});
  EXPECT_EQ(exact.exitCode, 0) << exact.err;
  // rfind with position 0 can match only at the start, so this is a prefix check. In the block, 01
  // is one step right and ff, as a signed byte, is -1, one step up.
  EXPECT_EQ(exact.out.rfind("[Function] Pointer movement\r\n[Direction] Up right\r\n[Addition] 0\r\n", 0), 0u)
      << exact.out;
  const std::string last = "\r\n[Repeat] Until the pedal is released";
  // Must stop the test when the output is too short: the unsigned subtraction below would wrap
  // round and substr would throw.
  ASSERT_GE(exact.out.size(), last.size());
  EXPECT_EQ(exact.out.substr(exact.out.size() - last.size()), last) << "CR LF between lines, nothing after the last";
}

TEST_F(CliTest, WatchNamesThePressedPedalsInEnglish) {
  // Pedals 0, 1, 2 and none pressed in turn, 20 ms each; no reply after 40 exchanges.
  UseScenario(R"({"devices": [{"press_cycle_ms": 20, "fault": {"kind": "no-reply", "after": 40}}]})");
  // watch does not end by itself; the no-reply fault after 40 exchanges is what stops it, hence
  // exit code 1.
  const CliRun run = Simulate({"--lang=en", "watch"});
  EXPECT_EQ(run.exitCode, 1);
  // How often each state is printed depends on timing, so only the distinct lines are kept. Two or
  // more show that a change was seen, without requiring every pedal to turn up.
  std::set<std::string> lines;
  std::istringstream out(run.out);
  for (std::string line; std::getline(out, line);) lines.insert(line);
  EXPECT_GE(lines.size(), 2u) << run.out;
  for (const std::string& line : lines)
    EXPECT_TRUE(line == "pressed: none" || line == "pressed: 0 Centre pedal" || line == "pressed: 1 Left pedal" ||
                line == "pressed: 2 Right pedal")
        << line;

  const CliRun asJson = Simulate({"--lang=en", "watch", "--json"});
  std::istringstream jsonOut(asJson.out);
  // Each output line is a JSON document of its own. The names stay Japanese although English was
  // asked for; a document with an empty names list has nothing to check.
  for (std::string line; std::getline(jsonOut, line);) {
    const json document = json::parse(line);
    for (const auto& name : document["names"])
      EXPECT_TRUE(name == "中央ペダル" || name == "左ペダル" || name == "右ペダル") << line;
  }
}

TEST_F(CliTest, SetReportsInEnglish) {
  UseScenario(kThreePedals);
  // Pedal 2 starts as a double click, so the key output reported below cannot be its old record. A
  // plain "shift" is reported as Left Shift.
  const CliRun run = Simulate({"--lang=en", "set", "2", "key", "shift+pagedown"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("No.1 pedal 2  Right pedal: "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  [Function] Key output\n  [Key] Page Down\n  [Modifiers] Left Shift\n"), std::string::npos)
      << run.out;
}

TEST_F(CliTest, AnUnknownLanguageIsBadUsageBeforeAnyDevice) {
  UseScenario(kThreePedals);
  // The rows cover the option before and after the command, an empty value, a command that needs
  // no device, and the language as a separate word, which is refused instead of being read as the
  // value.
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } table[] = {
      {{"--lang=fr", "show"}, "tredbox-cli: unknown language \"fr\" in --lang (ja or en)\n"},
      {{"show", "--lang=english"}, "tredbox-cli: unknown language \"english\" in --lang (ja or en)\n"},
      {{"--lang=", "describe", "0", "01060000000000000000000000"}, "tredbox-cli: unknown language \"\" in --lang (ja or en)\n"},
      {{"--lang", "en", "show"}, "tredbox-cli: --lang takes its language with '=': --lang=en or --lang=ja\n"},
  };
  for (const auto& row : table) {
    const CliRun run = Simulate(row.arguments);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    // The exact text also shows that the run stops at this one message, with nothing from the
    // command itself.
    EXPECT_EQ(run.err, row.error);
    EXPECT_EQ(run.out, "");
    // Simulate removes the trace before each run, so a file found here could only come from this
    // row.
    EXPECT_FALSE(std::filesystem::exists(Dir() / "trace.jsonl")) << "a foot switch was opened";
  }
}

TEST_F(CliTest, TheHelpNamesTheLanguageOption) {
  // Only the option's form and one language entry are looked for, so the rest of the help can be
  // reworded freely.
  const CliRun run = Run({"--help"});
  EXPECT_NE(run.out.find("--lang=LANG"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("en (English)"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace tredbox::testing
