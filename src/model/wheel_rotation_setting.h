#pragma once
// Mode 7 (WheelRotation): wheel output forward or backward at a rate (outputs per second,
// optional acceleration), repeated. Offsets 0..11 of CommonData; offset 12 is not the
// mode's.

#include <cstdint>

#include "model/pedal_record.h"
#include "model/rate_setting.h"

namespace tredbox {

inline constexpr std::uint8_t kWheelForward = 1;
inline constexpr std::uint8_t kWheelBackward = 255;

struct WheelRotationSetting {
  static constexpr std::uint8_t kMode = WheelRotation;
  // 1 forward, 255 backward; a record may hold another value, which shows as forward.
  std::uint8_t WheelDirection = kWheelForward;
  RateSetting Rate = RateDefaults(WheelRotation);

  bool Backward() const { return WheelDirection == kWheelBackward; }

  static WheelRotationSetting Decode(const PedalRecord& record);
  // Mode 7, the direction and the rate fields.
  void Encode(PedalRecord& record) const;
  // The advanced dialog's load repair: the rate's index repairs only; an unknown
  // direction stays in the record.
  static void Repair(PedalRecord& record);
  friend bool operator==(const WheelRotationSetting&, const WheelRotationSetting&) = default;
};

// Forward, speed 10, acceleration 500, accelerated, until release.
WheelRotationSetting WheelRotationDefaults();

}  // namespace tredbox
