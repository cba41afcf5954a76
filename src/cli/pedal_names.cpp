/*
 * Looks a pedal's name up in the main window's column texts, falling back to kUnnamedPedal for an
 * unknown count or index.
 */
#include "cli/pedal_names.h"

#include "services/main_window_texts.h"

namespace tredbox::cli {

std::string PedalName(std::uint8_t pedalCount, int pedalIndex) {
  const auto columns = PedalColumnTextsFor(pedalCount);
  if (!columns || pedalIndex < 0 || pedalIndex > 2) return kUnnamedPedal;
  return (*columns)[static_cast<std::size_t>(pedalIndex)].name;
}

}  // namespace tredbox::cli
