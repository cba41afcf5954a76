#pragma once
// The SETTING grammar of `tredbox-cli set`, turned into the values the advanced dialog's
// tabs would hold. Ranges are the dialog's; a value outside them is refused, not clamped.
//
//   key [MODS+]KEY | key MODS
//   click BUTTON[+BUTTON...] | doubleclick BUTTON
//   modclick MODS BUTTON | moddoubleclick MODS BUTTON
//   repeatkey [MODS+]KEY --speed PER_SEC [--accel N | --no-accel] [--repeats N]
//   move DIRECTION --speed DOTS [--accel N | --no-accel] [--repeats N]
//   wheel forward|backward --speed N [--accel N | --no-accel] [--repeats N]
//   repeatclick BUTTON --speed PER_SEC [--accel N | --no-accel] [--repeats N]
//   keys "OUTPUT, OUTPUT, ..." [--on MS] [--interval MS] [--repeats N --unit output|series]

#include <optional>
#include <string>
#include <vector>

#include "cli/setting_request.h"

namespace tredbox::cli {

struct ParsedSetting {
  std::optional<SettingRequest> request;
  std::string error;  // set when request is empty: what is wrong, naming the text at fault
};

// `tokens` are the words after the pedal index: the kind, its operands and its options.
ParsedSetting ParseSetting(const std::vector<std::string>& tokens);

// "[MODS+]KEY[+KEY...]" or "MODS": modifiers first, then up to `maxKeys` keys.
std::optional<KeyCombination> ParseKeyCombination(const std::string& text, std::size_t maxKeys, std::string& error);

// left, right, center (centre, middle): 1, 2, 4.
std::optional<std::uint8_t> ButtonOfName(const std::string& text);

}  // namespace tredbox::cli
