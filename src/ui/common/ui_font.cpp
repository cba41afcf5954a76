#include "ui/common/ui_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

namespace {
QString GothicFamily() {
  static const QString family = [] {
    const QStringList preferred = {"MS UI Gothic", "IPAGothic", "IPAPGothic", "Noto Sans CJK JP",
                                   "VL Gothic", "TakaoGothic"};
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
