// The advanced settings dialog in each language, opened as the main window opens it for a
// pedal of every output mode, each of its eight tabs shown by clicking its title: in
// English no Japanese is left anywhere a user reads or hears it, every text fits its
// control and the tab strip shows every title whole; in Japanese the same walk shows the
// Japanese texts, every one of them whole too. The key series tab's lines and warnings
// follow the dialog's language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <tuple>

#include "model/key_catalogue.h"
#include "model/language.h"
#include "model/modifier_names.h"
#include "model/pedal_record.h"
#include "model/plural_key_outputs.h"
#include "services/advanced_dialog_caption.h"
#include "ui/common/dialog_language_fixture.h"

namespace tredbox::testing {
namespace {

using test::JapaneseTexts;

constexpr int kPedal = 1;
constexpr int kClickTab = 1;
constexpr int kKeyOutputTab = 0;
constexpr int kKeySeriesTab = 7;

// Every output mode the dialog may meet, a mode it does not know among them.
constexpr std::uint8_t kModes[] = {
    KeyOutput, 1, 2, 3, 4, ContinuousKeyOutput, PointerMove, 7, 8, PluralSimultaneousKeyOutput, 12, 255};

class AdvancedDialogInALanguage : public DialogLanguageFixture,
                                  public ::testing::WithParamInterface<std::tuple<Language, std::uint8_t>> {
 public:
  AdvancedDialogInALanguage() : DialogLanguageFixture(std::get<0>(GetParam())) {}
  Language language() const { return std::get<0>(GetParam()); }
};

TEST_P(AdvancedDialogInALanguage, EveryTabShowsTheLanguageAndEveryTextFits) {
  Given().Record(kPedal, std::get<1>(GetParam()), {1, 4});
  OpenAdvanced(kPedal);
  const QStringList clipped = WalkPages([this](int page) {
    // The simultaneous click's button boxes show only once it is chosen; a chosen key
    // shows its explanation.
    if (page == kClickTab && !Checked("C_checkboxPluralButtonSimultaneousClick"))
      ClickOn(*shown, "C_checkboxPluralButtonSimultaneousClick");
    if (page == kKeyOutputTab) ClickRow(*shown, "KO_listboxKeys", 4);
  });
  EXPECT_TRUE(clipped.isEmpty()) << Lines(clipped);
  const QStringList strip = StripFaults();
  EXPECT_TRUE(strip.isEmpty()) << Lines(strip);
  EXPECT_EQ(advancedDialog->windowTitle().toStdString(),
            AdvancedDialogCaption(state.Tables.NumberOfTredboxes, state.Tables.SelectedTredbox, 3, kPedal, language()));
  const QStringList japanese = JapaneseTexts(*advancedDialog);
  if (language() == Language::English) {
    EXPECT_TRUE(japanese.isEmpty()) << Lines(japanese);
  } else {
    EXPECT_EQ(Tabs()->tabText(kKeySeriesTab), QString::fromUtf8("複数（同時）キー出力"));
    EXPECT_EQ(Find<QPushButton>("buttonCancel")->text(), QString::fromUtf8("キャンセル"));
    EXPECT_FALSE(japanese.isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, AdvancedDialogInALanguage,
                         ::testing::Combine(::testing::Values(Language::English, Language::Japanese),
                                            ::testing::ValuesIn(kModes)));

class AdvancedDialogInEnglish : public DialogLanguageFixture {
 public:
  AdvancedDialogInEnglish() : DialogLanguageFixture(Language::English) {}
};

TEST_F(AdvancedDialogInEnglish, EveryKeyListNamesAndExplainsTheKeysInEnglish) {
  OpenAdvanced(kPedal);
  // Row r of the key output and repeated key lists is usage ID r + 1; the key series list
  // starts at [None], usage ID 0.
  const std::pair<const char*, int> lists[] = {{"KO_listboxKeys", 1}, {"CKO_listboxKeys", 1}, {"PSKO_listboxKeys", 0}};
  for (const auto& [name, first] : lists) {
    auto* keys = Find<QListWidget>(name);
    ASSERT_EQ(keys->count(), kLastUsageId + 1 - first) << name;
    for (int row = 0; row < keys->count(); ++row)
      EXPECT_EQ(keys->item(row)->text().toStdString(), AdvancedKeyListEntry(row + first, Language::English))
          << name << " " << row;
  }
  ClickRow(*shown, "KO_listboxKeys", 4);
  EXPECT_EQ(Find<QPlainTextEdit>("KO_textboxExplanation")->toPlainText().toStdString(),
            GetKeyExplanation(5, Language::English));
}

TEST_F(AdvancedDialogInEnglish, TheKeySeriesLinesAndWarningsAreEnglish) {
  OpenAdvanced(kPedal);
  ClickTab(*shown, kKeySeriesTab);
  // Two keys in the first output, the second key chosen, then [None] for it.
  auto* count = Find<QSpinBox>("PSKO_numericupdownNumberOfKeys");
  count->setFocus();
  QTest::keyClick(count, Qt::Key_Up);
  ASSERT_EQ(count->value(), 2);
  ClickOn(*shown, "PSKO_radiobutton2");
  ClickRow(*shown, "PSKO_listboxKeys", 0);
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().text, PluralKeyWarningText(PluralKeyWarning::NoneOnlyForFirstKey, Language::English));
  // A modifier in the line: its name in the line and in what a screen reader says of it.
  ClickOn(*shown, "PSKO_checkboxLeftCtrl");
  auto* lines = Find<QListWidget>("PSKO_listboxOutput");
  ASSERT_GE(lines->count(), 1);
  EXPECT_TRUE(lines->item(0)->text().contains(QString::fromStdString(GetModifierName(1, Language::English))))
      << lines->item(0)->text().toStdString();
  const QStringList japanese = JapaneseTexts(*advancedDialog);
  EXPECT_TRUE(japanese.isEmpty()) << Lines(japanese);
}

}  // namespace
}  // namespace tredbox::testing
