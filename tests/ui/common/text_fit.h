#pragma once
// Whether every text a window shows fits the control that shows it, measured with the
// control's own font as its style draws it: labels, buttons, check boxes and radio
// buttons, group box titles and tab titles. A window in a language other than the one it
// was laid out in is where a text gets cut; these checks say which and by how much.

#include <QString>
#include <QStringList>

class QWidget;

namespace tredbox::test {

// One line per text of `window` (and its visible children) that does not fit: the
// control's object name and class, the text, the room it needs and the room it has.
// Empty when every text fits. Hidden controls (another tab's page) are not measured:
// show each page before asking.
QStringList ClippedTexts(const QWidget& window);

// Every text `window` shows that still holds a Japanese character (kana, kanji, a
// full-width form), one line each, with the control's object name: for a window that
// should speak English through and through. Accessible names and descriptions count too.
QStringList JapaneseTexts(const QWidget& window);

}  // namespace tredbox::test
