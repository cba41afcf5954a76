/*
 * Chooses, by whether the list has focus, which base class handles a changed current entry.
 */
#include "ui/main/device_list_box.h"

void DeviceListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (hasFocus())
    QListWidget::currentChanged(current, previous);
  else
    QAbstractItemView::currentChanged(current, previous);  // all but the focus announcement
}
