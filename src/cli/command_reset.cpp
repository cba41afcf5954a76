#include <ostream>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/system_texts.h"
#include "cli/terminal_confirmation.h"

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
  SelectedDevice selected;
  const auto session = OpenDevice(context, device, selected, exitCode);
  if (!session) return exitCode;
  // The factory setting changes only a byte or two of each record; the rest is sent back
  // as the foot switch holds it, so it has to be read first.
  if (const int code = ReadAllPedals(*session, context.err, selected); code != kExitDone) return code;

  if (!confirmed &&
      !AskYesNo(FactoryResetQuestionText(),
                "Reset foot switch No." + std::to_string(selected.found.number) + "? [y/N] ", context.in, context.err)) {
    context.err << "tredbox-cli reset: nothing was changed\n";
    return kExitBadInput;
  }

  session->Log().WriteLog(kFactoryResetLogLine);
  const std::uint8_t pedals = selected.found.pedals;
  const std::vector<ResetStep> steps =
      session->Operations().ReturnToInitialState(selected.found.number, pedals, selected.records);
  bool allReset = true;
  for (std::size_t p = 0; p < steps.size(); ++p) {
    if (steps[p].failure) {
      context.err << "tredbox-cli reset: pedal " << p << " was not reset\n";
      allReset = false;
    } else {
      PrintPedal(context.out, pedals, static_cast<int>(p), steps[p].record);
    }
  }
  return allReset ? kExitDone : kExitDeviceFailed;
}

}  // namespace tredbox::cli
