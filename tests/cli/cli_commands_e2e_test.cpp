// The commands of tredbox-cli end to end, on virtual foot switches: help and usage,
// list, show, describe, pedals, reset and the diagnostic log.

#include "cli_fixture.h"

namespace tredbox::testing {
namespace {

using nlohmann::json;

// Each name here must appear in the tool's own help, indented by two spaces, and must have a help
// text of its own.
const char* const kCommands[] = {"list", "show", "describe", "set", "pedals", "reset", "backup", "restore", "watch"};

TEST_F(CliTest, HelpForTheToolAndEveryCommand) {
  // The first element spells out its type because the bare inner braces after it give the compiler
  // nothing to deduce the list's element type from. The other loops over argument lists do the
  // same.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help"}, {"-h"}, {"help"}, {"--simulate", "--help"}}) {
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 0);
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with".
    EXPECT_EQ(run.out.rfind("Usage: tredbox-cli [--simulate[=FILE]]", 0), 0u) << run.out;
    for (const char* command : kCommands) EXPECT_NE(run.out.find(std::string("  ") + command), std::string::npos);
  }
  for (const char* command : kCommands) {
    const CliRun run = Run({command, "--help"});
    EXPECT_EQ(run.exitCode, 0) << command;
    EXPECT_EQ(run.out.rfind(std::string("Usage: tredbox-cli ") + command, 0), 0u) << run.out;
    EXPECT_EQ(Run({"help", command}).out, run.out);
  }
  EXPECT_NE(Run({"set", "--help"}).out.find("pagedown"), std::string::npos);
}

// These runs go without --simulate, apart from any virtual foot switch. Were the arguments checked
// after the search, a machine with nothing plugged in would end with code 3 instead of 2. That is
// also why --trace is wrong here: it is given without --simulate.
TEST_F(CliTest, BadUsageEndsWithCode2BeforeAnyDevice) {
  const std::vector<std::string> table[] = {
      {}, {"frobnicate"}, {"--verbose", "list"}, {"--trace=t.jsonl", "list"}, {"list", "extra"}, {"show", "--jsn"},
      {"pedals", "4"}, {"pedals"}, {"describe", "0"}, {"watch", "--device"}, {"backup"}, {"restore", "a", "b"}};
  for (const auto& arguments : table) {
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("tredbox-cli"), std::string::npos);
    EXPECT_EQ(run.out, "");
  }
}

// A count of 300 is refused as a fault of the scenario, with the path to the value. Counts of 4
// and 0 are accepted there, which a later test uses to imitate a foot switch that Tredbox does not
// handle.
TEST_F(CliTest, ABadScenarioFileIsNamed) {
  UseScenario(R"({"devices": [{"pedals": 300}]})");
  const CliRun run = Simulate({"list"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("scenario.json: devices[0].pedals"), std::string::npos) << run.err;
}

// The second foot switch leaves out its firmware and is listed with the default 1.0.0. The
// interface under other_interfaces has other vendor and product numbers and must not appear; the
// exact comparison of the output proves that.
TEST_F(CliTest, ListShowsEveryFootSwitchAndNothingElse) {
  UseScenario(R"({"devices": [{"firmware": [1, 2, 3], "pedals": 2},
                              {"hardware_id": "HID\\VID_1F2C&PID_0D3E&MI_02&Col02", "pedals": 1}],
                  "other_interfaces": ["HID\\VID_046D&PID_C52B&MI_00"]})");
  const CliRun run = Simulate({"list"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "No.1  pedals 2  firmware 1.2.3  HID\\VID_1F2C&PID_0D3E&MI_02\n"
            "No.2  pedals 1  firmware 1.0.0  HID\\VID_1F2C&PID_0D3E&MI_02&Col02\n");
  // Identification only: 144 and 145 to each.
  EXPECT_EQ(TraceOfLastRun().requests.size(), 4u);

  const CliRun asJson = Simulate({"list", "--json"});
  EXPECT_EQ(asJson.exitCode, 0);
  // Both sides are parsed first, so key order and white space do not matter.
  EXPECT_EQ(json::parse(asJson.out),
            json::parse(R"([{"device": 1, "pedals": 2, "firmware": [1, 2, 3], "hardware_id": "HID\\VID_1F2C&PID_0D3E&MI_02"},
                            {"device": 2, "pedals": 1, "firmware": [1, 0, 0], "hardware_id": "HID\\VID_1F2C&PID_0D3E&MI_02&Col02"}])"));
}

