/*
 * Builds the set of virtual foot switches for a simulated run, either from a JSON scenario or from
 * the built-in demo. Reader walks the parsed JSON from the root down to devices, records and
 * faults, passing along the path of each value so that a message can name the exact place. Keys
 * left out keep the defaults of the structs being filled. PopulatePlatform then hands the finished
 * Scenario to the platform.
 */
#include "simulation/scenario.h"

#include <nlohmann/json.hpp>
#include <set>

#include "device/device_tables.h"
#include "formats/file_name.h"
#include "formats/hex_text.h"
#include "formats/input_file.h"
#include "formats/json_checker.h"

namespace tredbox {

namespace {

using nlohmann::json;

struct FaultKindEntry {
  const char* name;
  VirtualFault::Kind kind;
};
// Used in both directions: Reader::Fault finds the kind by its name, and FaultKindName the name by
// its kind. A new kind of fault needs a row here to be usable in a scenario.
constexpr FaultKindEntry kFaultKinds[] = {
    {"no-reply", VirtualFault::Kind::NoReply},
    {"write-error", VirtualFault::Kind::WriteError},
    {"read-error", VirtualFault::Kind::ReadError},
    {"unplug", VirtualFault::Kind::Unplug},
    {"garbage", VirtualFault::Kind::Garbage},
    {"late-reply", VirtualFault::Kind::LateReply},
    {"write-timeout", VirtualFault::Kind::WriteTimeout},
    {"write-wait-failure", VirtualFault::Kind::WriteWaitFailure},
    {"read-wait-failure", VirtualFault::Kind::ReadWaitFailure},
};

// Reads one scenario, naming the place of every fault ("devices[1].records[0].common").
class Reader : public JsonChecker<ScenarioError> {
 public:
  using JsonChecker::JsonChecker;

  // Only "kind" is required. `where` is the path of the fault itself, such as "devices[1].fault",
  // and each key is added to it for messages.
  VirtualFault Fault(const json& value, const std::string& where) const {
    Object(value, where);
    OnlyKeys(value, where, {"kind", "after", "code", "bytes", "count"});
    VirtualFault fault;
    if (!value.contains("kind")) Fail(where, "needs a \"kind\"");
    const std::string kind = Text(value["kind"], where + ".kind");
    bool known = false;
    for (const auto& entry : kFaultKinds) {
      if (kind == entry.name) {
        fault.kind = entry.kind;
        known = true;
      }
    }
    if (!known) {
      // The message lists the known names from the table, so it keeps up with new rows. The
      // separator is left out only while the list is still empty: "no-reply, write-error, ...".
      std::string names;
      for (const auto& entry : kFaultKinds) names += std::string(names.empty() ? "" : ", ") + entry.name;
      Fail(where + ".kind", "unknown fault \"" + kind + "\" (known: " + names + ")");
    }
    if (value.contains("after")) fault.after = static_cast<int>(Integer(value["after"], where + ".after", 0, 1000000000));
    if (value.contains("count")) fault.count = static_cast<int>(Integer(value["count"], where + ".count", 0, 1000000000));
    if (value.contains("code"))
      fault.code = static_cast<std::uint32_t>(Integer(value["code"], where + ".code", 0, 4294967295LL));
    if (value.contains("bytes")) fault.bytes = Hex<kReportSize>(value["bytes"], where + ".bytes");
    return fault;
  }

  // An empty object is a valid record and gives a PedalRecord with its defaults. The upper limit
  // of 255 for the mode is what fits its single byte.
  PedalRecord Record(const json& value, const std::string& where) const {
    Object(value, where);
    OnlyKeys(value, where, {"mode", "common", "additional"});
    PedalRecord record;
    if (value.contains("mode")) record.OutputMode = static_cast<std::uint8_t>(Integer(value["mode"], where + ".mode", 0, 255));
    if (value.contains("common")) record.CommonData = Hex<kCommonDataSize>(value["common"], where + ".common");
    if (value.contains("additional"))
      record.AdditionalData = Hex<kAdditionalDataSize>(value["additional"], where + ".additional");
    return record;
  }

  VirtualFootSwitchConfig Device(const json& value, const std::string& where) const {
    Object(value, where);
    OnlyKeys(value, where, {"hardware_id", "firmware", "pedals", "records", "press_cycle_ms", "fault"});
    VirtualFootSwitchConfig config;
    // Replaces the default list of hardware IDs with this single one; it does not add to it.
    if (value.contains("hardware_id")) config.hardwareIds = {Text(value["hardware_id"], where + ".hardware_id")};
    if (value.contains("firmware")) {
      const json& firmware = value["firmware"];
      // Both checks come before the indexing below, since reading past the end of a constant JSON
      // array is undefined.
      if (!firmware.is_array() || firmware.size() != 3)
        Fail(where + ".firmware", "must be three numbers [major, minor, revision]");
      config.firmware.major = static_cast<std::uint8_t>(Integer(firmware[0], where + ".firmware[0]", 0, 255));
      config.firmware.minor = static_cast<std::uint8_t>(Integer(firmware[1], where + ".firmware[1]", 0, 255));
      config.firmware.revision = static_cast<std::uint8_t>(Integer(firmware[2], where + ".firmware[2]", 0, 255));
    }
    // The limit is that of the byte, not the number of records, so a scenario can report a pedal
    // count other than three.
    if (value.contains("pedals")) config.pedals = static_cast<std::uint8_t>(Integer(value["pedals"], where + ".pedals", 0, 255));
    if (value.contains("records")) {
      const json& records = value["records"];
      if (!records.is_array()) Fail(where + ".records", "must be a list");
      // The array in the config has a fixed size, so a longer list would be written past its end.
      // A shorter one is fine: with one record given, the other two keep their defaults.
      if (records.size() > config.records.size()) Fail(where + ".records", "holds at most 3 records");
      for (std::size_t p = 0; p < records.size(); ++p)
        config.records[p] = Record(records[p], where + ".records[" + std::to_string(p) + "]");
    }
    if (value.contains("press_cycle_ms"))
      config.pressCycleMs = static_cast<int>(Integer(value["press_cycle_ms"], where + ".press_cycle_ms", 0, 3600000));
    if (value.contains("fault")) config.fault = Fault(value["fault"], where + ".fault");
    return config;
  }

