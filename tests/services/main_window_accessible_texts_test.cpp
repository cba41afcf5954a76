// What a screen reader is told of the main window, in Japanese (the window's texts) and
// in English.
#include "services/main_window_accessible_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace tredbox {
namespace {

// One call with all the texts it should give for a column of the window.
struct ColumnCase {
  Language language;
  // The column's index, which is not its order on screen: 0 is the centre, 1 the left and 2 the
  // right.
  int p;
  std::string shownName;
  bool pressed;
  // In order: the name label, the settings and their scroll bar, then each setup button followed
  // by its description, standard before advanced.
  PedalColumnAccessibleTexts expected;
};

// A real pedal name in the chosen language is used throughout, as in "Left pedal: standard setup".
// Otherwise the label keeps the shown name with the place in brackets, and the other texts use the
// place alone: "Pedal name" in column 2 gives "Right column: standard setup".
TEST(PedalColumnAccessibleTexts, NameAColumnByItsPedalOrItsPlace) {
  // A pressed pedal is told in the label and in both button descriptions, where it comes first.
  // The button names, the settings and the scroll bar stay the same, so these do not change their
  // names while a pedal is down.
  const ColumnCase cases[] = {
      {Language::Japanese, 1, "左ペダル", false,
       {"左ペダル", "左ペダルの設定内容", "左ペダルの設定内容のスクロールバー", "左ペダルの設定（標準）",
        "標準の設定画面を開きます", "左ペダルの設定（高度）", "高度な設定画面を開きます"}},
      {Language::Japanese, 2, "ペダル名称", true,
       {"ペダル名称（右の列）：押されています", "右の列の設定内容", "右の列の設定内容のスクロールバー",
        "右の列の設定（標準）", "押されています．標準の設定画面を開きます", "右の列の設定（高度）",
        "押されています．高度な設定画面を開きます"}},
      {Language::English, 1, "Left pedal", true,
       {"Left pedal: pressed", "Left pedal: current settings", "Left pedal: current settings, scroll bar",
        "Left pedal: standard setup", "Pressed. Opens the standard settings window", "Left pedal: advanced setup",
        "Pressed. Opens the advanced settings window"}},
      {Language::English, 2, "Pedal name", false,
       {"Pedal name (Right column)", "Right column: current settings", "Right column: current settings, scroll bar",
        "Right column: standard setup", "Opens the standard settings window", "Right column: advanced setup",
        "Opens the advanced settings window"}},
      // A Japanese pedal name is not a pedal's name in English: the column says its place.
      {Language::English, 0, "中央ペダル", false,
       {"中央ペダル (Centre column)", "Centre column: current settings", "Centre column: current settings, scroll bar",
        "Centre column: standard setup", "Opens the standard settings window", "Centre column: advanced setup",
        "Opens the advanced settings window"}},
  };
  for (const ColumnCase& c : cases) {
    // Compares all seven texts at once; the name and column added to the message tell which row
    // failed.
    EXPECT_EQ(PedalColumnAccessibleTextsFor(c.p, c.shownName, c.pressed, c.language), c.expected)
        << c.shownName << " in column " << c.p;
  }
}

struct LabelCase {
  Language language;
  int p;
  std::string shownName;
  // Only the label is compared here, because the other texts are covered by the cases above.
  const char* nameLabel;
};

// A row of dashes means that the column has no pedal, and an empty name is replaced by the
// placeholder. Both get the place added, as otherwise several columns would read alike.
TEST(PedalColumnAccessibleTexts, ALabelWithoutAPedalNameSaysWhereItIs) {
  // A name already given is left without a place: "Centre pedal" stays as it is, and so does the
  // bare "Pedal".
  const LabelCase cases[] = {
      {Language::Japanese, 0, "-----", "ペダルなし（中央の列）"},
      {Language::Japanese, 0, "", "ペダル名称（中央の列）"},
      {Language::Japanese, 0, "中央ペダル", "中央ペダル"},
      {Language::English, 2, "-----", "No pedal (Right column)"},
      {Language::English, 1, "", "Pedal name (Left column)"},
      {Language::English, 0, "Centre pedal", "Centre pedal"},
      {Language::English, 0, "Pedal", "Pedal"},
  };
  for (const LabelCase& c : cases)
    EXPECT_EQ(PedalColumnAccessibleTextsFor(c.p, c.shownName, false, c.language).nameLabel, c.nameLabel);
}

// The calls without a language must give Japanese, which keeps the default argument fixed along
// with the texts. The numbers 2 and 3 differ so that a count written into the text by mistake
// would show.
TEST(MainWindowAccessibleTexts, PlacesAndSetButtonsInBothLanguages) {
  EXPECT_EQ(PedalColumnPlace(0), "中央の列");
  EXPECT_EQ(PedalColumnPlace(1), "左の列");
  EXPECT_EQ(PedalColumnPlace(2), "右の列");
  EXPECT_EQ(PedalColumnPlace(0, Language::English), "Centre column");
  EXPECT_EQ(PedalColumnPlace(1, Language::English), "Left column");
  EXPECT_EQ(PedalColumnPlace(2, Language::English), "Right column");
  EXPECT_EQ(SetPedalCountDescription(2), "選択されたフットスイッチのペダル数を 2 にします");
  EXPECT_EQ(SetPedalCountDescription(3, Language::English), "Sets the selected foot switch's pedal count to 3");
}

// The constants are C strings, so their contents are compared; a plain equality check would
// compare addresses.
TEST(MainWindowAccessibleTexts, TheWindowsJapaneseConstantsAreTheMarkedTexts) {
  EXPECT_STREQ(kMessageAreaAccessibleName, "メッセージ");
  EXPECT_STREQ(kMessageAreaAccessibleDescription, "検索や設定の結果と，次に行う操作の案内");
  EXPECT_STREQ(kDeviceListAccessibleName, "フットスイッチの一覧");
  EXPECT_STREQ(kPedalCountMenuText, "ペダル数の設定(&P)");
  EXPECT_EQ(TextIn(Language::English, kMessageAreaName), "Message");
  EXPECT_EQ(TextIn(Language::English, kDeviceListName), "List of foot switches");
  EXPECT_EQ(TextIn(Language::English, kDeviceListDescription),
            "The foot switches found. The chosen foot switch's pedal settings are shown below");
  // The ampersand stands before a P in both languages, in brackets after the Japanese text and
  // inside the English word.
  EXPECT_EQ(TextIn(Language::English, kPedalCountMenu), "&Pedal count");
}

}  // namespace
}  // namespace tredbox
