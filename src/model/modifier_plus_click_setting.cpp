/*
 * Stores a modifier byte and a button code for a click or a double click, two settings that share
 * one byte layout and differ in the mode they write. The mode alone therefore tells them apart in
 * a record, while in memory the type does. ModifierPlusClickOf picks the type from a radio button
 * choice, and the ClickChoiceOf overloads turn the type back into that choice.
 */
#include "model/modifier_plus_click_setting.h"

namespace tredbox {

namespace {
constexpr int kModifierOffset = 0;
constexpr int kButtonOffset = 1;
constexpr std::uint8_t kLeftCtrl = 1;

// Both Encode methods go through here, so the two modes cannot drift apart in layout.
void WriteModifierAndButton(PedalRecord& record, std::uint8_t mode, std::uint8_t modifierByte,
                            std::uint8_t buttonCode) {
  record.OutputMode = mode;
  record.CommonData[kModifierOffset] = modifierByte;
  record.CommonData[kButtonOffset] = buttonCode;
}
}  // namespace

ModifierPlusClickSetting ModifierPlusClickSetting::Decode(const PedalRecord& record) {
  return ModifierPlusClickSetting{record.CommonData[kModifierOffset], record.CommonData[kButtonOffset]};
}

void ModifierPlusClickSetting::Encode(PedalRecord& record) const {
  WriteModifierAndButton(record, kMode, ModifierByte, ButtonCode);
}

// Leaves OutputMode alone, which lets mode 4 use the same repair and remain a double click.
void ModifierPlusClickSetting::Repair(PedalRecord& record) {
  std::uint8_t& modifierByte = record.CommonData[kModifierOffset];
  std::uint8_t& buttonCode = record.CommonData[kButtonOffset];
  if (modifierByte == 0) modifierByte = kLeftCtrl;
  if (!IsSingleButtonCode(buttonCode)) buttonCode = kLeftButton;
}

ModifierPlusDoubleClickSetting ModifierPlusDoubleClickSetting::Decode(const PedalRecord& record) {
  return ModifierPlusDoubleClickSetting{record.CommonData[kModifierOffset], record.CommonData[kButtonOffset]};
}

void ModifierPlusDoubleClickSetting::Encode(PedalRecord& record) const {
  WriteModifierAndButton(record, kMode, ModifierByte, ButtonCode);
}

// The button code cannot say whether the click is double, so the setting's type supplies the flag.
ClickChoice ClickChoiceOf(const ModifierPlusClickSetting& setting) { return ClickChoiceOf(false, setting.ButtonCode); }

ClickChoice ClickChoiceOf(const ModifierPlusDoubleClickSetting& setting) {
  return ClickChoiceOf(true, setting.ButtonCode);
}

std::variant<ModifierPlusClickSetting, ModifierPlusDoubleClickSetting> ModifierPlusClickOf(std::uint8_t modifierByte,
                                                                                          ClickChoice choice) {
  // Modifier byte 2 with a double left click gives the mode 4 setting {2, 1}; the single left
  // click gives the same bytes under mode 3.
  if (IsDoubleClick(choice)) return ModifierPlusDoubleClickSetting{modifierByte, ButtonCodeOf(choice)};
  return ModifierPlusClickSetting{modifierByte, ButtonCodeOf(choice)};
}

// The modifier byte is 0 here, not the left Ctrl that Repair would put in, so
// ModifierPlusClickProgramEnabled answers false for it.
ModifierPlusClickSetting ModifierPlusClickDefaults() { return ModifierPlusClickSetting{0, kLeftButton}; }

bool ModifierPlusClickProgramEnabled(std::uint8_t tickedModifiers) { return tickedModifiers != 0; }

}  // namespace tredbox
