#pragma once
// A user's mouse on a window's named controls, through Qt's own event handling, so that a
// fault between the input and the handler shows. Window tests only: Qt.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include "support/find_child.h"

namespace tredbox::testing {

// A click on a check box's or radio button's mark, which lies inside the clickable part
// however wide the layout has made the button; on a push button, its centre.
inline void ClickOn(QWidget& window, const char* name) {
  auto* button = Find<QAbstractButton>(window, name);
  ASSERT_NE(button, nullptr);
  QPoint at = button->rect().center();
  if (button->isCheckable()) {
    const int mark = button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button);
    at = QPoint(mark / 2 + 1, button->height() / 2);
  }
  QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// A click on the title of the dialog's page `index`.
inline void ClickTab(QWidget& dialog, int index) {
  QTabBar* bar = Find<QTabWidget>(dialog, "tabcontrolOutputMode")->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// A click on row `row` of a list, scrolled into view first.
inline void ClickRow(QWidget& window, const char* list, int row) {
  auto* items = Find<QListWidget>(window, list);
  items->scrollToItem(items->item(row));
  QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualItemRect(items->item(row)).center());
}

// The window made the active one, as the user's click on it would.
inline void Activate(QWidget& window) {
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}
inline void ShowActive(QWidget& window) {
  window.show();
  Activate(window);
}

}  // namespace tredbox::testing
