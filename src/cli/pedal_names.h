#pragma once
// Pedal names as the main window's labels show them, by the device's pedal count: one
// pedal is "ペダル"; with two, index 0 is the right and 1 the left pedal; with three, 0 is
// the centre, 1 the left and 2 the right pedal. Unnamed places show "-----".

#include <cstdint>
#include <string>

#include "model/language.h"

namespace tredbox::cli {

inline constexpr const char* kUnnamedPedal = "-----";

// In `language` (English: "Pedal", "Right pedal", ...); "-----" in either language.
std::string PedalName(std::uint8_t pedalCount, int pedalIndex, Language language = Language::Japanese);

}  // namespace tredbox::cli
