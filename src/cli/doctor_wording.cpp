/*
 * Turns single facts of the doctor's report into short English phrases. The functions keep no
 * state and print nothing, so the same wording can serve several printers; lists of names go
 * through Joined(), which makes an empty list an empty text that callers can test for.
 */
#include "cli/doctor_wording.h"

#include <cstdio>

#include "device/device_operations.h"

namespace tredbox::cli {

// Pads to four octal digits: 432 becomes "0660". The buffer has room for seven digits and the
// terminator, and snprintf cuts off what goes beyond.
std::string ModeText(std::uint32_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
  return text;
}

std::string PermissionText(std::uint16_t permissions) {
  std::string text = "---";
  if (permissions & 4) text[0] = 'r';
  if (permissions & 2) text[1] = 'w';
  if (permissions & 1) text[2] = 'x';
  return text;
}

// The last separator replaces the comma: with " and ", three items give "a, b and c", two give "a
// and b", and one stands alone.
std::string Joined(const std::vector<std::string>& items, const std::string& last) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? last : ", ";
    text += items[i];
  }
  return text;
}

std::string HoldersText(const std::vector<NodeHolder>& holders, bool holdsLock) {
  std::vector<std::string> names;
  for (const NodeHolder& holder : holders)
    if (holder.holdsLock == holdsLock)
      names.push_back((holder.name.empty() ? std::string("a process") : holder.name) + " (pid " +
                      std::to_string(holder.pid) + (holder.otherUser ? ", another user's)" : ")"));
  return Joined(names, " and ");
}

std::string OpenCodeText(std::uint32_t code) {
  std::string text = "error " + std::to_string(code);
  if (code == status::AccessDenied) text += ", access denied";
  if (code == status::FileNotFound) text += ", not found";
  return text;
}

const std::vector<std::string> kFactsNotRecorded{"the udev rules", "udev's record of each node",
                                                 "logind's seats",
                                                 "each node's owner, mode, access list and holders"};

// A recording of the virtual foot switches does not count as lacking facts, since a simulated run
// does not look at the system's devices.
bool RecordingLacksFacts(const DoctorReport& report) { return report.replayOf && *report.replayOf != "virtual"; }

std::string RecordedDevicesText(const std::string& devices) {
  if (devices == "usb") return "the foot switches on the USB";
  if (devices == "replay") return "another recording's replay";
  return "a run that does not say what it talked to";
}

// An unset seat is shown as seat0, udev's default.
std::string UdevRecordText(const HidrawNode& node) {
  if (!node.udev.exists)
    return node.deviceNumber.empty() ? "no record (the node's device number is not known)"
                                     : "no record (/run/udev/data/c" + node.deviceNumber + ")";
  return "record /run/udev/data/c" + node.deviceNumber + ", tags " +
         (node.udev.tags.empty() ? std::string("none") : Joined(node.udev.tags, ", ")) + ", seat " +
         (node.udev.seat.empty() ? std::string("seat0 (unset)") : node.udev.seat);
}

}  // namespace tredbox::cli
