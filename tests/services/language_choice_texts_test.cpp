// What the window says about the language chosen in its menu: every problem with the file
// said in both languages and naming what it is about, the boxes in the language chosen.
#include <gtest/gtest.h>

#include <string>

#include "services/language_choice_texts.h"

namespace tredbox {
namespace {

using Kind = LanguageChoiceProblem::Kind;

// Tells the two languages apart by lead bytes alone. For example "表" is E8 A1 A8 and is found by
// its first byte, while "é" is C3 A9 and is not. Bytes after the first lie between 80 and BF, so
// they cannot match by accident.
bool HasJapanese(const std::string& text) {
  // Every Japanese character of these texts is three bytes in UTF-8, beginning E3 to E9 or EF.
  for (const char c : text) {
    // A plain char may be signed; 0xE8 would then be negative and match neither range.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 0xE3 && byte <= 0xE9) || byte == 0xEF) return true;
  }
  return false;
}

class LanguageChoiceProblemTextCase : public ::testing::TestWithParam<Kind> {};

// Runs once for each kind of problem and checks what the texts must contain, not their exact
// wording, so a sentence can be reworded without changing this test.
TEST_P(LanguageChoiceProblemTextCase, SaysWhatIsWrongInEitherLanguageNamingTheFile) {
  // Every kind gets a path and a reason, even those that have no use for them, so that a text
  // showing a reason where it should not is noticed.
  const LanguageChoiceProblem problem{GetParam(), "/home/u/.config/tredbox/language", "Permission denied"};
  const std::string english = LanguageChoiceProblemText(problem, Language::English);
  const std::string japanese = LanguageChoiceProblemText(problem, Language::Japanese);
  ASSERT_FALSE(english.empty());
  EXPECT_FALSE(HasJapanese(english)) << english;
  EXPECT_TRUE(HasJapanese(japanese)) << japanese;
  EXPECT_NE(english, japanese);
  // Without a settings folder there is no file to name, so the path is not asked for.
  if (GetParam() != Kind::NoSettingsFolder) {
    EXPECT_NE(english.find("/home/u/.config/tredbox/language"), std::string::npos) << english;
    EXPECT_NE(japanese.find("/home/u/.config/tredbox/language"), std::string::npos) << japanese;
  }
  const bool hasReason = GetParam() == Kind::FolderNotMade || GetParam() == Kind::NotReadable ||
                         GetParam() == Kind::NotWritten;
  // Compares two truth values, so it fails both when a needed reason is missing and when one
  // appears in a text that should have none.
  EXPECT_EQ(english.find("Permission denied") != std::string::npos, hasReason) << english;
}

// The kinds are listed by hand: a new one is tested only once it is added here, and to the reasons
// above if it carries one.
INSTANTIATE_TEST_SUITE_P(EveryProblem, LanguageChoiceProblemTextCase,
                         ::testing::Values(Kind::NoSettingsFolder, Kind::FolderNotMade, Kind::FolderIsLink,
                                           Kind::FolderNotAFolder, Kind::FileIsLink, Kind::FileNotRegular,
                                           Kind::TooLarge, Kind::NotReadable, Kind::NotAChoice, Kind::NotWritten));

TEST(LanguageChoiceProblemText, NoProblemIsNoText) {
  EXPECT_EQ(LanguageChoiceProblemText({}, Language::English), "");
}

// The message is in the language just chosen, not the one the window still shows, since the change
// takes effect at the next start.
TEST(LanguageChangedMessage, InformsInTheLanguageChosen) {
  const UserMessage english = LanguageChangedMessage(Language::English);
  EXPECT_EQ(english.text, "The display language is now English. Tredbox shows English from its next start.");
  EXPECT_EQ(english.icon, MessageIcon::Information);
  EXPECT_EQ(english.buttons, MessageButtons::Ok);
  EXPECT_EQ(english.caption, "VELKIN Tredbox");
  EXPECT_EQ(LanguageChangedMessage(Language::Japanese).text,
            "表示言語を日本語にしました．次回の起動から日本語で表示されます．");
}

// The warning has three parts on lines of their own: what failed, the path with its problem, and
// how to choose a language for a single run.
TEST(LanguageNotRememberedMessage, WarnsWithTheReasonAndTheWayForOneRun) {
  // The reason is empty because a link is found by looking, not by a failed system call.
  const LanguageChoiceProblem problem{Kind::FileIsLink, "/c/tredbox/language", ""};
  const UserMessage english = LanguageNotRememberedMessage(problem, Language::English);
  EXPECT_EQ(english.text,
            "The display language could not be remembered.\r\n"
            "/c/tredbox/language: is a link; it is neither read nor replaced, but left as it is.\r\n"
            "Starting Tredbox with --lang=en or --lang=ja chooses the language of one run.");
  EXPECT_EQ(english.icon, MessageIcon::Warning);
  const UserMessage japanese = LanguageNotRememberedMessage(problem, Language::Japanese);
  // Searching backwards from position 0 can match only at the start, so this checks the first line
  // alone and leaves the rest of the text open.
  EXPECT_EQ(japanese.text.rfind("表示言語を記憶できませんでした．\r\n", 0), 0u) << japanese.text;
}

// The title must be understood by someone who cannot read the language currently shown, so it
// carries both.
TEST(LanguageMenuTexts, TheTitleReadsInBothLanguages) {
  const std::string title = kLanguageMenuTitle;
  EXPECT_TRUE(HasJapanese(title));
  EXPECT_NE(title.find("Language"), std::string::npos);
}

}  // namespace
}  // namespace tredbox
