/*
 * Searches for foot switches, prints what was found and turns the outcome into an exit code. The
 * devices go to standard output first, even after a search that stopped early, and the trouble
 * follows on standard error.
 */
#include <ostream>

#include "cli/commands.h"
#include "cli/device_list.h"
#include "cli/exit_codes.h"
#include "cli/cli_texts.h"

namespace tredbox::cli {

PreparedCommand PrepareList(const CommandContext& context, const CommandArguments& arguments) {
  PreparedCommand list;
  list.work.run = [&context, &arguments](CliSession* session) {
    const SearchResult result = session->Search().Search();
    std::vector<ListedDevice> devices;
    for (const FoundDevice& found : result.devices)
      devices.push_back({found, found.identificationFailure.Succeeded()});

    if (arguments.flags.count("json")) {
      context.out << DeviceListJson(devices).dump(2) << '\n';
    } else {
      for (const ListedDevice& device : devices) context.out << DeviceListLine(device) << '\n';
    }
    // Flushed so that the list comes before the messages when both streams end in the same place.
    context.out.flush();
    PrintRefusedInterfaces(context.err, result);

    // Tested before the empty list, because a search that broke off does not prove that no foot
    // switch is there.
    if (result.outcome != SearchOutcome::Completed) {
      PrintSearchFailed(context.err);
      return kExitDeviceFailed;
    }
    if (devices.empty()) {
      PrintNoFootSwitch(context.err);
      return kExitNoDevice;
    }
    bool inUse = false;
    for (const ListedDevice& device : devices) {
      inUse = inUse || device.found.InUse();
      // A device that failed to open or to answer decides at once, while one in use is only
      // remembered. So one in use followed by a silent one gives kExitDeviceFailed.
      if ((!Opened(device.found) && !device.found.InUse()) || !device.answered) return kExitDeviceFailed;
    }
    return inUse ? kExitInUse : kExitDone;
  };
  return list;
}

}  // namespace tredbox::cli
