#include "model/continuous_key_output_setting.h"

#include "model/key_catalogue.h"

namespace tredbox {

namespace {
constexpr int kModifierOffset = 0;
constexpr int kUsageIdOffset = 1;
}  // namespace

ContinuousKeyOutputValues DecodeContinuousKeyOutput(PedalRecord& record) {
  const std::uint8_t modifierByte = record.CommonData[kModifierOffset];
  std::uint8_t& usageId = record.CommonData[kUsageIdOffset];
  if (modifierByte == 0 && usageId == 0) usageId = kContinuousKeyDefaultUsageId;
  if (usageId > kLastUsageId) usageId = kContinuousKeyDefaultUsageId;

  ContinuousKeyOutputValues values;
  values.ModifierByte = modifierByte;
  values.UsageId = usageId;
  if (modifierByte == 0)
    values.Form = ContinuousKeyForm::NoModifiers;
  else if (usageId == 0)
    values.Form = ContinuousKeyForm::OnlyModifiers;
  else
    values.Form = ContinuousKeyForm::WithModifiers;
  values.Rate = DecodeRate(record, ContinuousKeyOutput);
  return values;
}

ContinuousKeyOutputValues ContinuousKeyOutputDefaults() { return ContinuousKeyOutputValues{}; }

void EncodeContinuousKeyOutput(PedalRecord& record, const ContinuousKeyOutputValues& values) {
  record.OutputMode = ContinuousKeyOutput;
  record.CommonData[kModifierOffset] = values.Form == ContinuousKeyForm::NoModifiers ? 0 : values.ModifierByte;
  record.CommonData[kUsageIdOffset] = values.Form == ContinuousKeyForm::OnlyModifiers ? 0 : values.UsageId;
  EncodeRate(record, ContinuousKeyOutput, values.Rate);
}

bool ContinuousKeyOutputProgramEnabled(bool noModifiersChecked, std::uint8_t tickedModifiers) {
  return noModifiersChecked || tickedModifiers != 0;
}

}  // namespace tredbox
