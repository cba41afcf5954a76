#pragma once
// Mode 6 (PointerMove): pointer movement in one of eight directions at a rate (dots per
// second, optional acceleration), repeated. All thirteen offsets of CommonData:
// DirectionX, DirectionY and the rate fields.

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

struct PointerMoveSetting {
  static constexpr std::uint8_t kMode = PointerMove;
  DirectionPair Direction{1, 0};  // right
  RateSetting Rate = RateDefaults(PointerMove);

  static PointerMoveSetting Decode(const PedalRecord& record);
  // Mode 6, the direction pair and the rate fields.
  void Encode(PedalRecord& record) const;
  // The advanced dialog's load repair: a pair that is no direction becomes right (1, 0);
  // the rate's index repairs.
  static void Repair(PedalRecord& record);
  friend bool operator==(const PointerMoveSetting&, const PointerMoveSetting&) = default;
};

// Right, speed 10, acceleration 500, accelerated, until release.
PointerMoveSetting PointerMoveDefaults();

}  // namespace tredbox
