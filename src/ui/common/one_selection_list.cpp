#include "ui/common/one_selection_list.h"

OneSelectionList::OneSelectionList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
}

QItemSelectionModel::SelectionFlags OneSelectionList::selectionCommand(const QModelIndex& index,
                                                                      const QEvent* event) const {
  const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
  // In single selection the only command that takes a selected entry away without
  // selecting another is the Ctrl modifier's deselect (or toggle) of that entry.
  if (command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
    return QItemSelectionModel::NoUpdate;
  return command;
}
