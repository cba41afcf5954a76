#pragma once
// The platform that reaches the real foot switches on this operating system: hidapi on
// Linux, SetupAPI and the HID class driver on Windows.

#include <memory>

#include "device/hid_platform.h"

namespace tredbox {

std::unique_ptr<HidPlatform> MakeNativeHidPlatform();

}  // namespace tredbox
