/*
 * Formats the IDs as fixed-width upper-case hex, so equal IDs give equal text.
 */
#include "device/hardware_id.h"

#include <cstdio>

namespace tredbox {

std::string HardwareIdText(std::uint16_t vendor, std::uint16_t product, int interfaceNumber) {
  // Ample: even an interface number of eight hex digits gives 33 characters.
  char text[64];
  if (interfaceNumber >= 0) {
    std::snprintf(text, sizeof text, "HID\\VID_%04X&PID_%04X&MI_%02X", unsigned{vendor}, unsigned{product},
                  static_cast<unsigned>(interfaceNumber));
  } else {
    std::snprintf(text, sizeof text, "HID\\VID_%04X&PID_%04X", unsigned{vendor}, unsigned{product});
  }
  return text;
}

}  // namespace tredbox
