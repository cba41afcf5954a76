#pragma once
// Text of a modifier byte: the set modifiers in bit order (left Ctrl, Shift, Alt,
// Windows key, then the right-hand ones), joined by "+".

#include <cstdint>
#include <string>

#include "model/language.h"

namespace tredbox {

// Empty for 0; e.g. 17 gives "(左)Ctrl+右Ctrl", in English "Left Ctrl+Right Ctrl".
std::string GetModifierName(std::uint8_t modifierByte, Language language = Language::Japanese);

}  // namespace tredbox
