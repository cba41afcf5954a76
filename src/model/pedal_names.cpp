/*
 * Finds a pedal's name in two steps: the pedal count picks a table and the index an entry in it,
 * then the entry found is turned into the requested language, while a null entry becomes nullopt.
 */
#include "model/pedal_names.h"

#include "model/text_catalogue.h"

namespace tredbox {

namespace {
constexpr MarkedText kOnlyPedal = TREDBOX_TEXT("PedalNames", "ペダル");
constexpr MarkedText kRightPedal = TREDBOX_TEXT("PedalNames", "右ペダル");
constexpr MarkedText kLeftPedal = TREDBOX_TEXT("PedalNames", "左ペダル");
constexpr MarkedText kCentrePedal = TREDBOX_TEXT("PedalNames", "中央ペダル");

// The pedals by index, for each pedal count that names its pedals.
const MarkedText* PedalNameText(std::uint8_t pedalCount, int pedalIndex) {
  // Null entries pad each table to three, so one index check fits every count; count 1 with index
  // 2 reads a null, not past the end.
  static constexpr const MarkedText* kOne[] = {&kOnlyPedal, nullptr, nullptr};
  static constexpr const MarkedText* kTwo[] = {&kRightPedal, &kLeftPedal, nullptr};
  static constexpr const MarkedText* kThree[] = {&kCentrePedal, &kLeftPedal, &kRightPedal};
  // Must precede the cast, which would turn -1 into a huge index.
  if (pedalIndex < 0 || pedalIndex > 2) return nullptr;
  const auto at = static_cast<std::size_t>(pedalIndex);
  switch (pedalCount) {
    case 1: return kOne[at];
    case 2: return kTwo[at];
    case 3: return kThree[at];
    // A count of 0 or above 3 names no pedals.
    default: return nullptr;
  }
}
}  // namespace

std::optional<std::string> PedalNameOf(std::uint8_t pedalCount, int pedalIndex, Language language) {
  const MarkedText* name = PedalNameText(pedalCount, pedalIndex);
  if (!name) return std::nullopt;
  return std::string(TextIn(language, *name));
}

}  // namespace tredbox
