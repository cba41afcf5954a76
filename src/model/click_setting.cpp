/*
 * Moves click settings between a pedal record's button byte, the typed settings and the values of
 * the Click tab's controls. Decode copies the byte unchecked, so Repair has to run first on a
 * record whose code may be out of range. On the way back, ClickSettingOf picks the mode through
 * the type it returns, and that type's Encode writes it.
 */
#include "model/click_setting.h"

#include <bit>

namespace tredbox {

namespace {
constexpr int kButtonOffset = 0;
constexpr std::uint8_t kAllButtons = kLeftButton | kRightButton | kCenterButton;
}  // namespace

bool IsSimultaneousButtonCode(std::uint8_t buttonCode) {
  // 5 has two bits, both inside the mask 7, and passes; 4 has only one bit; 9 has two, but its 8
  // lies outside the mask.
  return (buttonCode & ~kAllButtons) == 0 && std::popcount(buttonCode) >= 2;
}

ClickSetting ClickSetting::Decode(const PedalRecord& record) { return ClickSetting{record.CommonData[kButtonOffset]}; }

void ClickSetting::Encode(PedalRecord& record) const {
  record.OutputMode = kMode;
  record.CommonData[kButtonOffset] = ButtonCode;
}

void ClickSetting::Repair(PedalRecord& record) {
  std::uint8_t& buttonCode = record.CommonData[kButtonOffset];
  // The two tests together accept 1 to 7, so 0 and anything from 8 up become left.
  if (!IsSingleButtonCode(buttonCode) && !IsSimultaneousButtonCode(buttonCode)) buttonCode = kLeftButton;
}

DoubleClickSetting DoubleClickSetting::Decode(const PedalRecord& record) {
  return DoubleClickSetting{record.CommonData[kButtonOffset]};
}

void DoubleClickSetting::Encode(PedalRecord& record) const {
  record.OutputMode = kMode;
  record.CommonData[kButtonOffset] = ButtonCode;
}

void DoubleClickSetting::Repair(PedalRecord& record) {
  std::uint8_t& buttonCode = record.CommonData[kButtonOffset];
  // Stricter than the click repair: a 3 is kept there but becomes 1 here.
  if (!IsSingleButtonCode(buttonCode)) buttonCode = kLeftButton;
}

ClickValues ClickValuesOf(const ClickSetting& setting) {
  if (IsSimultaneousButtonCode(setting.ButtonCode)) return ClickValues{true, setting.ButtonCode, ClickChoice::LeftClick};
  return ClickValues{false, 0, ClickChoiceOf(false, setting.ButtonCode)};
}

ClickValues ClickValuesOf(const DoubleClickSetting& setting) {
  return ClickValues{false, 0, ClickChoiceOf(true, setting.ButtonCode)};
}

std::variant<ClickSetting, DoubleClickSetting> ClickSettingOf(const ClickValues& values) {
  // The mask drops bits that have no box, so 13 becomes 5. The number of buttons is not checked
  // here; ClickProgramEnabled does that.
  if (values.Plural) return ClickSetting{static_cast<std::uint8_t>(values.Buttons & kAllButtons)};
  if (IsDoubleClick(values.Choice)) return DoubleClickSetting{ButtonCodeOf(values.Choice)};
  return ClickSetting{ButtonCodeOf(values.Choice)};
}

ClickValues ClickDefaults() { return ClickValues{}; }

bool ClickProgramEnabled(bool plural, std::uint8_t tickedButtons) {
  // The cast is needed because & yields an int, while std::popcount accepts only unsigned types.
  return !plural || std::popcount(static_cast<std::uint8_t>(tickedButtons & kAllButtons)) >= 2;
}

}  // namespace tredbox
