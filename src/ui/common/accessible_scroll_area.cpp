/*
 * Gives a scroll area and both its scroll bars their spoken names; an empty description leaves the
 * one already set in place.
 */
#include "ui/common/accessible_scroll_area.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

void NameScrollArea(QAbstractScrollArea& area, const QString& name, const QString& description) {
  area.setAccessibleName(name);
  if (!description.isEmpty()) area.setAccessibleDescription(description);
  area.verticalScrollBar()->setAccessibleName(name + QStringLiteral(" 縦スクロールバー"));
  area.horizontalScrollBar()->setAccessibleName(name + QStringLiteral(" 横スクロールバー"));
}
