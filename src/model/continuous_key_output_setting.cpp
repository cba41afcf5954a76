/*
 * Carries a modifier byte, a usage ID and the rate fields between a record and a setting, the
 * first two unchecked in Decode and Encode, since only Repair corrects the key.
 */
#include "model/continuous_key_output_setting.h"

#include "model/key_output_setting.h"

namespace tredbox {

namespace {
constexpr int kModifierOffset = 0;
constexpr int kUsageIdOffset = 1;
}  // namespace

ContinuousKeyOutputSetting ContinuousKeyOutputSetting::Decode(const PedalRecord& record) {
  return ContinuousKeyOutputSetting{record.CommonData[kModifierOffset], record.CommonData[kUsageIdOffset],
                                    DecodeRate(record, kMode)};
}

void ContinuousKeyOutputSetting::Encode(PedalRecord& record) const {
  record.OutputMode = kMode;
  record.CommonData[kModifierOffset] = ModifierByte;
  record.CommonData[kUsageIdOffset] = UsageID;
  EncodeRate(record, kMode, Rate);
}

void ContinuousKeyOutputSetting::Repair(PedalRecord& record) {
  // The usage ID goes in by reference and changes in place: 240 becomes 79, and so does 0 without
  // modifiers, but 0 with modifier byte 2 stays.
  RepairKeyAndModifiers(record.CommonData[kModifierOffset], record.CommonData[kUsageIdOffset],
                        kContinuousKeyDefaultUsageId);
  RepairRate(record, kMode);
}

ContinuousKeyOutputSetting ContinuousKeyOutputDefaults() { return ContinuousKeyOutputSetting{}; }

}  // namespace tredbox
