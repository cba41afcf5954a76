#pragma once
// Scenario files: the virtual foot switches (and other HID interfaces) that the demo
// mode and the command-line tool's --simulate put in place of the real devices.
//
// {"devices": [{"hardware_id": "HID\\VID_1F2C&PID_0D3E&MI_02", "firmware": [1, 2, 3],
//               "pedals": 3, "records": [{"mode": 1, "common": "<26 hex>", "additional": "<126 hex>"}],
//               "press_cycle_ms": 700,
//               "fault": {"kind": "no-reply", "after": 5, "code": 31, "bytes": "<34 hex>", "count": 1}}],
//  "other_interfaces": ["HID\\VID_046D&PID_C52B&MI_00"]}

#include <cstddef>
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

// The most a scenario file may hold. The largest real one, 127 foot switches each with
// three records in full, is about 100 KiB.
inline constexpr std::size_t kScenarioFileCap = 1024 * 1024;
// The most a recording may hold. The largest a session makes is watch's: it polls about a
// hundred times a second, some 32 KB of recording a second, 117 MB in an hour of pressing
// pedals; this holds that hour with room to spare.
inline constexpr std::size_t kRecordingFileCap = 128 * 1024 * 1024;

// Throws ScenarioError naming `sourceName` and the fault, and for a text larger than
// kScenarioFileCap.
Scenario ParseScenario(const std::string& jsonText, const std::string& sourceName);
Scenario LoadScenarioFile(const std::filesystem::path& file);
// The whole text of a file given to --simulate=FILE, a scenario or a recording: a regular
// file (or a link to one) of at most kRecordingFileCap bytes. Throws ScenarioError naming
// the file when it cannot be read, is no regular file, or is larger.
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
