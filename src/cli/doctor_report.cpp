#include "cli/doctor_report.h"

#include <cstdio>

#include "cli/cli_texts.h"
#include "cli/device_list.h"
#include "device/command_set.h"
#include "device/hardware_id.h"

namespace tredbox::cli {

namespace {

constexpr int kSettingsInterface = 2;
constexpr int kReportLength = static_cast<int>(kReportSize);

std::string ModeText(std::uint32_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
  return text;
}

std::string PermissionText(std::uint16_t permissions) {
  std::string text = "---";
  if (permissions & 4) text[0] = 'r';
  if (permissions & 2) text[1] = 'w';
  if (permissions & 1) text[2] = 'x';
  return text;
}

std::string Joined(const std::vector<std::string>& items, const std::string& last) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? last : ", ";
    text += items[i];
  }
  return text;
}

// The node's users that do (`holdsLock`) or do not hold the lock, as "tredbox (pid 4321)"
// or "chrome (pid 77, another user's)".
std::string HoldersText(const std::vector<NodeHolder>& holders, bool holdsLock) {
  std::vector<std::string> names;
  for (const NodeHolder& holder : holders)
    if (holder.holdsLock == holdsLock)
      names.push_back((holder.name.empty() ? std::string("a process") : holder.name) + " (pid " +
                      std::to_string(holder.pid) + (holder.otherUser ? ", another user's)" : ")"));
  return Joined(names, " and ");
}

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

std::string OpenCodeText(std::uint32_t code) {
  std::string text = "error " + std::to_string(code);
  if (code == status::AccessDenied) text += ", access denied";
  if (code == status::FileNotFound) text += ", not found";
  return text;
}

const char* const kReloadRules = "udevadm control --reload && udevadm trigger";

