#include "ui/common/text_fit.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace tredbox::test {

namespace {

QString Name(const QWidget& widget) {
  return QStringLiteral("%1 (%2)").arg(widget.objectName(), QString::fromLatin1(widget.metaObject()->className()));
}

// The text as drawn: without the mnemonic marks.
QString Shown(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

int WidestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

QString Line(const QWidget& widget, const QString& text, int needs, int has, const char* what) {
  return QStringLiteral("%1: \"%2\" needs %3 px %4, has %5").arg(Name(widget), text).arg(needs).arg(QLatin1String(what)).arg(has);
}

void CheckLabel(const QLabel& label, QStringList& out) {
  const QString text = label.text();
  if (text.isEmpty() || label.textFormat() == Qt::RichText || Qt::mightBeRichText(text)) return;
  const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
  const QFontMetrics metrics = label.fontMetrics();
  if (label.wordWrap()) {
    const int needs = label.heightForWidth(label.width());
    if (needs > label.height()) out << Line(label, text, needs, label.height(), "high");
    return;
  }
  const QString shown = label.buddy() != nullptr ? Shown(text) : text;
  const int wide = WidestLine(metrics, shown);
  if (wide > room.width()) out << Line(label, text, wide, room.width(), "wide");
  const int high = static_cast<int>(shown.count(QLatin1Char('\n')) + 1) * metrics.height();
  if (high > room.height() + 1) out << Line(label, text, high, room.height(), "high");
}

void CheckButton(const QAbstractButton& button, QStringList& out) {
  const QString text = Shown(button.text());
  if (text.isEmpty()) return;
  const QFontMetrics metrics = button.fontMetrics();
  const QStyle* style = button.style();
  int needs = WidestLine(metrics, text);
  if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
    needs += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) +
             style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
  } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
    needs += style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) +
             style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
  } else if (qobject_cast<const QPushButton*>(&button) != nullptr) {
    needs += 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) / 2 +
             2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
  }
  if (needs > button.width()) out << Line(button, button.text(), needs, button.width(), "wide");
  const int high = static_cast<int>(text.count(QLatin1Char('\n')) + 1) * metrics.height();
  if (high > button.height()) out << Line(button, button.text(), high, button.height(), "high");
}

void CheckGroupBox(const QGroupBox& box, QStringList& out) {
  const QString text = Shown(box.title());
  if (text.isEmpty()) return;
  // The title sits inside the frame, a few pixels in from each side.
  const int needs = box.fontMetrics().horizontalAdvance(text) + 8;
  if (needs > box.width()) out << Line(box, box.title(), needs, box.width(), "wide");
}

void CheckTabBar(const QTabBar& bar, QStringList& out) {
  for (int i = 0; i < bar.count(); ++i) {
    const QRect title = bar.tabRect(i);
    const QString text = Shown(bar.tabText(i));
    const int needs = bar.fontMetrics().horizontalAdvance(text);
    if (!bar.rect().contains(title)) out << Line(bar, text, title.right() + 1, bar.width(), "of strip");
    if (needs >= title.width()) out << Line(bar, text, needs, title.width(), "wide");
  }
}

bool HasJapanese(const QString& text) {
  for (const QChar c : text) {
    const char32_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
        (u >= 0xFF00 && u <= 0xFFEF))
      return true;
  }
  return false;
}

}  // namespace

QStringList ClippedTexts(const QWidget& window) {
  QStringList out;
  QList<const QWidget*> widgets{&window};
  for (const QWidget* child : window.findChildren<QWidget*>()) widgets << child;
  for (const QWidget* widget : widgets) {
    if (!widget->isVisibleTo(&window) && widget != &window) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) CheckLabel(*label, out);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      // The tab bar's own scroll buttons carry no text of ours.
      if (qobject_cast<const QTabBar*>(widget->parentWidget()) == nullptr) CheckButton(*button, out);
    } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) CheckGroupBox(*box, out);
    else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) CheckTabBar(*bar, out);
  }
  return out;
}

QStringList JapaneseTexts(const QWidget& window) {
  QStringList out;
  QList<const QWidget*> widgets{&window};
  for (const QWidget* child : window.findChildren<QWidget*>()) widgets << child;
  const auto check = [&out](const QWidget& widget, const QString& text, const char* what) {
    if (HasJapanese(text)) out << QStringLiteral("%1 %2: \"%3\"").arg(Name(widget), QLatin1String(what), text);
  };
  for (const QWidget* widget : widgets) {
    check(*widget, widget->windowTitle(), "title");
    check(*widget, widget->accessibleName(), "accessible name");
    check(*widget, widget->accessibleDescription(), "accessible description");
    check(*widget, widget->toolTip(), "tool tip");
    if (const auto* label = qobject_cast<const QLabel*>(widget)) check(*widget, label->text(), "text");
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) check(*widget, button->text(), "text");
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) check(*widget, box->title(), "title");
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) check(*widget, edit->toPlainText(), "contents");
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
      check(*widget, plain->toPlainText(), "contents");
    if (const auto* upDown = qobject_cast<const QSpinBox*>(widget)) {
      check(*widget, upDown->prefix(), "prefix");
      check(*widget, upDown->suffix(), "suffix");
    }
    if (const auto* upDown = qobject_cast<const QDoubleSpinBox*>(widget)) {
      check(*widget, upDown->prefix(), "prefix");
      check(*widget, upDown->suffix(), "suffix");
    }
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
      for (int i = 0; i < tabs->count(); ++i) check(*widget, tabs->tabText(i), "tab");
    if (const auto* list = qobject_cast<const QListWidget*>(widget))
      for (int i = 0; i < list->count(); ++i) {
        check(*widget, list->item(i)->text(), "item");
        check(*widget, list->item(i)->data(Qt::AccessibleTextRole).toString(), "item's spoken text");
      }
  }
  return out;
}

}  // namespace tredbox::test
