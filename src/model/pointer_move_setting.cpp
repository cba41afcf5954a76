/*
 * Translates between the eight pointer directions and the two direction bytes at the start of
 * CommonData, leaving the rate fields to the shared rate functions. Decode takes the bytes as
 * stored and Encode writes them back unchecked, so a pair that is no direction stays until Repair
 * replaces it.
 */
#include "model/pointer_move_setting.h"

namespace tredbox {

namespace {
constexpr int kDirectionXOffset = 0;
constexpr int kDirectionYOffset = 1;

// Row order must match PointerDirection, because both lookups convert directly between enum value
// and row index.
constexpr std::array<DirectionPair, kPointerDirectionCount> kPairs = {{
    {1, 0},      // right
    {1, 255},    // upper right
    {0, 255},    // up
    {255, 255},  // upper left
    {255, 0},    // left
    {255, 1},    // lower left
    {0, 1},      // down
    {1, 1},      // lower right
}};
}  // namespace

DirectionPair DirectionPairOf(PointerDirection direction) {
  // The modulo keeps a value cast from outside the enum within the table: 9 gives row 1, upper
  // right.
  return kPairs[static_cast<std::size_t>(direction) % kPairs.size()];
}

std::optional<PointerDirection> PointerDirectionOf(DirectionPair pair) {
  for (std::size_t i = 0; i < kPairs.size(); ++i)
    if (kPairs[i] == pair) return static_cast<PointerDirection>(i);
  return std::nullopt;
}

PointerMoveSetting PointerMoveSetting::Decode(const PedalRecord& record) {
  return PointerMoveSetting{DirectionPair{record.CommonData[kDirectionXOffset], record.CommonData[kDirectionYOffset]},
                            DecodeRate(record, kMode)};
}

void PointerMoveSetting::Encode(PedalRecord& record) const {
  record.OutputMode = kMode;
  record.CommonData[kDirectionXOffset] = Direction.DirectionX;
  record.CommonData[kDirectionYOffset] = Direction.DirectionY;
  EncodeRate(record, kMode, Rate);
}

void PointerMoveSetting::Repair(PedalRecord& record) {
  const DirectionPair pair{record.CommonData[kDirectionXOffset], record.CommonData[kDirectionYOffset]};
  // Both bytes are replaced together, since one plausible byte, as in (1, 7), does not make a
  // direction.
  if (!PointerDirectionOf(pair)) {
    const DirectionPair right = DirectionPairOf(PointerDirection::Right);
    record.CommonData[kDirectionXOffset] = right.DirectionX;
    record.CommonData[kDirectionYOffset] = right.DirectionY;
  }
  RepairRate(record, kMode);
}

PointerMoveSetting PointerMoveDefaults() { return PointerMoveSetting{}; }

}  // namespace tredbox
