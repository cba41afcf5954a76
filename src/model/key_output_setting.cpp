/*
 * Reads, writes and repairs the modifier byte and usage ID of a key setting, and translates the
 * pair to and from the choices of a key tab, where a 0 in either place means that part is absent.
 */
#include "model/key_output_setting.h"

#include "model/key_catalogue.h"

namespace tredbox {

namespace {
constexpr int kModifierOffset = 0;
constexpr int kUsageIdOffset = 1;
}  // namespace

KeyOutputSetting KeyOutputSetting::Decode(const PedalRecord& record) {
  return KeyOutputSetting{record.CommonData[kModifierOffset], record.CommonData[kUsageIdOffset]};
}

void KeyOutputSetting::Encode(PedalRecord& record) const {
  record.OutputMode = kMode;
  record.CommonData[kModifierOffset] = ModifierByte;
  record.CommonData[kUsageIdOffset] = UsageID;
}

void KeyOutputSetting::Repair(PedalRecord& record) {
  RepairKeyAndModifiers(record.CommonData[kModifierOffset], record.CommonData[kUsageIdOffset],
                        kKeyOutputDefaultUsageId);
}

void RepairKeyAndModifiers(std::uint8_t modifierByte, std::uint8_t& usageId, std::uint8_t replacement) {
  // A usage ID of 0 is replaced only without modifiers; with one set it means modifiers alone and
  // must survive.
  if (modifierByte == 0 && usageId == 0) usageId = replacement;
  if (usageId > kLastUsageId) usageId = replacement;
}

ModifierForm ModifierFormOf(std::uint8_t modifierByte, std::uint8_t usageId) {
  // Tested first, so a pair of zeros shows as NoModifiers rather than OnlyModifiers.
  if (modifierByte == 0) return ModifierForm::NoModifiers;
  if (usageId == 0) return ModifierForm::OnlyModifiers;
  return ModifierForm::WithModifiers;
}

KeyOutputSetting KeyOutputOf(ModifierForm form, std::uint8_t tickedModifiers, std::uint8_t selectedUsageId) {
  // Ticks 2 and usage ID 4 give {0, 4} under No, {2, 4} under With and {2, 0} under Only.
  return KeyOutputSetting{form == ModifierForm::NoModifiers ? std::uint8_t{0} : tickedModifiers,
                          form == ModifierForm::OnlyModifiers ? std::uint8_t{0} : selectedUsageId};
}

KeyOutputSetting KeyOutputDefaults() { return KeyOutputSetting{0, kKeyOutputDefaultUsageId}; }

bool KeyOutputProgramEnabled(bool noModifiersChecked, std::uint8_t tickedModifiers) {
  return noModifiersChecked || tickedModifiers != 0;
}

}  // namespace tredbox
