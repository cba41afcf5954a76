#include "model/standard_setting.h"

#include "model/key_catalogue.h"

namespace tredbox {

namespace {
constexpr int kModifierOffset = 0;
constexpr int kUsageIdOffset = 1;
constexpr int kButtonCodeOffset = 0;

bool IsSingleButton(std::uint8_t code) { return code == kLeftButton || code == kRightButton || code == kCenterButton; }
}  // namespace

StandardSettingView DecodeStandardSetting(const PedalRecord& record) {
  StandardSettingView view;
  const auto& common = record.CommonData;
  switch (record.OutputMode) {
    case KeyOutput: {
      const std::uint8_t modifiers = common[kModifierOffset];
      const int usageId = common[kUsageIdOffset];
      if (usageId == 0) {
        view.withinStandard = true;
      } else if (IsStandardKey(usageId)) {
        view.key = usageId;
        view.withinStandard = true;
      }
      view.checkedModifiers = modifiers & kLeftHandModifiers;
      if ((modifiers & kRightHandModifiers) != 0) view.withinStandard = false;
      view.modifierChoice = modifiers == 0   ? ModifierChoice::NoModifiers
                            : usageId == 0   ? ModifierChoice::OnlyModifiers
                                             : ModifierChoice::WithModifiers;
      view.mouseChoice = MouseChoice::LeftClick;
      break;
    }
    case Click:
      view.mouseTab = true;
      switch (common[kButtonCodeOffset]) {
        case kLeftButton: view.mouseChoice = MouseChoice::LeftClick; break;
        case kRightButton: view.mouseChoice = MouseChoice::RightClick; break;
        case kCenterButton: view.mouseChoice = MouseChoice::CenterClick; break;
        default: view.mouseChoice = MouseChoice::None; break;
      }
      view.withinStandard = view.mouseChoice != MouseChoice::None;
      break;
    case DoubleClick:
      view.mouseTab = true;
      view.mouseChoice = common[kButtonCodeOffset] == kLeftButton ? MouseChoice::DoubleClick : MouseChoice::None;
      view.withinStandard = view.mouseChoice != MouseChoice::None;
      break;
    default:
      break;  // keyboard tab, No modifiers, no key, Left click: the dialog's defaults
  }
  return view;
}

bool IsWithinStandard(const PedalRecord& record) {
  const auto& common = record.CommonData;
  switch (record.OutputMode) {
    case KeyOutput:
      return (common[kUsageIdOffset] == 0 || IsStandardKey(common[kUsageIdOffset])) &&
             (common[kModifierOffset] & kRightHandModifiers) == 0;
    case Click: return IsSingleButton(common[kButtonCodeOffset]);
    case DoubleClick: return common[kButtonCodeOffset] == kLeftButton;
    default: return false;
  }
}

std::optional<bool> KeyboardProgramAllowed(ModifierChoice choice, bool keySelected, bool anyModifierChecked) {
  switch (choice) {
    case ModifierChoice::NoModifiers: return keySelected;
    case ModifierChoice::WithModifiers: return keySelected && anyModifierChecked;
    case ModifierChoice::OnlyModifiers: return anyModifierChecked;
    case ModifierChoice::None: break;
  }
  return std::nullopt;
}

bool EncodeStandardKeyboard(PedalRecord& record, const StandardKeyboardValues& values) {
  const bool needsKey = values.choice != ModifierChoice::OnlyModifiers;
  if (needsKey && (!values.key || *values.key < 0 || *values.key > kLastUsageId)) return false;
  record.OutputMode = KeyOutput;
  record.CommonData[kModifierOffset] =
      values.choice == ModifierChoice::NoModifiers ? 0 : values.checkedModifiers & kLeftHandModifiers;
  record.CommonData[kUsageIdOffset] = needsKey ? static_cast<std::uint8_t>(*values.key) : 0;
  return true;
}

bool EncodeStandardMouse(PedalRecord& record, MouseChoice choice) {
  std::uint8_t mode = Click;
  std::uint8_t button = kLeftButton;
  switch (choice) {
    case MouseChoice::LeftClick: break;
    case MouseChoice::RightClick: button = kRightButton; break;
    case MouseChoice::CenterClick: button = kCenterButton; break;
    case MouseChoice::DoubleClick: mode = DoubleClick; break;
    case MouseChoice::None: return false;
  }
  record.OutputMode = mode;
  record.CommonData[kButtonCodeOffset] = button;
  return true;
}

std::string StandardSettingTitle(int numberOfTredboxes, int selectedTredbox, int numberOfPedals,
                                 int selectedPedalNo) {
  std::string title = "標準設定";
  if (numberOfTredboxes > 1) title += " No." + std::to_string(selectedTredbox);
  if (numberOfPedals == 2) {
    if (selectedPedalNo == 0) title += " 右ペダル";
    if (selectedPedalNo == 1) title += " 左ペダル";
  } else if (numberOfPedals == 3) {
    if (selectedPedalNo == 0) title += " 中央ペダル";
    if (selectedPedalNo == 1) title += " 左ペダル";
    if (selectedPedalNo == 2) title += " 右ペダル";
  }
  return title;
}

}  // namespace tredbox
