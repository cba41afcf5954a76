/*
 * Turns a finished doctor report into one JSON document. Facts of the whole run come first, then
 * an entry for each finding with its node, its open and identification results and its verdict,
 * and last the usable count and the summary. States, problems and fixes are copied from the
 * report, not worked out here. Keys keep their insertion order, so the order of the assignments is
 * the order of the output.
 */
#include "cli/doctor_json_report.h"

#include "cli/cli_texts.h"
#include "cli/doctor_wording.h"
#include "device/device_operations.h"

namespace tredbox::cli {

nlohmann::ordered_json DoctorReportJson(const DoctorReport& report) {
  using json = nlohmann::ordered_json;
  json document;
  document["simulated"] = report.simulated;
  if (report.replayOf) {
    // The outer braces make an object with one key; the inner pair alone would become an array of
    // two strings.
    document["replay"] = {{"recorded_devices", *report.replayOf}};
    if (RecordingLacksFacts(report)) document["replay"]["facts_not_recorded"] = kFactsNotRecorded;
  }
  // Facts that were not gathered leave their key out altogether, instead of writing it as null.
  if (report.user) {
    document["user"] = {{"name", report.user->name}, {"uid", report.user->uid}, {"gid", report.user->gid},
                        {"groups", report.user->groups}};
  }
  if (report.system) {
    document["udev_rules"] = {{"folders", UdevRuleFolders()}, {"found", report.system->ruleFiles}};
    document["logind"] = report.system->logindRunning ? "running" : "not-running";
  }
  // Two outcomes are tested by value; whatever else the search ended with is written as
  // enumeration-failed.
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
    // A negative number means the interface is not known and becomes null; 0 is a real interface
    // number.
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
        // Only entries for a named user or group carry an id; the owner, owning group, mask and
        // other entries go without.
        if (a.tag == AclEntry::User || a.tag == AclEntry::Group) item["id"] = a.id;
        acl.push_back(item);
      }
      // The mode is written as octal text, since a JSON number would show 0660 as 432.
      entry["node"] = {{"exists", node.file.exists},   {"owner", node.file.owner}, {"group", node.file.group},
                       {"mode", ModeText(node.file.mode)}, {"access_list", acl},    {"can_open", node.canOpen}};
      json holders = json::array();
      for (const NodeHolder& holder : node.holders)
        holders.push_back({{"pid", holder.pid},
                           {"name", holder.name},
                           {"holds_lock", holder.holdsLock},
                           {"other_user", holder.otherUser}});
      entry["held_by"] = holders;
      entry["udev"] = {{"record", node.udev.exists ? json("/run/udev/data/c" + node.deviceNumber) : json(nullptr)},
                       {"tags", node.udev.tags}};
      entry["seat"] = {{"name", node.seat},
                       {"active_user", node.seatUser ? json(*node.seatUser) : json(nullptr)}};
    }
    // Set to null first, so that both keys are in every entry, even one that was not surveyed or
    // not opened, and keep their place ahead of the later keys.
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
        // The answer has one of two shapes: a failure text, or the firmware as an array of three
        // numbers together with the pedal count.
        entry["answer"] = answer.failure.Failed() ? json{{"failure", ExchangeFailureText(answer.failure.Failure(), report.waitMs)}}
                                         : json{{"firmware", {answer.firmware.major, answer.firmware.minor,
                                                              answer.firmware.revision}},
                                                {"pedals", answer.pedals}};
      }
    }
    // Number 0 means the interface was not counted as a foot switch, so it gets no device key.
    if (finding.surveyed && finding.surveyed->number > 0) entry["device"] = finding.surveyed->number;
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
