/*
 * Looks up a pedal's name by pedal count, index and language, falling back to kUnnamedPedal.
 */
#include "cli/pedal_names.h"

#include "model/pedal_names.h"

namespace tredbox::cli {

std::string PedalName(std::uint8_t pedalCount, int pedalIndex, Language language) {
  return PedalNameOf(pedalCount, pedalIndex, language).value_or(kUnnamedPedal);
}

}  // namespace tredbox::cli
