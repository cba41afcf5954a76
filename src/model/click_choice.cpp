/*
 * Splits a click choice into a button code and a single or double flag, and joins the two again.
 * ButtonCodeOf and IsDoubleClick give the halves that ClickChoiceOf takes, so a choice survives
 * the round trip.
 */
#include "model/click_choice.h"

namespace tredbox {

bool IsSingleButtonCode(std::uint8_t buttonCode) {
  return buttonCode == kLeftButton || buttonCode == kRightButton || buttonCode == kCenterButton;
}

bool IsDoubleClick(ClickChoice choice) {
  return choice == ClickChoice::LeftDoubleClick || choice == ClickChoice::RightDoubleClick ||
         choice == ClickChoice::CenterDoubleClick;
}

std::uint8_t ButtonCodeOf(ClickChoice choice) {
  switch (choice) {
    case ClickChoice::RightClick:
    case ClickChoice::RightDoubleClick:
      return kRightButton;
    case ClickChoice::CenterClick:
    case ClickChoice::CenterDoubleClick:
      return kCenterButton;
    // Left leaves the switch for the shared return below. Without a default label, compilers can
    // warn when a new enumerator is not handled.
    case ClickChoice::LeftClick:
    case ClickChoice::LeftDoubleClick:
      break;
  }
  return kLeftButton;
}

ClickChoice ClickChoiceOf(bool doubleClick, std::uint8_t buttonCode) {
  if (buttonCode == kRightButton) return doubleClick ? ClickChoice::RightDoubleClick : ClickChoice::RightClick;
  if (buttonCode == kCenterButton) return doubleClick ? ClickChoice::CenterDoubleClick : ClickChoice::CenterClick;
  return doubleClick ? ClickChoice::LeftDoubleClick : ClickChoice::LeftClick;
}

}  // namespace tredbox
