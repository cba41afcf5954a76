#include "cli/doctor_report.h"

#include <algorithm>

#include "cli/cli_texts.h"
#include "cli/device_list.h"
#include "cli/doctor_wording.h"
#include "device/command_set.h"
#include "device/device_operations.h"
#include "device/hardware_id.h"

namespace tredbox::cli {

namespace {

constexpr int kSettingsInterface = 2;
constexpr int kReportLength = static_cast<int>(kReportSize);

// Linux: the node is used by another program, with Tredbox's lock or without it (another
// tool). Only this user's own programs are ever advised to be ended.
void ExplainNodeHolders(DoctorFinding& finding) {
  const std::vector<NodeHolder>& holders = finding.node->holders;
  const NodeHolder& first = holders.front();
  const std::string tools = HoldersText(holders, false);
  finding.state = InterfaceState::HeldByOther;
  if (first.holdsLock) {
    finding.problem = "another program holds it: " + HoldersText(holders, true) +
                      (tools.empty() ? std::string() : "; also open without that hold in " + tools);
  } else {
    finding.problem = "another tool has it open, without the hold Tredbox takes: " + tools;
  }
  finding.problem += "; nothing was sent to it, since the replies to two programs would cross";
  std::vector<std::string> own;
  for (const NodeHolder& holder : holders)
    if (!holder.otherUser) own.push_back(std::to_string(holder.pid));
  if (own.empty()) {
    finding.fix = "it is another user's program: the foot switch is free once that user closes it; run "
                  "tredbox-cli doctor again then";
  } else {
    finding.fix = "close that program (or end it with kill " + Joined(own, " ") + "), then run tredbox-cli doctor again";
  }
}

const char* const kReloadRules = "udevadm control --reload && udevadm trigger";

bool InAnyGroup(const std::vector<std::uint32_t>& groups, std::uint32_t group) {
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// The node's group may read and write it (a group rule's GROUP and MODE).
bool GroupMayReadWrite(const NodeFile& file) { return file.group != 0 && ((file.mode >> 3) & 6) == 6; }

std::string RuleFilesText(const std::vector<const UdevRule*>& rules) {
  std::vector<std::string> files;
  for (const UdevRule* rule : rules) files.push_back(rule->file);
  return Joined(files, " and ");
}

std::string GroupRuleAdvice(const UserIdentity& user) {
  const std::string name = user.name.empty() ? std::string("USER") : user.name;
  return "give a group access, as root: write the line SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"1f2c\", "
         "ATTRS{idProduct}==\"0d3e\", GROUP=\"plugdev\", MODE=\"0660\" to "
         "/etc/udev/rules.d/71-tredbox-group.rules, run usermod -aG plugdev " +
         name + " and " + kReloadRules + ", then log out and log in again";
}

// "99-tredbox.rules" -> "70-tredbox.rules": a name that sorts before 73-seat-late.rules.
std::string EarlyName(const std::string& name) {
  std::size_t rest = 0;
  while (rest < name.size() && name[rest] >= '0' && name[rest] <= '9') ++rest;
  if (rest > 0 && rest < name.size() && name[rest] == '-') ++rest;
  return "70-" + name.substr(rest);
}

// Linux: why the user may not open the node, from udev's record of it, the rules, the
// groups and logind's seat.
void ExplainNoAccess(DoctorFinding& finding, const HidrawAccessFacts& system, const UserIdentity& user) {
  const HidrawNode& node = *finding.node;
  const std::string denied = "you may not open " + node.devicePath + " for reading and writing (owner " +
                             std::to_string(node.file.owner) + ", group " + std::to_string(node.file.group) +
                             ", mode " + ModeText(node.file.mode) +
                             (AclNamesUser(node.file, user) ? ", an access list without read and write for you)"
                                                            : ", no access list for you)");
  const bool inGroupNow = user.gid == node.file.group || InAnyGroup(user.groups, node.file.group);
  if (GroupMayReadWrite(node.file) && !inGroupNow && InAnyGroup(user.configuredGroups, node.file.group)) {
    finding.state = InterfaceState::GroupNotInLogin;
    finding.problem = denied + ": its group " + std::to_string(node.file.group) +
                      " may read and write it, and your user is in that group, but this login does not carry the "
                      "group yet (it was added after you logged in)";
    finding.fix = "log out and log in again";
    return;
  }
  if (system.rules.empty()) {
    finding.state = InterfaceState::NoRule;
    finding.problem = denied + ": no udev rule for the foot switch is installed (looked in " +
                      Joined(UdevRuleFolders(), " and ") + ")";
    finding.fix = "install Tredbox's rule, as root: install -m 644 packaging/udev/70-tredbox.rules "
                  "/etc/udev/rules.d/ (from the source folder; the Debian package installs it), then " +
                  std::string(kReloadRules) + ", or unplug the foot switch and plug it in again";
    return;
  }
  std::vector<const UdevRule*> all, matching, uaccess, inTime, grouped;
  for (const UdevRule& rule : system.rules) {
    all.push_back(&rule);
    if (!rule.Matches()) continue;
    matching.push_back(&rule);
    if (rule.uaccess) uaccess.push_back(&rule);
    if (rule.uaccess && !rule.TagsTooLate()) inTime.push_back(&rule);
    if (!rule.group.empty()) grouped.push_back(&rule);
  }
  if (matching.empty()) {
    std::vector<std::string> reasons;
    for (const UdevRule& rule : system.rules)
      for (const std::string& reason : rule.mismatches) reasons.push_back(reason);
    finding.state = InterfaceState::RuleNotMatching;
    finding.problem = denied + ": the udev rule " + RuleFilesText(all) +
                      " names the foot switch but never matches its hidraw node: " + Joined(reasons, "; ");
    finding.fix = "correct the rule, as root: SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"1f2c\", "
                  "ATTRS{idProduct}==\"0d3e\" in lower case, as packaging/udev/70-tredbox.rules has it; then " +
                  std::string(kReloadRules);
    return;
  }
  if (!uaccess.empty() && inTime.empty() && grouped.empty()) {
    const UdevRule& late = *uaccess.front();
    const std::string folder = late.file.substr(0, late.file.size() - late.name.size());
    finding.state = InterfaceState::TagTooLate;
    finding.problem = denied + ": the udev rule " + RuleFilesText(uaccess) +
                      " sets the uaccess tag, but its name sorts after 73-seat-late.rules, where udev gives tagged "
                      "nodes to the seat's user: the tag comes too late";
    finding.fix = "rename it to sort before 73, as root: mv " + late.file + " " + folder + EarlyName(late.name) +
                  ", then " + kReloadRules;
    return;
  }
  if (!inTime.empty()) {
    const std::string rules = RuleFilesText(inTime);
    if (!system.logindRunning) {
      finding.state = InterfaceState::LogindAbsent;
      finding.problem = denied + ": the udev rule " + rules +
                        " gives the node to the user of the seat's active session (uaccess), and logind, which "
                        "keeps the sessions, does not run on this system";
      finding.fix = GroupRuleAdvice(user);
      return;
    }
    if (node.udev.HasTag("uaccess")) {
      if (node.seatUser != user.uid) {
        finding.state = InterfaceState::NotAtSeat;
        finding.problem = denied + ": udev tagged the node for " + node.seat + " (uaccess, by " + rules + "), and " +
                          (node.seatUser ? "the active session on " + node.seat + " is another user's (uid " +
                                               std::to_string(*node.seatUser) + ")"
                                         : "no session is active on " + node.seat) +
                          "; a remote or ssh session gets no uaccess";
        finding.fix = "log in at the computer itself (" + node.seat + "); or " + GroupRuleAdvice(user);
        return;
      }
      finding.state = InterfaceState::RuleNotApplied;
      finding.problem = denied + ": udev tagged the node (uaccess, by " + rules +
                        ") and your session is the active one on " + node.seat +
                        ", but the access list was not given to you";
      finding.fix = "unplug the foot switch and plug it in again, or as root: " + std::string(kReloadRules);
      return;
    }
    finding.state = InterfaceState::RuleNotApplied;
    finding.problem = denied + ", although the udev rule " + rules + " matches it: " +
                      (node.udev.exists ? "udev's record of the node (/run/udev/data/c" + node.deviceNumber +
                                              ") has no uaccess tag"
                                        : std::string("udev has no record of the node")) +
                      ", so the rule has not been applied to it (the foot switch was plugged in before the rule "
                      "was installed)";
    finding.fix = "unplug the foot switch and plug it in again, or as root: " + std::string(kReloadRules);
    return;
  }
  // Group rules only (and uaccess ones too late).
  const UdevRule& rule = grouped.empty() ? *matching.front() : *grouped.front();
  if (GroupMayReadWrite(node.file) && !rule.group.empty()) {
    const std::string name = user.name.empty() ? std::string("USER") : user.name;
    finding.state = InterfaceState::NotInGroup;
    finding.problem = denied + ": the udev rule " + rule.file + " gives it to the group " + rule.group +
                      ", and your user is not in that group";
    finding.fix = "as root: usermod -aG " + rule.group + " " + name + ", then log out and log in again";
    return;
  }
  finding.state = InterfaceState::RuleNotApplied;
  finding.problem = denied + ", although the udev rule " + rule.file + " matches it: the node does not have " +
                    (rule.group.empty() ? std::string("what the rule gives") : "the rule's group " + rule.group) +
                    ", so the rule has not been applied to it (the foot switch was plugged in before the rule was "
                    "installed)";
  finding.fix = "unplug the foot switch and plug it in again, or as root: " + std::string(kReloadRules);
}

void ExplainOpenFailure(DoctorFinding& finding) {
  const SurveyedInterface& surveyed = *finding.surveyed;
  const std::uint32_t code = surveyed.writeOpenError != 0 ? surveyed.writeOpenError : surveyed.readOpenError;
  if (code == status::InUse) {
    finding.state = InterfaceState::HeldByOther;
    finding.problem = "another program holds it: " + HolderText(surveyed.holder) +
                      "; nothing was sent to it, since the replies to two programs would cross";
    finding.fix = surveyed.holder.otherUser ? "the foot switch is free once that user closes it; run tredbox-cli "
                                              "doctor again then"
                                            : "close that program, then run tredbox-cli doctor again";
    return;
  }
  finding.state = InterfaceState::OpenFailed;
  finding.problem = "it could not be opened (" + OpenCodeText(code) + ")";
  if (code == status::FileNotFound) {
    finding.fix = "it was unplugged while it was being opened: plug it in again and run tredbox-cli doctor again";
  } else if (code == status::AccessDenied) {
#ifdef _WIN32
    finding.fix = "another program may have it open without sharing it: close other foot switch tools, then run "
                  "tredbox-cli doctor again";
#else
    finding.fix = "your user may not open it: see Device access in the README";
#endif
  } else {
    finding.fix = "unplug it, plug it in again and run tredbox-cli doctor again";
  }
}

// The foot switch's settings interface: access first, then what the platform did.
void ExplainSettingsInterface(DoctorFinding& finding, const std::optional<HidrawAccessFacts>& system,
                              const std::optional<UserIdentity>& user, int waitMs) {
  const bool opened = finding.surveyed && finding.surveyed->Opened();
  if (finding.node && !opened) {
    const HidrawNode& node = *finding.node;
    if (!node.file.exists) {
      finding.state = InterfaceState::NodeMissing;
      finding.problem = "its device node " + node.devicePath + " does not exist";
      finding.fix = "unplug the foot switch and plug it in again; if the node is still missing, check that udev "
                    "runs (systemctl status systemd-udevd)";
      return;
    }
    if (!node.canOpen && system && user) {
      ExplainNoAccess(finding, *system, *user);
      return;
    }
    if (!node.holders.empty()) {
      ExplainNodeHolders(finding);
      return;
    }
  }
  if (!finding.surveyed) {
    finding.state = InterfaceState::NotListed;
    finding.problem = "the system has its node, but the HID library does not list it";
    finding.fix = "unplug the foot switch, plug it in again and run tredbox-cli doctor again";
    return;
  }
  const SurveyedInterface& surveyed = *finding.surveyed;
  if (!surveyed.Opened()) {
    ExplainOpenFailure(finding);
    return;
  }
  if (surveyed.number == 0) {
    finding.state = InterfaceState::NotCounted;
    if (!IsFootSwitchReportFormat(surveyed.format)) {
      finding.problem = "its reports are " + std::to_string(surveyed.format.inputLength) + " bytes in and " +
                        std::to_string(surveyed.format.outputLength) + " out, not the foot switch's " +
                        std::to_string(kReportLength) + " bytes, so Tredbox does not use it";
    } else {
      finding.problem = "Tredbox counts 127 foot switches, and this one comes after them";
      finding.fix = "unplug the foot switches you do not need";
    }
    return;
  }
  const Identification& answer = surveyed.identification;
  if (answer.failure.Failed()) {
    finding.state = InterfaceState::NoAnswer;
    finding.problem = "it opened, but did not answer the identification (firmware 144, pedal count 145): " +
                      ExchangeFailureText(answer.failure.Failure(), waitMs);
    finding.fix = "unplug it and plug it in again; if it still does not answer, try another USB port or cable";
    return;
  }
  if (answer.firmware.major != 1) {
    finding.state = InterfaceState::UnsupportedFirmware;
    finding.problem = "it answers with firmware " + FirmwareText(answer.firmware) +
                      "; Tredbox supports major version 1 only, so it changes nothing on it";
    return;
  }
  if (!PedalCountHandled(answer.pedals)) {
    finding.state = InterfaceState::UnhandledPedalCount;
    finding.problem = "it reports " + std::to_string(answer.pedals) +
                      " pedals; Tredbox handles foot switches of 1 to 3 pedals, so it leaves this one alone";
    return;
  }
  finding.state = InterfaceState::Usable;
}

DoctorFinding FindingOf(const std::optional<HidrawNode>& node, const std::optional<SurveyedInterface>& surveyed) {
  DoctorFinding finding;
  finding.node = node;
  finding.surveyed = surveyed;
  if (surveyed) {
    finding.path = surveyed->path;
    finding.hardwareIds = surveyed->hardwareIds;
    finding.interfaceNumber = surveyed->interfaceNumber;
    finding.footSwitch = surveyed->footSwitch;
  }
  if (node) {
    finding.path = node->devicePath;
    if (node->interfaceNumber >= 0) finding.interfaceNumber = node->interfaceNumber;
    if (!surveyed) {
      finding.hardwareIds = {HardwareIdText(node->vendor, node->product, node->interfaceNumber)};
      finding.footSwitch = node->interfaceNumber == kSettingsInterface;
    }
  }
  return finding;
}

std::string Summary(const DoctorReport& report) {
  if (report.usable > 0) {
    return std::to_string(report.usable) + (report.usable == 1 ? " foot switch is" : " foot switches are") +
           " usable.";
  }
  std::string text = "No usable foot switch. ";
  if (report.survey.outcome != SearchOutcome::Completed)
    text += "The list of HID interfaces stopped part-way (error " + std::to_string(report.survey.enumerationError) +
            "); run tredbox-cli --log doctor and see Tredbox.log. ";
  bool settings = false;
  for (const DoctorFinding& finding : report.findings) settings = settings || finding.footSwitch;
  if (report.findings.empty()) {
#ifdef _WIN32
    text += "No HID interface of the foot switch (USB 1f2c:0d3e) is present: check the cable and that Device "
            "Manager lists the foot switch under Human Interface Devices.";
#else
    text += "No HID interface of the foot switch (USB 1f2c:0d3e) is present: check the cable and that "
            "`lsusb -d 1f2c:0d3e` lists it; plug it in directly, not through an unpowered hub.";
#endif
  } else if (!settings) {
    text += "Only the foot switch's keyboard and mouse interfaces are present, not its settings interface "
            "(interface 2): unplug it and plug it in again; if interface 2 stays missing, the device is not a "
            "foot switch Tredbox can configure.";
  } else {
    text += "The fix for each interface is given above.";
  }
  return text;
}

}  // namespace

std::string InterfaceStateName(InterfaceState state) {
  switch (state) {
    case InterfaceState::Usable: return "usable";
    case InterfaceState::OtherInterface: return "other-interface";
    case InterfaceState::NoRule: return "no-udev-rule";
    case InterfaceState::RuleNotMatching: return "udev-rule-does-not-match";
    case InterfaceState::TagTooLate: return "uaccess-tag-too-late";
    case InterfaceState::RuleNotApplied: return "udev-rule-not-applied";
    case InterfaceState::NotAtSeat: return "not-at-seat";
    case InterfaceState::LogindAbsent: return "logind-not-running";
    case InterfaceState::GroupNotInLogin: return "group-not-in-this-login";
    case InterfaceState::NotInGroup: return "not-in-group";
    case InterfaceState::NodeMissing: return "node-missing";
    case InterfaceState::HeldByOther: return "held-by-another-program";
    case InterfaceState::OpenFailed: return "open-failed";
    case InterfaceState::NotCounted: return "not-counted";
    case InterfaceState::NoAnswer: return "no-answer";
    case InterfaceState::UnsupportedFirmware: return "unsupported-firmware";
    case InterfaceState::UnhandledPedalCount: return "unhandled-pedal-count";
    case InterfaceState::NotListed: return "not-listed";
  }
  return "unknown";
}

DoctorReport BuildDoctorReport(const std::optional<HidrawAccessFacts>& system, const std::optional<UserIdentity>& user,
                               const InterfaceSurvey& survey, bool simulated, int waitMs) {
  DoctorReport report;
  report.simulated = simulated;
  report.system = system;
  report.user = user;
  report.survey = survey;
  report.waitMs = waitMs;

  std::vector<bool> joined(survey.interfaces.size(), false);
  if (system) {
    for (const HidrawNode& node : system->nodes) {
      std::optional<SurveyedInterface> surveyed;
      for (std::size_t i = 0; i < survey.interfaces.size(); ++i) {
        if (!joined[i] && survey.interfaces[i].path == node.devicePath) {
          surveyed = survey.interfaces[i];
          joined[i] = true;
          break;
        }
      }
      report.findings.push_back(FindingOf(node, surveyed));
    }
  }
  for (std::size_t i = 0; i < survey.interfaces.size(); ++i)
    if (!joined[i]) report.findings.push_back(FindingOf(std::nullopt, survey.interfaces[i]));

  for (DoctorFinding& finding : report.findings) {
    if (finding.footSwitch) {
      ExplainSettingsInterface(finding, system, user, waitMs);
    } else {
      finding.state = InterfaceState::OtherInterface;
    }
    if (finding.state == InterfaceState::Usable) ++report.usable;
  }
  report.summary = Summary(report);
  return report;
}

}  // namespace tredbox::cli
