// The language menu as a user works it, from the keyboard and with the mouse, in a
// Japanese and an English window: the run's language checked, a choice remembered in the
// user's file and said in a real message box in the new language, the language shown
// remembered without a word, and a choice that cannot be remembered said with its reason.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <filesystem>
#include <fstream>

#include "window_in_language.h"
#include "services/language_choice_file.h"
#include "services/language_choice_texts.h"

namespace tredbox::testing {
namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class LanguageMenuTest : public ::testing::TestWithParam<Language>, protected WindowInLanguage {
 protected:
  void SetUp() override { Open(GetParam()); }
  void TearDown() override { Close(); }

  Language Other() const { return GetParam() == Language::English ? Language::Japanese : Language::English; }
  QAction* Entry(Language language) const {
    return language == Language::English ? window->EnglishToolStripMenuItem : window->JapaneseToolStripMenuItem;
  }

  // Alt+L, then the entry's letter: J or E.
  void ChooseFromTheKeyboard(Language language) {
    QTest::keyClick(window.get(), Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return QApplication::activePopupWidget() == window->LanguageToolStripMenuItem; }, 2000));
    QTest::keyClick(QApplication::activePopupWidget(), language == Language::English ? Qt::Key_E : Qt::Key_J);
  }
  // A click on the menu's title, then one on the entry.
  void ChooseWithClicks(Language language) {
    QMenuBar* bar = window->menuStrip1;
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(window->LanguageToolStripMenuItem->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return QApplication::activePopupWidget() == window->LanguageToolStripMenuItem; }, 2000));
    QMenu* menu = window->LanguageToolStripMenuItem;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Entry(language)).center());
  }

  // Runs `act` and answers each message box with Enter; their texts and icons.
  std::vector<std::pair<QString, QMessageBox::Icon>> Answering(const std::function<void()>& act) {
    std::vector<std::pair<QString, QMessageBox::Icon>> seen;
    AnsweringEachBox(act, [&seen](QMessageBox& box) { seen.emplace_back(box.text(), box.icon()); });
    return seen;
  }
};

TEST_P(LanguageMenuTest, IsInTheMenuBarUnderOneBilingualTitleWithTheRunsLanguageChecked) {
  EXPECT_TRUE(window->menuStrip1->actions().contains(window->LanguageToolStripMenuItem->menuAction()));
  EXPECT_EQ(Text(window->LanguageToolStripMenuItem->title()), "表示言語 / Language(&L)");
  EXPECT_EQ(Text(window->LanguageToolStripMenuItem->accessibleName()), "表示言語 / Language");
  EXPECT_FALSE(window->LanguageToolStripMenuItem->accessibleDescription().isEmpty());
  EXPECT_EQ(Text(window->JapaneseToolStripMenuItem->text()), "日本語(&J)");
  EXPECT_EQ(Text(window->EnglishToolStripMenuItem->text()), "&English");
  for (const Language language : {Language::Japanese, Language::English}) {
    EXPECT_TRUE(Entry(language)->isCheckable());
    EXPECT_EQ(Entry(language)->isChecked(), language == GetParam());
  }
  ASSERT_NE(window->JapaneseToolStripMenuItem->actionGroup(), nullptr);
  EXPECT_TRUE(window->JapaneseToolStripMenuItem->actionGroup()->isExclusive());
  EXPECT_EQ(window->JapaneseToolStripMenuItem->actionGroup(), window->EnglishToolStripMenuItem->actionGroup());
}

TEST_P(LanguageMenuTest, TheOtherLanguageFromTheKeyboardIsRememberedAndSaidInIt) {
  const auto seen = Answering([&] { ChooseFromTheKeyboard(Other()); });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, Widget(LanguageChangedMessage(Other()).text));
  EXPECT_EQ(seen[0].second, QMessageBox::Information);
  EXPECT_EQ(ReadLanguageChoice(languageFile).language, Other());
  EXPECT_TRUE(Entry(Other())->isChecked());
  EXPECT_FALSE(Entry(GetParam())->isChecked());
  // The window keeps its language until the next start.
  EXPECT_EQ(window->buttonSearch->text().toStdString(), SearchButtonText(GetParam()));
}

TEST_P(LanguageMenuTest, TheOtherLanguageWithClicksIsRememberedAndSaidInIt) {
  const auto seen = Answering([&] { ChooseWithClicks(Other()); });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, Widget(LanguageChangedMessage(Other()).text));
  EXPECT_EQ(Contents(languageFile), ChoiceTextOf(Other()));
}

TEST_P(LanguageMenuTest, TheLanguageShownIsRememberedWithoutAWord) {
  std::filesystem::create_directories(languageFile.parent_path());
  std::ofstream(languageFile, std::ios::binary) << ChoiceTextOf(Other());
  EXPECT_TRUE(Answering([&] { ChooseFromTheKeyboard(GetParam()); }).empty());
  EXPECT_EQ(Contents(languageFile), ChoiceTextOf(GetParam()));
  EXPECT_TRUE(Entry(GetParam())->isChecked());

  // Back and forth: each change to the other language is said again.
  EXPECT_EQ(Answering([&] { ChooseWithClicks(Other()); }).size(), 1u);
  EXPECT_TRUE(Answering([&] { ChooseWithClicks(GetParam()); }).empty());
  EXPECT_EQ(Contents(languageFile), ChoiceTextOf(GetParam()));
}

TEST_P(LanguageMenuTest, AChoiceThatCannotBeRememberedSaysWhyAndKeepsTheCheck) {
  const std::filesystem::path elsewhere = config.path() / "elsewhere";
  std::ofstream(elsewhere, std::ios::binary) << ChoiceTextOf(GetParam());
  std::filesystem::create_directories(languageFile.parent_path());
#if defined(_WIN32)
  // Windows makes links for administrators only: a folder in the file's place instead.
  std::filesystem::create_directory(languageFile);
  const LanguageChoiceProblem problem{LanguageChoiceProblem::Kind::FileNotRegular, languageFile, ""};
#else
  std::filesystem::create_symlink(elsewhere, languageFile);
  const LanguageChoiceProblem problem{LanguageChoiceProblem::Kind::FileIsLink, languageFile, ""};
#endif

  const auto seen = Answering([&] { ChooseFromTheKeyboard(Other()); });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, Widget(LanguageNotRememberedMessage(problem, Other()).text));
  EXPECT_EQ(seen[0].second, QMessageBox::Warning);
  EXPECT_TRUE(Entry(GetParam())->isChecked()) << "the menu checks a choice that was not remembered";
  EXPECT_FALSE(Entry(Other())->isChecked());
  EXPECT_EQ(Contents(elsewhere), ChoiceTextOf(GetParam())) << "written through the link";
}

TEST_P(LanguageMenuTest, WithNoFolderForSettingsTheChoiceSaysSo) {
  window->RememberLanguageChoiceIn({});
  const auto seen = Answering([&] { ChooseWithClicks(Other()); });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first,
            Widget(LanguageNotRememberedMessage({LanguageChoiceProblem::Kind::NoSettingsFolder, {}, ""}, Other()).text));
}

INSTANTIATE_TEST_SUITE_P(JapaneseAndEnglishWindows, LanguageMenuTest,
                         ::testing::Values(Language::Japanese, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           return std::string(info.param == Language::English ? "English" : "Japanese");
                         });

}  // namespace
}  // namespace tredbox::testing
