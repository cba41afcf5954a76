#pragma once
// What `tredbox-cli set` was asked to program, in the values the advanced dialog's tabs
// edit, before it is encoded into a pedal setting record.

#include <cstdint>
#include <vector>

namespace tredbox::cli {

enum class SettingKind {
  Key,             // mode 0: a key, a key with modifiers, or modifiers alone
  Click,           // mode 1: one button, or several buttons at once
  DoubleClick,     // mode 2
  ModClick,        // mode 3
  ModDoubleClick,  // mode 4
  RepeatKey,       // mode 5
  Move,            // mode 6
  Wheel,           // mode 7
  RepeatClick,     // mode 8
  Keys,            // mode 9
};

// Modifiers and keys pressed together: "[MODS+]KEY[+KEY...]", or modifiers alone.
struct KeyCombination {
  std::uint8_t modifiers = 0;
  std::vector<std::uint8_t> keys;  // usage IDs in the order given
  friend bool operator==(const KeyCombination&, const KeyCombination&) = default;
};

// The speed and acceleration choices of the four rate tabs.
struct RateRequest {
  std::uint16_t speedIndex = 10;  // dots or outputs per second; tenths for repeatkey and repeatclick
  bool accelerated = true;
  std::uint16_t accelerationIndex = 500;
  std::uint16_t repeats = 0;  // 0: until the pedal is released
  friend bool operator==(const RateRequest&, const RateRequest&) = default;
};

struct SettingRequest {
  SettingKind kind = SettingKind::Key;
  std::uint8_t modifiers = 0;  // Key, ModClick, ModDoubleClick, RepeatKey
  std::uint8_t usageId = 0;    // Key, RepeatKey; 0: modifiers alone
  std::uint8_t buttons = 0;    // ButtonCode: the sum of the buttons for Click, one button otherwise
  std::uint8_t directionX = 0, directionY = 0;  // Move: 1, 0 or 255 each
  std::uint8_t wheelDirection = 0;              // Wheel: 1 forward, 255 backward
  RateRequest rate;                             // RepeatKey, Move, Wheel, RepeatClick
  // Keys:
  std::vector<KeyCombination> outputs;
  std::uint16_t onTime = 10;
  std::uint16_t intervalTime = 10;
  std::uint16_t repeats = 0;  // 0: until the pedal is released
  bool series = false;        // repeats count whole series rather than outputs
  friend bool operator==(const SettingRequest&, const SettingRequest&) = default;
};

}  // namespace tredbox::cli
