#pragma once
// Pedal names as the main window's labels show them, by the device's pedal count: one
// pedal is "ペダル"; with two, index 0 is the right and 1 the left pedal; with three, 0 is
// the centre, 1 the left and 2 the right pedal. Unnamed places show "-----".

#include <cstdint>
#include <string>

namespace tredbox::cli {

inline constexpr const char* kUnnamedPedal = "-----";

std::string PedalName(std::uint8_t pedalCount, int pedalIndex);

}  // namespace tredbox::cli