// Reset is given --yes, since without it the missing confirmation would end the run with code 2
// before any search.
TEST_F(CliTest, NoFootSwitchEndsWithCode3) {
  UseScenario(R"({"devices": [], "other_interfaces": ["HID\\VID_046D&PID_C52B&MI_00"]})");
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"list"}, {"show"}, {"set", "0", "key", "a"}, {"reset", "--yes"}, {"watch"}}) {
    const CliRun run = Simulate(arguments);
    EXPECT_EQ(run.exitCode, 3) << arguments[0];
    EXPECT_EQ(run.err.rfind("tredbox-cli: no foot switch found\ntredbox-cli: check the cable", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("--simulate"), std::string::npos) << run.err;
  }
  // With --json the output stays valid JSON when nothing is found: an empty array, not empty text.
  EXPECT_EQ(json::parse(Simulate({"list", "--json"}).out), json::array());
}

// Pedal 0 has mode 1 with button byte 01, the left button. Pedal 1 has mode 0 with bytes 01 06:
// modifier 01 is the left Ctrl and key 06 is c.
TEST_F(CliTest, ShowNamesThePedalsAndDescribesThem) {
  UseScenario(R"({"devices": [{"pedals": 2, "firmware": [1, 4, 2],
                   "records": [{"mode": 1, "common": "01000000000000000000000000"},
                               {"mode": 0, "common": "01060000000000000000000000"}]}]})");
  const CliRun run = Simulate({"show"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "No.1  pedals 2  firmware 1.4.2  HID\\VID_1F2C&PID_0D3E&MI_02\n"
            "pedal 0  右ペダル\n"
            "  [設定されている機能] クリック\n"
            "  [ボタン] 左\n"
            "pedal 1  左ペダル\n"
            "  [設定されている機能] キー出力\n"
            "  [キー] c\n"
            "  [キー説明] Shiftプラスこのキーで大文字 C\n"
            "  [モディファイア] (左)Ctrl\n");
  EXPECT_EQ(run.err, "");
  // Identify, version check, one 149 per pedal; nothing written.
  const Trace trace = TraceOfLastRun();
  // Asserted, not just expected, because the next lines index into the list. The first three
  // requests are 144, 145 and 144 again; then the third byte of each 149 is the pedal number.
  ASSERT_EQ(trace.requests.size(), 5u);
  EXPECT_EQ(trace.requests[3].request, "0095000000000000000000000000000000");
  EXPECT_EQ(trace.requests[4].request, "0095010000000000000000000000000000");
}

