// tredbox-cli doctor run as a user runs it, on virtual foot switches: what it reports,
// what it sends (the identification only), and how it ends.

#include "cli_fixture.h"

namespace tredbox::testing {
namespace {

TEST_F(CliTest, DoctorReportsTheDemoFootSwitchAsUsable) {
  const CliRun run = Run({"--simulate", "doctor"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("Virtual foot switches (--simulate)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("hardware ID: HID\\VID_1F2C&PID_0D3E&MI_02\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("open for writing: opened; for reading: opened\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("answer: firmware 1.0.0, 3 pedals\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("usable: foot switch No.1\n"), std::string::npos) << run.out;
}

TEST_F(CliTest, DoctorSendsOnlyTheIdentificationAndListsTheOtherInterfaces) {
  UseScenario(R"({"devices": [{"firmware": [1, 4, 2], "pedals": 2}],
                  "other_interfaces": ["HID\\VID_1F2C&PID_0D3E&MI_00", "HID\\VID_046D&PID_C52B&MI_00"]})");
  const CliRun run = Simulate({"doctor", "--json"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto report = nlohmann::json::parse(run.out);
  EXPECT_EQ(report["simulated"], true);
  EXPECT_EQ(report["usable"], 1);
  ASSERT_EQ(report["interfaces"].size(), 2u) << "another device's interface is not listed";
  // In the platform's order: the scenario's other interfaces come first.
  EXPECT_EQ(report["interfaces"][0]["state"], "other-interface");
  EXPECT_EQ(report["interfaces"][0]["interface"], 0);
  EXPECT_EQ(report["interfaces"][0]["answer"], nullptr);
  const auto& settings = report["interfaces"][1];
  EXPECT_EQ(settings["foot_switch"], true);
  EXPECT_EQ(settings["interface"], 2);
  EXPECT_EQ(settings["state"], "usable");
  EXPECT_EQ(settings["open"], nlohmann::json({{"write", 0}, {"read", 0}}));
  EXPECT_EQ(settings["answer"], nlohmann::json({{"firmware", {1, 4, 2}}, {"pedals", 2}}));
  EXPECT_EQ(TraceOfLastRun().Of(1), (std::vector<std::string>{"0090" + std::string(30, '0'),
                                                              "0091" + std::string(30, '0')}));
}

TEST_F(CliTest, DoctorEndsWithTheNoFootSwitchCodeWhenNoneIsUsable) {
  UseScenario(R"({"devices": [{"fault": {"kind": "no-reply"}}]})");
  const CliRun run = Simulate({"doctor"});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.out.find("not usable: it opened, but did not answer the identification (firmware 144, pedal count "
                         "145): foot switch No.1: read firmware version (144) got no reply within 50 ms\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("fix: unplug it and plug it in again"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("tredbox-cli: no usable foot switch"), std::string::npos) << run.err;

  UseScenario(R"({"devices": [], "other_interfaces": []})");
  const CliRun none = Simulate({"doctor", "--json"});
  EXPECT_EQ(none.exitCode, 3);
  const auto report = nlohmann::json::parse(none.out);
  EXPECT_EQ(report["interfaces"].size(), 0u);
  EXPECT_EQ(report["usable"], 0);
}

// Its numbers are list's, so "usable: foot switch No.2" is what --device 2 takes; a foot
// switch every other command refuses is not usable.
TEST_F(CliTest, DoctorNumbersFootSwitchesAsListDoesAndRefusesWhatTheOtherCommandsRefuse) {
  UseScenario(R"({"devices": [{"pedals": 4}, {"pedals": 2}]})");
  const CliRun run = Simulate({"doctor"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("not usable: it reports 4 pedals; Tredbox handles foot switches of 1 to 3 pedals"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("usable: foot switch No.2\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("1 foot switch is usable."), std::string::npos) << run.out;
  const CliRun list = Simulate({"list"});
  EXPECT_NE(list.out.find("No.2  pedals 2"), std::string::npos) << list.out;

  UseScenario(R"({"devices": [{"pedals": 0}]})");
  const CliRun none = Simulate({"doctor", "--json"});
  EXPECT_EQ(none.exitCode, 3) << none.out;
  const auto report = nlohmann::json::parse(none.out);
  EXPECT_EQ(report["usable"], 0);
  EXPECT_EQ(report["interfaces"][0]["state"], "unhandled-pedal-count");
  EXPECT_EQ(report["interfaces"][0]["device"], 1);
}

// A recording holds the calls at the HID seam, none of the system's facts: played back, a
// doctor run of the foot switches on the USB says which facts it does not have.
TEST_F(CliTest, DoctorPlayedBackFromARecordingOfRealDevicesSaysWhatItDoesNotHave) {
  UseScenario(R"({"devices": [{"pedals": 2}]})");
  const CliRun recorded = Run({"--simulate=scenario.json", "--record=doctor.jsonl", "doctor"});
  ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
  // The same calls, as a run on the USB would have written them.
  std::string text = ReadFile(Dir() / "doctor.jsonl");
  const std::string virtualDevices = R"("devices":"virtual")";
  ASSERT_NE(text.find(virtualDevices), std::string::npos) << text.substr(0, 200);
  text.replace(text.find(virtualDevices), virtualDevices.size(), R"("devices":"usb")");
  WriteText(Dir() / "usb.jsonl", text);

  const CliRun replayed = Run({"--simulate=usb.jsonl", "doctor"});
  EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
  EXPECT_EQ(replayed.out.find("Virtual foot switches"), std::string::npos) << replayed.out;
  EXPECT_EQ(replayed.out.rfind(
                "Played back from a recording of the foot switches on the USB: it holds what the HID calls answered, "
                "not the system's facts, so the udev rules, udev's record of each node, logind's seats and each "
                "node's owner, mode, access list and holders are not reported.\n",
                0),
            0u)
      << replayed.out;
  EXPECT_NE(replayed.out.find("usable: foot switch No.1\n"), std::string::npos) << replayed.out;
  const CliRun json = Run({"--simulate=usb.jsonl", "doctor", "--json"});
  const auto report = nlohmann::json::parse(json.out);
  EXPECT_EQ(report["replay"]["recorded_devices"], "usb");
  EXPECT_EQ(report["replay"]["facts_not_recorded"].size(), 4u);

  // A recording of virtual foot switches replays as what it was.
  const CliRun virtualReplay = Run({"--simulate=doctor.jsonl", "doctor"});
  EXPECT_EQ(virtualReplay.out, recorded.out);
}

TEST_F(CliTest, DoctorTakesNoArgument) {
  const CliRun run = Run({"--simulate", "doctor", "now"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("tredbox-cli doctor: takes no argument \"now\""), std::string::npos) << run.err;
}

}  // namespace
}  // namespace tredbox::testing
