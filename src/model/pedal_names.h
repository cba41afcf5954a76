#pragma once
// The names of a foot switch's pedals, by its pedal count: one pedal is "ペダル"; with two,
// index 0 is the right and 1 the left pedal; with three, 0 is the centre, 1 the left and 2
// the right pedal. The main window's labels, the dialogs' captions and the tool all name
// the pedals here.

#include <cstdint>
#include <optional>
#include <string>

#include "model/language.h"

namespace tredbox {

// The name of pedal `pedalIndex` (0..2) of a device with `pedalCount` pedals, in
// `language`; nullopt where the count names no such pedal.
std::optional<std::string> PedalNameOf(std::uint8_t pedalCount, int pedalIndex, Language language);

}  // namespace tredbox
