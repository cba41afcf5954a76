#include <ostream>

#include "cli/commands.h"
#include "cli/doctor_examination.h"
#include "cli/exit_codes.h"

namespace tredbox::cli {

int RunDoctor(const CommandContext& context, const CommandArguments& arguments) {
  if (!arguments.positional.empty())
    return UsageError(context, "doctor", "takes no argument \"" + arguments.positional[0] + "\"");

  int exitCode = kExitDone;
  const auto session = OpenSession(context, exitCode);
  if (!session) return exitCode;

  // The virtual foot switches have no device nodes, and a recording holds none of the
  // system's facts: the system is not asked about them.
  const DoctorSystem system = context.global.simulate ? DoctorSystem{} : LookAtSystem("/");
  DoctorReport report =
      ExamineFootSwitches(session->Operations(), system, context.global.simulate, context.global.waitMs);
  if (const SessionReplay* replay = session->Replay()) report.replayOf = replay->RecordedDevices();

  if (arguments.flags.count("json")) {
    context.out << DoctorReportJson(report).dump(2) << '\n';
  } else {
    PrintDoctorReport(context.out, report);
  }
  context.out.flush();
  if (report.usable > 0) return kExitDone;
  context.err << "tredbox-cli: no usable foot switch; the report above says why and what to do\n";
  return kExitNoDevice;
}

}  // namespace tredbox::cli
