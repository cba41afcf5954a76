#include "model/modifier_names.h"

#include <array>
#include <string_view>

namespace tredbox {

namespace {
// Bit n of the modifier byte; the order of a HID keyboard's modifier byte.
constexpr std::array<std::string_view, 8> kModifierParts = {
    "(左)Ctrl+", "(左)Shift+", "(左)Alt+", "(左)WindowsKey(GUI)+",
    "右Ctrl+",   "右Shift+",   "右Alt+",   "右WindowsKey(GUI)+",
};
}  // namespace

std::string GetModifierName(std::uint8_t modifierByte) {
  std::string text;
  for (std::size_t bit = 0; bit < kModifierParts.size(); ++bit)
    if ((modifierByte >> bit) & 1U) text += kModifierParts[bit];
  if (!text.empty()) text.pop_back();  // the "+" of the last part
  return text;
}

}  // namespace tredbox
