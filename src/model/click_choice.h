#pragma once
// The six single-button click choices shared by the Click and the Modifier plus Click
// tabs: a click or a double click of the left, right or centre button.

#include <cstdint>

namespace tredbox {

enum class ClickChoice : std::uint8_t {
  LeftClick,
  RightClick,
  CenterClick,
  LeftDoubleClick,
  RightDoubleClick,
  CenterDoubleClick,
};

inline constexpr std::uint8_t kLeftButton = 1;
inline constexpr std::uint8_t kRightButton = 2;
inline constexpr std::uint8_t kCenterButton = 4;

// True for 1, 2 and 4: a button code naming exactly one button.
bool IsSingleButtonCode(std::uint8_t buttonCode);
bool IsDoubleClick(ClickChoice choice);
// 1, 2 or 4.
std::uint8_t ButtonCodeOf(ClickChoice choice);
// The choice of a single button code; callers repair other codes first (they give left).
ClickChoice ClickChoiceOf(bool doubleClick, std::uint8_t buttonCode);

}  // namespace tredbox
