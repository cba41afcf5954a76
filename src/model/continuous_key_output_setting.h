#pragma once
// Mode 5 (ContinuousKeyOutput): a key without modifiers, a key with modifiers or
// modifiers alone, output at a rate (tenths of outputs per second, optional
// acceleration) and repeated. All thirteen offsets of CommonData: ModifierByte, UsageID
// and the rate fields.

#include <cstdint>

#include "model/pedal_record.h"
#include "model/rate_setting.h"

namespace tredbox {

inline constexpr std::uint8_t kContinuousKeyDefaultUsageId = 79;  // the right-arrow key

struct ContinuousKeyOutputSetting {
  static constexpr std::uint8_t kMode = ContinuousKeyOutput;
  std::uint8_t ModifierByte = 0;
  std::uint8_t UsageID = kContinuousKeyDefaultUsageId;  // 0: modifiers alone
  RateSetting Rate = RateDefaults(ContinuousKeyOutput);

  static ContinuousKeyOutputSetting Decode(const PedalRecord& record);
  // Mode 5, ModifierByte, UsageID and the rate fields.
  void Encode(PedalRecord& record) const;
  // The advanced dialog's load repair: neither modifier nor key, or a usage ID above
  // 231, becomes usage ID 79; the rate's index repairs.
  static void Repair(PedalRecord& record);
  friend bool operator==(const ContinuousKeyOutputSetting&, const ContinuousKeyOutputSetting&) = default;
};

// No modifiers, right arrow, 1.0 per second (speed 10), acceleration 100, accelerated,
// until release.
ContinuousKeyOutputSetting ContinuousKeyOutputDefaults();

// The form, the key and the Program rule are the Key Output tab's (key_output_setting.h).

}  // namespace tredbox
