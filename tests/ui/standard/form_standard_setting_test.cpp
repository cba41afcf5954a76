// The standard settings dialog, opened as the main window opens it: a fresh instance on
// the selected pedal's record. Log in a temporary directory, message boxes answered by
// the test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/key_catalogue.h"
#include "support/dialog_fixture.h"
#include "support/user_input.h"
#include "ui/main/qt_user_messages.h"

namespace tredbox::testing {
namespace {

// Tab positions in the order the creation test pins them. kPedal is the middle one of pedals 0 to
// 2, so a write that strays to either neighbour can be caught.
constexpr int kKeyboardTab = 0;
constexpr int kMouseTab = 1;
constexpr int kPedal = 1;

// The line breaks are part of the expected value. The recorded question is compared with this text
// as it stands, while the on-screen message box is compared with it after ToWidgetText.
const char* const kConfirmationText =
    "このペダルに設定されている内容は，標準設定の範囲を超えています．\r\n"
    "標準の範囲で設定を行う場合は [OK]，何も行わずにメインウィンドウに戻る場合は [キャンセル] "
    "をクリックして下さい．";
// These are compared whole with logged lines, so each character counts. The number in them is
// kPedal and has to change with it.
const char* const kOkLog = "Setting in Pedal 1 is out of the Standard, but the user selected setting by the Standard.";
const char* const kCancelLog = "Setting in Pedal 1 is out of the Standard, and the user selected canceling.";
const char* const kProgramLog = "Program button on Stadard setting for Pedal 1 was clicked and the form is closing.";
const char* const kCancelButtonLog = "Cancel button on Stadard setting for Pedal 1 was clicked and the form is closing.";

// The length and order of these arrays matter: the length picks the CheckedOf overload, and the
// order is that of the names in the string it returns, which the case tables repeat.
const char* const kKeyboardRadios[] = {"radiobuttonNoModifiers", "radiobuttonWithModifiers", "radiobuttonOnlyModifiers"};
const char* const kModifierBoxes[] = {"checkboxCtrl", "checkboxShift", "checkboxAlt", "checkboxWindowsKey"};
const char* const kMouseRadios[] = {"radiobuttonLeftClick", "radiobuttonRightClick", "radiobuttonCenterClick",
                                    "radiobuttonDoubleClick"};

// Decodes a UTF-8 literal, so that Japanese expectations can be compared with the text of widgets.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Each test writes a record through Given(), then opens or creates the dialog, acts on its
// controls by object name and checks the shared `state`, the recorded messages and the log. A
// dialog edit counts as written only when `state` shows it. Tests that loop over cases keep using
// the same `state`, messages and log, so they clear or snapshot what they compare.
class StandardDialogTest : public DialogFixture {
 public:
  StandardDialogTest() : DialogFixture(1) {}
  // Bytes no standard setting defines, in every pedal, so stray writes show.
  void SetUp() override { Given().Patterned(0x60, 0).EveryMode(PluralSimultaneousKeyOutput); }

