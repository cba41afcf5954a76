// The standard settings dialog in each language, opened as the main window opens it for a
// pedal of every output mode, both pages shown by clicking their titles: in English no
// Japanese is left anywhere a user reads or hears it and every text fits its control; in
// Japanese the same walk shows the Japanese texts, every one of them whole too. The
// question before a setting beyond the standard range is replaced, a real message box
// answered by the test, speaks the dialog's language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <tuple>

#include "model/key_catalogue.h"
#include "model/language.h"
#include "model/pedal_record.h"
#include "model/spoken_key_name.h"
#include "model/standard_setting.h"
#include "ui/common/dialog_language_fixture.h"
#include "ui/main/qt_user_messages.h"

namespace tredbox::testing {
namespace {

using test::ClippedTexts;
using test::JapaneseTexts;

constexpr int kPedal = 0;

// Every output mode the dialog may meet, a mode it does not know among them.
constexpr std::uint8_t kModes[] = {
    KeyOutput, 1, 2, 3, 4, ContinuousKeyOutput, PointerMove, 7, 8, PluralSimultaneousKeyOutput, 12, 255};

class StandardDialogInALanguage : public DialogLanguageFixture,
                                  public ::testing::WithParamInterface<std::tuple<Language, std::uint8_t>> {
 public:
  StandardDialogInALanguage() : DialogLanguageFixture(std::get<0>(GetParam())) {}
  Language language() const { return std::get<0>(GetParam()); }
};

TEST_P(StandardDialogInALanguage, EveryPageShowsTheLanguageAndEveryTextFits) {
  Given().Record(kPedal, std::get<1>(GetParam()), {1, 4});
  OpenStandard(kPedal);
  ASSERT_TRUE(standardDialog->isVisible());
  const QStringList clipped = WalkPages([this](int page) {
    // The keyboard page with a key chosen: its explanation shows.
    if (page == 0) ClickRow(*shown, "listboxKeys", 3);
  });
  EXPECT_TRUE(clipped.isEmpty()) << Lines(clipped);
  const QStringList japanese = JapaneseTexts(*standardDialog);
  if (language() == Language::English) {
    EXPECT_TRUE(japanese.isEmpty()) << Lines(japanese);
  } else {
    EXPECT_EQ(Tabs()->tabText(0), QString::fromUtf8("キーボード"));
    EXPECT_EQ(Find<QPushButton>("buttonProgramTredbox")->text(), QString::fromUtf8("フットスイッチに書き込む"));
    EXPECT_FALSE(japanese.isEmpty());
  }
  // What the record made the dialog ask first is in the same language.
  for (const UserMessage& asked : messages.shown) {
    EXPECT_EQ(language() == Language::Japanese,
              QString::fromStdString(asked.text).contains(QString::fromUtf8("標準設定")))
        << asked.text;
    EXPECT_EQ(asked.caption, StandardSettingTitle(state.Tables.NumberOfTredboxes, state.Tables.SelectedTredbox, 3,
                                                  kPedal, language()));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, StandardDialogInALanguage,
                         ::testing::Combine(::testing::Values(Language::English, Language::Japanese),
                                            ::testing::ValuesIn(kModes)));

class StandardDialogInEnglish : public DialogLanguageFixture {
 public:
  StandardDialogInEnglish() : DialogLanguageFixture(Language::English) {}
};

TEST_F(StandardDialogInEnglish, TheKeyListNamesAndExplainsEachKeyInEnglish) {
  Given().Record(kPedal, KeyOutput, {0, 4});
  OpenStandard(kPedal);
  auto* keys = Find<QListWidget>("listboxKeys");
  const auto& table = standardDialog->IndexToUsageIDTable();
  for (int row = 0; row < keys->count(); ++row) {
    const int usageId = table[static_cast<std::size_t>(row)];
    EXPECT_EQ(keys->item(row)->text().toStdString(), GetKeyName(usageId, Language::English)) << row;
  }
  // A key whose name is a symbol is spoken in English words.
  int spoken = 0;
  for (int row = 0; row < keys->count(); ++row) {
    const QVariant words = keys->item(row)->data(Qt::AccessibleTextRole);
    if (!words.isValid()) continue;
    ++spoken;
    EXPECT_EQ(words.toString().toStdString(), SpokenKeyName(table[static_cast<std::size_t>(row)], Language::English))
        << row;
  }
  EXPECT_GT(spoken, 0);
  ClickRow(*standardDialog, "listboxKeys", 10);
  EXPECT_EQ(Find<QPlainTextEdit>("textboxExplanation")->toPlainText().toStdString(),
            GetKeyExplanation(table[10], Language::English));
}

TEST_F(StandardDialogInEnglish, TheQuestionBeforeReplacingASettingIsEnglishAndItsOkOpensTheDialog) {
  Given().Record(kPedal, PointerMove, {1, 4});
  QtUserMessages boxes;
  formStandardSettingC& dialog = CreateStandard(kPedal, boxes);
  QString text;
  QString title;
  QStringList japanese;
  WhenMessageBoxShown([&](QMessageBox* box) {
    text = box->text();
    title = box->windowTitle();
    japanese = JapaneseTexts(*box);
    for (QAbstractButton* button : box->buttons())
      if (box->buttonRole(button) == QMessageBox::AcceptRole) QTest::mouseClick(button, Qt::LeftButton);
  });
  // The dialog's exec() asks before it shows; once it shows, the test closes it.
  QTimer closer;
  closer.setInterval(1);
  QObject::connect(&closer, &QTimer::timeout, &dialog, [&dialog, &closer] {
    if (!dialog.isVisible() || QApplication::activeModalWidget() != &dialog) return;
    closer.stop();
    QTest::mouseClick(dialog.findChild<QPushButton*>("buttonCancel"), Qt::LeftButton);
  });
  closer.start();
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_TRUE(text.startsWith(QStringLiteral("This pedal's setting goes beyond the standard settings.")))
      << text.toStdString();
  EXPECT_EQ(title.toStdString(), StandardSettingTitle(state.Tables.NumberOfTredboxes, state.Tables.SelectedTredbox, 3,
                                                      kPedal, Language::English));
  // The box's text and title are the dialog's; only its buttons, which the program's
  // message boxes make alike for every window, are not this dialog's texts.
  for (const QString& line : japanese)
    EXPECT_TRUE(line.contains(QStringLiteral("(QPushButton)"))) << line.toStdString();
  EXPECT_FALSE(japanese.size() > 1) << Lines(japanese);
}

}  // namespace
}  // namespace tredbox::testing
