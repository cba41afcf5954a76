#pragma once
// Modes 3 (ModifierPlusClick) and 4 (ModifierPlusDoubleClick) as the Modifier plus Click
// tab shows them: offset 0 ModifierByte (at least one bit), offset 1 ButtonCode 1, 2 or 4.

#include <cstdint>

#include "model/click_choice.h"
#include "model/pedal_record.h"

namespace tredbox {

struct ModifierPlusClickValues {
  std::uint8_t ModifierByte = 0;
  ClickChoice Choice = ClickChoice::LeftClick;  // click of mode 3, double click of mode 4
  friend bool operator==(const ModifierPlusClickValues&, const ModifierPlusClickValues&) = default;
};

// Decodes a record of mode 3 or 4 (any other mode reads as mode 3), repairing in the
// record a ModifierByte of 0 to 1 (left Ctrl) and a ButtonCode other than 1, 2, 4 to 1.
ModifierPlusClickValues DecodeModifierPlusClick(PedalRecord& record);
// Left click, no modifier: Program stays unavailable until one is ticked.
ModifierPlusClickValues ModifierPlusClickDefaults();
// Writes mode 3 or 4 by the choice, offset 0 and offset 1.
void EncodeModifierPlusClick(PedalRecord& record, const ModifierPlusClickValues& values);

bool ModifierPlusClickProgramEnabled(std::uint8_t tickedModifiers);

}  // namespace tredbox