  QListWidget* Keys() const { return Find<QListWidget>("listboxKeys"); }
  // Finds the row through the dialog's own table, so tests can speak in usage IDs. The search
  // stops at the list's count because the table is longer and its unused tail holds 0. A key that
  // isn't listed is reported but doesn't stop the test, and the selection stays as it was.
  void SelectKey(int usageId) const {
    const auto& table = standardDialog->IndexToUsageIDTable();
    for (int i = 0; i < Keys()->count(); ++i)
      if (table[static_cast<std::size_t>(i)] == usageId) {
        // ClearAndSelect makes the row both current and selected. A row that is only current
        // doesn't count as a chosen key.
        Keys()->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
        return;
      }
    ADD_FAILURE() << "usage " << usageId << " not listed";
  }
  // Usage ID of the selected key, -1 when none.
  int SelectedKey() const {
    // Asks for the selection and not for the current row, because the list can have a current row
    // with nothing selected, and that has to read as -1.
    const auto selected = Keys()->selectedItems();
    if (selected.isEmpty()) return -1;
    return standardDialog->IndexToUsageIDTable()[static_cast<std::size_t>(Keys()->row(selected.front()))];
  }
  // What the dialog shows of a loaded record: the tab, the key, the modifiers, the radio
  // buttons and whether Program can be clicked (fields of the same names in each case table).
  template <typename Case>
  void ExpectShows(const Case& c) const {
    // All checks are EXPECT, so one run reports each control that differs. The checked names are
    // compared as one string, so a button that is wrongly checked fails just as a missing one
    // does.
    EXPECT_EQ(Tabs()->currentIndex(), c.tab);
    EXPECT_EQ(SelectedKey(), c.key);
    EXPECT_EQ(CheckedOf(kModifierBoxes), c.modifiers);
    EXPECT_EQ(CheckedOf(kKeyboardRadios), c.keyboardRadio);
    EXPECT_EQ(CheckedOf(kMouseRadios), c.mouseRadio);
    EXPECT_EQ(ProgramEnabled(), c.program);
  }
  // Taking the array by reference keeps its length in the type, so the count passed on can't
  // disagree with the list. A list of another length doesn't compile until it gets its own
  // overload.
  std::string CheckedOf(const char* const (&names)[3]) const { return CheckedAmong(names, 3); }
  std::string CheckedOf(const char* const (&names)[4]) const { return CheckedAmong(names, 4); }
  // Joins the checked names with commas in array order, and gives an empty string when none is
  // checked. With Ctrl and Windows checked the result is "checkboxCtrl,checkboxWindowsKey",
  // whichever was clicked first.
  std::string CheckedAmong(const char* const* names, int n) const {
    std::string checked;
    for (int i = 0; i < n; ++i)
      if (Checked(names[i])) checked.append(checked.empty() ? "" : ",").append(names[i]);
    return checked;
  }
};

TEST_F(StandardDialogTest, IsCreatedWithEnglishTextsNothingChosenAndProgramDisabled) {
  // Only creates the dialog. The record is loaded when the dialog is shown, so the texts and
  // states below are those from before any load.
  CreateStandard(kPedal);
  EXPECT_EQ(standardDialog->windowTitle(), "formStandardSetting");
  EXPECT_EQ(Find<QLabel>("labelExplanation")->text(), "Explanation");
  const std::vector<std::pair<const char*, const char*>> buttons = {
      {"radiobuttonNoModifiers", "No Ctrl, Shift, Alt, Windows Keys"},
      {"radiobuttonWithModifiers", "With Ctrl, Shift, Alt, Windows Keys"},
      {"radiobuttonOnlyModifiers", "Only Ctrl, Shift, Alt, Windows Keys"},
      {"checkboxCtrl", "Ctrl"},
      {"checkboxShift", "Shift"},
      {"checkboxAlt", "Alt"},
      {"checkboxWindowsKey", "Windows Key"},
      {"radiobuttonLeftClick", "Left Button Click"},
      {"radiobuttonRightClick", "Right Button Click"},
      {"radiobuttonCenterClick", "Center Button Click"},
      {"radiobuttonDoubleClick", "Double Click"},
      {"buttonProgramTredbox", "Program Tredbox"},
      {"buttonCancel", "Cancel"},
  };
  for (const auto& [name, text] : buttons) EXPECT_EQ(Find<QAbstractButton>(name)->text(), text) << name;
  EXPECT_EQ(Tabs()->count(), 2);
  EXPECT_EQ(Tabs()->widget(kKeyboardTab), Find<QWidget>("tabpageKeyboard"));
  EXPECT_EQ(Tabs()->widget(kMouseTab), Find<QWidget>("tabpageMouse"));
  EXPECT_EQ(Tabs()->tabText(kKeyboardTab), "Keyboard");
  EXPECT_EQ(Tabs()->tabText(kMouseTab), "Mouse");
  EXPECT_EQ(Tabs()->currentIndex(), kKeyboardTab);

  EXPECT_EQ(CheckedOf(kKeyboardRadios), "");
  EXPECT_EQ(CheckedOf(kModifierBoxes), "");
  EXPECT_EQ(CheckedOf(kMouseRadios), "");
  for (const char* box : kModifierBoxes) EXPECT_FALSE(Enabled(box)) << box;
  EXPECT_FALSE(ProgramEnabled());
  EXPECT_TRUE(Enabled("buttonCancel"));
  // Both flags start false. A load is what sets them, and it allows the mouse side even for a
  // keyboard record when it preselects the left click.
  EXPECT_FALSE(standardDialog->KeyboardProgramAllowed());
  EXPECT_FALSE(standardDialog->MouseProgramAllowed());
}

TEST_F(StandardDialogTest, WindowFontLayoutAndKeyboardOrder) {
  CreateStandard(kPedal);
  const Qt::WindowFlags flags = standardDialog->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  // Widgets without a name and those named "qt_..." are parts that Qt creates inside compound
  // widgets, so the font rule is checked on the dialog's own controls only.
  for (QWidget* widget : standardDialog->findChildren<QWidget*>())
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
      EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), 9.75) << widget->objectName().toStdString();
    }

  auto* program = Find<QPushButton>("buttonProgramTredbox");
  auto* cancel = Find<QPushButton>("buttonCancel");
  // In a QDialog an auto-default push button can be triggered by Enter from another control. With
  // both properties off, Enter in the key list can't write the pedal or cancel by accident.
  EXPECT_FALSE(program->isDefault() || program->autoDefault());
  EXPECT_FALSE(cancel->isDefault() || cancel->autoDefault());
  standardDialog->show();  // loads (the factory-like default record is a standard one) and lays out
  // Lets pending layout work finish, since the sizes and positions read next are final only after
  // that.
  QApplication::processEvents();
  EXPECT_EQ(program->width(), 2 * cancel->width());
  EXPECT_LT(program->x(), cancel->x());
  // y + height - 1 is the last pixel row of the tab control, so Program has to start below it.
  EXPECT_GT(program->y(), Tabs()->y() + Tabs()->height() - 1);
  EXPECT_EQ(standardDialog->minimumSize(), standardDialog->maximumSize());  // fixed border

  EXPECT_EQ(Keys()->selectionMode(), QAbstractItemView::SingleSelection);
  auto* explanation = Find<QPlainTextEdit>("textboxExplanation");
  EXPECT_TRUE(explanation->isReadOnly());
  // The read-only text takes no part in the Tab order, so Tab goes past it on the way from the
  // list to the radio buttons.
  EXPECT_FALSE(explanation->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(explanation->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

  const char* const order[] = {"listboxKeys",  "radiobuttonNoModifiers", "radiobuttonWithModifiers",
                               "radiobuttonOnlyModifiers", "checkboxCtrl", "checkboxShift", "checkboxAlt",
                               "checkboxWindowsKey"};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    // Follows the focus chain from each control to the next one that accepts Tab, passing over
    // labels and inner widgets. This checks the order in which the controls are chained. What a
    // real key press does inside a radio group is checked further down, where a group is a single
    // stop.
    QWidget* next = Find<QWidget>(order[i - 1])->nextInFocusChain();
    while (next && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->objectName().toStdString(), order[i]) << "after " << order[i - 1];
  }
}

