/*
 * Puts the selected foot switch back to its factory setting, after a yes on the terminal or with
 * --yes. Whether the question can be asked at all is settled before the device is opened; the
 * question itself waits for the work, because its prompt names the device and its pedals. The
 * steps the reset returns then become the change report and the exit code.
 */
#include <ostream>

#include "cli/change_report.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_confirmation.h"
#include "services/main_window_texts.h"

namespace tredbox::cli {

// The factory setting changes only a byte or two of each record; the rest is sent back as
// the foot switch holds it, so the pedals are read first.
PreparedCommand PrepareReset(const CommandContext& context, const CommandArguments& arguments) {
  const bool confirmed = arguments.flags.count("yes") > 0;
  if (!confirmed && !StandardInputIsTerminal()) {
    context.err << "tredbox-cli reset: asks for confirmation on a terminal, and standard input is none; "
                   "give --yes to reset without asking\n";
    return Refused(kExitBadInput);
  }

  PreparedCommand reset;
  reset.work.run = [&context, &arguments, confirmed](CliSession* session) {
    FootSwitchSession& footSwitch = session->FootSwitch();
    const std::uint8_t pedals = footSwitch.PedalCount();
    // The question goes to the error stream, which keeps standard output for the report.
    if (!confirmed && !AskYesNo(FactoryResetPrompt(footSwitch.Number(), PedalLoopCount(pedals)), context.in,
                                context.err)) {
      context.err << "tredbox-cli reset: nothing was changed\n";
      return kExitBadInput;
    }

    session->Log().WriteLog(kFactoryResetLogLine);
    const std::vector<ResetStep> steps = footSwitch.Reset();
    ChangeReport report{"reset", "reset to its factory setting", footSwitch.Number(), pedals, false, {}};
    int exitCode = kExitDone;
    // A step's position is its pedal number. A failure does not end the loop: with pedal 1 of 0 to
    // 2 failing, the report holds three changes marked sent, not sent, sent, and the exit code
    // stays kExitDeviceFailed.
    for (std::size_t p = 0; p < steps.size(); ++p) {
      report.changes.push_back({static_cast<int>(p), steps[p].record, steps[p].failure.Succeeded()});
      if (steps[p].failure.Failed()) {
        context.err << "tredbox-cli reset: pedal " << p << " was not reset (check the cable and try again)\n";
        exitCode = kExitDeviceFailed;
      }
    }
    PrintChangeReport(context.out, report, arguments.flags.count("json") > 0, context.global.language);
    return exitCode;
  };
  return reset;
}

}  // namespace tredbox::cli
