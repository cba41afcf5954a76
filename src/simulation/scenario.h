#pragma once
// Scenario files: the virtual foot switches (and other HID interfaces) that the demo
// mode and the command-line tool's --simulate put in place of the real devices.
//
// {"devices": [{"hardware_id": "HID\\VID_1F2C&PID_0D3E&MI_02", "firmware": [1, 2, 3],
//               "pedals": 3, "records": [{"mode": 1, "common": "<26 hex>", "additional": "<126 hex>"}],
//               "press_cycle_ms": 700,
//               "fault": {"kind": "no-reply", "after": 5, "code": 31, "bytes": "<34 hex>", "count": 1}}],
//  "other_interfaces": ["HID\\VID_046D&PID_C52B&MI_00"]}

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "simulation/virtual_hid_platform.h"

namespace tredbox {

struct Scenario {
  std::vector<VirtualFootSwitchConfig> devices;
  std::vector<std::string> otherInterfaces;
};

// A file that cannot be used; what() names the file and the fault.
class ScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Scenario ParseScenario(const std::string& jsonText, const std::string& sourceName);
Scenario LoadScenarioFile(const std::filesystem::path& file);
// The whole text of a file given to --simulate=FILE, read once (it may be a pipe);
// throws ScenarioError naming the file when it cannot be read.
std::string ReadSimulationFile(const std::filesystem::path& file);
// One three-pedal foot switch whose pedals click, type a shortcut and send a key series,
// pressing its pedals in turn.
Scenario BuiltInDemoScenario();
// Puts the scenario's interfaces into the platform: the other interfaces first, then the
// foot switches in file order.
void PopulatePlatform(VirtualHidPlatform& platform, const Scenario& scenario);

// Names of the fault kinds as the file writes them.
const char* FaultKindName(VirtualFault::Kind kind);

}  // namespace tredbox
