#pragma once
// The names a screen reader says for a list or a text box and for its scroll bars,
// which it shows as controls of their own ("キーの説明 縦スクロールバー").

#include <QString>

class QAbstractScrollArea;

// Names the area, describes it when `description` is not empty, and names its two
// scroll bars after it.
void NameScrollArea(QAbstractScrollArea& area, const QString& name, const QString& description = {});
