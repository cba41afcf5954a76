#pragma once
// Modes 3 (ModifierPlusClick) and 4 (ModifierPlusDoubleClick): a click or a double click
// of one button while modifiers are held. Offset 0 ModifierByte (at least one bit),
// offset 1 ButtonCode 1, 2 or 4; nothing else.

#include <cstdint>
#include <variant>

#include "model/click_choice.h"
#include "model/pedal_record.h"

namespace tredbox {

struct ModifierPlusClickSetting {
  static constexpr std::uint8_t kMode = ModifierPlusClick;
  std::uint8_t ModifierByte = 0;
  std::uint8_t ButtonCode = kLeftButton;

  static ModifierPlusClickSetting Decode(const PedalRecord& record);
  // Mode 3, offsets 0 and 1.
  void Encode(PedalRecord& record) const;
  // The advanced dialog's load repair, shared by modes 3 and 4: a ModifierByte of 0
  // becomes 1 (left Ctrl), a ButtonCode other than 1, 2 or 4 becomes 1.
  static void Repair(PedalRecord& record);
  friend bool operator==(const ModifierPlusClickSetting&, const ModifierPlusClickSetting&) = default;
};

struct ModifierPlusDoubleClickSetting {
  static constexpr std::uint8_t kMode = ModifierPlusDoubleClick;
  std::uint8_t ModifierByte = 0;
  std::uint8_t ButtonCode = kLeftButton;

  static ModifierPlusDoubleClickSetting Decode(const PedalRecord& record);
  // Mode 4, offsets 0 and 1.
  void Encode(PedalRecord& record) const;
  static void Repair(PedalRecord& record) { ModifierPlusClickSetting::Repair(record); }
  friend bool operator==(const ModifierPlusDoubleClickSetting&, const ModifierPlusDoubleClickSetting&) = default;
};

// The Modifier plus Click tab's radio button of a setting.
ClickChoice ClickChoiceOf(const ModifierPlusClickSetting& setting);
ClickChoice ClickChoiceOf(const ModifierPlusDoubleClickSetting& setting);
// The setting of the ticked modifiers and the radio button: a click gives mode 3, a
// double click mode 4.
std::variant<ModifierPlusClickSetting, ModifierPlusDoubleClickSetting> ModifierPlusClickOf(std::uint8_t modifierByte,
                                                                                          ClickChoice choice);
// Left click, no modifier: Program stays unavailable until one is ticked.
ModifierPlusClickSetting ModifierPlusClickDefaults();

bool ModifierPlusClickProgramEnabled(std::uint8_t tickedModifiers);

}  // namespace tredbox
