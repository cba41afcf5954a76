/*
 * Writes a finished doctor report to a stream, from the general to the particular: the source of
 * the data, the system's facts, one block for each interface, then the summary. It judges nothing
 * itself; states, problems and fixes arrive ready in the report, and shared phrases come from the
 * wording helpers. Much of the report is optional, and each optional part is tested before it is
 * read, so a part that was not gathered leaves its lines out.
 */
#include "cli/doctor_text_report.h"

#include "cli/device_list.h"
#include "cli/doctor_wording.h"
#include "device/command_set.h"
#include "device/device_operations.h"

namespace tredbox::cli {

namespace {
constexpr int kReportLength = static_cast<int>(kReportSize);
}  // namespace

void PrintDoctorReport(std::ostream& out, const DoctorReport& report) {
  // Tested first, so that a recording of real devices names its source. A recording of the virtual
  // foot switches fails this test and goes on to the next one.
  if (RecordingLacksFacts(report)) {
    out << "Played back from a recording of " << RecordedDevicesText(*report.replayOf)
        << ": it holds what the HID calls answered, not the system's facts, so " << Joined(kFactsNotRecorded, " and ")
        << " are not reported.\n";
  } else if (report.simulated) {
    out << "Virtual foot switches (--simulate): the system's devices are not looked at.\n";
  }
  if (report.system) {
    const HidrawAccessFacts& system = *report.system;
    // A user without a known name is shown by number: uid 1000 prints as "uid 1000 (uid 1000, gid
    // ...)".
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
    // Zero is a real interface number, so only a negative one means not known.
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
      // Guards the owner and mode line only; holders and the udev record are still printed for a
      // node that does not exist.
      if (node.file.exists) {
        out << "  node: owner " << node.file.owner << ", group " << node.file.group << ", mode "
            << ModeText(node.file.mode);
        // Only entries for a named user or group are spelled out. A list holding other kinds alone
        // still prints ", access list", without a colon.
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
      // The same holders are split by whether they hold the lock; an empty text means none of that
      // kind, and its line is dropped.
      if (const std::string lock = HoldersText(node.holders, true); !lock.empty()) out << "  held by: " << lock << '\n';
      if (const std::string tools = HoldersText(node.holders, false); !tools.empty())
        out << "  open without the hold in: " << tools << '\n';
      out << "  udev: " << UdevRecordText(node) << '\n';
      // Without logind there is no session to report. "yours" needs a known user whose uid equals
      // the seat's; otherwise the seat user's uid is printed.
      if (report.system && report.system->logindRunning)
        out << "  seat: " << node.seat << ", active session: "
            << (!node.seatUser                                     ? std::string("none")
                : report.user && *node.seatUser == report.user->uid ? std::string("yours")
                                                                    : "uid " + std::to_string(*node.seatUser))
            << '\n';
    }
    if (finding.surveyed) {
      const SurveyedInterface& surveyed = *finding.surveyed;
      // Not tried prints nothing, while tried without a result prints the error code.
      if (surveyed.reportLengthsTried) {
        if (surveyed.reportLengths) {
          const ReportLengths& lengths = *surveyed.reportLengths;
          out << "  report lengths: input " << lengths.input << ", output " << lengths.output << ", feature "
              << lengths.feature << " bytes";
          // The note is for the settings interface alone, and the feature length plays no part in
          // it.
          if (finding.footSwitch && (lengths.input != kReportLength || lengths.output != kReportLength))
            out << " (Tredbox exchanges " << kReportLength << "-byte reports)";
          out << '\n';
        } else {
          out << "  report lengths: not known (error " << surveyed.reportLengthsError << ")\n";
        }
      }
      if (surveyed.openTried) {
        // Code 0 means the open succeeded; 5 gives "failed (error 5, access denied)".
        const auto result = [](std::uint32_t code) {
          return code == 0 ? std::string("opened") : "failed (" + OpenCodeText(code) + ")";
        };
        out << "  open for writing: " << result(surveyed.writeOpenError)
            << "; for reading: " << result(surveyed.readOpenError) << '\n';
      }
      // A failed identification gets no line here. The int{} keeps a byte-sized pedal count from
      // being printed as a character.
      if (surveyed.identificationTried && surveyed.identification.failure.Succeeded())
        out << "  answer: firmware " << FirmwareText(surveyed.identification.firmware) << ", "
            << int{surveyed.identification.pedals} << (surveyed.identification.pedals == 1 ? " pedal" : " pedals")
            << '\n';
    }
    // The default takes in each state not named above it, so a newly added state prints as not
    // usable until it gets a case of its own.
    switch (finding.state) {
      case InterfaceState::Usable:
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

}  // namespace tredbox::cli
