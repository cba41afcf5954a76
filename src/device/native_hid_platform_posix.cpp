/*
 * Gives the caller sole ownership of a new HidapiPlatform.
 */
#include "device/hidapi_platform.h"
#include "device/native_hid_platform.h"

namespace tredbox {

std::unique_ptr<HidPlatform> MakeNativeHidPlatform() { return std::make_unique<HidapiPlatform>(); }

}  // namespace tredbox
