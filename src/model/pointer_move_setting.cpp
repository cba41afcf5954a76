#include "model/pointer_move_setting.h"

namespace tredbox {

namespace {
constexpr int kDirectionXOffset = 0;
constexpr int kDirectionYOffset = 1;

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
  return kPairs[static_cast<std::size_t>(direction) % kPairs.size()];
}

std::optional<PointerDirection> PointerDirectionOf(DirectionPair pair) {
  for (std::size_t i = 0; i < kPairs.size(); ++i)
    if (kPairs[i] == pair) return static_cast<PointerDirection>(i);
  return std::nullopt;
}

PointerMoveValues DecodePointerMove(PedalRecord& record) {
  PointerMoveValues values;
  const DirectionPair pair{record.CommonData[kDirectionXOffset], record.CommonData[kDirectionYOffset]};
  if (const auto direction = PointerDirectionOf(pair)) {
    values.Direction = *direction;
  } else {
    values.Direction = PointerDirection::Right;
    const DirectionPair right = DirectionPairOf(PointerDirection::Right);
    record.CommonData[kDirectionXOffset] = right.DirectionX;
    record.CommonData[kDirectionYOffset] = right.DirectionY;
  }
  values.Rate = DecodeRate(record, PointerMove);
  return values;
}

PointerMoveValues PointerMoveDefaults() { return PointerMoveValues{}; }

void EncodePointerMove(PedalRecord& record, const PointerMoveValues& values) {
  record.OutputMode = PointerMove;
  const DirectionPair pair = DirectionPairOf(values.Direction);
  record.CommonData[kDirectionXOffset] = pair.DirectionX;
  record.CommonData[kDirectionYOffset] = pair.DirectionY;
  EncodeRate(record, PointerMove, values.Rate);
}

}  // namespace tredbox
