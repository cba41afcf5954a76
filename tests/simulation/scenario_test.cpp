/*
 * Checks how a scenario's JSON text becomes the configuration of virtual foot switches, and how
 * that configuration fills a platform. ParseScenario takes the text and a name used only to open
 * its messages; LoadScenarioFile starts from a path and adds the faults of the file itself.
 * Refusals arrive as a ScenarioError whose text names the source and the fault. PopulatePlatform
 * then turns a parsed scenario into the interfaces that a program would enumerate.
 */
#include "simulation/scenario.h"

#include <gtest/gtest.h>

#include <set>

#include "support/temp_dir.h"

namespace tredbox {
namespace {

// The list holds one empty object, so each value checked below is a default.
TEST(Scenario, EveryKeyButDevicesHasADefault) {
  const Scenario scenario = ParseScenario(R"({"devices": [{}]})", "s.json");
  ASSERT_EQ(scenario.devices.size(), 1u);
  const VirtualFootSwitchConfig& device = scenario.devices[0];
  EXPECT_EQ(device.hardwareIds, std::vector<std::string>{"HID\\VID_1F2C&PID_0D3E&MI_02"});
  EXPECT_EQ(device.firmware, (FirmwareVersion{1, 0, 0}));
  EXPECT_EQ(device.pedals, 3);
  // Index 2 is the last of the three records. Records that the file leaves out are default ones,
  // not missing.
  EXPECT_EQ(device.records[2], PedalRecord{});
  EXPECT_EQ(device.pressCycleMs, 0);
  EXPECT_EQ(device.fault.kind, VirtualFault::Kind::None);
  EXPECT_TRUE(scenario.otherInterfaces.empty());
}

// Gives each field a value other than its default, so a key that was ignored would show up in the
// checks.
TEST(Scenario, ReadsEveryField) {
  const Scenario scenario = ParseScenario(R"({
    "devices": [{"hardware_id": "HID\\VID_1F2C&PID_0D3E&MI_02&Col02", "firmware": [1, 2, 3], "pedals": 2,
                 "records": [{"mode": 9, "common": "0a0a0002000000010405000000",
                              "additional": "00060000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000A"}],
                 "press_cycle_ms": 700,
                 "fault": {"kind": "garbage", "after": 5, "code": 31, "count": 2,
                           "bytes": "0001020304050607080910111213141516"}}],
    "other_interfaces": ["HID\\VID_046D&PID_C52B&MI_00"]})",
                                          "s.json");
  const VirtualFootSwitchConfig& device = scenario.devices.at(0);
  EXPECT_EQ(device.hardwareIds.at(0), "HID\\VID_1F2C&PID_0D3E&MI_02&Col02");
  EXPECT_EQ(device.firmware, (FirmwareVersion{1, 2, 3}));
  EXPECT_EQ(device.pedals, 2);
  EXPECT_EQ(device.records[0].OutputMode, 9);
  // Each pair of hex digits is one byte: "0a0a0002" gives 10, 10, 0, 2, so index 3 holds 2.
  EXPECT_EQ(device.records[0].CommonData[3], 2);
  EXPECT_EQ(device.records[0].AdditionalData[1], 6);
  // The 126 digits make 63 bytes. Index 62 is the last, and its "0A" is 10, which shows that the
  // text was read to its end.
  EXPECT_EQ(device.records[0].AdditionalData[62], 10);
  EXPECT_EQ(device.pressCycleMs, 700);
  EXPECT_EQ(device.fault.kind, VirtualFault::Kind::Garbage);
  EXPECT_EQ(device.fault.after, 5);
  EXPECT_EQ(device.fault.count, 2);
  // The digits are read as hex: the seventeenth pair, "16", is 0x16, which is 22 and not 16.
  EXPECT_EQ(device.fault.bytes[16], 0x16);
  EXPECT_EQ(scenario.otherInterfaces, std::vector<std::string>{"HID\\VID_046D&PID_C52B&MI_00"});
}

struct BadFile {
  const char* json;
  const char* fault;  // part of the message
};

class RefusedScenario : public ::testing::TestWithParam<BadFile> {};

