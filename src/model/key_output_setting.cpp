#include "model/key_output_setting.h"

#include "model/key_catalogue.h"

namespace tredbox {

namespace {
constexpr int kModifierOffset = 0;
constexpr int kUsageIdOffset = 1;
}  // namespace

void RepairKeyAndModifiers(std::uint8_t modifierByte, std::uint8_t& usageId, std::uint8_t replacement) {
  if (modifierByte == 0 && usageId == 0) usageId = replacement;
  if (usageId > kLastUsageId) usageId = replacement;
}

KeyOutputValues KeyOutputValuesOf(std::uint8_t modifierByte, std::uint8_t usageId) {
  KeyOutputValues values;
  values.ModifierByte = modifierByte;
  values.UsageId = usageId;
  if (modifierByte == 0)
    values.Form = ModifierForm::NoModifiers;
  else if (usageId == 0)
    values.Form = ModifierForm::OnlyModifiers;
  else
    values.Form = ModifierForm::WithModifiers;
  return values;
}

KeyOutputValues DecodeKeyOutput(PedalRecord& record) {
  const std::uint8_t modifierByte = record.CommonData[kModifierOffset];
  RepairKeyAndModifiers(modifierByte, record.CommonData[kUsageIdOffset], kKeyOutputDefaultUsageId);
  return KeyOutputValuesOf(modifierByte, record.CommonData[kUsageIdOffset]);
}

KeyOutputValues KeyOutputDefaults() {
  return KeyOutputValues{ModifierForm::NoModifiers, 0, kKeyOutputDefaultUsageId};
}

void EncodeKeyOutput(PedalRecord& record, const KeyOutputValues& values) {
  record.OutputMode = KeyOutput;
  record.CommonData[kModifierOffset] = values.Form == ModifierForm::NoModifiers ? 0 : values.ModifierByte;
  record.CommonData[kUsageIdOffset] = values.Form == ModifierForm::OnlyModifiers ? 0 : values.UsageId;
}

bool KeyOutputProgramEnabled(bool noModifiersChecked, std::uint8_t tickedModifiers) {
  return noModifiersChecked || tickedModifiers != 0;
}

}  // namespace tredbox
