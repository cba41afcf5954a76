#include "model/click_setting.h"

#include <bit>

namespace tredbox {

namespace {
constexpr int kButtonOffset = 0;
constexpr std::uint8_t kAllButtons = kLeftButton | kRightButton | kCenterButton;

bool IsSimultaneousCode(std::uint8_t buttonCode) {
  return (buttonCode & ~kAllButtons) == 0 && std::popcount(buttonCode) >= 2;
}
}  // namespace

ClickValues DecodeClick(PedalRecord& record) {
  std::uint8_t& buttonCode = record.CommonData[kButtonOffset];
  const bool doubleClick = record.OutputMode == DoubleClick;
  if (!doubleClick && IsSimultaneousCode(buttonCode))
    return ClickValues{true, buttonCode, ClickChoice::LeftClick};
  if (!IsSingleButtonCode(buttonCode)) buttonCode = kLeftButton;
  return ClickValues{false, 0, ClickChoiceOf(doubleClick, buttonCode)};
}

ClickValues ClickDefaults() { return ClickValues{}; }

void EncodeClick(PedalRecord& record, const ClickValues& values) {
  if (values.Plural) {
    record.OutputMode = Click;
    record.CommonData[kButtonOffset] = values.Buttons & kAllButtons;
    return;
  }
  record.OutputMode = IsDoubleClick(values.Choice) ? DoubleClick : Click;
  record.CommonData[kButtonOffset] = ButtonCodeOf(values.Choice);
}

bool ClickProgramEnabled(bool plural, std::uint8_t tickedButtons) {
  return !plural || std::popcount(static_cast<std::uint8_t>(tickedButtons & kAllButtons)) >= 2;
}

}  // namespace tredbox
