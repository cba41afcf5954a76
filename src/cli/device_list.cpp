/*
 * Turns the foot switches of a search into text lines or a JSON list. OpenProblem explains a
 * device that did not open, with HolderText and HolderAdvice when another program has it. Pedal
 * count and firmware are given only for a device that opened and answered; otherwise the line
 * shows ? and the JSON null.
 */
#include "cli/device_list.h"

#include "device/device_operations.h"

namespace tredbox::cli {

std::string FirmwareText(const FirmwareVersion& firmware) {
  return std::to_string(firmware.major) + "." + std::to_string(firmware.minor) + "." +
         std::to_string(firmware.revision);
}

bool IsPermissionError(std::uint32_t openError) { return openError == status::AccessDenied; }

// Writing and reading are opened separately, and 0 means no error; one failure is enough to make
// the device unusable.
bool Opened(const FoundDevice& device) { return device.writeOpenError == 0 && device.readOpenError == 0; }

std::string HolderText(const DeviceHolder& holder) {
  if (!holder.Known()) return holder.otherUser ? "another user's program" : "another program";
  // Name and pid can be missing independently: a name with pid 0 gives the name alone, and pid 42
  // without a name gives "a program (pid 42)".
  const std::string program = holder.program.empty() ? std::string("a program") : holder.program;
  const std::string named = holder.pid == 0 ? program : program + " (pid " + std::to_string(holder.pid) + ")";
  return holder.otherUser ? "another user's program, " + named : named;
}

std::string HolderAdvice(const DeviceHolder& holder) {
  return holder.otherUser ? "It is free once its user closes that program; try again then"
                          : "Close that program, then try again";
}

std::string OpenProblem(const FoundDevice& device) {
  if (Opened(device)) return {};
  // Asked before the error codes, since a device in use needs other advice than one the user may
  // not open.
  if (device.InUse())
    return "in use by " + HolderText(*device.inUseBy) + "; nothing was sent to it. " + HolderAdvice(*device.inUseBy);
  // The read error is reported only when opening for writing succeeded.
  const std::uint32_t code = device.writeOpenError != 0 ? device.writeOpenError : device.readOpenError;
  // Both codes are tested here, so a denied read is recognised even when the write failed for
  // another reason.
  if (IsPermissionError(device.writeOpenError) || IsPermissionError(device.readOpenError))
    return "no permission to open it; allow your user access to the foot switch (a udev rule): see the README's "
           "device access section, or run tredbox-cli doctor";
  return "it could not be opened (error " + std::to_string(code) + "); unplug it, plug it in again and retry";
}

std::string DeviceListLine(const ListedDevice& device) {
  const FoundDevice& found = device.found;
  const bool trusted = Opened(found) && device.answered;
  std::string line = "No." + std::to_string(found.number) + "  pedals " +
                     (trusted ? std::to_string(found.pedals) : "?") + "  firmware " +
                     (trusted ? FirmwareText(found.firmware) : "?") + "  " + found.hardwareId;
  // At most one note is added, for the earliest step that failed; the pedal count is judged only
  // once the device has opened and answered.
  if (!Opened(found)) {
    line += "  [" + OpenProblem(found) + "]";
  } else if (!device.answered) {
    line += "  [it did not answer; check the connection]";
  } else if (!PedalCountHandled(found.pedals)) {
    line += "  [it reports " + std::to_string(found.pedals) + " pedals; Tredbox handles 1 to 3]";
  }
  return line;
}

nlohmann::ordered_json DeviceListJson(const std::vector<ListedDevice>& devices) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const ListedDevice& device : devices) {
    const FoundDevice& found = device.found;
    const bool trusted = Opened(found) && device.answered;
    nlohmann::ordered_json entry;
    entry["device"] = found.number;
    entry["pedals"] = trusted ? nlohmann::ordered_json(found.pedals) : nlohmann::ordered_json(nullptr);
    // The braces build an array of numbers: firmware 1.2.3 becomes [1,2,3].
    entry["firmware"] = trusted ? nlohmann::ordered_json{found.firmware.major, found.firmware.minor,
                                                         found.firmware.revision}
                                : nlohmann::ordered_json(nullptr);
    entry["hardware_id"] = found.hardwareId;
    // An entry has at most one of in_use, open_error and answered. An entry with none of them
    // opened and answered, though its pedal count may still be one Tredbox does not handle.
    if (found.InUse()) {
      const DeviceHolder& holder = *found.inUseBy;
      // A pid of 0 and an empty program name mean not known, and are written as null.
      entry["in_use"] = {{"pid", holder.pid != 0 ? nlohmann::ordered_json(holder.pid) : nlohmann::ordered_json(nullptr)},
                         {"program", holder.program.empty() ? nlohmann::ordered_json(nullptr)
                                                            : nlohmann::ordered_json(holder.program)},
                         {"other_user", holder.otherUser}};
    } else if (!Opened(found)) {
      const bool denied = IsPermissionError(found.writeOpenError) || IsPermissionError(found.readOpenError);
      entry["open_error"] = {{"code", found.writeOpenError != 0 ? found.writeOpenError : found.readOpenError},
                             {"permission_denied", denied}};
    } else if (!device.answered) {
      entry["answered"] = false;
    }
    list.push_back(entry);
  }
  return list;
}

}  // namespace tredbox::cli
