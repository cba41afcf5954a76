/*
 * Reads the one digit right after the first "Pedal", case-sensitively: "labelPedal2Name" gives 2,
 * while "Pedal3" or a name ending in "Pedal" gives nullopt.
 */
#include "ui/main/pedal_control_name.h"

namespace tredbox {

std::optional<int> PedalIndexOfControlName(const std::string& controlName) {
  const std::string marker = "Pedal";
  const std::size_t at = controlName.find(marker);
  if (at == std::string::npos || at + marker.size() >= controlName.size()) return std::nullopt;
  const char digit = controlName[at + marker.size()];
  if (digit < '0' || digit > '2') return std::nullopt;
  return digit - '0';
}

}  // namespace tredbox
