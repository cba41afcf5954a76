#pragma once
// Mode 8 (ContinuousClick): clicks of the left, right or centre button at a rate (tenths
// of clicks per second, optional acceleration), repeated. Offsets 0..11 of CommonData;
// offset 12 is not the mode's.

#include <cstdint>

#include "model/click_choice.h"
#include "model/pedal_record.h"
#include "model/rate_setting.h"

namespace tredbox {

struct ContinuousClickSetting {
  static constexpr std::uint8_t kMode = ContinuousClick;
  std::uint8_t ButtonCode = kLeftButton;  // 1 left, 2 right, 4 centre
  RateSetting Rate = RateDefaults(ContinuousClick);

  static ContinuousClickSetting Decode(const PedalRecord& record);
  // Mode 8, the button (a code other than 1, 2 or 4 is written as 1) and the rate fields.
  void Encode(PedalRecord& record) const;
  // The advanced dialog's load repair: a ButtonCode other than 1, 2 or 4 becomes 1; the
  // rate's index repairs.
  static void Repair(PedalRecord& record);
  friend bool operator==(const ContinuousClickSetting&, const ContinuousClickSetting&) = default;
};

// Left, 1.0 per second (speed 10), acceleration 100, accelerated, until release.
ContinuousClickSetting ContinuousClickDefaults();

}  // namespace tredbox
