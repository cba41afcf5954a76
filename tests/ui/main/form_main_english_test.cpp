// The main window in English, as a user of an English run sees it: no Japanese left in any
// control, menu, list entry, pedal description or message box (the language menu's own
// bilingual title and its "日本語" entry apart), and every text fits its control; with no
// foot switch, with one of 1, 2 and 3 pedals showing every kind of setting, and in each
// message box the window shows, opened as a user opens it and answered on screen.
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <filesystem>
#include <fstream>

#include "window_in_language.h"
#include "model/pedal_record.h"
#include "services/language_choice_file.h"
#include "services/language_choice_texts.h"
#include "services/main_window_texts.h"
#include "support/pedal_record_builders.h"
#include "support/this_process_holder.h"
#include "ui/common/text_fit.h"
#include "ui/standard/form_standard_setting.h"

namespace tredbox::testing {
namespace {

using test::ClippedTexts;
using test::JapaneseTexts;

bool Japanese(const QString& text) {
  for (const QChar c : text) {
    const QChar::Script script = c.script();
    if (script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana) return true;
    if (c.unicode() >= 0x3000 && c.unicode() <= 0x303F) return true;  // Japanese punctuation
    if (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF) return true;  // full-width forms
  }
  return false;
}

// The menus' titles and entries that hold Japanese, but for the language menu's title and
// the entry that names Japanese in Japanese (a reader of either language finds those).
QStringList JapaneseMenuTexts(const formMain& window) {
  QStringList found;
  const std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
    for (const QAction* action : actions) {
      const bool bilingual = action == window.LanguageToolStripMenuItem->menuAction() ||
                             action == window.JapaneseToolStripMenuItem;
      if (!bilingual && Japanese(action->text())) found << action->text();
      if (Japanese(action->toolTip()) && !bilingual) found << action->toolTip();
      if (action->menu() != nullptr) {
        if (action->menu() != window.LanguageToolStripMenuItem && Japanese(action->menu()->accessibleName()))
          found << action->menu()->accessibleName();
        if (Japanese(action->menu()->accessibleDescription())) found << action->menu()->accessibleDescription();
        walk(action->menu()->actions());
      }
    }
  };
  walk(window.menuStrip1->actions());
  return found;
}

// The language menu's title and Japanese entry are the only Japanese texts JapaneseTexts
// may find: the menu's accessible name is its title.
QStringList WithoutTheLanguageMenu(QStringList texts, const formMain& window) {
  texts.removeIf([&window](const QString& line) {
    return line.startsWith(window.LanguageToolStripMenuItem->objectName() + QStringLiteral(" ")) &&
           line.endsWith(QStringLiteral("accessible name: \"表示言語 / Language\""));
  });
  return texts;
}

// The lines, one a line, for a failure to show.
std::string Lines(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// A message box as it was on screen.
struct BoxSeen {
  QString text;
  QStringList japanese;
  QStringList clipped;
  QStringList buttons;
};

PedalRecord KeySeries(bool series, int outputs) {
  PedalRecord record = RecordOf(PluralSimultaneousKeyOutput, {});
  WriteTimes(record.CommonData, 30, 40);
  WriteNumberOfOutputAndUnit(record.CommonData, static_cast<std::uint8_t>(outputs), series);
  IntoTwoCommonData(record.CommonData, 2, kPskoRepeatsOffset);
  for (int n = 1; n <= outputs; ++n) {
    OutputEntry entry;
    entry.ModifierByte = static_cast<std::uint8_t>(1u << (n % 8));
    for (std::size_t k = 0; k < 6; ++k) entry.Keys[k] = static_cast<std::uint8_t>(4 + n + k);
    WriteOutputEntry(record, n, entry);
  }
  return record;
}

// One record of each kind of setting, with the longest of its values where they differ.
std::vector<PedalRecord> EveryKindOfSetting() {
  return {RecordOf(KeyOutput, {1 | 2 | 4 | 8, 46}),
          RecordOf(KeyOutput, {0, 0}),
          RecordOf(Click, {5}),
          RecordOf(DoubleClick, {4}),
          RecordOf(ModifierPlusClick, {0xFF, 1}),
          RecordOf(ModifierPlusDoubleClick, {128, 2}),
          RateRecordOf(ContinuousKeyOutput, {0xFF, 78}, RateFields{4, 25, 1, 3, 25, 100}),
          RateRecordOf(PointerMove, {255, 255}, RateFields{100, 2, 1, 0, 100, 500}),
          RateRecordOf(WheelRotation, {255}, RateFields{3, 10, 0, 2, 3, 700}),
          RateRecordOf(ContinuousClick, {2}, RateFields{5, 20, 0, 0, 50, 0}),
          KeySeries(true, kMaxOutputs),
          KeySeries(false, 1)};
}

class EnglishMainWindowTest : public ::testing::Test, protected WindowInLanguage {
 protected:
  void SetUp() override { Open(Language::English); }
  void TearDown() override { Close(); }

  // Everything the window shows now is English and fits.
  void ExpectEnglishThroughout() {
    // The controls and the menus; the settings dialogs the window keeps as its children
    // have tests of their own.
    EXPECT_EQ(Lines(JapaneseTexts(*window->centralWidget())), "");
    EXPECT_EQ(Lines(WithoutTheLanguageMenu(JapaneseTexts(*window->menuStrip1), *window)), "");
    EXPECT_FALSE(Japanese(window->windowTitle())) << Text(window->windowTitle());
    EXPECT_EQ(Lines(JapaneseMenuTexts(*window)), "");
    for (QPlainTextEdit* contents : {window->textboxPedal0Contents, window->textboxPedal1Contents,
                                     window->textboxPedal2Contents})
      EXPECT_FALSE(Japanese(contents->toPlainText())) << Text(contents->toPlainText());
    EXPECT_EQ(Lines(ClippedTexts(*window)), "");
  }

  // Runs `act` and answers each message box it shows on screen with `key`; returns what
  // each showed.
  std::vector<BoxSeen> Answering(const std::function<void()>& act, Qt::Key key = Qt::Key_Return) {
    std::vector<BoxSeen> seen;
    AnsweringEachBox(
        act,
        [&seen](QMessageBox& box) {
          BoxSeen shown{box.text(), JapaneseTexts(box), ClippedTexts(box), {}};
          for (QAbstractButton* button : box.buttons()) shown.buttons << button->text();
          seen.push_back(shown);
        },
        key);
    return seen;
  }

  // The one box `act` shows, English and unclipped.
  BoxSeen OneEnglishBox(const std::function<void()>& act, Qt::Key key = Qt::Key_Return) {
    const std::vector<BoxSeen> seen = Answering(act, key);
    EXPECT_EQ(seen.size(), 1u);
    if (seen.empty()) return {};
    EXPECT_EQ(Lines(seen[0].japanese), "") << Text(seen[0].text);
    EXPECT_EQ(Lines(seen[0].clipped), "") << Text(seen[0].text);
    return seen[0];
  }

  void Search() { QTest::mouseClick(window->buttonSearch, Qt::LeftButton); }
  // Alt+`menu`, then `entry`: a menu entry as a user picks it from the keyboard.
  void PickFromMenu(Qt::Key menu, QMenu* popup, Qt::Key entry) {
    QTest::keyClick(window.get(), menu, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([popup] { return QApplication::activePopupWidget() == popup; }, 2000));
    QTest::keyClick(QApplication::activePopupWidget(), entry);
  }
  VirtualFootSwitch& Add(const VirtualFootSwitchConfig& config) { return platform.AddFootSwitch(config); }
};

TEST_F(EnglishMainWindowTest, WithoutAFootSwitchEveryTextIsEnglishAndFits) {
  EXPECT_EQ(Text(window->buttonSearch->text()), "Find foot switches");
  EXPECT_EQ(Text(window->FileToolStripMenuItem->title()), "&File");
  EXPECT_EQ(window->richtextboxMessage->toPlainText(), Widget(StartGuidance(Language::English)));
  EXPECT_EQ(Text(window->labelPedal0Name->text()), PedalNamePlaceholder(Language::English));
  // The caption stays the product's name.
  EXPECT_EQ(Text(window->windowTitle()), "VELKIN Tredbox QX7");
  ExpectEnglishThroughout();
}

class EnglishFootSwitchTest : public EnglishMainWindowTest, public ::testing::WithParamInterface<std::uint8_t> {};

TEST_P(EnglishFootSwitchTest, EveryKindOfSettingIsDescribedInEnglishAndEveryTextFits) {
  const std::uint8_t pedals = GetParam();
  const std::vector<PedalRecord> kinds = EveryKindOfSetting();
  // Each round puts the next kinds on the pedals the window shows, until every kind has
  // been shown on every pedal the device has.
  const int shown = pedals;  // a device of n pedals shows n columns
  for (std::size_t first = 0; first < kinds.size(); first += static_cast<std::size_t>(shown)) {
    SCOPED_TRACE("from kind " + std::to_string(first));
    platform.Clear();
    VirtualFootSwitchConfig device = FootSwitch(pedals);
    for (std::size_t slot = 0; slot < 3; ++slot) device.records[slot] = kinds[(first + slot) % kinds.size()];
    Add(device);
    Search();
    ASSERT_TRUE(window->timerCheckPedal->isActive()) << "the foot switch was not read";
    EXPECT_EQ(Text(window->listboxTredboxes->item(0)->text()), DeviceListEntry(1, pedals, Language::English));
    ExpectEnglishThroughout();
  }
}

INSTANTIATE_TEST_SUITE_P(OneTwoAndThreePedals, EnglishFootSwitchTest, ::testing::Values(1, 2, 3));

TEST_F(EnglishMainWindowTest, EachPedalButtonIsCalledWhatItShows) {
  // A user of voice control says the text on the button; a screen reader speaks its name.
  Add(FootSwitch(3));
  Search();
  for (QPushButton* button : {window->buttonSetPedal0Standard, window->buttonSetPedal1Standard,
                              window->buttonSetPedal2Standard, window->buttonSetPedal0Advanced,
                              window->buttonSetPedal1Advanced, window->buttonSetPedal2Advanced}) {
    ASSERT_FALSE(button->text().isEmpty());
    EXPECT_TRUE(button->accessibleName().startsWith(button->text()))
        << Text(button->accessibleName()) << " / " << Text(button->text());
  }
}

TEST_F(EnglishMainWindowTest, SeveralFootSwitchesAreListedInEnglish) {
  Add(FootSwitch(3));
  Add(FootSwitch(1));
  Search();
  ASSERT_EQ(window->listboxTredboxes->count(), 2);
  EXPECT_EQ(window->richtextboxMessage->toPlainText(), Widget(SeveralDevicesFoundText(2, Language::English)));
  ExpectEnglishThroughout();
}

// ---- every message box of the main window, as a user meets it ----------------------

TEST_F(EnglishMainWindowTest, NoFootSwitchFound) {
  const BoxSeen box = OneEnglishBox([this] { Search(); });
  EXPECT_EQ(box.text, Widget(NoDeviceFoundMessage(Language::English).text));
  EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
}

TEST_F(EnglishMainWindowTest, AFootSwitchOfAnotherVersion) {
  Add(FootSwitch(3, 2));
  const BoxSeen box = OneEnglishBox([this] { Search(); });
  EXPECT_EQ(box.text, Widget(UnsupportedDeviceMessage(Language::English).text));
  ExpectEnglishThroughout();
}

TEST_F(EnglishMainWindowTest, AnExchangeThatFails) {
  // Set 1 before any search: no foot switch is open.
  const BoxSeen box = OneEnglishBox([this] { QTest::mouseClick(window->buttonSet1, Qt::LeftButton); });
  EXPECT_EQ(box.text, Widget(ExchangeErrorMessage(Language::English).text));
}

TEST_F(EnglishMainWindowTest, TheFactoryResetQuestionWithItsCancel) {
  VirtualFootSwitch& device = Add(FootSwitch(3));
  Search();
  const std::size_t before = device.Requests().size();
  // Escape answers Cancel: nothing is reset.
  const BoxSeen box = OneEnglishBox(
      [this] { PickFromMenu(Qt::Key_S, window->TredboxToolStripMenuItem, Qt::Key_F); }, Qt::Key_Escape);
  EXPECT_EQ(box.text, Widget(FactoryResetConfirmation(Language::English).text));
  EXPECT_EQ(box.buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
  EXPECT_EQ(device.Requests().size(), before);
}

TEST_F(EnglishMainWindowTest, APedalWrittenFromItsDialog) {
  Add(FootSwitch(3));
  Search();
  WhenShown<formStandardSettingC>([](formStandardSettingC* dialog) { ClickButton(dialog, "buttonProgramTredbox"); });
  const BoxSeen box = OneEnglishBox([this] { QTest::mouseClick(window->buttonSetPedal1Standard, Qt::LeftButton); });
  EXPECT_EQ(box.text, Widget(PedalProgrammedMessage("Left pedal", Language::English).text));
  ExpectEnglishThroughout();
}

TEST_F(EnglishMainWindowTest, AFootSwitchAnotherProgramHolds) {
  TempDir locks;
  const DeviceHolder holder = ThisProcessAsHolder({4242, "tredbox-cli"});
  VirtualHidPlatform other;
  platform.HoldAcrossProcesses(locks.path(), {CurrentProcessId(), "tredbox"});
  other.HoldAcrossProcesses(locks.path(), holder);
  VirtualFootSwitch& held = Add(FootSwitch(3));
  other.AddFootSwitch();
  std::uint32_t error = 0;
  ASSERT_NE(other.Open(held.Path(), Access::Write, error), kInvalidHandle);

  const BoxSeen box = OneEnglishBox([this] { Search(); });
  EXPECT_EQ(box.text, Widget(DeviceInUseMessage(holder, Language::English).text));
  EXPECT_EQ(Text(window->listboxTredboxes->item(0)->text()), DeviceInUseListEntry(1, holder, Language::English));
  ExpectEnglishThroughout();
}

TEST_F(EnglishMainWindowTest, TheLanguageChangedAndTheChoiceThatCannotBeRemembered) {
  // Said in the language chosen: Japanese (the box's OK is the run's).
  const auto choose = [this](Qt::Key entry) { PickFromMenu(Qt::Key_L, window->LanguageToolStripMenuItem, entry); };
  const std::vector<BoxSeen> changed = Answering([&] { choose(Qt::Key_J); });
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].text, Widget(LanguageChangedMessage(Language::Japanese).text));
  EXPECT_EQ(Lines(changed[0].clipped), "");
  // The language shown is remembered without a word.
  EXPECT_TRUE(Answering([&] { choose(Qt::Key_E); }).empty());
  EXPECT_EQ(ReadLanguageChoice(languageFile).language, Language::English);

  // A file in the folder's place: the choice cannot be remembered, which is said in English.
  std::filesystem::remove_all(languageFile.parent_path());
  std::ofstream(languageFile.parent_path()) << "not a folder";
  const BoxSeen notRemembered = OneEnglishBox([&] { choose(Qt::Key_E); });
  EXPECT_EQ(notRemembered.text,
            Widget(LanguageNotRememberedMessage({LanguageChoiceProblem::Kind::FolderNotAFolder,
                                                 languageFile.parent_path(), ""},
                                                Language::English)
                       .text));
}

}  // namespace
}  // namespace tredbox::testing
