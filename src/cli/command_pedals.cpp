#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/number_text.h"

namespace tredbox::cli {

int RunPedals(const CommandContext& context, const CommandArguments& arguments) {
  std::string error;
  const auto device = DeviceOption(arguments, error);
  if (!error.empty()) return UsageError(context, "pedals", error);
  if (arguments.positional.size() != 1) return UsageError(context, "pedals", "needs COUNT (1, 2 or 3)");
  const auto count = ParseRangedNumber("COUNT", arguments.positional[0], 1, 3, error);
  if (!count) return UsageError(context, "pedals", error);

  int exitCode = kExitDone;
  const auto session = OpenDevice(context, device, exitCode);
  if (!session) return exitCode;
  FootSwitchSession& footSwitch = session->FootSwitch();

  if (footSwitch.SetPedalCount(static_cast<int>(*count)).Failed()) {
    context.err << "tredbox-cli pedals: the pedal count of foot switch No." << footSwitch.Number()
                << " was not set (check the cable and try again)\n";
    return kExitDeviceFailed;
  }
  if (arguments.flags.count("json")) {
    nlohmann::ordered_json result;
    result["action"] = "pedals";
    result["device"] = footSwitch.Number();
    result["previous_pedals"] = footSwitch.PedalCount();
    result["pedals"] = *count;
    context.out << result.dump(2) << '\n';
  } else {
    context.out << "No." << footSwitch.Number() << ": pedal count set to " << *count << " (it was "
                << int{footSwitch.PedalCount()} << "); the foot switch reports it from the next search\n";
  }
  return kExitDone;
}

}  // namespace tredbox::cli