TEST_F(CliTest, ShowJsonIsThePedalsDocument) {
  // This is the second output of the series: modifier 00 and key 06 give [c]. The first one is in
  // the common bytes below, where 01 04 05 gives left Ctrl with a and b. The two 0a there are the
  // 10 ms times, and the 02 is the number of outputs.
  const std::string additional = "0006" + std::string(122, '0');
  UseScenario(R"({"devices": [{"pedals": 1, "firmware": [1, 0, 7],
                   "records": [{"mode": 9, "common": "0a0a0002000001040500000000", "additional": ")" + additional +
              R"("}]}]})");
  const CliRun run = Simulate({"show", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The json type reads a braced list of name and value pairs as an object and other lists as
  // arrays. The extra braces around the one record make pedal_records an array of one object.
  const json expected = {
      {"format", "tredbox-pedals"},
      {"version", 1},
      {"device", 1},
      {"hardware_id", "HID\\VID_1F2C&PID_0D3E&MI_02"},
      {"firmware", {1, 0, 7}},
      {"pedals", 1},
      {"pedal_records",
       {{{"index", 0},
         {"name", "ペダル"},
         {"mode", 9},
         {"common", "0a0a0002000001040500000000"},
         {"additional", additional},
         {"description",
          {"[設定されている機能] 複数同時キー出力", "[オンの時間] 10 ミリ秒", "[間の時間] 10 ミリ秒", "[出力の数] 2",
           "[繰り返し] ペダルを離すまで", "[1番目の出力] [(左)Ctrl] + [a] + [b]", "[2番目の出力] [c]"}}}}}};
  EXPECT_EQ(json::parse(run.out), expected);
  // A mode-9 pedal is read with 149 and five 152.
  EXPECT_EQ(TraceOfLastRun().WithCommand({"95", "98"}).size(), 6u);
}

// Without a number the command does not pick a foot switch itself: it ends with the usage code and
// lists the choices on the error stream.
TEST_F(CliTest, SeveralFootSwitchesNeedADeviceNumber) {
  UseScenario(R"({"devices": [{"pedals": 1}, {"pedals": 2}]})");
  const CliRun unchosen = Simulate({"show"});
  EXPECT_EQ(unchosen.exitCode, 2);
  EXPECT_NE(unchosen.err.find("2 foot switches were found; choose one with --device N"), std::string::npos);
  EXPECT_NE(unchosen.err.find("No.2  pedals 2"), std::string::npos) << unchosen.err;

  const CliRun second = Simulate({"show", "--device", "2"});
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_NE(second.out.find("pedal 1  左ペダル"), std::string::npos) << second.out;
  // The pedals of the chosen foot switch are read, and only those.
  EXPECT_EQ(TraceOfLastRun().WithCommand({"95"}).size(), 2u);
  // Digits 2 and 3 of a request are its command byte, after the leading 00; 95 is hexadecimal for
  // 149.
  for (const TracedRequest& request : TraceOfLastRun().requests)
    if (request.request.substr(2, 2) == "95") {
      EXPECT_EQ(request.device, 2);
    }

  // A number no foot switch has is a usage error, not "no foot switch".
  const CliRun missing = Simulate({"show", "--device=3"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find("no foot switch No.3"), std::string::npos) << missing.err;
}

// The second 144 is the check that stops the command. No 149 follows it, so the pedals are neither
// read nor written.
TEST_F(CliTest, AnUnsupportedFirmwareIsRejected) {
  UseScenario(R"({"devices": [{"firmware": [2, 0, 0]}]})");
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"show"}, {"set", "0", "key", "a"}, {"pedals", "2"}, {"reset", "--yes"}}) {
    const CliRun run = Simulate(arguments);
    EXPECT_EQ(run.exitCode, 1) << arguments[0];
    EXPECT_EQ(run.err,
              "tredbox-cli: foot switch No.1 reports firmware 2.0.0; tredbox-cli supports major version 1 only, "
              "so it changes nothing on it\n");
    EXPECT_EQ(TraceOfLastRun().requests.size(), 3u);  // 144, 145, and the version check
  }
}

// List still shows such a foot switch and ends with 0, because it only reports. The commands that
// would work with its pedals refuse it, watch included.
TEST_F(CliTest, APedalCountOutsideOneToThreeIsListedAndRefusedByEveryDeviceCommand) {
  UseScenario(HeldRecordsScenario());
  // The document has to be good, so that restore below is refused because of the foot switch and
  // not because of the file.
  ASSERT_EQ(Simulate({"backup", "pedals.json"}).exitCode, 0);  // a document for restore to try
  // The two values lie just outside the range, one on each side.
  for (const int pedals : {4, 0}) {
    const std::string count = std::to_string(pedals);
    UseScenario(R"({"devices": [{"pedals": )" + count + "}]}");
    const CliRun list = Simulate({"list"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out.rfind("No.1  pedals " + count + "  firmware 1.0.0  ", 0), 0u) << list.out;
    EXPECT_NE(list.out.find("[it reports " + count + " pedals; Tredbox handles 1 to 3]"), std::string::npos)
        << list.out;
    EXPECT_EQ(json::parse(Simulate({"list", "--json"}).out)[0]["pedals"], pedals);

    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"show"}, {"set", "0", "key", "a"}, {"pedals", "2"}, {"reset", "--yes"},
          {"backup", "--force", "other.json"}, {"restore", "pedals.json"}, {"watch"}}) {
      const CliRun run = Simulate(arguments);
      EXPECT_EQ(run.exitCode, 1) << arguments[0];
      EXPECT_EQ(run.err, "tredbox-cli: foot switch No.1 reports " + count +
                             " pedals; Tredbox handles foot switches of 1 to 3 pedals, so it leaves this one alone\n")
          << arguments[0];
      EXPECT_EQ(run.out, "") << arguments[0];
      // The count is judged on the search's own answer, so the version check that would be the
      // third request is never sent.
      EXPECT_EQ(TraceOfLastRun().requests.size(), 2u) << arguments[0];  // the search's 144 and 145 only
    }
  }
}

