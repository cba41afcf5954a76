#include <ostream>
#include <set>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/system_texts.h"
#include "cli/terminal_confirmation.h"

namespace tredbox::cli {

int RunReset(const CommandContext& context) {
  const CommandArguments arguments = ReadCommandArguments(context.arguments, {"device"}, {"yes"});
  if (!arguments.error.empty()) return UsageError(context, "reset", arguments.error);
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
  const auto session = OpenSession(context, exitCode);
  if (!session) return exitCode;
  SelectedDevice selected;
  if (const int code = SelectDevice(*session, device, context.err, selected); code != kExitDone) return code;
  // The factory setting changes only a byte or two of each record; the rest is sent back
  // as the foot switch holds it, so it has to be read first.
  if (const int code = ReadAllPedals(*session, context.err); code != kExitDone) return code;

  if (!confirmed &&
      !AskYesNo(FactoryResetQuestionText(),
                "Reset foot switch No." + std::to_string(selected.found.number) + "? [y/N] ", context.in, context.err)) {
    context.err << "tredbox-cli reset: nothing was changed\n";
    return kExitBadInput;
  }

  session->Log().WriteLog(kFactoryResetLogLine);
  std::set<int> failed;
  session->Operations().ReturnToInitialState({}, [&failed](int p) { failed.insert(p); });
  const std::uint8_t pedals = selected.found.pedals;
  for (int p = 0; p < PedalLoopCount(pedals); ++p) {
    if (failed.count(p)) {
      context.err << "tredbox-cli reset: pedal " << p << " was not reset\n";
    } else {
      PrintPedal(context.out, pedals, p, session->State().RecordOf(p));
    }
  }
  return failed.empty() ? kExitDone : kExitDeviceFailed;
}

}  // namespace tredbox::cli
