/*
 * Stores a new pedal count in the foot switch and reports the old and the new one. COUNT is
 * checked while the command is prepared, and sending waits for the stored function, which keeps
 * references to context and arguments and so must not outlive them.
 */
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/number_text.h"

namespace tredbox::cli {

PreparedCommand PreparePedals(const CommandContext& context, const CommandArguments& arguments) {
  std::string error;
  const auto count = ParseRangedNumber("COUNT", arguments.positional[0], 1, 3, error);
  if (!count) return Refused(UsageError(context, "pedals", error));

  PreparedCommand pedals;
  pedals.work.run = [&context, &arguments, count = *count](CliSession* session) {
    FootSwitchSession& footSwitch = session->FootSwitch();
    if (footSwitch.SetPedalCount(static_cast<int>(count)).Failed()) {
      context.err << "tredbox-cli pedals: the pedal count of foot switch No." << footSwitch.Number()
                  << " was not set (check the cable and try again)\n";
      return kExitDeviceFailed;
    }
    if (arguments.flags.count("json")) {
      nlohmann::ordered_json result;
      result["action"] = "pedals";
      result["device"] = footSwitch.Number();
      // PedalCount() is expected to give the old count even after SetPedalCount succeeded. Going
      // from 2 to 3 reports 2 as previous; were the session's count updated by the call, both
      // numbers would be 3.
      result["previous_pedals"] = footSwitch.PedalCount();
      result["pedals"] = count;
      context.out << result.dump(2) << '\n';
    } else {
      context.out << "No." << footSwitch.Number() << ": pedal count set to " << count << " (it was "
                  << int{footSwitch.PedalCount()} << "); the foot switch reports it from the next search\n";
    }
    return kExitDone;
  };
  return pedals;
}

}  // namespace tredbox::cli
