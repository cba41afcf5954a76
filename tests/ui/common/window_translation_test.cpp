// The windows' translation: English installed from the program's resources, Japanese
// leaving the source texts as they are (with Qt's own texts in Japanese where the system
// has them), and nothing left installed once it goes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QFileInfo>

#include "ui/common/window_translation.h"

namespace tredbox {
namespace {

QString Translated(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

TEST(WindowTranslation, EnglishTranslatesTheWindowsTextsAndGoesWithTheObject) {
  {
    WindowTranslation translation;
    ASSERT_TRUE(translation.Install(*QCoreApplication::instance(), Language::English));
    EXPECT_EQ(Translated("MainWindowView", "ファイル(&F)"), QStringLiteral("&File"));
    EXPECT_EQ(Translated("QtUserMessages", "キャンセル"), QStringLiteral("Cancel"));
    // The marked texts of the Qt-free code come from the same file.
    EXPECT_EQ(Translated("MainWindowTexts", "フットスイッチを見つける"), QStringLiteral("Find foot switches"));
    // Qt's own texts stay in the language Qt is written in.
    EXPECT_EQ(Translated("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
  }
  EXPECT_EQ(Translated("MainWindowView", "ファイル(&F)"), QStringLiteral("ファイル(&F)")) << "left installed";
}

TEST(WindowTranslation, JapaneseLeavesTheSourceTextsAndTranslatesQtsOwn) {
  WindowTranslation translation;
  EXPECT_TRUE(translation.Install(*QCoreApplication::instance(), Language::Japanese));
  EXPECT_EQ(Translated("MainWindowView", "ファイル(&F)"), QStringLiteral("ファイル(&F)"));
  EXPECT_EQ(Translated("QtUserMessages", "キャンセル"), QStringLiteral("キャンセル"));
  EXPECT_EQ(Translated("QtUserMessages", "OK"), QStringLiteral("OK"));
  const QString qtOwn = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
  if (!QFileInfo::exists(qtOwn)) GTEST_SKIP() << "Qt's Japanese translation is not installed (qt6-translations-l10n)";
  EXPECT_EQ(Translated("QLineEdit", "&Copy"), QStringLiteral("コピー(&C)"));
}

TEST(WindowTranslation, ASecondInstallReplacesTheFirst) {
  WindowTranslation translation;
  ASSERT_TRUE(translation.Install(*QCoreApplication::instance(), Language::English));
  ASSERT_TRUE(translation.Install(*QCoreApplication::instance(), Language::Japanese));
  EXPECT_EQ(Translated("MainWindowView", "ファイル(&F)"), QStringLiteral("ファイル(&F)"));
  ASSERT_TRUE(translation.Install(*QCoreApplication::instance(), Language::English));
  EXPECT_EQ(Translated("MainWindowView", "ファイル(&F)"), QStringLiteral("&File"));
}

}  // namespace
}  // namespace tredbox
