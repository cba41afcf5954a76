#pragma once
// The main window's device list. Qt's list tells assistive technology that the focus has
// moved to an entry whenever its current entry changes, also when the window makes an
// entry current while the focus is elsewhere (the search picks the one foot switch it
// found): a screen reader would announce a focus that is not there. This list says so
// only while it has the focus.

#include <QListWidget>

class DeviceListBox final : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};
