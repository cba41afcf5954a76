#pragma once
// Mode 6 (PointerMove) as the Pointer Move tab shows it: one of eight directions, the
// rate (speed in dots per second, optional acceleration) and the repeats. All thirteen
// offsets of CommonData: DirectionX, DirectionY and the rate fields.

#include <array>
#include <cstdint>
#include <optional>

#include "model/pedal_record.h"
#include "model/rate_setting.h"

namespace tredbox {

// Counterclockwise from right: the order of the tab's radio buttons.
enum class PointerDirection : std::uint8_t { Right, UpperRight, Up, UpperLeft, Left, LowerLeft, Down, LowerRight };
inline constexpr int kPointerDirectionCount = 8;

// Direction bytes: +1, 0 and -1 stored as 1, 0 and 255.
struct DirectionPair {
  std::uint8_t DirectionX = 0;  // 1 right, 255 left
  std::uint8_t DirectionY = 0;  // 1 down, 255 up
  friend bool operator==(const DirectionPair&, const DirectionPair&) = default;
};

DirectionPair DirectionPairOf(PointerDirection direction);
// nullopt for every pair that is no direction, (0, 0) included.
std::optional<PointerDirection> PointerDirectionOf(DirectionPair pair);

struct PointerMoveValues {
  PointerDirection Direction = PointerDirection::Right;
  RateValues Rate = RateDefaults(PointerMove);
  friend bool operator==(const PointerMoveValues&, const PointerMoveValues&) = default;
};

// Reads the record as mode 6. A pair that is no direction is repaired to right (1, 0) in
// the record; index repairs as DecodeRate.
PointerMoveValues DecodePointerMove(PedalRecord& record);
// Right, speed 10, acceleration 500, accelerated, until release, count 10.
PointerMoveValues PointerMoveDefaults();
// Writes mode 6, the direction pair and the rate fields; nothing else.
void EncodePointerMove(PedalRecord& record, const PointerMoveValues& values);

}  // namespace tredbox
