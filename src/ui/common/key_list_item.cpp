/*
 * Builds one list item and adds it to the list, which then owns it.
 */
#include "ui/common/key_list_item.h"

#include <QListWidget>
#include <QListWidgetItem>

void AddKeyListItem(QListWidget& list, const QString& shown, const QString& spoken) {
  auto* item = new QListWidgetItem(shown);
  if (spoken != shown) item->setData(Qt::AccessibleTextRole, spoken);
  list.addItem(item);
}
