#pragma once
// The words the doctor's diagnosis and both its printers share: a node's mode and
// permissions, lists joined in English, the programs holding a node, an open's error
// code, udev's record of a node, and what a recording played back does not hold.

#include <cstdint>
#include <string>
#include <vector>

#include "cli/doctor_report.h"

namespace tredbox::cli {

// "0660".
std::string ModeText(std::uint32_t mode);
// "rw-".
std::string PermissionText(std::uint16_t permissions);
// "a, b" + last + "c".
std::string Joined(const std::vector<std::string>& items, const std::string& last);
// The node's users that do (`holdsLock`) or do not hold the lock, as "tredbox (pid 4321)"
// or "chrome (pid 77, another user's)".
std::string HoldersText(const std::vector<NodeHolder>& holders, bool holdsLock);
// "error 5, access denied".
std::string OpenCodeText(std::uint32_t code);

// A recording holds the calls at the HID seam; the doctor's facts of the system are not in it.
extern const std::vector<std::string> kFactsNotRecorded;
bool RecordingLacksFacts(const DoctorReport& report);
// What a recording's run talked to, from its header's word ("usb", "replay", ...).
std::string RecordedDevicesText(const std::string& devices);
std::string UdevRecordText(const HidrawNode& node);

}  // namespace tredbox::cli
