#pragma once
// The report lengths of a HID interface on Windows, as the HID class driver gives them:
// CreateFileW without read or write access (which also works on an interface another
// program holds), HidD_GetPreparsedData and HidP_GetCaps.

#include <cstdint>
#include <optional>
#include <string>

#include "device/interface_survey.h"

namespace tredbox {

// nullopt and `error` set (GetLastError, or HidP_GetCaps's status) when they cannot be had.
std::optional<ReportLengths> ReadReportLengths(const std::string& path, std::uint32_t& error);

}  // namespace tredbox
