/*
 * Labels a scroll area for screen readers, deriving both scroll bars' names from the area's own.
 */
#include "ui/common/accessible_scroll_area.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>

void NameScrollArea(QAbstractScrollArea& area, const QString& name, const QString& description) {
  area.setAccessibleName(name);
  // An empty text leaves any description set earlier in place.
  if (!description.isEmpty()) area.setAccessibleDescription(description);
  area.verticalScrollBar()->setAccessibleName(
      QCoreApplication::translate("AccessibleScrollArea", "%1 縦スクロールバー").arg(name));
  area.horizontalScrollBar()->setAccessibleName(
      QCoreApplication::translate("AccessibleScrollArea", "%1 横スクロールバー").arg(name));
}
