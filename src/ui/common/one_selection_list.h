#pragma once
// A list from which the user picks one entry and which keeps one picked: once an entry
// is selected, neither Ctrl+click nor Ctrl+Space on it clears the selection. What is
// picked is always what the dialog shows and what Program writes.

#include <QListWidget>

class OneSelectionList : public QListWidget {
  Q_OBJECT

 public:
  explicit OneSelectionList(QWidget* parent = nullptr);

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;
};
