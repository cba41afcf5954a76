#include "model/wheel_rotation_setting.h"

namespace tredbox {

namespace {
constexpr int kWheelDirectionOffset = 0;
}

WheelRotationValues DecodeWheelRotation(PedalRecord& record) {
  WheelRotationValues values;
  values.Backward = record.CommonData[kWheelDirectionOffset] == kWheelBackward;
  values.Rate = DecodeRate(record, WheelRotation);
  return values;
}

WheelRotationValues WheelRotationDefaults() { return WheelRotationValues{}; }

void EncodeWheelRotation(PedalRecord& record, const WheelRotationValues& values) {
  record.OutputMode = WheelRotation;
  record.CommonData[kWheelDirectionOffset] = values.Backward ? kWheelBackward : kWheelForward;
  EncodeRate(record, WheelRotation, values.Rate);
}

}  // namespace tredbox