TEST_F(CliTest, DescribeNeedsNoFootSwitch) {
  const CliRun run = Run({"describe", "0", "01060000000000000000000000"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "[設定されている機能] キー出力\n[キー] c\n[キー説明] Shiftプラスこのキーで大文字 C\n[モディファイア] (左)Ctrl\n");

  // The common bytes are given in upper case, which describe accepts; elsewhere they are in lower
  // case.
  const CliRun series = Run({"describe", "9", "0A0A0002000001040500000000", "0006" + std::string(122, '0')});
  EXPECT_EQ(series.exitCode, 0);
  EXPECT_NE(series.out.find("\n[2番目の出力] [c]\n"), std::string::npos) << series.out;

  // --exact: as the contents box holds it, here with the final CR LF of mode 3 without a button.
  const CliRun exact = Run({"describe", "3", "00090000000000000000000000", "--exact"});
  EXPECT_EQ(exact.out, "[設定されている機能] モディファイア プラス クリック\r\n[モディファイア] \r\n");
  // The option may also stand before the mode. Button byte 06 is 2 + 4, the right and the middle
  // button, and unlike the mode-3 text above this one has no line end after its last line.
  EXPECT_EQ(Run({"describe", "--exact", "1", "06000000000000000000000000"}).out,
            "[設定されている機能] クリック\r\n[ボタン] 右, 中央ボタン 同時クリック");

  // A mode that fits in a byte but has no meaning is no error: it is described by nothing. Mode
  // 256 below does not fit and is refused.
  const CliRun unknownMode = Run({"describe", "12", "00000000000000000000000000"});
  EXPECT_EQ(unknownMode.exitCode, 0);
  EXPECT_EQ(unknownMode.out, "");

  // The faults in turn: common bytes too short, digits that are not hex, a mode above 255, a mode
  // that is no number, and additional data of 2 bytes instead of 63.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"describe", "0", "0106"}, {"describe", "0", "zz060000000000000000000000"},
        {"describe", "256", "01060000000000000000000000"}, {"describe", "x", "01060000000000000000000000"},
        {"describe", "9", "0a0a0002000001040500000000", "0006"}}) {
    const CliRun run = Run(bad);
    EXPECT_EQ(run.exitCode, 2) << bad[2];
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(CliTest, PedalsSendsTheCount) {
  UseScenario(HeldRecordsScenario());
  const CliRun run = Simulate({"pedals", "2"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The count travels in the third byte, and no pedal record is written along with it.
  EXPECT_EQ(WritesOfLastRun(), std::vector<std::string>{"0099020000000000000000000000000000"});
  EXPECT_EQ(TraceOfLastRun().finals.at(0)["pedals"], 2);
}

// How many bytes change depends on the mode. A click replaces only the first common byte, so a1 to
// ac stay; a key replaces two, 00 for no modifier and 28 for Enter, so a2 to ac stay.
TEST_F(CliTest, ResetWritesTheFactorySettingAndKeepsTheOtherBytes) {
  UseScenario(HeldRecordsScenario());
  const CliRun run = Simulate({"reset", "--yes"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // 148 only, per pedal: left click, Enter, right click; no 146.
  EXPECT_EQ(WritesOfLastRun(), (std::vector<std::string>{"00940001" "01a1a2a3a4a5a6a7a8a9aaabac",
                                                         "00940100" "0028a2a3a4a5a6a7a8a9aaabac",
                                                         "00940201" "02a1a2a3a4a5a6a7a8a9aaabac"}));
  EXPECT_NE(run.out.find("No.1 pedal 1  左ペダル: reset to its factory setting\n  [設定されている機能] キー出力\n"
                          "  [キー] Enter (Return)\n"),
            std::string::npos)
      << run.out;
}

// The refusal comes before the search, so a script that forgets --yes gets code 2 and the foot
// switch sees no request.
TEST_F(CliTest, ResetWithoutYesRefusesWhenNoTerminalAnswers) {
  UseScenario(HeldRecordsScenario());
  const CliRun run = Simulate({"reset"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("--yes"), std::string::npos) << run.err;
  EXPECT_TRUE(TraceOfLastRun().requests.empty());
}

TEST_F(CliTest, TheDiagnosticLogOnlyWithLog) {
  UseScenario(HeldRecordsScenario());
  // The run without --log has to come first, as a log file left by the other run would make the
  // next check fail.
  ASSERT_EQ(Simulate({"reset", "--yes"}).exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(Dir() / "Tredbox.log"));
  ASSERT_EQ(Simulate({"--log", "reset", "--yes"}).exitCode, 0);
  const std::string log = ReadFile(Dir() / "Tredbox.log");
  EXPECT_NE(log.find("formMain Newly Started"), std::string::npos) << log;
  EXPECT_NE(log.find("The selected Tredbox is returning to the initial state in time of factory shipment.\r\n"),
            std::string::npos)
      << log;
}

}  // namespace
}  // namespace tredbox::testing
