#pragma once
// The SETTING grammar of `tredbox-cli set`, turned into the pedal setting the advanced
// dialog's tab of that mode would give. Ranges are the dialog's; a value outside them is
// refused, not clamped.
//
//   key [MODS+]KEY | key MODS
//   click BUTTON[+BUTTON...] | doubleclick BUTTON
//   modclick MODS BUTTON | moddoubleclick MODS BUTTON
//   repeatkey [MODS+]KEY --speed PER_SEC [--accel N | --no-accel] [--repeats N]
//   move DIRECTION --speed DOTS [--accel N | --no-accel] [--repeats N]
//   wheel forward|backward --speed N [--accel N | --no-accel] [--repeats N]
//   repeatclick BUTTON --speed PER_SEC [--accel N | --no-accel] [--repeats N]
//   keys "OUTPUT, OUTPUT, ..." [--on MS] [--interval MS] [--repeats N --unit output|series]

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/pedal_setting.h"

namespace tredbox::cli {

struct ParsedSetting {
  std::optional<PedalSetting> setting;
  std::string error;  // set when setting is empty: what is wrong, naming the text at fault
};

// Modifiers and keys pressed together: "[MODS+]KEY[+KEY...]", or modifiers alone.
struct KeyCombination {
  std::uint8_t modifiers = 0;
  std::vector<std::uint8_t> keys;  // usage IDs in the order given
  friend bool operator==(const KeyCombination&, const KeyCombination&) = default;
};

// `tokens` are the words after the pedal index: the kind, its operands and its options.
ParsedSetting ParseSetting(const std::vector<std::string>& tokens);

// "[MODS+]KEY[+KEY...]" or "MODS": modifiers first, then up to `maxKeys` keys.
std::optional<KeyCombination> ParseKeyCombination(const std::string& text, std::size_t maxKeys, std::string& error);

// left, right, center (centre, middle): 1, 2, 4.
std::optional<std::uint8_t> ButtonOfName(const std::string& text);

}  // namespace tredbox::cli
