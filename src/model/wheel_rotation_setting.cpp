/*
 * Maps wheel rotation to and from a record, handling the direction byte here and leaving the rate
 * fields to the shared rate functions.
 */
#include "model/wheel_rotation_setting.h"

namespace tredbox {

namespace {
constexpr int kWheelDirectionOffset = 0;
}

WheelRotationSetting WheelRotationSetting::Decode(const PedalRecord& record) {
  // The direction is copied unchecked, so an unknown value survives Decode and Encode.
  return WheelRotationSetting{record.CommonData[kWheelDirectionOffset], DecodeRate(record, kMode)};
}

void WheelRotationSetting::Encode(PedalRecord& record) const {
  record.OutputMode = kMode;
  record.CommonData[kWheelDirectionOffset] = WheelDirection;
  EncodeRate(record, kMode, Rate);
}

void WheelRotationSetting::Repair(PedalRecord& record) { RepairRate(record, kMode); }

WheelRotationSetting WheelRotationDefaults() { return WheelRotationSetting{}; }

}  // namespace tredbox
