#include "model/modifier_plus_click_setting.h"

namespace tredbox {

namespace {
constexpr int kModifierOffset = 0;
constexpr int kButtonOffset = 1;
constexpr std::uint8_t kLeftCtrl = 1;
}  // namespace

ModifierPlusClickValues DecodeModifierPlusClick(PedalRecord& record) {
  std::uint8_t& modifierByte = record.CommonData[kModifierOffset];
  std::uint8_t& buttonCode = record.CommonData[kButtonOffset];
  if (modifierByte == 0) modifierByte = kLeftCtrl;
  if (!IsSingleButtonCode(buttonCode)) buttonCode = kLeftButton;
  return ModifierPlusClickValues{modifierByte,
                                 ClickChoiceOf(record.OutputMode == ModifierPlusDoubleClick, buttonCode)};
}

ModifierPlusClickValues ModifierPlusClickDefaults() { return ModifierPlusClickValues{0, ClickChoice::LeftClick}; }

void EncodeModifierPlusClick(PedalRecord& record, const ModifierPlusClickValues& values) {
  record.OutputMode = IsDoubleClick(values.Choice) ? ModifierPlusDoubleClick : ModifierPlusClick;
  record.CommonData[kModifierOffset] = values.ModifierByte;
  record.CommonData[kButtonOffset] = ButtonCodeOf(values.Choice);
}

bool ModifierPlusClickProgramEnabled(std::uint8_t tickedModifiers) { return tickedModifiers != 0; }

}  // namespace tredbox
