/*
 * Finds out why each HID interface of the foot switch can or cannot be used, and writes the result
 * as text or JSON. BuildDoctorReport joins the system's device nodes with the surveyed interfaces
 * by path, has the Explain functions give the settings interfaces a state, a problem and a fix,
 * and then counts the usable ones for the summary. The checks run from the outermost cause
 * inwards, and the first that applies ends the explanation, so their order decides what the user
 * is told. The two writers only read the finished report.
 */
#include "cli/doctor_report.h"

#include <algorithm>
#include <cstdio>

#include "cli/cli_texts.h"
#include "cli/device_list.h"
#include "device/command_set.h"
#include "device/device_operations.h"
#include "device/hardware_id.h"

namespace tredbox::cli {

namespace {

// Decides whether a node is the foot switch's settings interface when the survey did not list it;
// a surveyed interface brings its own flag.
constexpr int kSettingsInterface = 2;
constexpr int kReportLength = static_cast<int>(kReportSize);

// Octal, padded to at least four digits: 432 gives "0660" and 0 gives "0000". Larger values come
// out longer, and snprintf cuts them at the seven digits the buffer holds.
std::string ModeText(std::uint32_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
  return text;
}

// Each of the low three bits replaces one dash: 6 gives "rw-" and 5 gives "r-x". Higher bits are
// ignored.
std::string PermissionText(std::uint16_t permissions) {
  std::string text = "---";
  if (permissions & 4) text[0] = 'r';
  if (permissions & 2) text[1] = 'w';
  if (permissions & 1) text[2] = 'x';
  return text;
}

// `last` stands before the final item only: a, b, c with " and " give "a, b and c", and two items
// are joined by `last` alone. A single item has no separator, and an empty list gives an empty
// text.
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
  // Empty when no holder is of the asked kind; callers test for that to leave out their clause or
  // line.
  return Joined(names, " and ");
}

// Linux: the node is used by another program, with Tredbox's lock or without it (another
// tool). Only this user's own programs are ever advised to be ended.
void ExplainNodeHolders(DoctorFinding& finding) {
  // The caller has checked that the finding has a node with at least one holder; front() depends
  // on it.
  const std::vector<NodeHolder>& holders = finding.node->holders;
  const NodeHolder& first = holders.front();
  const std::string tools = HoldersText(holders, false);
  finding.state = InterfaceState::HeldByOther;
  // The first holder chooses the wording. In the else branch it has no lock, so it is itself in
  // `tools` and that text cannot be empty.
  if (first.holdsLock) {
    finding.problem = "another program holds it: " + HoldersText(holders, true) +
                      (tools.empty() ? std::string() : "; also open without that hold in " + tools);
  } else {
    finding.problem = "another tool has it open, without the hold Tredbox takes: " + tools;
  }
  finding.problem += "; nothing was sent to it, since the replies to two programs would cross";
  // Only pids of the user's own programs reach the kill command: holders 4321 (own) and 77
  // (another user's) give "kill 4321". If none is the user's own, the only advice left is to wait.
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

// The number is always given; the two codes with a name here also get it in words, so any other
// code still leaves something to look up.
std::string OpenCodeText(std::uint32_t code) {
  std::string text = "error " + std::to_string(code);
  if (code == status::AccessDenied) text += ", access denied";
  if (code == status::FileNotFound) text += ", not found";
  return text;
}

// A recording holds the calls at the HID seam; the doctor's facts of the system are not in it.
const std::vector<std::string> kFactsNotRecorded{"the udev rules", "udev's record of each node",
                                                 "logind's seats",
                                                 "each node's owner, mode, access list and holders"};

// False without a replay, and for a recording of virtual foot switches, where the system's devices
// are not looked at in the first place. Any other recorded source, even one with an unknown name,
// counts as lacking the facts.
bool RecordingLacksFacts(const DoctorReport& report) { return report.replayOf && *report.replayOf != "virtual"; }

// The last sentence takes any value not known here. "virtual" does not arrive, since the caller
// asks RecordingLacksFacts first.
std::string RecordedDevicesText(const std::string& devices) {
  if (devices == "usb") return "the foot switches on the USB";
  if (devices == "replay") return "another recording's replay";
  return "a run that does not say what it talked to";
}

// The device number completes the record's file name: 240:3 gives /run/udev/data/c240:3. Without a
// number no file can be named, so the text says that instead.
std::string UdevRecordText(const HidrawNode& node) {
  if (!node.udev.exists)
    return node.deviceNumber.empty() ? "no record (the node's device number is not known)"
                                     : "no record (/run/udev/data/c" + node.deviceNumber + ")";
  // A record without a seat belongs to seat0, the default seat; "(unset)" tells the reader that
  // the name was not read from the record.
  return "record /run/udev/data/c" + node.deviceNumber + ", tags " +
         (node.udev.tags.empty() ? std::string("none") : Joined(node.udev.tags, ", ")) + ", seat " +
         (node.udev.seat.empty() ? std::string("seat0 (unset)") : node.udev.seat);
}

// Reloading changes only how later events are handled; the trigger makes udev go over the devices
// already present. With && it runs only if the reload succeeded.
const char* const kReloadRules = "udevadm control --reload && udevadm trigger";

bool InAnyGroup(const std::vector<std::uint32_t>& groups, std::uint32_t group) {
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// The node's group may read and write it (a group rule's GROUP and MODE).
bool GroupMayReadWrite(const NodeFile& file) { return file.group != 0 && ((file.mode >> 3) & 6) == 6; }

// The caller must pass pointers to rules that still exist; only the full file names are used.
std::string RuleFilesText(const std::vector<const UdevRule*>& rules) {
  std::vector<std::string> files;
  for (const UdevRule* rule : rules) files.push_back(rule->file);
  return Joined(files, " and ");
}

// The way out for users that uaccess cannot serve, with no logind or no session at the seat: group
// membership needs neither. The login comes last in the text because a running login keeps the
// groups it started with.
std::string GroupRuleAdvice(const UserIdentity& user) {
  // Without a known name, USER stands in the command for the reader to replace.
  const std::string name = user.name.empty() ? std::string("USER") : user.name;
  return "give a group access, as root: write the line SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"1f2c\", "
         "ATTRS{idProduct}==\"0d3e\", GROUP=\"plugdev\", MODE=\"0660\" to "
         "/etc/udev/rules.d/71-tredbox-group.rules, run usermod -aG plugdev " +
         name + " and " + kReloadRules + ", then log out and log in again";
}

// "99-tredbox.rules" -> "70-tredbox.rules": a name that sorts before 73-seat-late.rules.
std::string EarlyName(const std::string& name) {
  // Skips the leading digits, and a dash only if digits came before it. For "99-tredbox.rules"
  // `rest` goes to 2, then 3, and "tredbox.rules" remains; a name without digits is kept whole
  // behind "70-".
  std::size_t rest = 0;
  while (rest < name.size() && name[rest] >= '0' && name[rest] <= '9') ++rest;
  if (rest > 0 && rest < name.size() && name[rest] == '-') ++rest;
  return "70-" + name.substr(rest);
}

// Linux: why the user may not open the node, from udev's record of it, the rules, the
// groups and logind's seat.
void ExplainNoAccess(DoctorFinding& finding, const HidrawAccessFacts& system, const UserIdentity& user) {
  // The finding must have a node, and the caller has seen that the user may not open it. The cases
  // below go from the one that needs no change to the system to those that need a rule installed,
  // corrected, renamed or applied.
  const HidrawNode& node = *finding.node;
  // The common start of every problem text below: the node with its owner, group and mode, and
  // whether its access list names the user.
  const std::string denied = "you may not open " + node.devicePath + " for reading and writing (owner " +
                             std::to_string(node.file.owner) + ", group " + std::to_string(node.file.group) +
                             ", mode " + ModeText(node.file.mode) +
                             (AclNamesUser(node.file, user) ? ", an access list without read and write for you)"
                                                            : ", no access list for you)");
  // gid and groups are what this login carries, configuredGroups what the user is set up with. A
  // group found only in the second list takes effect at the next login.
  const bool inGroupNow = user.gid == node.file.group || InAnyGroup(user.groups, node.file.group);
  // Asked before the rules are looked at: the node's group already has read and write, so advice
  // about rules would send the user to change something that works.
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
  // These point into system.rules and hold no copies. The lists narrow: uaccess and grouped are
  // parts of matching, and inTime is a part of uaccess. One rule can be in both inTime and
  // grouped.
  std::vector<const UdevRule*> all, matching, uaccess, inTime, grouped;
  for (const UdevRule& rule : system.rules) {
    all.push_back(&rule);
    // A rule that does not match gives no access whatever it sets; it stays in `all` only, to be
    // named if no rule matches.
    if (!rule.Matches()) continue;
    matching.push_back(&rule);
    if (rule.uaccess) uaccess.push_back(&rule);
    // A tag counts only if the rule's file sorts early enough: 70-tredbox.rules is in time,
    // 99-tredbox.rules is not.
    if (rule.uaccess && !rule.TagsTooLate()) inTime.push_back(&rule);
    if (!rule.group.empty()) grouped.push_back(&rule);
  }
  // Rules exist but none matches, so the reasons of all of them are listed: any one of them may be
  // the rule the user meant to work.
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
  // Blamed on the late tag only when nothing else could give access; a uaccess rule in time or a
  // group rule is examined further down instead.
  if (!uaccess.empty() && inTime.empty() && grouped.empty()) {
    const UdevRule& late = *uaccess.front();
    // Cutting the name off the full path leaves the folder with its slash:
    // /etc/udev/rules.d/99-tredbox.rules gives /etc/udev/rules.d/, so the mv below stays in the
    // same folder. This needs `file` to end with `name`.
    const std::string folder = late.file.substr(0, late.file.size() - late.name.size());
    finding.state = InterfaceState::TagTooLate;
    finding.problem = denied + ": the udev rule " + RuleFilesText(uaccess) +
                      " sets the uaccess tag, but its name sorts after 73-seat-late.rules, where udev gives tagged "
                      "nodes to the seat's user: the tag comes too late";
    finding.fix = "rename it to sort before 73, as root: mv " + late.file + " " + folder + EarlyName(late.name) +
                  ", then " + kReloadRules;
    return;
  }
  // A uaccess rule in time needs three things in turn: logind running, the tag in udev's record,
  // and the user's session active at the seat. The first one missing is reported, and every path
  // through this block returns.
  if (!inTime.empty()) {
    const std::string rules = RuleFilesText(inTime);
    // Without logind there is no active session to give the node to, so replugging or reloading
    // would not help; only a group rule does.
    if (!system.logindRunning) {
      finding.state = InterfaceState::LogindAbsent;
      finding.problem = denied + ": the udev rule " + rules +
                        " gives the node to the user of the seat's active session (uaccess), and logind, which "
                        "keeps the sessions, does not run on this system";
      finding.fix = GroupRuleAdvice(user);
      return;
    }
    if (node.udev.HasTag("uaccess")) {
      // seatUser is optional, and an empty one is unequal to any uid. So a seat without an active
      // session and a seat with another user's both come here, and the text below tells them
      // apart.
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
      // Tag and session are both as they should be and only the access list is missing, so the
      // advice is to have udev handle the node again.
      finding.state = InterfaceState::RuleNotApplied;
      finding.problem = denied + ": udev tagged the node (uaccess, by " + rules +
                        ") and your session is the active one on " + node.seat +
                        ", but the access list was not given to you";
      finding.fix = "unplug the foot switch and plug it in again, or as root: " + std::string(kReloadRules);
      return;
    }
    // The rule matches, but udev's record has no uaccess tag, or there is no record: udev has not
    // handled this node with the rule yet.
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
  // A node whose group can read and write it is taken as the sign that the group rule was applied,
  // which leaves the user's membership to put right. A membership that only waits for a new login
  // has already returned above.
  if (GroupMayReadWrite(node.file) && !rule.group.empty()) {
    const std::string name = user.name.empty() ? std::string("USER") : user.name;
    finding.state = InterfaceState::NotInGroup;
    finding.problem = denied + ": the udev rule " + rule.file + " gives it to the group " + rule.group +
                      ", and your user is not in that group";
    finding.fix = "as root: usermod -aG " + rule.group + " " + name + ", then log out and log in again";
    return;
  }
  // Either the node's group lacks read and write access, or the matching rule names no group, in
  // which case the text can only say "what the rule gives".
  finding.state = InterfaceState::RuleNotApplied;
  finding.problem = denied + ", although the udev rule " + rule.file + " matches it: the node does not have " +
                    (rule.group.empty() ? std::string("what the rule gives") : "the rule's group " + rule.group) +
                    ", so the rule has not been applied to it (the foot switch was plugged in before the rule was "
                    "installed)";
  finding.fix = "unplug the foot switch and plug it in again, or as root: " + std::string(kReloadRules);
}

// Called only for a surveyed interface that did not open, so at least one of the two error codes
// is set.
void ExplainOpenFailure(DoctorFinding& finding) {
  const SurveyedInterface& surveyed = *finding.surveyed;
  // The write error comes first; the read error is used only when opening for writing succeeded.
  const std::uint32_t code = surveyed.writeOpenError != 0 ? surveyed.writeOpenError : surveyed.readOpenError;
  // Covers a holder met while opening. Holders already known from the node's facts are explained
  // by ExplainNodeHolders before this is reached.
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
  // False also when there is no survey entry. An interface that did open skips the node checks,
  // since the open itself has shown that access works. One with a known holder was never opened by
  // the survey, so it does go through them.
  const bool opened = finding.surveyed && finding.surveyed->Opened();
  if (finding.node && !opened) {
    const HidrawNode& node = *finding.node;
    // Comes first because access and holders say nothing about a node that is not there.
    if (!node.file.exists) {
      finding.state = InterfaceState::NodeMissing;
      finding.problem = "its device node " + node.devicePath + " does not exist";
      finding.fix = "unplug the foot switch and plug it in again; if the node is still missing, check that udev "
                    "runs (systemctl status systemd-udevd)";
      return;
    }
    // Without a known user, groups and seat cannot be judged; the finding then goes on to the
    // holders and the error code of the open.
    if (!node.canOpen && system && user) {
      ExplainNoAccess(finding, *system, *user);
      return;
    }
    // Access is explained before holders: a user who may not open the node would still be shut out
    // after the other program closes.
    if (!node.holders.empty()) {
      ExplainNodeHolders(finding);
      return;
    }
  }
  // A finding comes from a node, a survey entry or both, so here it has a node only. Past this
  // block `surveyed` can be dereferenced.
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
  // It opened but got no foot switch number. A different report format is the first reason tested;
  // with the right format, the limit on counted foot switches is the one that remains.
  if (surveyed.number == 0) {
    finding.state = InterfaceState::NotCounted;
    // No fix is set for a wrong report format, since the user can do nothing about it; both
    // writers leave an empty fix out.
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
  // Tested before firmware and pedal count, which mean nothing when the exchange failed.
  if (answer.failure.Failed()) {
    finding.state = InterfaceState::NoAnswer;
    finding.problem = "it opened, but did not answer the identification (firmware 144, pedal count 145): " +
                      ExchangeFailureText(answer.failure.Failure(), waitMs);
    finding.fix = "unplug it and plug it in again; if it still does not answer, try another USB port or cable";
    return;
  }
  // Only the major number counts: 1.9.0 passes and 2.0.0 does not. There is no fix text, as for an
  // unhandled pedal count below.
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
  // Reached only when every check above has passed, and the only place that gives this state.
  finding.state = InterfaceState::Usable;
}

// Joins what is known of one interface; at least one argument must be set. The survey's values go
// in first and the node's path then replaces the survey's, while hardware IDs and the foot switch
// flag stay the survey's whenever it has an entry.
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
    // A negative number means not known, and must not overwrite the one from the survey.
    if (node->interfaceNumber >= 0) finding.interfaceNumber = node->interfaceNumber;
    // With the node alone, the ID is composed from its vendor, product and interface number, and
    // the flag follows from the interface number.
    if (!surveyed) {
      finding.hardwareIds = {HardwareIdText(node->vendor, node->product, node->interfaceNumber)};
      finding.footSwitch = node->interfaceNumber == kSettingsInterface;
    }
  }
  return finding;
}

// Reads report.usable, so the findings must have been explained and counted before.
std::string Summary(const DoctorReport& report) {
  // One usable foot switch is enough for the good news; problems of other interfaces are still
  // printed with each of them.
  if (report.usable > 0) {
    return std::to_string(report.usable) + (report.usable == 1 ? " foot switch is" : " foot switches are") +
           " usable.";
  }
  std::string text = "No usable foot switch. ";
  // Put in front and not returned alone: a list that stopped part-way may lack interfaces, which
  // puts the sentences below in doubt, but they are still given.
  if (report.survey.outcome != SearchOutcome::Completed)
    text += "The list of HID interfaces stopped part-way (error " + std::to_string(report.survey.enumerationError) +
            "); run tredbox-cli --log doctor and see Tredbox.log. ";
  // Tells "only keyboard and mouse interfaces" from "settings interface present but not usable".
  // An empty list leaves it false, so that case is asked first below.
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

// These names are the "state" values of the JSON document, so changing one changes what its
// readers must look for. The switch has no default, which lets compilers that check enum switches
// report a state without a name.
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

// The facts are copied into the report, so it stays valid after the arguments are gone. Without
// system facts the findings come from the survey alone, and the explanations rest on what opening
// and identification gave.
DoctorReport BuildDoctorReport(const std::optional<HidrawAccessFacts>& system, const std::optional<UserIdentity>& user,
                               const InterfaceSurvey& survey, bool simulated, int waitMs) {
  DoctorReport report;
  report.simulated = simulated;
  report.system = system;
  report.user = user;
  report.survey = survey;
  report.waitMs = waitMs;

  // joined[i] marks survey entry i as taken, so none is used twice and those left over can be
  // found. Nodes A and B with survey entries B and C give three findings: A from the node, B from
  // both, C from the survey.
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
      // Added even without a survey entry: a node the HID library does not list is a finding too,
      // explained as NotListed if nothing earlier applies.
      report.findings.push_back(FindingOf(node, surveyed));
    }
  }
  // Entries that matched no node follow after the nodes; without system facts these are all of
  // them.
  for (std::size_t i = 0; i < survey.interfaces.size(); ++i)
    if (!joined[i]) report.findings.push_back(FindingOf(std::nullopt, survey.interfaces[i]));

  for (DoctorFinding& finding : report.findings) {
    if (finding.footSwitch) {
      ExplainSettingsInterface(finding, system, user, waitMs);
    } else {
      // Keyboard and mouse interfaces are not examined: Tredbox does not use them, so whatever
      // state they are in is no fault.
      finding.state = InterfaceState::OtherInterface;
    }
    if (finding.state == InterfaceState::Usable) ++report.usable;
  }
  // Must come after the loop, since the summary depends on the states and the usable count set
  // there.
  report.summary = Summary(report);
  return report;
}

void PrintDoctorReport(std::ostream& out, const DoctorReport& report) {
  // Asked before `simulated`, so a playback of real devices is not described as virtual foot
  // switches.
  if (RecordingLacksFacts(report)) {
    out << "Played back from a recording of " << RecordedDevicesText(*report.replayOf)
        << ": it holds what the HID calls answered, not the system's facts, so " << Joined(kFactsNotRecorded, " and ")
        << " are not reported.\n";
  } else if (report.simulated) {
    out << "Virtual foot switches (--simulate): the system's devices are not looked at.\n";
  }
  // Rules and logind are printed only when the system's facts were gathered; "none" would
  // otherwise read as a result.
  if (report.system) {
    const HidrawAccessFacts& system = *report.system;
    if (report.user)
      out << "User: " << (report.user->name.empty() ? "uid " + std::to_string(report.user->uid) : report.user->name)
          << " (uid " << report.user->uid << ", gid " << report.user->gid << ")\n";
    out << "udev rules for the foot switch: "
        << (system.ruleFiles.empty() ? "none (looked in " + Joined(UdevRuleFolders(), " and ") + ")"
                                     : Joined(system.ruleFiles, ", "))
        << '\n';
    out << "logind: " << (system.logindRunning ? "runs" : "does not run (no seats)") << '\n';
  }
  out << "HID interfaces of the foot switch (USB 1f2c:0d3e): " << report.findings.size() << '\n';

  for (const DoctorFinding& finding : report.findings) {
    out << '\n' << (finding.path.empty() ? std::string("(no path)") : finding.path) << ": ";
    // Zero is a real interface number; only a negative one means not known.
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
          // Only named users and groups are written out, for example "user 1000 rw-"; with none,
          // the line says just "access list". The JSON document has every entry.
          std::vector<std::string> named;
          for (const AclEntry& entry : node.file.acl) {
            if (entry.tag == AclEntry::User) named.push_back("user " + std::to_string(entry.id) + " " + PermissionText(entry.permissions));
            if (entry.tag == AclEntry::Group) named.push_back("group " + std::to_string(entry.id) + " " + PermissionText(entry.permissions));
          }
          out << ", access list" << (named.empty() ? std::string() : ": " + Joined(named, ", "));
        }
        out << "; you " << (node.canOpen ? "may" : "may not") << " open it for reading and writing\n";
      }
      // Holders with the lock and those without get a line each, and an empty text leaves the line
      // out.
      if (const std::string lock = HoldersText(node.holders, true); !lock.empty()) out << "  held by: " << lock << '\n';
      if (const std::string tools = HoldersText(node.holders, false); !tools.empty())
        out << "  open without the hold in: " << tools << '\n';
      out << "  udev: " << UdevRecordText(node) << '\n';
      // Seats and sessions come from logind, so there is nothing to print when it does not run.
      // The session is called "yours" only when the user is known and the uids are equal;
      // otherwise the uid is shown.
      if (report.system && report.system->logindRunning)
        out << "  seat: " << node.seat << ", active session: "
            << (!node.seatUser                                     ? std::string("none")
                : report.user && *node.seatUser == report.user->uid ? std::string("yours")
                                                                    : "uid " + std::to_string(*node.seatUser))
            << '\n';
    }
    if (finding.surveyed) {
      const SurveyedInterface& surveyed = *finding.surveyed;
      // Three cases are kept apart: not asked prints nothing, asked without success prints the
      // error, and asked with success prints the lengths.
      if (surveyed.reportLengthsTried) {
        if (surveyed.reportLengths) {
          const ReportLengths& lengths = *surveyed.reportLengths;
          out << "  report lengths: input " << lengths.input << ", output " << lengths.output << ", feature "
              << lengths.feature << " bytes";
          // Only the settings interface gets this remark, since Tredbox exchanges no reports with
          // the others. The feature length is not compared.
          if (finding.footSwitch && (lengths.input != kReportLength || lengths.output != kReportLength))
            out << " (Tredbox exchanges " << kReportLength << "-byte reports)";
          out << '\n';
        } else {
          out << "  report lengths: not known (error " << surveyed.reportLengthsError << ")\n";
        }
      }
      // An interface that was left alone, such as one another program has open, was not tried and
      // gets no line; "failed" would be wrong for it.
      if (surveyed.openTried) {
        const auto result = [](std::uint32_t code) {
          return code == 0 ? std::string("opened") : "failed (" + OpenCodeText(code) + ")";
        };
        out << "  open for writing: " << result(surveyed.writeOpenError)
            << "; for reading: " << result(surveyed.readOpenError) << '\n';
      }
      // A failed identification is not printed here; its reason is already in the finding's
      // problem below.
      if (surveyed.identificationTried && surveyed.identification.failure.Succeeded())
        out << "  answer: firmware " << FirmwareText(surveyed.identification.firmware) << ", "
            << int{surveyed.identification.pedals} << (surveyed.identification.pedals == 1 ? " pedal" : " pedals")
            << '\n';
    }
    // All states other than these two share the default case, so a new state is printed with its
    // problem and fix without a change here.
    switch (finding.state) {
      case InterfaceState::Usable:
        // BuildDoctorReport gives this state only to surveyed interfaces with a number above 0;
        // the 0 merely keeps the expression valid without one.
        out << "  usable: foot switch No." << (finding.surveyed ? finding.surveyed->number : 0) << '\n';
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

// Writes the same findings by name, for programs to read. It changes nothing in the report, so it
// can be called before or after the text output.
nlohmann::ordered_json DoctorReportJson(const DoctorReport& report) {
  using json = nlohmann::ordered_json;
  json document;
  document["simulated"] = report.simulated;
  if (report.replayOf) {
    document["replay"] = {{"recorded_devices", *report.replayOf}};
    // Tells a reader why the user, rule and node facts are absent, so their absence is not taken
    // for a finding.
    if (RecordingLacksFacts(report)) document["replay"]["facts_not_recorded"] = kFactsNotRecorded;
  }
  if (report.user) {
    document["user"] = {{"name", report.user->name}, {"uid", report.user->uid}, {"gid", report.user->gid},
                        {"groups", report.user->groups}};
  }
  if (report.system) {
    document["udev_rules"] = {{"folders", UdevRuleFolders()}, {"found", report.system->ruleFiles}};
    document["logind"] = report.system->logindRunning ? "running" : "not-running";
  }
  document["listing"] = report.survey.outcome == SearchOutcome::Completed          ? "completed"
                        : report.survey.outcome == SearchOutcome::AllocationFailed ? "allocation-failed"
                                                                                   : "enumeration-failed";
  // The error number is written only for a failed enumeration; for an allocation failure the
  // outcome says it all.
  if (report.survey.outcome == SearchOutcome::EnumerationFailed)
    document["listing_error"] = report.survey.enumerationError;

  json interfaces = json::array();
  for (const DoctorFinding& finding : report.findings) {
    json entry;
    entry["path"] = finding.path;
    entry["hardware_ids"] = finding.hardwareIds;
    entry["interface"] = finding.interfaceNumber >= 0 ? json(finding.interfaceNumber) : json(nullptr);
    entry["foot_switch"] = finding.footSwitch;
    // Node, holders, udev and seat appear together or not at all: an entry known only from the
    // survey has none of these keys.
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
        // The other tags refer to the node's own owner and group, or to no one in particular, so
        // an id is written for these two only.
        if (a.tag == AclEntry::User || a.tag == AclEntry::Group) item["id"] = a.id;
        acl.push_back(item);
      }
      entry["node"] = {{"exists", node.file.exists},   {"owner", node.file.owner}, {"group", node.file.group},
                       {"mode", ModeText(node.file.mode)}, {"access_list", acl},    {"can_open", node.canOpen}};
      // Starts as an array, so a node without holders gives [] and not null.
      json holders = json::array();
      for (const NodeHolder& holder : node.holders)
        holders.push_back({{"pid", holder.pid},
                           {"name", holder.name},
                           {"holds_lock", holder.holdsLock},
                           {"other_user", holder.otherUser}});
      entry["held_by"] = holders;
      // The record's path is given only when the record exists; null tells the reader that udev
      // knows nothing of the node.
      entry["udev"] = {{"record", node.udev.exists ? json("/run/udev/data/c" + node.deviceNumber) : json(nullptr)},
                       {"tags", node.udev.tags}};
      entry["seat"] = {{"name", node.seat},
                       {"active_user", node.seatUser ? json(*node.seatUser) : json(nullptr)}};
    }
    // Null stays in place when a step was not tried, which keeps it apart from one that was tried
    // and failed.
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
        // The time limit goes into the failure text from the report, so the text fits the wait
        // this run used.
        entry["answer"] = answer.failure.Failed() ? json{{"failure", ExchangeFailureText(answer.failure.Failure(), report.waitMs)}}
                                         : json{{"firmware", {answer.firmware.major, answer.firmware.minor,
                                                              answer.firmware.revision}},
                                                {"pedals", answer.pedals}};
      }
    }
    // The number is the one shown as "No." in the text, and is written for any counted foot
    // switch, usable or not.
    if (finding.surveyed && finding.surveyed->number > 0) entry["device"] = finding.surveyed->number;
    entry["state"] = InterfaceStateName(finding.state);
    // Usable and unused interfaces have neither text, and some problems have no fix, so a reader
    // must expect both keys to be missing.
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