TEST_F(StandardDialogTest, LoadSetsJapaneseTextsAndTheStandardKeyList) {
  // Key output with no modifier and no key still counts as standard, so the load asks nothing.
  Given().Record(kPedal, KeyOutput, {0, 0});
  OpenStandard(kPedal);
  EXPECT_EQ(Tabs()->tabText(kKeyboardTab), Q("キーボード"));
  EXPECT_EQ(Tabs()->tabText(kMouseTab), Q("マウス"));
  EXPECT_EQ(Find<QLabel>("labelExplanation")->text(), Q("説明"));
  const std::vector<std::pair<const char*, const char*>> buttons = {
      {"radiobuttonNoModifiers", "Ctrl, Shift, Alt, WindowsKey(GUI) なし"},
      {"radiobuttonWithModifiers", "Ctrl, Shift, Alt, WindowsKey(GUI) あり"},
      {"radiobuttonOnlyModifiers", "Ctrl, Shift, Alt, WindowsKey(GUI) だけ"},
      {"checkboxCtrl", "Ctrl"},
      {"checkboxShift", "Shift"},
      {"checkboxAlt", "Alt"},
      {"checkboxWindowsKey", "Windows Key"},
      {"radiobuttonLeftClick", "左ボタンクリック"},
      {"radiobuttonRightClick", "右ボタンクリック"},
      {"radiobuttonCenterClick", "中央ボタンクリック"},
      {"radiobuttonDoubleClick", "ダブルクリック"},
      {"buttonProgramTredbox", "フットスイッチに書き込む"},
      {"buttonCancel", "キャンセル"},
  };
  for (const auto& [name, text] : buttons) EXPECT_EQ(Find<QAbstractButton>(name)->text(), Q(text)) << name;

  // 99 names, in usage order, each position mapped to its usage ID; the rest stay 0.
  const std::vector<int> standard = StandardKeyUsageIds();
  // The two sizes are asserted because the loops below index up to 98 in both the list and the
  // expected IDs.
  ASSERT_EQ(standard.size(), 99u);
  ASSERT_EQ(Keys()->count(), 99);
  const auto& table = standardDialog->IndexToUsageIDTable();
  for (int i = 0; i < 99; ++i) {
    EXPECT_EQ(table[static_cast<std::size_t>(i)], standard[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(Keys()->item(i)->text().toStdString(), GetKeyName(standard[static_cast<std::size_t>(i)])) << i;
  }
  for (std::size_t i = 99; i < table.size(); ++i) EXPECT_EQ(table[i], 0) << i;
  // The first and last names are spelled out. The loop above takes its expected names from the
  // catalogue, so it wouldn't notice if a name changed there.
  EXPECT_EQ(Keys()->item(0)->text(), "a");
  EXPECT_EQ(Keys()->item(98)->text(), Q("無変換"));
}

// A record and what the dialog should show for it. ExpectShows reads the fields from `tab` to
// `program` by name, so renaming one breaks that template. `modifiers` and the two radio fields
// hold names joined as CheckedAmong joins them, "" for none.
struct LoadCase {
  const char* name;
  std::uint8_t mode, byte0, byte1;
  int tab;
  int key;  // usage ID selected, -1 none
  const char* modifiers;
  const char* keyboardRadio;
  const char* mouseRadio;
  bool program;
  const char* explanation;
};

TEST_F(StandardDialogTest, LoadsEveryStandardRecordWithoutAsking) {
  // In key output byte 0 adds up the modifiers, Ctrl 1, Shift 2, Alt 4 and Windows 8, and byte 1
  // is the usage ID: {9, 58} is 1 + 8, so Ctrl and Windows with F1. In a click byte 0 is the
  // button, 1 left, 2 right, 4 centre. The tab not in use still gets a default, No modifiers or
  // the left click, so it is never without a choice here.
  const std::vector<LoadCase> cases = {
      {"nothing output", KeyOutput, 0, 0, kKeyboardTab, -1, "", "radiobuttonNoModifiers", "radiobuttonLeftClick", false, ""},
      {"Ctrl Shift alone", KeyOutput, 3, 0, kKeyboardTab, -1, "checkboxCtrl,checkboxShift", "radiobuttonOnlyModifiers",
       "radiobuttonLeftClick", true, ""},
      {"a", KeyOutput, 0, 4, kKeyboardTab, 4, "", "radiobuttonNoModifiers", "radiobuttonLeftClick", true,
       "Shiftプラスこのキーで大文字 A"},
      {"Ctrl Windows F1", KeyOutput, 9, 58, kKeyboardTab, 58, "checkboxCtrl,checkboxWindowsKey", "radiobuttonWithModifiers",
       "radiobuttonLeftClick", true, ""},
      {"all four with the standard ]", KeyOutput, 15, 50, kKeyboardTab, 50,
       "checkboxCtrl,checkboxShift,checkboxAlt,checkboxWindowsKey", "radiobuttonWithModifiers", "radiobuttonLeftClick",
       true, "Shiftプラスこのキーで }"},
      {"the second backslash", KeyOutput, 0, 137, kKeyboardTab, 137, "", "radiobuttonNoModifiers", "radiobuttonLeftClick",
       true, "Shiftプラスこのキーで | ([\\]と[|]が印字されたキー)"},
      {"left click", Click, 1, 0, kMouseTab, -1, "", "radiobuttonNoModifiers", "radiobuttonLeftClick", true, ""},
      {"right click", Click, 2, 0, kMouseTab, -1, "", "radiobuttonNoModifiers", "radiobuttonRightClick", true, ""},
      {"centre click", Click, 4, 0, kMouseTab, -1, "", "radiobuttonNoModifiers", "radiobuttonCenterClick", true, ""},
      {"left double click", DoubleClick, 1, 0, kMouseTab, -1, "", "radiobuttonNoModifiers", "radiobuttonDoubleClick",
       true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Given().Record(kPedal, c.mode, {c.byte0, c.byte1});
    OpenStandard(kPedal);
    // Nothing clears the recorded messages inside this loop, so a question asked for one record
    // also fails the cases after it.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(standardDialog->IsWithinStandard());
    EXPECT_TRUE(standardDialog->isVisible());
    ExpectShows(c);
    EXPECT_EQ(Find<QPlainTextEdit>("textboxExplanation")->toPlainText(), Q(c.explanation));
    // Holds for keyboard records too, since the left click is preselected on the mouse tab.
    EXPECT_TRUE(standardDialog->MouseProgramAllowed());
    // Closing the window writes no log line, which is why the log can still be empty after the
    // whole loop.
    standardDialog->close();
  }
  EXPECT_TRUE(Logged().empty());
}

// Has no explanation field, yet ExpectShows accepts it because it has the fields which that
// template reads.
struct OutOfStandardCase {
  const char* name;
  std::uint8_t mode, byte0, byte1;
  int tab;
  int key;
  const char* modifiers;
  const char* keyboardRadio;
  const char* mouseRadio;
  bool program;
};

TEST_F(StandardDialogTest, OutOfStandardAnsweredOkShowsWhatCanBeShown) {
  // Shows what survives of a record that the dialog can't express. 17 is 16 + 1, right and left
  // Ctrl: the left one is shown, and with key 4 that is enough for Program. 32 is right Shift
  // alone, so "Only" is chosen with no box checked and Program stays off. F13 isn't in the list,
  // so no key is selected. Modes other than key output and clicks land on the keyboard tab with
  // nothing chosen, and button mixes outside the standard leave the mouse tab without a checked
  // button.
  const std::vector<OutOfStandardCase> cases = {
      {"left and right Ctrl with a", KeyOutput, 17, 4, kKeyboardTab, 4, "checkboxCtrl", "radiobuttonWithModifiers",
       "radiobuttonLeftClick", true},
      {"right Shift alone", KeyOutput, 32, 0, kKeyboardTab, -1, "", "radiobuttonOnlyModifiers", "radiobuttonLeftClick",
       false},
      {"advanced key F13", KeyOutput, 0, 104, kKeyboardTab, -1, "", "radiobuttonNoModifiers", "radiobuttonLeftClick", false},
      {"pointer move", PointerMove, 1, 255, kKeyboardTab, -1, "", "radiobuttonNoModifiers", "radiobuttonLeftClick", false},
      {"modifier plus click", ModifierPlusClick, 3, 1, kKeyboardTab, -1, "", "radiobuttonNoModifiers",
       "radiobuttonLeftClick", false},
      {"left and right together", Click, 3, 0, kMouseTab, -1, "", "radiobuttonNoModifiers", "", false},
      {"centre double click", DoubleClick, 4, 0, kMouseTab, -1, "", "radiobuttonNoModifiers", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Given().Record(kPedal, c.mode, {c.byte0, c.byte1});
    const PedalRecord before = state.RecordOf(kPedal);
    // Messages pile up over the cases, so they are cleared for the count of one below. The answer
    // has to be in place before the dialog opens, because the question comes during the load.
    messages.shown.clear();
    messages.answers = {MessageResult::Ok};
    OpenStandard(kPedal);
    ASSERT_EQ(messages.shown.size(), 1u);
    const UserMessage& shown = messages.shown[0];
    EXPECT_EQ(shown.text, kConfirmationText);
    EXPECT_EQ(shown.caption, "標準設定");
    EXPECT_EQ(shown.icon, MessageIcon::Question);
    EXPECT_EQ(shown.buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(shown.cancelIsDefault);
    EXPECT_EQ(Logged().back(), kOkLog);

    EXPECT_TRUE(standardDialog->isVisible());
    EXPECT_FALSE(standardDialog->IsWithinStandard());
    ExpectShows(c);
    EXPECT_EQ(state.RecordOf(kPedal), before);  // loading alone changes nothing
    EXPECT_FALSE(state.SettingEnabled);
    standardDialog->close();
  }
}

TEST_F(StandardDialogTest, OutOfStandardAnsweredCancelClosesAndLeavesEverything) {
  // Wheel rotation is outside the standard, so the load asks and gets the prepared Cancel.
  Given().Record(kPedal, WheelRotation, {1, 0});
  // A copy of the whole state, so that the pedals which weren't selected are compared as well.
  const TredboxState before = state;
  messages.answers = {MessageResult::Cancel};
  OpenStandard(kPedal);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(Logged().back(), kCancelLog);
  EXPECT_FALSE(standardDialog->isVisible());
  EXPECT_EQ(standardDialog->result(), QDialog::Rejected);
  EXPECT_FALSE(state.SettingEnabled);
  for (int p = 0; p < kPedalSlots; ++p) EXPECT_EQ(state.RecordOf(p), before.RecordOf(p)) << p;
  for (const auto& line : Logged()) EXPECT_NE(line, kProgramLog);
}

// As the main window runs it: exec() must return when the confirmation is cancelled
// during the load, although the load runs before exec() starts waiting.
TEST_F(StandardDialogTest, ModalRunEndsWhenTheConfirmationIsCancelled) {
  Given().Record(kPedal, ContinuousClick, {1, 0});
  messages.answers = {MessageResult::Cancel};
  // Created but not shown, because exec() itself has to show the dialog and so start the load.
  CreateStandard(kPedal);
  bool stuck = false;
  // The dialog is the timer's context object, so the callback is dropped if the dialog is
  // destroyed before the five seconds pass. The lambda refers to a local of this test and mustn't
  // run later than that.
  QTimer::singleShot(5000, standardDialog.get(), [&] {  // fails the test instead of hanging it
    stuck = true;
    standardDialog->show();  // a hidden dialog's done() would not end the run
    // Ends the run with Accepted, which differs from the expected Rejected, so a stuck run fails
    // on the result as well as on the flag.
    standardDialog->done(QDialog::Accepted);
  });
  EXPECT_EQ(standardDialog->exec(), QDialog::Rejected);
  EXPECT_FALSE(stuck);
  EXPECT_FALSE(state.SettingEnabled);
  EXPECT_EQ(Logged().back(), kCancelLog);
}

// Counts the times a widget is shown.
class ShowCount : public QObject {
 public:
  // Only watches: returning false lets the event go on to the dialog, which needs it for its load.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shows;
    return false;
  }
  int shows = 0;
};

// The label of the answer to click, what exec() returns and how often the dialog gets shown. Both
// results are Rejected, because after OK the test leaves the dialog with its Cancel button, so the
// number of shows is what tells the two answers apart.
struct QuestionAnswerCase {
  const char* button;
  int result;
  int shows;
};

// Run as the main window runs it, with the question on screen: the load asks before the
// dialog appears, so the user sees the question alone, and after キャンセル nothing of the
// dialog ever appeared.
TEST_F(StandardDialogTest, TheOutOfStandardQuestionComesBeforeTheDialogAppears) {
  // Puts up real message boxes in place of the recorded answers, so the order on screen can be
  // observed.
  QtUserMessages onScreen;
  QString asked;
  bool dialogShownWhileAsked = true;
  bool dialogShownAfterAnswer = false;
  for (const QuestionAnswerCase& c : {QuestionAnswerCase{"キャンセル", QDialog::Rejected, 0},
                                      QuestionAnswerCase{"OK", QDialog::Rejected, 1}}) {
    SCOPED_TRACE(c.button);
    Given().Record(kPedal, PointerMove, {1, 255});
    CreateStandard(kPedal, onScreen);
    ShowCount count;
    standardDialog->installEventFilter(&count);
    asked.clear();
    // Starts at the value that fails, so the test can't pass if the callback below never gets to
    // look at the dialog.
    dialogShownWhileAsked = true;
    dialogShownAfterAnswer = false;

    // A zero timer runs as soon as some event loop turns. The load asks before exec() starts
    // waiting, so the first loop is the message box's own, and the callback finds that box as the
    // active modal widget.
    QTimer::singleShot(0, standardDialog.get(), [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) {  // no question: ends the run, and the expectations below fail
        standardDialog->done(QDialog::Accepted);
        return;
      }
      asked = box->text();
      dialogShownWhileAsked = standardDialog->isVisible();
      // Once the dialog is up (after OK) the user leaves it with its Cancel button.
      auto* watch = new QTimer(standardDialog.get());
      // Looks once a millisecond for the dialog to appear. After OK it appears and is cancelled.
      // After キャンセル it never does, and the timer gives up after about 500 tries at the latest.
      watch->setInterval(1);
      // `watch` is captured by value because it is a local of the outer callback, which has
      // returned by the time the timer fires. `tries` lives in the lambda and changes between
      // calls, hence mutable.
      QObject::connect(watch, &QTimer::timeout, standardDialog.get(), [&, watch, tries = 0]() mutable {
        if (standardDialog->isVisible()) {
          // Stopped before the press, so the Cancel button is clicked once.
          watch->stop();
          dialogShownAfterAnswer = true;
          Press("buttonCancel");
        } else if (++tries > 500) {
          watch->stop();
        }
      });
      watch->start();
      // Picks the button by its visible label, so this also checks that the box offers the answer
      // under that text.
      for (QAbstractButton* button : box->buttons())
        if (button->text() == Q(c.button)) QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_EQ(standardDialog->exec(), c.result);

    // The box shows the converted text, so the expected text goes through the same conversion.
    EXPECT_EQ(asked, ToWidgetText(kConfirmationText));
    EXPECT_FALSE(dialogShownWhileAsked);
    EXPECT_EQ(count.shows, c.shows);
    EXPECT_EQ(dialogShownAfterAnswer, c.shows == 1);
    EXPECT_FALSE(state.SettingEnabled);
    // Destroys the dialog, and the watch timer that it owns, while `count` and the other captured
    // variables still exist. The next case then starts from a new dialog.
    standardDialog.reset();
  }
}

TEST_F(StandardDialogTest, ModalRunEndsWithProgram) {
  Given().Record(kPedal, KeyOutput, {0, 40});
  CreateStandard(kPedal);
  // The record is a standard one, so no question opens its own event loop. The timer fires once
  // exec() is waiting, with the load done and Program enabled.
  QTimer::singleShot(0, standardDialog.get(), [&] { Press("buttonProgramTredbox"); });
  EXPECT_EQ(standardDialog->exec(), QDialog::Accepted);
  EXPECT_TRUE(state.SettingEnabled);
  EXPECT_EQ(state.OutputMode[kPedal], KeyOutput);
  EXPECT_EQ(state.CommonData[kPedal][1], 40);
}

// `edit` runs between the load and the click on Program. The written fields are what the record
// should hold afterwards, and a writtenByte1 of nullopt means that byte 1 keeps its old value.
struct ProgramCase {
  const char* name;
  std::uint8_t mode, byte0, byte1;  // the record before
  std::function<void(StandardDialogTest&)> edit;
  std::uint8_t writtenMode, writtenByte0;
  std::optional<std::uint8_t> writtenByte1;  // nullopt: byte 1 is not written
};

TEST_F(StandardDialogTest, ProgramWritesOnlyTheModeAndTheBytesOfIt) {
  // Makes an edit that brings a tab to the front. `index` is copied into the returned lambda,
  // since the parameter is gone when the edit runs.
  auto tab = [](int index) { return [index](StandardDialogTest& t) { t.Tabs()->setCurrentIndex(index); }; };
  const std::vector<ProgramCase> cases = {
      {"Enter over a pointer move", PointerMove, 1, 255, [](StandardDialogTest& t) { t.SelectKey(40); }, KeyOutput, 0, 40},
      {"Ctrl Shift z", PointerMove, 1, 255,
       [](StandardDialogTest& t) {
         // The radio button comes first, because the check boxes are disabled under "No" and a
         // press on them would do nothing. Ctrl 1 and Shift 2 then give byte 0 = 3.
         t.Press("radiobuttonWithModifiers");
         t.SelectKey(29);
         t.Press("checkboxCtrl");
         t.Press("checkboxShift");
       },
       KeyOutput, 3, 29},
      {"Alt alone", Click, 2, 0,
       [&](StandardDialogTest& t) {
         // A click record opens on the mouse tab, and Program writes for the tab in front, so the
         // keyboard tab has to be chosen first. "Only" writes no key: byte 0 is 4 for Alt and byte
         // 1 is 0.
         tab(kKeyboardTab)(t);
         t.Press("radiobuttonOnlyModifiers");
         t.Press("checkboxAlt");
       },
       KeyOutput, 4, 0},
      {"Ctrl kept but not written under No", KeyOutput, 0, 4,
       [](StandardDialogTest& t) {
         // Going back to "No" disables the Ctrl box but leaves it checked. The written byte 0 is 0
         // all the same, so the radio button decides and not the box.
         t.Press("radiobuttonWithModifiers");
         t.Press("checkboxCtrl");
         t.Press("radiobuttonNoModifiers");
         EXPECT_TRUE(t.Checked("checkboxCtrl"));
         EXPECT_FALSE(t.Enabled("checkboxCtrl"));
       },
       KeyOutput, 0, 4},
      {"left and right Ctrl keeps the left one", KeyOutput, 17, 4, [](StandardDialogTest&) {}, KeyOutput, 1, 4},
      {"modifiers alone as loaded", KeyOutput, 3, 0, [](StandardDialogTest&) {}, KeyOutput, 3, 0},
      {"left click from a key", KeyOutput, 0, 4, tab(kMouseTab), Click, 1, std::nullopt},
      {"right click", KeyOutput, 0, 4,
       [&](StandardDialogTest& t) {
         tab(kMouseTab)(t);
         t.Press("radiobuttonRightClick");
       },
       Click, 2, std::nullopt},
      {"centre click", Click, 1, 0, [](StandardDialogTest& t) { t.Press("radiobuttonCenterClick"); }, Click, 4, std::nullopt},
      {"double click", Click, 2, 0, [](StandardDialogTest& t) { t.Press("radiobuttonDoubleClick"); }, DoubleClick, 1,
       std::nullopt},
      {"two-button click needs a choice", Click, 3, 0,
       [](StandardDialogTest& t) {
         // Two buttons together match no radio button, so Program waits until the user picks one.
         EXPECT_FALSE(t.ProgramEnabled());
         t.Press("radiobuttonRightClick");
       },
       Click, 2, std::nullopt},
      {"right double click needs a choice", DoubleClick, 2, 0,
       [](StandardDialogTest& t) { t.Press("radiobuttonDoubleClick"); }, DoubleClick, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Given().Record(kPedal, c.mode, {c.byte0, c.byte1});
    const TredboxState before = state;
    // Needed by the cases whose record is outside the standard, such as the pointer moves. The
    // standard ones ask nothing.
    messages.answers = {MessageResult::Ok};
    OpenStandard(kPedal);
    c.edit(*this);
    // A press on a disabled Program does nothing, so the checks after it would only report
    // consequences. The case stops here instead.
    ASSERT_TRUE(ProgramEnabled());
    Press("buttonProgramTredbox");

    // Starts from the old record and replaces only what should be written, so a change to another
    // byte fails the comparison. For "right click" the record {0, 4} becomes mode Click with byte
    // 0 = 2, and byte 1 is still 4 although it was a key before.
    PedalRecord expected = before.RecordOf(kPedal);
    expected.OutputMode = c.writtenMode;
    expected.CommonData[0] = c.writtenByte0;
    if (c.writtenByte1) expected.CommonData[1] = *c.writtenByte1;
    EXPECT_EQ(state.RecordOf(kPedal), expected);
    for (int p : {0, 2}) EXPECT_EQ(state.RecordOf(p), before.RecordOf(p)) << p;
    EXPECT_TRUE(state.SettingEnabled);
    EXPECT_FALSE(standardDialog->isVisible());
    EXPECT_EQ(standardDialog->result(), QDialog::Accepted);
    EXPECT_EQ(Logged().back(), kProgramLog);
    EXPECT_TRUE(ProgramEnabled());
  }
}

TEST_F(StandardDialogTest, CancelButtonAndCloseBoxLeaveRecordAndFlagAlone) {
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    Given().Record(kPedal, KeyOutput, {1, 4});
    const TredboxState before = state;
    // The log grows over both rounds, so each one is measured from its own starting count.
    const std::size_t linesBefore = Logged().size();
    OpenStandard(kPedal);
    // Edit first: nothing edited may reach the record.
    SelectKey(40);
    // The record holds Ctrl with a key, so it loads under "With" and the Shift box accepts the
    // press. By the end both tabs hold edits that Program could have written.
    Press("checkboxShift");
    Tabs()->setCurrentIndex(kMouseTab);
    Press("radiobuttonDoubleClick");
    if (closeBox) {
      standardDialog->close();
    } else {
      Press("buttonCancel");
    }
    EXPECT_FALSE(standardDialog->isVisible());
    EXPECT_EQ(standardDialog->result(), QDialog::Rejected);
    EXPECT_FALSE(state.SettingEnabled);
    for (int p = 0; p < kPedalSlots; ++p) EXPECT_EQ(state.RecordOf(p), before.RecordOf(p)) << p;
    const auto lines = Logged();
    // The two ways out differ only in the log: the Cancel button adds one line, the close box
    // none.
    if (closeBox) {
      EXPECT_EQ(lines.size(), linesBefore);
    } else {
      ASSERT_EQ(lines.size(), linesBefore + 1);
      EXPECT_EQ(lines.back(), kCancelButtonLog);
    }
  }
}

TEST_F(StandardDialogTest, EscapeDoesNotCloseTheDialog) {
  Given().Record(kPedal, KeyOutput, {0, 4});
  OpenStandard(kPedal);
  // QDialog rejects on Escape by default, so this guards the dialog's own handling. Sent straight
  // to the dialog, the key doesn't depend on which control has the focus.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(standardDialog.get(), &escape);
  QApplication::processEvents();
  EXPECT_TRUE(standardDialog->isVisible());
  EXPECT_FALSE(state.SettingEnabled);
}

// `device` counts from 1 and `pedal` from 0. The device number shows only with more than one
// device, the pedal's name only with more than one pedal. Pedal 0 is the right one of two but the
// centre one of three, and pedal 1 is the left one in both.
struct TitleCase {
  int devices, device, pedals, pedal;
  const char* title;
};

TEST_F(StandardDialogTest, TitleIsAlsoTheConfirmationCaption) {
  const std::vector<TitleCase> cases = {
      {1, 1, 1, 0, "標準設定"},          {1, 1, 2, 0, "標準設定 右ペダル"},
      {1, 1, 2, 1, "標準設定 左ペダル"}, {1, 1, 3, 0, "標準設定 中央ペダル"},
      {1, 1, 3, 1, "標準設定 左ペダル"}, {1, 1, 3, 2, "標準設定 右ペダル"},
      {2, 2, 3, 2, "標準設定 No.2 右ペダル"}, {3, 1, 2, 1, "標準設定 No.1 左ペダル"},
      {2, 2, 1, 0, "標準設定 No.2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // A pointer move is outside the standard, so the load has to ask, and the caption can be
    // compared with the window title.
    Given().FootSwitches(c.devices, c.device, static_cast<std::uint8_t>(c.pedals)).Record(c.pedal, PointerMove);
    messages.shown.clear();
    messages.answers = {MessageResult::Ok};
    CreateStandard(c.pedal);
    standardDialog->show();
    EXPECT_EQ(standardDialog->windowTitle(), Q(c.title));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, c.title);
    // The log uses the pedal's index as it is, counting from 0, while the title uses its name.
    EXPECT_EQ(Logged().back(),
              "Setting in Pedal " + std::to_string(c.pedal) +
                  " is out of the Standard, but the user selected setting by the Standard.");
    standardDialog->close();
  }
}

struct ControlsRuleCase {
  const char* radio;
  bool listEnabled;
  bool boxesEnabled;
};

TEST_F(StandardDialogTest, ModifierRadioButtonsEnableListOrCheckBoxes) {
  Given().Record(kPedal, KeyOutput, {0, 4});
  OpenStandard(kPedal);
  // The dialog starts under "No", so each press here really changes the choice. That wouldn't be
  // so with "No" first.
  const std::vector<ControlsRuleCase> cases = {
      {"radiobuttonWithModifiers", true, true},
      {"radiobuttonOnlyModifiers", false, true},
      {"radiobuttonNoModifiers", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radio);
    Press(c.radio);
    // The explanation belongs to the selected key, so it and its label are enabled and disabled
    // together with the list.
    for (const char* name : {"listboxKeys", "labelExplanation", "textboxExplanation"})
      EXPECT_EQ(Enabled(name), c.listEnabled) << name;
    for (const char* box : kModifierBoxes) EXPECT_EQ(Enabled(box), c.boxesEnabled) << box;
  }
}

TEST_F(StandardDialogTest, KeyboardProgramFollowsKeyAndModifiers) {
  Given().Record(kPedal, KeyOutput, {0, 0});
  OpenStandard(kPedal);
  EXPECT_FALSE(ProgramEnabled());
  // A current item without a selection is no chosen key.
  Keys()->setCurrentRow(3, QItemSelectionModel::NoUpdate);
  EXPECT_FALSE(ProgramEnabled());
  SelectKey(5);
  EXPECT_TRUE(ProgramEnabled());
  EXPECT_EQ(Find<QPlainTextEdit>("textboxExplanation")->toPlainText(), Q("Shiftプラスこのキーで大文字 B"));
  // "With" needs a key and at least one modifier. The key is there but no box is checked, so
  // Program goes off until Alt is pressed.
  Press("radiobuttonWithModifiers");
  EXPECT_FALSE(ProgramEnabled());
  Press("checkboxAlt");
  EXPECT_TRUE(ProgramEnabled());
  Keys()->clearSelection();
  EXPECT_FALSE(ProgramEnabled());
  EXPECT_EQ(Find<QPlainTextEdit>("textboxExplanation")->toPlainText(), "");
  // Alt is still checked from before, and "Only" needs no key, so Program is allowed at once.
  // Unchecking Alt then takes away the last modifier.
  Press("radiobuttonOnlyModifiers");
  EXPECT_TRUE(ProgramEnabled());
  Press("checkboxAlt");
  EXPECT_FALSE(ProgramEnabled());
  Press("buttonProgramTredbox");  // disabled: no effect
  EXPECT_FALSE(state.SettingEnabled);
  EXPECT_TRUE(standardDialog->isVisible());
}

TEST_F(StandardDialogTest, SwitchingTabsSwitchesBetweenTheTwoFlags) {
  Given().Record(kPedal, PointerMove, {0, 0});
  OpenStandard(kPedal);  // answered OK
  EXPECT_EQ(Tabs()->currentIndex(), kKeyboardTab);
  EXPECT_FALSE(ProgramEnabled());
  Tabs()->setCurrentIndex(kMouseTab);
  // The mouse tab comes with the left click chosen even for a record that isn't a click, so it can
  // be programmed without another press.
  EXPECT_TRUE(Checked("radiobuttonLeftClick"));
  EXPECT_TRUE(ProgramEnabled());
  Tabs()->setCurrentIndex(kKeyboardTab);
  // The button follows the flag of the tab in front. The mouse flag stays true while the keyboard
  // tab, still without a key, turns Program off.
  EXPECT_FALSE(ProgramEnabled());
  SelectKey(44);
  EXPECT_TRUE(ProgramEnabled());
  Tabs()->setCurrentIndex(kMouseTab);
  EXPECT_TRUE(ProgramEnabled());
  Tabs()->setCurrentIndex(kKeyboardTab);
  EXPECT_TRUE(ProgramEnabled());
  // Each flag keeps its value while the other tab is in front, so both can be true together.
  EXPECT_TRUE(standardDialog->KeyboardProgramAllowed());
  EXPECT_TRUE(standardDialog->MouseProgramAllowed());
}

// The keyboard user meets a choice at what is chosen: Tab or Shift+Tab into a group of
// radio buttons lands on its checked button, wherever the group stands in the order.
struct TabIntoChoiceCase {
  const char* name;
  std::uint8_t mode, byte0, byte1;
  const char* from;  // the control that has the focus
  bool backwards;    // Shift+Tab
  const char* lands;
};

// The named control that has the keyboard focus (the tab bar counts as its tab control).
std::string FocusedControl() {
  // Focus may sit on an inner widget, such as the tab bar, so the search climbs to the nearest
  // parent with a name of its own. It gives "(none)" when nothing has the focus or no such parent
  // exists.
  const QWidget* widget = QApplication::focusWidget();
  while (widget != nullptr && (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")))
    widget = widget->parentWidget();
  return widget == nullptr ? std::string("(none)") : widget->objectName().toStdString();
}

TEST_F(StandardDialogTest, TabIntoAChoiceLandsOnTheCheckedButton) {
  const std::vector<TabIntoChoiceCase> cases = {
      {"with modifiers, Tab from the list", KeyOutput, 1, 4, "listboxKeys", false, "radiobuttonWithModifiers"},
      {"with modifiers, Shift+Tab from Ctrl", KeyOutput, 1, 4, "checkboxCtrl", true, "radiobuttonWithModifiers"},
      // The list is shut: Tab goes from the tab bar straight to the choice.
      {"only modifiers, Tab from the tabs", KeyOutput, 3, 0, "tabcontrolOutputMode", false, "radiobuttonOnlyModifiers"},
      {"no modifiers, Tab from the list", KeyOutput, 0, 4, "listboxKeys", false, "radiobuttonNoModifiers"},
      {"centre click, Tab from the tabs", Click, 4, 0, "tabcontrolOutputMode", false, "radiobuttonCenterClick"},
      {"double click, Shift+Tab from Program", DoubleClick, 1, 0, "buttonProgramTredbox", true,
       "radiobuttonDoubleClick"},
  };
  for (const TabIntoChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Given().Record(kPedal, c.mode, {c.byte0, c.byte1});
    formStandardSettingC& dialog = OpenStandard(kPedal);
    ASSERT_TRUE(messages.shown.empty());
    // A widget receives the application's focus only while its window is active, so this comes
    // before setFocus.
    Activate(dialog);
    // A reason other than Tab keeps this placing of the focus apart from the tabbing under test.
    Find<QWidget>(c.from)->setFocus(Qt::OtherFocusReason);
    // A disabled control would refuse the focus. Stopping here keeps the key press from starting
    // somewhere else.
    ASSERT_EQ(FocusedControl(), c.from);
    // Qt reports Shift+Tab as Key_Backtab with Shift held, so the backward cases send exactly
    // that. The key goes to the widget that really has the focus, which for the tab control is its
    // tab bar.
    QTest::keyClick(QApplication::focusWidget(), c.backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    c.backwards ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(FocusedControl(), c.lands);
    // Tab again leaves the choice at once: the group is one stop.
    QTest::keyClick(QApplication::focusWidget(), c.backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    c.backwards ? Qt::ShiftModifier : Qt::NoModifier);
    const std::string after = FocusedControl();
    // rfind from position 0 can match only at the very start, so npos means that the name doesn't
    // begin with "radiobutton". The second press has therefore left the group and not moved to
    // another button in it.
    EXPECT_EQ(after.rfind("radiobutton", 0), std::string::npos) << after;
    standardDialog->close();
  }
}

}  // namespace
}  // namespace tredbox::testing