// Linux: why the user may not open the node, from the rules and the seat.
void ExplainNoAccess(DoctorFinding& finding, const HidrawAccessFacts& system, const UserIdentity& user) {
  const HidrawNode& node = *finding.node;
  const std::string denied = "you may not open " + node.devicePath + " for reading and writing (owner " +
                             std::to_string(node.file.owner) + ", group " + std::to_string(node.file.group) +
                             ", mode " + ModeText(node.file.mode) +
                             (AclNamesUser(node.file, user) ? ", an access list without read and write for you)"
                                                            : ", no access list for you)");
  if (system.ruleFiles.empty()) {
    finding.state = InterfaceState::NoRule;
    finding.problem = denied + ": no udev rule for the foot switch is installed (looked in " +
                      Joined(UdevRuleFolders(), " and ") + ")";
    finding.fix = "install Tredbox's rule, as root: install -m 644 packaging/udev/70-tredbox.rules "
                  "/etc/udev/rules.d/ (from the source folder; the Debian package installs it), then " +
                  std::string(kReloadRules) + ", or unplug the foot switch and plug it in again";
    return;
  }
  const std::string rules = Joined(system.ruleFiles, " and ");
  if (system.seat == SeatPresence::NotAtSeat) {
    finding.state = InterfaceState::NotAtSeat;
    finding.problem = denied + ": the udev rule " + rules +
                      " gives the foot switch to the user at this computer's seat, and this session is not at "
                      "the seat (a remote or ssh session gets no uaccess)";
    const std::string name = user.name.empty() ? std::string("USER") : user.name;
    finding.fix = "log in at the computer itself; or give a group access, as root: write the line "
                  "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"1f2c\", ATTRS{idProduct}==\"0d3e\", "
                  "GROUP=\"plugdev\", MODE=\"0660\" to /etc/udev/rules.d/71-tredbox-group.rules, run "
                  "usermod -aG plugdev " +
                  name + " and " + kReloadRules + ", then log in again";
    return;
  }
  finding.state = InterfaceState::RuleNotApplied;
  finding.problem = denied + ", although the udev rule " + rules +
                    " is installed: it has not been applied to this node (the foot switch was plugged in "
                    "before the rule was installed)";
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
    case InterfaceState::RuleNotApplied: return "udev-rule-not-applied";
    case InterfaceState::NotAtSeat: return "not-at-seat";
    case InterfaceState::NodeMissing: return "node-missing";
    case InterfaceState::HeldByOther: return "held-by-another-program";
    case InterfaceState::OpenFailed: return "open-failed";
    case InterfaceState::NoAnswer: return "no-answer";
    case InterfaceState::UnsupportedFirmware: return "unsupported-firmware";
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

void PrintDoctorReport(std::ostream& out, const DoctorReport& report) {
  if (report.simulated) {
    out << "Virtual foot switches (--simulate): the system's devices are not looked at.\n";
  }
  if (report.system) {
    const HidrawAccessFacts& system = *report.system;
    if (report.user)
      out << "User: " << (report.user->name.empty() ? "uid " + std::to_string(report.user->uid) : report.user->name)
          << " (uid " << report.user->uid << ", gid " << report.user->gid << ")\n";
    out << "udev rules for the foot switch: "
        << (system.ruleFiles.empty() ? "none (looked in " + Joined(UdevRuleFolders(), " and ") + ")"
                                     : Joined(system.ruleFiles, ", "))
        << '\n';
    out << "Seat: "
        << (system.seat == SeatPresence::AtSeat      ? "this user has the local seat"
            : system.seat == SeatPresence::NotAtSeat ? "this user has no active session at a seat (remote login?)"
                                                     : "not known (no logind session records)")
        << '\n';
  }
  out << "HID interfaces of the foot switch (USB 1f2c:0d3e): " << report.findings.size() << '\n';

  int number = 0;
  for (const DoctorFinding& finding : report.findings) {
    out << '\n' << (finding.path.empty() ? std::string("(no path)") : finding.path) << ": ";
    if (finding.interfaceNumber >= 0) {
      out << "interface " << finding.interfaceNumber;
    } else {
      out << "interface not known";
    }
    out << (finding.footSwitch ? ", the foot switch's settings interface\n"
                               : ", the foot switch's keyboard or mouse input\n");
    for (const std::string& id : finding.hardwareIds) out << "  hardware ID: " << id << '\n';
    if (finding.node) {
      const HidrawNode& node = *finding.node;
      if (node.file.exists) {
        out << "  node: owner " << node.file.owner << ", group " << node.file.group << ", mode "
            << ModeText(node.file.mode);
        if (!node.file.acl.empty()) {
          std::vector<std::string> named;
          for (const AclEntry& entry : node.file.acl) {
            if (entry.tag == AclEntry::User) named.push_back("user " + std::to_string(entry.id) + " " + PermissionText(entry.permissions));
            if (entry.tag == AclEntry::Group) named.push_back("group " + std::to_string(entry.id) + " " + PermissionText(entry.permissions));
          }
          out << ", access list" << (named.empty() ? std::string() : ": " + Joined(named, ", "));
        }
        out << "; you " << (node.canOpen ? "may" : "may not") << " open it for reading and writing\n";
      }
      if (const std::string lock = HoldersText(node.holders, true); !lock.empty()) out << "  held by: " << lock << '\n';
      if (const std::string tools = HoldersText(node.holders, false); !tools.empty())
        out << "  open without the hold in: " << tools << '\n';
    }
    if (finding.surveyed) {
      const SurveyedInterface& surveyed = *finding.surveyed;
      if (surveyed.reportLengthsTried) {
        if (surveyed.reportLengths) {
          const ReportLengths& lengths = *surveyed.reportLengths;
          out << "  report lengths: input " << lengths.input << ", output " << lengths.output << ", feature "
              << lengths.feature << " bytes";
          if (finding.footSwitch && (lengths.input != kReportLength || lengths.output != kReportLength))
            out << " (Tredbox exchanges " << kReportLength << "-byte reports)";
          out << '\n';
        } else {
          out << "  report lengths: not known (error " << surveyed.reportLengthsError << ")\n";
        }
      }
      if (surveyed.openTried) {
        const auto result = [](std::uint32_t code) {
          return code == 0 ? std::string("opened") : "failed (" + OpenCodeText(code) + ")";
        };
        out << "  open for writing: " << result(surveyed.writeOpenError)
            << "; for reading: " << result(surveyed.readOpenError) << '\n';
      }
      if (surveyed.identificationTried && surveyed.identification.failure.Succeeded())
        out << "  answer: firmware " << FirmwareText(surveyed.identification.firmware) << ", "
            << int{surveyed.identification.pedals} << (surveyed.identification.pedals == 1 ? " pedal" : " pedals")
            << '\n';
    }
    switch (finding.state) {
      case InterfaceState::Usable:
        out << "  usable: foot switch No." << ++number << '\n';
        break;
      case InterfaceState::OtherInterface:
        out << "  expected: Tredbox does not use this interface; this is not an error\n";
        break;
      default:
        out << "  not usable: " << finding.problem << '\n';
        if (!finding.fix.empty()) out << "  fix: " << finding.fix << '\n';
        break;
    }
  }
  out << '\n' << report.summary << '\n';
}

nlohmann::ordered_json DoctorReportJson(const DoctorReport& report) {
  using json = nlohmann::ordered_json;
  json document;
  document["simulated"] = report.simulated;
  if (report.user) {
    document["user"] = {{"name", report.user->name}, {"uid", report.user->uid}, {"gid", report.user->gid},
                        {"groups", report.user->groups}};
  }
  if (report.system) {
    document["udev_rules"] = {{"folders", UdevRuleFolders()}, {"found", report.system->ruleFiles}};
    document["seat"] = report.system->seat == SeatPresence::AtSeat      ? "at-seat"
                       : report.system->seat == SeatPresence::NotAtSeat ? "not-at-seat"
                                                                        : "unknown";
  }
  document["listing"] = report.survey.outcome == SearchOutcome::Completed          ? "completed"
                        : report.survey.outcome == SearchOutcome::AllocationFailed ? "allocation-failed"
                                                                                   : "enumeration-failed";
  if (report.survey.outcome == SearchOutcome::EnumerationFailed)
    document["listing_error"] = report.survey.enumerationError;

  json interfaces = json::array();
  for (const DoctorFinding& finding : report.findings) {
    json entry;
    entry["path"] = finding.path;
    entry["hardware_ids"] = finding.hardwareIds;
    entry["interface"] = finding.interfaceNumber >= 0 ? json(finding.interfaceNumber) : json(nullptr);
    entry["foot_switch"] = finding.footSwitch;
    if (finding.node) {
      const HidrawNode& node = *finding.node;
      json acl = json::array();
      for (const AclEntry& a : node.file.acl) {
        const char* tag = a.tag == AclEntry::UserObj  ? "owner"
                          : a.tag == AclEntry::User   ? "user"
                          : a.tag == AclEntry::GroupObj ? "owning-group"
                          : a.tag == AclEntry::Group  ? "group"
                          : a.tag == AclEntry::Mask   ? "mask"
                                                      : "other";
        json item = {{"tag", tag}, {"permissions", PermissionText(a.permissions)}};
        if (a.tag == AclEntry::User || a.tag == AclEntry::Group) item["id"] = a.id;
        acl.push_back(item);
      }
      entry["node"] = {{"exists", node.file.exists},   {"owner", node.file.owner}, {"group", node.file.group},
                       {"mode", ModeText(node.file.mode)}, {"access_list", acl},    {"can_open", node.canOpen}};
      json holders = json::array();
      for (const NodeHolder& holder : node.holders)
        holders.push_back({{"pid", holder.pid},
                           {"name", holder.name},
                           {"holds_lock", holder.holdsLock},
                           {"other_user", holder.otherUser}});
      entry["held_by"] = holders;
    }
    entry["open"] = nullptr;
    entry["answer"] = nullptr;
    if (finding.surveyed) {
      const SurveyedInterface& surveyed = *finding.surveyed;
      if (surveyed.reportLengthsTried) {
        entry["report_lengths"] =
            surveyed.reportLengths
                ? json{{"input", surveyed.reportLengths->input},
                       {"output", surveyed.reportLengths->output},
                       {"feature", surveyed.reportLengths->feature}}
                : json{{"error", surveyed.reportLengthsError}};
      }
      if (surveyed.openTried) entry["open"] = {{"write", surveyed.writeOpenError}, {"read", surveyed.readOpenError}};
      if (surveyed.identificationTried) {
        const Identification& answer = surveyed.identification;
        entry["answer"] = answer.failure.Failed() ? json{{"failure", ExchangeFailureText(answer.failure.Failure(), report.waitMs)}}
                                         : json{{"firmware", {answer.firmware.major, answer.firmware.minor,
                                                              answer.firmware.revision}},
                                                {"pedals", answer.pedals}};
      }
    }
    entry["state"] = InterfaceStateName(finding.state);
    if (!finding.problem.empty()) entry["problem"] = finding.problem;
    if (!finding.fix.empty()) entry["fix"] = finding.fix;
    interfaces.push_back(entry);
  }
  document["interfaces"] = interfaces;
  document["usable"] = report.usable;
  document["summary"] = report.summary;
  return document;
}

}  // namespace tredbox::cli
