/*
 * Gives the caller sole ownership of a new Win32HidPlatform.
 */
#include "device/native_hid_platform.h"
#include "device/win32_hid_platform.h"

namespace tredbox {

std::unique_ptr<HidPlatform> MakeNativeHidPlatform() { return std::make_unique<Win32HidPlatform>(); }

}  // namespace tredbox
