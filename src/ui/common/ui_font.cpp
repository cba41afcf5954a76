#include "ui/common/ui_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

namespace {
QString GothicFamily() {
  static const QString family = [] {
    // Windows: "MS UI Gothic" comes with Japanese Windows (elsewhere with the optional
    // Japanese supplemental fonts); "Yu Gothic UI" ships with every Windows 10 and 11,
    // "Meiryo UI" with Japanese ones. Then the Japanese Gothic faces of Linux distributions.
    const QStringList preferred = {"MS UI Gothic", "Yu Gothic UI",     "Meiryo UI", "IPAGothic",
                                   "IPAPGothic",   "Noto Sans CJK JP", "VL Gothic", "TakaoGothic"};
    const QStringList installed = QFontDatabase::families();
    for (const QString& name : preferred)
      if (installed.contains(name)) return name;
    return QString("MS UI Gothic");  // let the font system substitute
  }();
  return family;
}
}  // namespace

QFont TredboxFont(double pointSize) {
  QFont font(GothicFamily());
  font.setPointSizeF(pointSize);
  return font;
}

void ApplyTredboxFont(QWidget* widget, double pointSize) { widget->setFont(TredboxFont(pointSize)); }
