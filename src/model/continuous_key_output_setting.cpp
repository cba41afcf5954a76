#include "model/continuous_key_output_setting.h"

namespace tredbox {

namespace {
constexpr int kModifierOffset = 0;
constexpr int kUsageIdOffset = 1;
}  // namespace

ContinuousKeyOutputValues DecodeContinuousKeyOutput(PedalRecord& record) {
  const std::uint8_t modifierByte = record.CommonData[kModifierOffset];
  RepairKeyAndModifiers(modifierByte, record.CommonData[kUsageIdOffset], kContinuousKeyDefaultUsageId);
  const KeyOutputValues key = KeyOutputValuesOf(modifierByte, record.CommonData[kUsageIdOffset]);

  ContinuousKeyOutputValues values;
  values.Form = key.Form;
  values.ModifierByte = key.ModifierByte;
  values.UsageId = key.UsageId;
  values.Rate = DecodeRate(record, ContinuousKeyOutput);
  return values;
}

ContinuousKeyOutputValues ContinuousKeyOutputDefaults() { return ContinuousKeyOutputValues{}; }

void EncodeContinuousKeyOutput(PedalRecord& record, const ContinuousKeyOutputValues& values) {
  record.OutputMode = ContinuousKeyOutput;
  record.CommonData[kModifierOffset] = values.Form == ModifierForm::NoModifiers ? 0 : values.ModifierByte;
  record.CommonData[kUsageIdOffset] = values.Form == ModifierForm::OnlyModifiers ? 0 : values.UsageId;
  EncodeRate(record, ContinuousKeyOutput, values.Rate);
}

}  // namespace tredbox
