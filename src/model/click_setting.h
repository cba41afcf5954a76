#pragma once
// Modes 1 (Click) and 2 (DoubleClick) as the Click tab shows them: either one button
// clicked or double-clicked, or (mode 1 only) two or three buttons clicked together.
// Offset 0 (ButtonCode) of CommonData; nothing else.

#include <cstdint>

#include "model/click_choice.h"
#include "model/pedal_record.h"

namespace tredbox {

struct ClickValues {
  bool Plural = false;          // several buttons at once
  std::uint8_t Buttons = 0;     // ticked button boxes, bits 1 left, 2 right, 4 centre
  ClickChoice Choice = ClickChoice::LeftClick;  // the single-button choice
  friend bool operator==(const ClickValues&, const ClickValues&) = default;
};

// Decodes a record of mode 1 or 2 (any other mode reads as mode 1), repairing in the
// record a ButtonCode the mode does not define to 1. A simultaneous click also chooses
// left click, so unticking the plural box shows a sensible single button.
ClickValues DecodeClick(PedalRecord& record);
// Single button, left click.
ClickValues ClickDefaults();
// Plural: mode 1 with the sum of the ticked buttons; otherwise mode and button of the choice.
void EncodeClick(PedalRecord& record, const ClickValues& values);

// Plural needs at least two buttons; a single-button choice is always writable.
bool ClickProgramEnabled(bool plural, std::uint8_t tickedButtons);

}  // namespace tredbox
