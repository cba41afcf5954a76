#include "model/standard_setting.h"

#include "model/key_catalogue.h"
#include "model/pedal_names.h"
#include "model/text_catalogue.h"

namespace tredbox {

StandardSettingView DecodeStandardSetting(const PedalRecord& record) {
  StandardSettingView view;
  const std::optional<PedalSetting> setting = Decode(record);
  if (const auto* key = setting ? std::get_if<KeyOutputSetting>(&*setting) : nullptr) {
    // A record without a key is within range here even with no modifiers; an unlisted key leaves
    // both the key and the flag at their defaults.
    if (key->UsageID == 0) {
      view.withinStandard = true;
    } else if (IsStandardKey(key->UsageID)) {
      view.key = key->UsageID;
      view.withinStandard = true;
    }
    view.checkedModifiers = key->ModifierByte & kLeftHandModifiers;
    // Must follow the key test, which may already have set the flag: 0x11 with a standard key
    // shows only bit 0x01, so the view would be incomplete.
    if ((key->ModifierByte & kRightHandModifiers) != 0) view.withinStandard = false;
    // The whole byte is tested, so 0x10 with UsageID 0 gives OnlyModifiers with no box checked.
    view.modifierChoice = key->ModifierByte == 0 ? ModifierChoice::NoModifiers
                          : key->UsageID == 0    ? ModifierChoice::OnlyModifiers
                                                 : ModifierChoice::WithModifiers;
    view.mouseChoice = MouseChoice::LeftClick;
  } else if (const auto* click = setting ? std::get_if<ClickSetting>(&*setting) : nullptr) {
    view.mouseTab = true;
    switch (click->ButtonCode) {
      case kLeftButton: view.mouseChoice = MouseChoice::LeftClick; break;
      case kRightButton: view.mouseChoice = MouseChoice::RightClick; break;
      case kCenterButton: view.mouseChoice = MouseChoice::CenterClick; break;
      default: view.mouseChoice = MouseChoice::None; break;
    }
    view.withinStandard = view.mouseChoice != MouseChoice::None;
  } else if (const auto* doubleClick = setting ? std::get_if<DoubleClickSetting>(&*setting) : nullptr) {
    view.mouseTab = true;
    // A double click of another button still opens the mouse tab, but with no choice and out of
    // range.
    view.mouseChoice = doubleClick->ButtonCode == kLeftButton ? MouseChoice::DoubleClick : MouseChoice::None;
    view.withinStandard = view.mouseChoice != MouseChoice::None;
  }
  // Any other mode: keyboard tab, No modifiers, no key, Left click: the dialog's defaults.
  return view;
}

bool IsWithinStandard(const PedalRecord& record) { return DecodeStandardSetting(record).withinStandard; }

std::optional<bool> KeyboardProgramAllowed(ModifierChoice choice, bool keySelected, bool anyModifierChecked) {
  switch (choice) {
    case ModifierChoice::NoModifiers: return keySelected;
    case ModifierChoice::WithModifiers: return keySelected && anyModifierChecked;
    case ModifierChoice::OnlyModifiers: return anyModifierChecked;
    case ModifierChoice::None: break;
  }
  return std::nullopt;
}

std::optional<KeyOutputSetting> StandardKeyboardSetting(const StandardKeyboardValues& values) {
  const bool needsKey = values.choice != ModifierChoice::OnlyModifiers;
  // The optional is tested before it is read, and the bounds keep the cast below from wrapping, as
  // 256 would become 0. WithModifiers with nothing checked still yields a plain key;
  // KeyboardProgramAllowed is the rule that refuses it.
  if (needsKey && (!values.key || *values.key < 0 || *values.key > kLastUsageId)) return std::nullopt;
  return KeyOutputSetting{
      values.choice == ModifierChoice::NoModifiers ? std::uint8_t{0}
                                                   : static_cast<std::uint8_t>(values.checkedModifiers & kLeftHandModifiers),
      needsKey ? static_cast<std::uint8_t>(*values.key) : std::uint8_t{0}};
}

std::optional<PedalSetting> StandardMouseSetting(MouseChoice choice) {
  switch (choice) {
    case MouseChoice::LeftClick: return ClickSetting{kLeftButton};
    case MouseChoice::RightClick: return ClickSetting{kRightButton};
    case MouseChoice::CenterClick: return ClickSetting{kCenterButton};
    case MouseChoice::DoubleClick: return DoubleClickSetting{kLeftButton};
    case MouseChoice::None: break;
  }
  return std::nullopt;
}

std::string StandardSettingTitle(int numberOfTredboxes, int selectedTredbox, int numberOfPedals,
                                 int selectedPedalNo, Language language) {
  static constexpr MarkedText kStandardSettings = TREDBOX_TEXT("StandardSettingTitle", "標準設定");
  std::string title(TextIn(language, kStandardSettings));
  if (numberOfTredboxes > 1) title += " No." + std::to_string(selectedTredbox);
  // The pedal's name, after a space, where the count names its pedals; a lone pedal's
  // title names none.
  if (numberOfPedals == 2 || numberOfPedals == 3)
    if (const auto name = PedalNameOf(static_cast<std::uint8_t>(numberOfPedals), selectedPedalNo, language))
      title += " " + *name;
  return title;
}

}  // namespace tredbox
