#pragma once
// The hardware ID Windows gives a HID interface, made from what Linux knows of it: the
// text the search matches on both platforms.

#include <cstdint>
#include <string>

namespace tredbox {

// "HID\VID_vvvv&PID_pppp&MI_ii" (hex digits in upper case); without "&MI_ii" when the
// interface number is unknown (negative).
std::string HardwareIdText(std::uint16_t vendor, std::uint16_t product, int interfaceNumber);

}  // namespace tredbox
