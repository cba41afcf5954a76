#include "cli/pedal_names.h"

namespace tredbox::cli {

std::string PedalName(std::uint8_t pedalCount, int pedalIndex) {
  switch (pedalCount) {
    case 1:
      if (pedalIndex == 0) return "ペダル";
      break;
    case 2:
      if (pedalIndex == 0) return "右ペダル";
      if (pedalIndex == 1) return "左ペダル";
      break;
    case 3:
      if (pedalIndex == 0) return "中央ペダル";
      if (pedalIndex == 1) return "左ペダル";
      if (pedalIndex == 2) return "右ペダル";
      break;
    default:
      break;
  }
  return kUnnamedPedal;
}

}  // namespace tredbox::cli