// The message must begin with the given name and contain the row's fault. Other exception types
// are not caught, so they fail the test.
TEST_P(RefusedScenario, NamesTheFileAndTheFault) {
  try {
    ParseScenario(GetParam().json, "demo.json");
    // Reached only if the text was accepted.
    FAIL() << "accepted";
  } catch (const ScenarioError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.rfind("demo.json: ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().fault), std::string::npos) << message;
  }
}

// 1e999 is well-formed JSON but too large for a double, and it is reported as invalid JSON too.
// 256 and -1 lie just outside one byte, and four records are one more than a foot switch has.
// Where a row spells out a place such as devices[0].records[0].common, the indexes count from 0.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedScenario,
    ::testing::Values(BadFile{"{", "not valid JSON"}, BadFile{R"({"devices": [{"pedals": 1e999}]})", "not valid JSON"},
                      BadFile{"[]", "must be a JSON object"},
                      BadFile{"{}", "needs a \"devices\" list"},
                      BadFile{R"({"devices": {}})", "devices: must be a list"},
                      BadFile{R"({"devices": [{"pedals": 256}]})", "devices[0].pedals: must be from 0 to 255"},
                      BadFile{R"({"devices": [{"pedals": -1}]})", "devices[0].pedals: must be from 0 to 255"},
                      BadFile{R"({"devices": [{"pedals": "3"}]})", "devices[0].pedals: must be a whole number"},
                      BadFile{R"({"devices": [{"firmware": [1, 2]}]})", "devices[0].firmware"},
                      BadFile{R"({"devices": [{"records": [{}, {}, {}, {}]}]})", "at most 3 records"},
                      BadFile{R"({"devices": [{"records": [{"common": "00"}]}]})",
                              "devices[0].records[0].common: must be exactly 26 hex digits"},
                      BadFile{R"({"devices": [{"records": [{"common": "zz000000000000000000000000"}]}]})",
                              "exactly 26 hex digits"},
                      BadFile{R"({"devices": [{"records": [{"additional": "00"}]}]})", "126 hex digits"},
                      BadFile{R"({"devices": [{"fault": {"kind": "melt"}}]})", "unknown fault \"melt\""},
                      BadFile{R"({"devices": [{"fault": {"kind": "garbage", "bytes": "00"}}]})", "34 hex digits"},
                      BadFile{R"({"devices": [{"speed": 1}]})", "unknown key \"speed\""},
                      BadFile{R"({"devices": [], "other_interfaces": [1]})", "other_interfaces[0]: must be a text"}));

TEST(Scenario, MissingFileIsNamed) {
  try {
    LoadScenarioFile("/nonexistent/demo.json");
    FAIL();
  } catch (const ScenarioError& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/demo.json: cannot be read"), std::string::npos);
  }
}

// The folder bears a .json name, so it must be refused for being a folder and not for its name.
TEST(Scenario, AFolderIsRefusedByName) {
  testing::TempDir dir;
  const auto folder = dir.path() / "scenarios.json";
  std::filesystem::create_directory(folder);
  try {
    LoadScenarioFile(folder);
    FAIL();
  } catch (const ScenarioError& error) {
    EXPECT_EQ(std::string(error.what()), folder.string() + ": is a folder, not a file");
  }
}

TEST(Scenario, ShippedExampleAndBuiltInDemoLoad) {
  // The path starts from the source folder given by the build, so the test does not depend on the
  // current folder.
  const Scenario example = LoadScenarioFile(std::filesystem::path(TREDBOX_SOURCE_DIR) / "examples/two-foot-switches.json");
  EXPECT_EQ(example.devices.size(), 2u);
  const Scenario demo = BuiltInDemoScenario();
  // Stops here unless there is a device, because devices[0] is read next.
  ASSERT_EQ(demo.devices.size(), 1u);
  // A set drops duplicates, so a size of 3 means that the three records of the demo all have
  // different output modes.
  std::set<int> modes;
  for (const auto& record : demo.devices[0].records) modes.insert(record.OutputMode);
  EXPECT_EQ(modes.size(), 3u);
  EXPECT_TRUE(modes.count(PluralSimultaneousKeyOutput));
}

// The file lists "X" after the devices, yet it gets index 0: the order goes by kind and not by
// place in the file. "X" is not counted among the foot switches.
TEST(Scenario, OtherInterfacesComeBeforeTheFootSwitches) {
  VirtualHidPlatform platform;
  PopulatePlatform(platform, ParseScenario(R"({"devices": [{}, {}], "other_interfaces": ["X"]})", "s"));
  EXPECT_EQ(platform.HardwareIds(0)->front(), "X");
  EXPECT_EQ(platform.FootSwitches().size(), 2u);
}

}  // namespace
}  // namespace tredbox
