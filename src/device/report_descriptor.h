#pragma once
// The report lengths a HID report descriptor gives, counted as Windows' HID class driver
// counts them (HidP_GetCaps): for each direction the longest report's data bytes plus one
// byte for the report ID (0 when the descriptor numbers no reports), 0 for a direction
// with no report; and the usage page of the first top-level collection. On Linux the
// descriptor comes from sysfs (the hidraw node's device/report_descriptor), so the
// search refuses there the interfaces the Windows search refuses.
//
// hidraw moves a numbered report with its ID as the first byte, after the byte Tredbox
// puts before every report: such an interface's lengths count that ID byte once more, so
// no interface with numbered reports ever passes for the foot switch's.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "device/hid_platform.h"

namespace tredbox {

// The largest descriptor the kernel keeps (HID_MAX_DESCRIPTOR_SIZE).
inline constexpr std::size_t kMaxReportDescriptorSize = 4096;

struct DescriptorReports {
  ReportFormat format;   // the lengths as Windows counts them
  bool numbered = false; // a report ID item numbers the reports
};

// nullopt for bytes that are no report descriptor: an item that runs past the end, a
// collection never closed or closed twice, a report ID 0.
std::optional<DescriptorReports> ReportsOfDescriptor(const std::vector<std::uint8_t>& descriptor);
// The lengths the hidraw node of that descriptor moves, as the search compares them.
std::optional<ReportFormat> ReportFormatOfDescriptor(const std::vector<std::uint8_t>& descriptor);

// The report descriptor of the hidraw node `node` ("/dev/hidraw3") as the kernel gives it
// below `root` (sys/class/hidraw/hidraw3/device/report_descriptor). nullopt and `error`
// set (errno, or EFBIG for a descriptor longer than the kernel keeps) when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadHidrawReportDescriptor(const std::filesystem::path& root,
                                                                    const std::string& node, int& error);

}  // namespace tredbox