  // The devices list must be there but may be empty, which describes a system without foot
  // switches.
  Scenario Read(const json& root) const {
    Object(root, "");
    OnlyKeys(root, "", {"devices", "other_interfaces"});
    if (!root.contains("devices")) Fail("", "needs a \"devices\" list");
    const json& devices = root["devices"];
    if (!devices.is_array()) Fail("devices", "must be a list");
    // A search numbers at most this many foot switches; one more would be left out unseen.
    if (devices.size() > static_cast<std::size_t>(kMaxDevices))
      Fail("devices", "holds " + std::to_string(devices.size()) + " foot switches; a search finds at most " +
                          std::to_string(kMaxDevices));
    Scenario scenario;
    for (std::size_t i = 0; i < devices.size(); ++i)
      scenario.devices.push_back(Device(devices[i], "devices[" + std::to_string(i) + "]"));
    if (root.contains("other_interfaces")) {
      const json& others = root["other_interfaces"];
      if (!others.is_array()) Fail("other_interfaces", "must be a list of hardware IDs");
      for (std::size_t i = 0; i < others.size(); ++i)
        scenario.otherInterfaces.push_back(Text(others[i], "other_interfaces[" + std::to_string(i) + "]"));
    }
    return scenario;
  }

};

}  // namespace

// The answer for a kind that has no row in the table is "none".
const char* FaultKindName(VirtualFault::Kind kind) {
  for (const auto& entry : kFaultKinds)
    if (entry.kind == kind) return entry.name;
  return "none";
}

// The size is checked before parsing, so an oversized text costs no parsing work. The check is
// needed here even for files, because ReadSimulationFile reads with the limit for recordings.
Scenario ParseScenario(const std::string& jsonText, const std::string& sourceName) {
  if (jsonText.size() > kScenarioFileCap) throw ScenarioError(TooLargeProblem(sourceName, {"a scenario file", kScenarioFileCap}));
  Reader reader(sourceName);
  return reader.Read(reader.Parse(jsonText));
}

Scenario LoadScenarioFile(const std::filesystem::path& file) {
  return ParseScenario(ReadSimulationFile(file), Utf8FromPath(file));
}

// The file may turn out to be a recording or a scenario, so it is read with the recording's limit.
// Any problem in reading becomes a ScenarioError, the same type that faults in the content give.
std::string ReadSimulationFile(const std::filesystem::path& file) {
  InputText input = ReadInputFile(file, {"a recording", kRecordingFileCap});
  if (!input.problem.empty()) throw ScenarioError(input.problem);
  // Moved explicitly, because a member of a local variable is not moved by a plain return and a
  // long text would be copied.
  return std::move(input.text);
}

// Needs no file. The three records below are references into `device`, so all changes must be made
// before it is copied into the scenario at the end.
Scenario BuiltInDemoScenario() {
  VirtualFootSwitchConfig device;
  device.firmware = {1, 0, 0};
  device.pedals = 3;
  device.pressCycleMs = 1500;

  PedalRecord& centre = device.records[0];  // click of the left button
  centre.OutputMode = Click;
  centre.CommonData[0] = 1;

  PedalRecord& left = device.records[1];  // Ctrl + C
  left.OutputMode = KeyOutput;
  // The modifier and then the key: the same 1 and 6 stand in the second output entry of the right
  // pedal, which is also Ctrl + C.
  left.CommonData[0] = 1;
  left.CommonData[1] = 6;

  PedalRecord& right = device.records[2];  // Ctrl + A, then Ctrl + C
  right.OutputMode = PluralSimultaneousKeyOutput;
  WriteTimes(right.CommonData, 50, 100);
  // The 2 must match the number of entries written below, which are numbered from 1.
  WriteNumberOfOutputAndUnit(right.CommonData, 2, false);
  IntoTwoCommonData(right.CommonData, 0, kPskoRepeatsOffset);
  WriteOutputEntry(right, 1, OutputEntry{1, {4, 0, 0, 0, 0, 0}});
  WriteOutputEntry(right, 2, OutputEntry{1, {6, 0, 0, 0, 0, 0}});

  Scenario scenario;
  scenario.devices.push_back(device);
  return scenario;
}

// Only adds to the platform and removes nothing, so a second call would add the same interfaces
// again. Foot switches are added in the order the scenario lists them.
void PopulatePlatform(VirtualHidPlatform& platform, const Scenario& scenario) {
  for (const std::string& hardwareId : scenario.otherInterfaces) platform.AddOtherInterface({hardwareId});
  for (const VirtualFootSwitchConfig& device : scenario.devices) platform.AddFootSwitch(device);
}

}  // namespace tredbox
