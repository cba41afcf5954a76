/*
 * Turns a modifier byte into readable text by walking its eight bits from lowest to highest and
 * looking up the name of each set bit in a table indexed by bit number.
 */
#include "model/modifier_names.h"

#include <array>

#include "model/text_catalogue.h"

namespace tredbox {

namespace {
// Bit n of the modifier byte; the order of a HID keyboard's modifier byte.
constexpr std::array<MarkedText, 8> kModifierNames = {
    TREDBOX_TEXT("ModifierNames", "(左)Ctrl"),
    TREDBOX_TEXT("ModifierNames", "(左)Shift"),
    TREDBOX_TEXT("ModifierNames", "(左)Alt"),
    TREDBOX_TEXT("ModifierNames", "(左)WindowsKey(GUI)"),
    TREDBOX_TEXT("ModifierNames", "右Ctrl"),
    TREDBOX_TEXT("ModifierNames", "右Shift"),
    TREDBOX_TEXT("ModifierNames", "右Alt"),
    TREDBOX_TEXT("ModifierNames", "右WindowsKey(GUI)"),
};
}  // namespace

std::string GetModifierName(std::uint8_t modifierByte, Language language) {
  std::string text;
  for (std::size_t bit = 0; bit < kModifierNames.size(); ++bit) {
    if (!((modifierByte >> bit) & 1U)) continue;
    // Empty text marks the first name, so 6 (bits 1 and 2) gives "(左)Shift+(左)Alt" without a
    // leading plus.
    if (!text.empty()) text += '+';
    text += TextIn(language, kModifierNames[bit]);
  }
  return text;
}

}  // namespace tredbox
