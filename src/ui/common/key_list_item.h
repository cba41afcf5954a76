#pragma once
// One key of a dialog's key list: the text the list shows, and for a key whose shown name
// is only a symbol, the text a screen reader says instead (Qt::AccessibleTextRole). The
// list looks the same either way.

#include <QString>

class QListWidget;

// Appends an item showing `shown`; a `spoken` text that differs from it becomes the
// item's accessible text.
void AddKeyListItem(QListWidget& list, const QString& shown, const QString& spoken);
