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

TEST_F(CliTest, DoctorTakesNoArgument) {
  const CliRun run = Run({"--simulate", "doctor", "now"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("tredbox-cli doctor: takes no argument \"now\""), std::string::npos) << run.err;
}

}  // namespace
}  // namespace tredbox::testing
