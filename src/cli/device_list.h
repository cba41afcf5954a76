#pragma once
// What `tredbox-cli list` prints for the foot switches a search found: one line each, or
// a JSON list. A foot switch that could not be opened or did not answer shows no pedal
// count or firmware (the search has nothing trustworthy for it) and says why.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "device/device_search.h"

namespace tredbox::cli {

struct ListedDevice {
  FoundDevice found;
  bool answered = true;  // identification exchanges succeeded
};

// "1.2.3".
std::string FirmwareText(const FirmwareVersion& firmware);
// True when an open error means the user lacks permission on the device node.
bool IsPermissionError(std::uint32_t openError);
bool Opened(const FoundDevice& device);
// "tredbox (pid 4242)", as far as it is known; "another program" when nothing is; another
// user's program says so first ("another user's program, tredbox (pid 4242)").
std::string HolderText(const DeviceHolder& holder);
// What the user can do about the holder: close it, or (another user's) wait for its user.
std::string HolderAdvice(const DeviceHolder& holder);
// Why the device cannot be used and what to do; empty when it opened.
std::string OpenProblem(const FoundDevice& device);

std::string DeviceListLine(const ListedDevice& device);
nlohmann::ordered_json DeviceListJson(const std::vector<ListedDevice>& devices);

}  // namespace tredbox::cli
