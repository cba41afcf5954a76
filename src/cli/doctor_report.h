#pragma once
// What `tredbox-cli doctor` found, one finding per HID interface of the foot switch's USB
// device, each with its state in plain English and the fix where there is one. It joins
// two sources: what the system says about each interface's device node (Linux: owner,
// mode, access list, udev rules, seat, other programs holding it) and what the HID
// platform did with it (listed, opened, identified). Either may be missing: the virtual
// foot switches have no nodes, and a node the platform does not list has no open result.

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "device/hidraw_access.h"
#include "device/interface_survey.h"

namespace tredbox::cli {

enum class InterfaceState {
  Usable,               // opened, answered 144 and 145, firmware major version 1, 1 to 3 pedals
  OtherInterface,       // the device's keyboard or mouse interface: expected, not used
  NoRule,               // Linux: no access, and no udev rule names the foot switch
  RuleNotMatching,      // Linux: no access; the rules name the foot switch but cannot match its node
  TagTooLate,           // Linux: no access; the uaccess tag is set after 73-seat-late.rules
  RuleNotApplied,       // Linux: no access; a matching rule is installed, udev has not applied it
  NotAtSeat,            // Linux: no access; tagged, but the seat's active session is not this user's
  LogindAbsent,         // Linux: no access; a uaccess rule, and logind does not run
  GroupNotInLogin,      // Linux: the node's group would do, but this login does not carry it yet
  NotInGroup,           // Linux: a group rule applied, and the user is not in that group
  NodeMissing,          // Linux: the interface has no device node
  HeldByOther,          // another program has it open; left alone
  OpenFailed,           // the platform could not open it
  NotCounted,           // the search does not count it (report lengths, or beyond the 127th)
  NoAnswer,             // opened, but the identification failed
  UnsupportedFirmware,  // answered with a firmware major version other than 1
  UnhandledPedalCount,  // answered with a pedal count other than 1 to 3
  NotListed,            // Linux: the node is there, but the HID library did not list it
};

// "usable", "no-rule", ...: the state's name in the JSON output.
std::string InterfaceStateName(InterfaceState state);

struct DoctorFinding {
  std::string path;
  std::vector<std::string> hardwareIds;
  int interfaceNumber = -1;
  bool footSwitch = false;  // the settings interface (2)
  std::optional<HidrawNode> node;
  std::optional<SurveyedInterface> surveyed;
  InterfaceState state = InterfaceState::OpenFailed;
  std::string problem;  // empty when usable or expected
  std::string fix;      // empty when there is nothing to do
};

struct DoctorReport {
  bool simulated = false;
  // A recording played back: what the recorded run talked to ("usb", "virtual", ...).
  // The recording holds the HID calls only, none of the system's facts.
  std::optional<std::string> replayOf;
  std::optional<HidrawAccessFacts> system;  // Linux, real devices only
  std::optional<UserIdentity> user;         // with `system`
  InterfaceSurvey survey;
  std::vector<DoctorFinding> findings;
  int usable = 0;  // foot switches in state Usable
  int waitMs = 0;  // the wait limit the identification used
  std::string summary;  // the closing sentence
};

// The findings for `system` (may be absent) and `survey`, checked for `user`.
DoctorReport BuildDoctorReport(const std::optional<HidrawAccessFacts>& system, const std::optional<UserIdentity>& user,
                               const InterfaceSurvey& survey, bool simulated, int waitMs);

void PrintDoctorReport(std::ostream& out, const DoctorReport& report);
nlohmann::ordered_json DoctorReportJson(const DoctorReport& report);

}  // namespace tredbox::cli
