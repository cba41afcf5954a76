#pragma once
// Tab into a group of radio buttons lands on the checked one. Qt makes a group one Tab
// stop only after one of its buttons has had the focus, and then that button; until
// then every button is a stop and Tab enters the group at its first button, checked or
// not. A dialog calls this before each move of the focus by Tab or Shift+Tab.

class QWidget;

// In every group of radio buttons under `window` that the focus has not entered yet and
// whose checked button is shown and enabled, that button becomes the group's only Tab
// stop, as Qt makes it once the focus has been on it. Other groups stay as they are.
void MakeCheckedRadiosTheTabStops(QWidget& window);
