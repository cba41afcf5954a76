#pragma once
// The main window's per-pedal controls carry the pedal index in their names
// ("buttonSetPedal1Standard"); a shared handler reads it back from the control clicked.

#include <optional>
#include <string>

namespace tredbox {

// The pedal index a pedal control's name carries after "Pedal" ("buttonSetPedal1Standard"
// -> 1); nullopt when the name carries none.
std::optional<int> PedalIndexOfControlName(const std::string& controlName);

}  // namespace tredbox
