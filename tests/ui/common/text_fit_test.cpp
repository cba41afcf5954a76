// The fit checks themselves: a control cut short is named, one with room is not, and a
// Japanese character anywhere a user reads or hears it is found.
#include "ui/common/text_fit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

namespace {

using tredbox::test::ClippedTexts;
using tredbox::test::JapaneseTexts;

struct FitCase {
  const char* kind;
  int width;
  bool clipped;
};

class TextFit : public ::testing::TestWithParam<FitCase> {};

QWidget* Control(QWidget& window, const char* kind, const QString& text) {
  const QString k = QString::fromLatin1(kind);
  if (k == QLatin1String("label")) return new QLabel(text, &window);
  if (k == QLatin1String("button")) return new QPushButton(text, &window);
  if (k == QLatin1String("check")) return new QCheckBox(text, &window);
  if (k == QLatin1String("radio")) return new QRadioButton(text, &window);
  auto* box = new QGroupBox(text, &window);
  return box;
}

TEST_P(TextFit, NamesAControlWhoseTextIsCutAndOnlyThat) {
  QWidget window;
  QWidget* control = Control(window, GetParam().kind, QStringLiteral("Return to the factory settings"));
  control->setObjectName(QStringLiteral("control"));
  control->setGeometry(0, 0, GetParam().width, 30);
  window.resize(600, 100);
  window.show();
  const QStringList clipped = ClippedTexts(window);
  if (GetParam().clipped) {
    ASSERT_EQ(clipped.size(), 1) << clipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(clipped.front().startsWith(QStringLiteral("control ("))) << clipped.front().toStdString();
  } else {
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, TextFit,
                         ::testing::Values(FitCase{"label", 60, true}, FitCase{"label", 500, false},
                                           FitCase{"button", 60, true}, FitCase{"button", 500, false},
                                           FitCase{"check", 60, true}, FitCase{"check", 500, false},
                                           FitCase{"radio", 60, true}, FitCase{"radio", 500, false},
                                           FitCase{"group", 60, true}, FitCase{"group", 500, false}));

TEST(TextFitHidden, AControlOnAHiddenPageIsNotMeasured) {
  QWidget window;
  auto* page = new QWidget(&window);
  auto* label = new QLabel(QStringLiteral("A long text that cannot fit"), page);
  label->setGeometry(0, 0, 20, 20);
  page->hide();
  window.show();
  EXPECT_TRUE(ClippedTexts(window).isEmpty());
}

TEST(JapaneseLeft, FindsKanaKanjiAndFullWidthFormsInWhatIsShownAndSpoken) {
  QWidget window;
  window.setWindowTitle(QStringLiteral("VELKIN Tredbox"));
  auto* english = new QLabel(QStringLiteral("Left pedal"), &window);
  english->setAccessibleName(QStringLiteral("Left pedal"));
  auto* kanji = new QLabel(QStringLiteral("左ペダル"), &window);
  kanji->setObjectName(QStringLiteral("kanji"));
  auto* spoken = new QPushButton(QStringLiteral("Search"), &window);
  spoken->setObjectName(QStringLiteral("spoken"));
  spoken->setAccessibleDescription(QStringLiteral("フットスイッチを探す"));
  auto* fullWidth = new QCheckBox(QStringLiteral("Ｃｔｒｌ"), &window);
  fullWidth->setObjectName(QStringLiteral("fullWidth"));
  const QStringList found = JapaneseTexts(window);
  ASSERT_EQ(found.size(), 3) << found.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(found[0].startsWith(QStringLiteral("kanji "))) << found[0].toStdString();
  EXPECT_TRUE(found[1].startsWith(QStringLiteral("spoken "))) << found[1].toStdString();
  EXPECT_TRUE(found[2].startsWith(QStringLiteral("fullWidth "))) << found[2].toStdString();
}

TEST(JapaneseLeft, FindsItInAPlainTextBoxAndAnUpDownsUnit) {
  QWidget window;
  auto* explanation = new QPlainTextEdit(QStringLiteral("Shift plus this key gives capital A"), &window);
  explanation->setObjectName(QStringLiteral("explanation"));
  auto* time = new QSpinBox(&window);
  time->setObjectName(QStringLiteral("time"));
  time->setSuffix(QStringLiteral(" ms"));
  EXPECT_TRUE(JapaneseTexts(window).isEmpty());
  explanation->setPlainText(QStringLiteral("Shiftプラスこのキーで大文字 A"));
  time->setSuffix(QStringLiteral(" ミリ秒"));
  const QStringList found = JapaneseTexts(window);
  ASSERT_EQ(found.size(), 2) << found.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(found[0].startsWith(QStringLiteral("explanation "))) << found[0].toStdString();
  EXPECT_TRUE(found[1].startsWith(QStringLiteral("time "))) << found[1].toStdString();
}

}  // namespace
