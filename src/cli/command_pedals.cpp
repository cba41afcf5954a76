#include <ostream>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/number_text.h"

namespace tredbox::cli {

int RunPedals(const CommandContext& context) {
  const CommandArguments arguments = ReadCommandArguments(context.arguments, {"device"}, {});
  if (!arguments.error.empty()) return UsageError(context, "pedals", arguments.error);
  std::string error;
  const auto device = DeviceOption(arguments, error);
  if (!error.empty()) return UsageError(context, "pedals", error);
  if (arguments.positional.size() != 1) return UsageError(context, "pedals", "needs COUNT (1, 2 or 3)");
  const auto count = ParseRangedNumber("COUNT", arguments.positional[0], 1, 3, error);
  if (!count) return UsageError(context, "pedals", error);

  int exitCode = kExitDone;
  const auto session = OpenSession(context, exitCode);
  if (!session) return exitCode;
  SelectedDevice selected;
  if (const int code = SelectDevice(*session, device, context.err, selected); code != kExitDone) return code;

  const int failuresBefore = session->Messages().ExchangeFailures();
  if (session->Operations().SetNumberOfPedals(static_cast<int>(*count)) ||
      session->Messages().ExchangeFailures() != failuresBefore) {
    context.err << "tredbox-cli pedals: the pedal count of foot switch No." << selected.found.number
                << " was not set\n";
    return kExitDeviceFailed;
  }
  context.out << "No." << selected.found.number << ": pedal count set to " << *count
              << "; the foot switch reports it from the next search\n";
  return kExitDone;
}

}  // namespace tredbox::cli
