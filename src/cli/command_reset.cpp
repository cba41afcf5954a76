#include <ostream>

#include "cli/change_report.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_confirmation.h"
#include "services/main_window_texts.h"

namespace tredbox::cli {

int RunReset(const CommandContext& context, const CommandArguments& arguments) {
  if (!arguments.positional.empty()) return UsageError(context, "reset", "takes no argument \"" + arguments.positional[0] + "\"");
  std::string error;
  const auto device = DeviceOption(arguments, error);
  if (!error.empty()) return UsageError(context, "reset", error);
  const bool confirmed = arguments.flags.count("yes") > 0;
  if (!confirmed && !StandardInputIsTerminal()) {
    context.err << "tredbox-cli reset: asks for confirmation on a terminal, and standard input is none; "
                   "give --yes to reset without asking\n";
    return kExitBadInput;
  }

  int exitCode = kExitDone;
  const auto session = OpenDevice(context, device, exitCode);
  if (!session) return exitCode;
  FootSwitchSession& footSwitch = session->FootSwitch();
  // The factory setting changes only a byte or two of each record; the rest is sent back
  // as the foot switch holds it, so it has to be read first.
  if (const int code = ReadAllPedals(*session, context.err); code != kExitDone) return code;

  const std::uint8_t pedals = footSwitch.PedalCount();
  if (!confirmed && !AskYesNo(FactoryResetPrompt(footSwitch.Number(), PedalLoopCount(pedals)), context.in,
                              context.err)) {
    context.err << "tredbox-cli reset: nothing was changed\n";
    return kExitBadInput;
  }

  session->Log().WriteLog(kFactoryResetLogLine);
  const std::vector<ResetStep> steps = footSwitch.Reset();
  ChangeReport report{"reset", "reset to its factory setting", footSwitch.Number(), pedals, false, {}};
  for (std::size_t p = 0; p < steps.size(); ++p) {
    report.changes.push_back({static_cast<int>(p), steps[p].record, steps[p].failure.Succeeded()});
    if (steps[p].failure.Failed()) {
      context.err << "tredbox-cli reset: pedal " << p << " was not reset (check the cable and try again)\n";
      exitCode = kExitDeviceFailed;
    }
  }
  PrintChangeReport(context.out, report, arguments.flags.count("json") > 0);
  return exitCode;
}

}  // namespace tredbox::cli
