/*
 * Moves the button code at offset 0 and the rate fields between a record and a setting, with
 * Decode taking any code and Encode and Repair putting left in place of one that is not a single
 * button.
 */
#include "model/continuous_click_setting.h"

namespace tredbox {

namespace {
constexpr int kButtonCodeOffset = 0;
}  // namespace

ContinuousClickSetting ContinuousClickSetting::Decode(const PedalRecord& record) {
  return ContinuousClickSetting{record.CommonData[kButtonCodeOffset], DecodeRate(record, kMode)};
}

void ContinuousClickSetting::Encode(PedalRecord& record) const {
  record.OutputMode = kMode;
  record.CommonData[kButtonCodeOffset] = IsSingleButtonCode(ButtonCode) ? ButtonCode : kLeftButton;
  EncodeRate(record, kMode, Rate);
}

void ContinuousClickSetting::Repair(PedalRecord& record) {
  // Bound by reference, so the correction lands in the record itself.
  std::uint8_t& code = record.CommonData[kButtonCodeOffset];
  if (!IsSingleButtonCode(code)) code = kLeftButton;
  RepairRate(record, kMode);
}

ContinuousClickSetting ContinuousClickDefaults() { return ContinuousClickSetting{}; }

}  // namespace tredbox
