#pragma once
// Modes 1 (Click) and 2 (DoubleClick): a click of one button or of two or three buttons
// together, and a double click of one button. Offset 0 (ButtonCode) of CommonData;
// nothing else. Also what the Click tab's controls hold for either mode.

#include <cstdint>
#include <variant>

#include "model/click_choice.h"
#include "model/pedal_record.h"

namespace tredbox {

struct ClickSetting {
  static constexpr std::uint8_t kMode = Click;
  std::uint8_t ButtonCode = kLeftButton;  // 1, 2, 4, or the sums 3, 5, 6, 7 clicked together

  static ClickSetting Decode(const PedalRecord& record);
  // Mode 1 and offset 0.
  void Encode(PedalRecord& record) const;
  // The advanced dialog's load repair: a code that is neither one button nor a
  // simultaneous click becomes 1 (left).
  static void Repair(PedalRecord& record);
  friend bool operator==(const ClickSetting&, const ClickSetting&) = default;
};

struct DoubleClickSetting {
  static constexpr std::uint8_t kMode = DoubleClick;
  std::uint8_t ButtonCode = kLeftButton;  // 1, 2 or 4

  static DoubleClickSetting Decode(const PedalRecord& record);
  // Mode 2 and offset 0.
  void Encode(PedalRecord& record) const;
  // The advanced dialog's load repair: a code other than 1, 2 or 4 becomes 1 (left).
  static void Repair(PedalRecord& record);
  friend bool operator==(const DoubleClickSetting&, const DoubleClickSetting&) = default;
};

// True for 3, 5, 6 and 7: two or three buttons and nothing else.
bool IsSimultaneousButtonCode(std::uint8_t buttonCode);

// The Click tab's controls: the plural box, the ticked button boxes and the radio button.
struct ClickValues {
  bool Plural = false;          // several buttons at once
  std::uint8_t Buttons = 0;     // ticked button boxes, bits 1 left, 2 right, 4 centre
  ClickChoice Choice = ClickChoice::LeftClick;  // the single-button choice
  friend bool operator==(const ClickValues&, const ClickValues&) = default;
};

// What the tab shows for a (repaired) setting. A simultaneous click also chooses left
// click, so unticking the plural box shows a sensible single button.
ClickValues ClickValuesOf(const ClickSetting& setting);
ClickValues ClickValuesOf(const DoubleClickSetting& setting);
// The setting the controls stand for: plural gives a click of the ticked buttons (the
// radio buttons are not looked at); otherwise the radio button's click or double click.
std::variant<ClickSetting, DoubleClickSetting> ClickSettingOf(const ClickValues& values);
// Single button, left click.
ClickValues ClickDefaults();

// Plural needs at least two buttons; a single-button choice is always writable.
bool ClickProgramEnabled(bool plural, std::uint8_t tickedButtons);

}  // namespace tredbox
