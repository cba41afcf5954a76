// The pedal buttons: the hand-over to the settings dialogs and the write-back.
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "ui/advanced/form_advanced_setting.h"
#include "services/main_window_texts.h"
#include "ui/standard/form_standard_setting.h"
#include "main_window_fixture.h"

namespace tredbox::testing {
namespace {

// Clicks the main window's pedal buttons and checks what then reaches the foot switch, the shared
// state and the user. A test connects a virtual device, registers a handler with WhenShown() and
// only then clicks a pedal button, because the handler has to answer the dialog that the click
// opens. Once the click has returned, the requests logged since a saved position, the device's
// record, `state` and `messages` are compared. The parameterised tests at the end keep an advanced
// dialog, change or reselect pedal 0's record elsewhere and check that a fresh dialog replaces the
// kept one.
void ChooseRightClick(formStandardSettingC* dialog) {
  auto* right = dialog->findChild<QRadioButton*>("radiobuttonRightClick");
  ASSERT_NE(right, nullptr);
  right->setChecked(true);
}

class PedalEditingTest : public MainWindowTest {
 protected:
  // A two-pedal device whose pedals click the left button, selected.
  VirtualFootSwitch& Connect(std::uint8_t pedals = 2) {
    // The device has to be added before the search, which selects it without further input because
    // it is the only one. The reference stays with the test, which reads the request log and the
    // records from it.
    VirtualFootSwitch& device = Add(FootSwitch(pedals));
    Search();
    return device;
  }
  // Returns the requests logged from index `from` on, without the polls. The timer may poll while
  // a dialog or a message is open, so the number of polls depends on timing and would make exact
  // comparisons of the log unstable. Callers take `from` as the log's size just before the click.
  std::vector<Report> RequestsSince(const VirtualFootSwitch& device, std::size_t from) const {
    std::vector<Report> sent;
    for (std::size_t i = from; i < device.Requests().size(); ++i)
      if (device.Requests()[i][1] != ReadPressedPedals) sent.push_back(device.Requests()[i]);
    return sent;
  }
};

// The whole standard flow for pedal 1: the record is written and finished, the message names the
// pedal, and the window shows the new setting.
TEST_F(PedalEditingTest, StandardProgramWritesThePedalAndNamesItInTheSuccessMessage) {
  VirtualFootSwitch& device = Connect();
  // Set by hand, as no advanced dialog was opened here. The check for false further down therefore
  // proves that programming from the standard dialog clears the flag.
  state.AdvancedSettingExisting1 = true;
  const std::size_t before = device.Requests().size();
  WhenShown<formStandardSettingC>([](formStandardSettingC* dialog) {
    ChooseRightClick(dialog);
    ClickButton(dialog, "buttonProgramTredbox");
  });
  window->buttonSetPedal1Standard->click();

  const auto sent = RequestsSince(device, before);
  // One programmed pedal takes two requests in a fixed order: the record first, then the finish
  // command.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0][1], WritePedalSetting);
  EXPECT_EQ(sent[0][2], 1);  // pedal index
  EXPECT_EQ(sent[0][3], OutputModes::Click);
  EXPECT_EQ(sent[0][4], 2);  // right button
  // Only the first six bytes are compared; what the rest of the report holds is left open.
  const Report finish{0, FinishPedalSetting, 25, 20, 15, 15};
  EXPECT_TRUE(std::equal(finish.begin(), finish.begin() + 6, sent[1].begin()));
  // Pedal 1 started with the left button, value 1, so a 2 in the device's own record shows that
  // the write arrived there.
  EXPECT_EQ(device.Record(1).CommonData[0], 2);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "フットスイッチの左ペダルの設定が正常に終わりました。");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
  // Polling resumes only once the success message has been closed.
  EXPECT_FALSE(messages.pollingWhileShown[0]);
  EXPECT_TRUE(window->timerCheckPedal->isActive());
  // The column's text has to follow the edit without a new search.
  EXPECT_EQ(Contents(1)->toPlainText(), Widget("[設定されている機能] クリック\r\n[ボタン] 右"));
  EXPECT_FALSE(state.AdvancedSettingExisting1);
  EXPECT_TRUE(window->buttonSetPedal1Standard->isEnabled());
}

// Cancelling the standard dialog sends nothing and still gives up the kept advanced dialog of the
// same pedal, so the next advanced click builds another one.
TEST_F(PedalEditingTest, StandardCancelSendsNothingAndMakesTheNextAdvancedDialogNew) {
  VirtualFootSwitch& device = Connect();
  // A QPointer turns null when its object is destroyed. That lets the test tell a dialog that is
  // merely hidden from one that has been deleted.
  QPointer<formAdvancedSettingC> first;
  WhenShown<formAdvancedSettingC>([&first](formAdvancedSettingC* dialog) {
    first = dialog;
    ClickButton(dialog, "buttonCancel");
  });
  window->buttonSetPedal0Advanced->click();
  // Cancelling the advanced dialog leaves the reuse flag set, which is the starting point this
  // test needs.
  ASSERT_TRUE(state.AdvancedSettingExisting0);
  ASSERT_FALSE(first.isNull());  // hidden, kept for reuse

  const std::size_t before = device.Requests().size();
  WhenShown<formStandardSettingC>([](formStandardSettingC* dialog) { ClickButton(dialog, "buttonCancel"); });
  window->buttonSetPedal0Standard->click();
  EXPECT_TRUE(RequestsSince(device, before).empty());
  EXPECT_TRUE(messages.shown.empty());
  // The flag falls although nothing was programmed: opening and leaving the standard dialog is
  // enough.
  EXPECT_FALSE(state.AdvancedSettingExisting0);

  QPointer<formAdvancedSettingC> second;
  WhenShown<formAdvancedSettingC>([&second](formAdvancedSettingC* dialog) {
    second = dialog;
    ClickButton(dialog, "buttonCancel");
  });
  window->buttonSetPedal0Advanced->click();
  // The old dialog is gone by the time the new one has been answered, so the two do not pile up.
  EXPECT_TRUE(first.isNull());
  EXPECT_FALSE(second.isNull());
}

// Unlike the advanced dialog, a standard dialog is not reused. The cancelled one still exists
// after its click and is destroyed in the course of the next one.
TEST_F(PedalEditingTest, EachStandardClickMakesANewDialog) {
  Connect();
  QPointer<formStandardSettingC> first;
  WhenShown<formStandardSettingC>([&first](formStandardSettingC* dialog) {
    first = dialog;
    ClickButton(dialog, "buttonCancel");
  });
  window->buttonSetPedal0Standard->click();
  ASSERT_FALSE(first.isNull());
  WhenShown<formStandardSettingC>([](formStandardSettingC* dialog) { ClickButton(dialog, "buttonCancel"); });
  window->buttonSetPedal0Standard->click();
  EXPECT_TRUE(first.isNull());
}

// With its reuse flag set, the same dialog object comes back on the next click. Selecting the
// device again ends that.
TEST_F(PedalEditingTest, TheHiddenAdvancedDialogIsShownAgainUntilANewSelection) {
  Connect();
  // A plain pointer is enough to compare identities; the QPointer made from it after the first
  // click is what notices the deletion.
  formAdvancedSettingC* shown = nullptr;
  WhenShown<formAdvancedSettingC>([&shown](formAdvancedSettingC* dialog) {
    shown = dialog;
    ClickButton(dialog, "buttonCancel");
  });
  window->buttonSetPedal1Advanced->click();
  QPointer<formAdvancedSettingC> first = shown;
  ASSERT_FALSE(first.isNull());
  EXPECT_FALSE(first->isVisible());

  WhenShown<formAdvancedSettingC>([&shown](formAdvancedSettingC* dialog) {
    shown = dialog;
    ClickButton(dialog, "buttonCancel");
  });
  window->buttonSetPedal1Advanced->click();
  // Equal addresses alone could come from a new object in the old one's place, but `first` would
  // be null if the first dialog had been destroyed.
  EXPECT_EQ(shown, first.data());

  // A new selection of the device clears the reuse flags.
  Search();
  EXPECT_FALSE(state.AdvancedSettingExisting1);
  WhenShown<formAdvancedSettingC>([](formAdvancedSettingC* dialog) { ClickButton(dialog, "buttonCancel"); });
  window->buttonSetPedal1Advanced->click();
  // The search only cleared the flag as far as this test checks; the dialog itself is looked at
  // after the next click, and by then it has been destroyed.
  EXPECT_TRUE(first.isNull());
}

// The advanced flow differs from the standard one in one visible point: polling already runs while
// the success message is open. Program is pressed without an edit, and the record is written all
// the same.
TEST_F(PedalEditingTest, AdvancedProgramRestartsPollingBeforeTheSuccessMessage) {
  VirtualFootSwitch& device = Connect(1);
  const std::size_t before = device.Requests().size();
  WhenShown<formAdvancedSettingC>([](formAdvancedSettingC* dialog) { ClickButton(dialog, "buttonProgramTredbox"); });
  window->buttonSetPedal0Advanced->click();

  const auto sent = RequestsSince(device, before);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0][1], WritePedalSetting);
  EXPECT_EQ(sent[1][1], FinishPedalSetting);
  ASSERT_EQ(messages.shown.size(), 1u);
  // A foot switch with one pedal calls it just ペダル, with no side.
  EXPECT_EQ(messages.shown[0].text, "フットスイッチのペダルの設定が正常に終わりました。");
  EXPECT_TRUE(messages.pollingWhileShown[0]);
  EXPECT_TRUE(window->timerCheckPedal->isActive());
}

// A pedal in this output mode has an extension block besides its record, so programming it takes
// seven requests instead of two: write, finish, then five chunks.
TEST_F(PedalEditingTest, AdvancedProgramOfAKeySeriesSendsItsFiveChunks) {
  VirtualFootSwitchConfig config = FootSwitch(3);
  PedalRecord& series = config.records[2];
  // Set in the configuration before the device is added, so that the search reads the series from
  // the device and the dialog opens on it.
  series.OutputMode = PluralSimultaneousKeyOutput;
  series.CommonData = {0, 10, 0, 1, 0, 10, 0, 0, 0, 0, 0, 0, 0};
  series.AdditionalData[1] = 4;  // output 1: key a
  VirtualFootSwitch& device = Add(config);
  Search();
  const std::size_t before = device.Requests().size();
  WhenShown<formAdvancedSettingC>([](formAdvancedSettingC* dialog) { ClickButton(dialog, "buttonProgramTredbox"); });
  window->buttonSetPedal2Advanced->click();

  const auto sent = RequestsSince(device, before);
  std::vector<int> commands;
  for (const Report& request : sent) commands.push_back(request[1]);
  // The order counts as well as the number: the chunks follow the finish command of the record.
  const std::vector<int> expected{WritePedalSetting, FinishPedalSetting, WriteAdditionalChunk, WriteAdditionalChunk,
                                  WriteAdditionalChunk, WriteAdditionalChunk, WriteAdditionalChunk};
  EXPECT_EQ(commands, expected);
  // The chunks carry the extension block as the dialog left it in the state.
  EXPECT_EQ(device.Record(2).AdditionalData, state.AdditionalData[2]);
  // The dialog was not edited, so the mode has to come back unchanged.
  EXPECT_EQ(device.Record(2).OutputMode, PluralSimultaneousKeyOutput);
}

// The device vanishes while the standard dialog is open. Two exchanges fail, the poll and the
// write, and each shows its own message.
TEST_F(PedalEditingTest, AFailedWriteLeavesTheNoDeviceStateAndPollsAgain) {
  VirtualFootSwitch& device = Connect();
  // Unplugged while the dialog is open: the next poll fails already, then the write.
  WhenShown<formStandardSettingC>([this, &device](formStandardSettingC* dialog) {
    device.Unplug();
    // Waiting for the poll's message before going on fixes the order. Without the wait, Program
    // could run before a poll had failed, and the count of two messages below would depend on
    // timing.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.shown.empty(); }, 2000));
    ChooseRightClick(dialog);
    ClickButton(dialog, "buttonProgramTredbox");
  });
  window->buttonSetPedal0Standard->click();

  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0], ExchangeErrorMessage());
  EXPECT_EQ(messages.shown[1], ExchangeErrorMessage());
  for (int p = 0; p < 3; ++p) ExpectColumnInNoDeviceState(p);
  // Polling is on again after the failed write, even though the columns are in the no-device
  // state.
  EXPECT_TRUE(window->timerCheckPedal->isActive());
  // The record keeps the edit the device never got.
  EXPECT_EQ(state.CommonData[0][0], 2);
  // The edit went from 1 to 2 in the window's state, while the device's record still has the 1 it
  // started with.
  EXPECT_EQ(device.Record(0).CommonData[0], 1);
}

// Both pedal buttons run one editing flow; what each does, clicked and answered as a user
// does: Program sends the record and tells the pedal's name, polling running again only
// where that button's flow starts it; a closed dialog sends and shows nothing.
TEST_F(PedalEditingTest, BothPedalButtonsProgramOrLeaveAsTheirFlowSays) {
  struct Case {
    const char* name;
    const char* pedalButton;
    const char* dialogButton;
    // The commands expected without the polls. An empty list marks a dialog that is left, for
    // which no message may appear.
    std::vector<int> sent;
    // Read only for rows that send something, since without a success message there is nothing to
    // compare it with.
    bool pollingDuringSuccess;
  };
  const std::vector<Case> cases{
      {"standard Program", "buttonSetPedal1Standard", "buttonProgramTredbox", {WritePedalSetting, FinishPedalSetting},
       false},
      {"advanced Program", "buttonSetPedal1Advanced", "buttonProgramTredbox", {WritePedalSetting, FinishPedalSetting},
       true},
      {"standard Cancel", "buttonSetPedal1Standard", "buttonCancel", {}, false},
      {"advanced Cancel", "buttonSetPedal1Advanced", "buttonCancel", {}, false},
  };
  // The rows share one device and one window, so they run in sequence on what the row before left
  // behind.
  VirtualFootSwitch& device = Connect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both lists grow with each message, so they are emptied per row; otherwise index 0 would
    // still be the message of an earlier row.
    messages.shown.clear();
    messages.pollingWhileShown.clear();
    const std::size_t before = device.Requests().size();
    const char* dialogButton = c.dialogButton;
    // Waiting for the common base class lets one handler answer both kinds of dialog, as the
    // button names are the same in both.
    WhenShown<QDialog>([dialogButton](QDialog* dialog) {
      QTest::mouseClick(dialog->findChild<QPushButton*>(dialogButton), Qt::LeftButton);
    });
    auto* pedalButton = window->findChild<QPushButton*>(c.pedalButton);
    QTest::mouseClick(pedalButton, Qt::LeftButton);

    std::vector<int> sent;
    for (const Report& request : RequestsSince(device, before)) sent.push_back(request[1]);
    EXPECT_EQ(sent, c.sent);
    if (c.sent.empty()) {
      EXPECT_TRUE(messages.shown.empty());
    } else {
      ASSERT_EQ(messages.shown.size(), 1u);
      // The rows use pedal 1 of a two-pedal device, which is the left one.
      EXPECT_EQ(messages.shown[0], PedalProgrammedMessage("左ペダル"));
      EXPECT_EQ(messages.pollingWhileShown[0], c.pollingDuringSuccess);
    }
    // Whichever way the dialog was closed, polling runs and the column is usable at the end of the
    // row.
    EXPECT_TRUE(window->timerCheckPedal->isActive());
    EXPECT_TRUE(pedalButton->isEnabled());
    EXPECT_TRUE(ColumnEnabled(1));
  }
}

// What the advanced dialog showed when it opened, and the mode its Program wrote.
struct AdvancedOpening {
  // Not owned. The window may destroy the dialog later, so a caller that looks at it again has to
  // put it into a QPointer first.
  formAdvancedSettingC* dialog = nullptr;
  // Stays -1 if the handler never ran, which matches no tab.
  int tab = -1;
  std::uint8_t written = 0xFF;
};

// A change of pedal 0's record outside its kept advanced dialog, made as the user makes it.
struct OutsideChange {
  // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
  // or underscores.
  const char* name;
  // Receives the window because the table of changes is built outside the fixture and cannot reach
  // its members.
  std::function<void(formMain&)> make;
  std::uint8_t modeAfter;  // pedal 0's mode once the change is made
  int tabAfter;            // the tab a dialog opened on that record selects
};

class AdvancedDialogAfterOutsideChange : public PedalEditingTest,
                                         public ::testing::WithParamInterface<OutsideChange> {
 protected:
  // Clicks pedal 0's advanced button; on the dialog, clicks the tab `tab` (-1: none) and Program.
  AdvancedOpening OpenAdvancedAndProgram(VirtualFootSwitch& device, int tab) {
    // The handler writes into this local by reference, which works because the click returns only
    // after the dialog has been answered.
    AdvancedOpening opening;
    WhenShown<formAdvancedSettingC>([&opening, tab](formAdvancedSettingC* dialog) {
      opening.dialog = dialog;
      QTabBar* bar = dialog->findChild<QTabWidget*>("tabcontrolOutputMode")->tabBar();
      if (tab >= 0) QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
      // Read after the optional click. With `tab` at -1 it is therefore the tab the dialog chose
      // by itself from the record.
      opening.tab = bar->currentIndex();
      QTest::mouseClick(dialog->findChild<QPushButton*>("buttonProgramTredbox"), Qt::LeftButton);
    });
    QTest::mouseClick(window->buttonSetPedal0Advanced, Qt::LeftButton);
    // Taken from the device and not from the dialog, so it shows what really arrived.
    opening.written = device.Record(0).OutputMode;
    return opening;
  }
};

// The kept dialog still shows the record as it was; reused, its Program would write
// that old setting back over the change.
TEST_P(AdvancedDialogAfterOutsideChange, OpensAFreshDialogOnTheRecordAsItIsNow) {
  VirtualFootSwitch& device = Connect(3);
  // Moves pedal 0 from its initial click to PointerMove and leaves a kept dialog that shows
  // PointerMove.
  const AdvancedOpening first = OpenAdvancedAndProgram(device, formAdvancedSettingC::kPointerMoveTab);
  ASSERT_EQ(first.written, PointerMove);
  QPointer<formAdvancedSettingC> kept = first.dialog;
  messages.shown.clear();

  GetParam().make(*window);
  ASSERT_EQ(state.OutputMode[0], GetParam().modeAfter);
  EXPECT_FALSE(state.AdvancedSettingExisting0);

  // Nothing is touched before Program, so the mode written is the one the dialog loaded. After
  // FactoryReset that is Click; the kept dialog would have written PointerMove.
  const AdvancedOpening second = OpenAdvancedAndProgram(device, -1);
  // For PedalCount and NewSearch the mode stays PointerMove, so tab and mode would match with a
  // reused dialog too. There, this check and the cleared flag are what prove the replacement.
  EXPECT_TRUE(kept.isNull());  // replaced
  EXPECT_EQ(second.tab, GetParam().tabAfter);
  EXPECT_EQ(second.written, GetParam().modeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, AdvancedDialogAfterOutsideChange,
    ::testing::Values(
        OutsideChange{"FactoryReset",
                      [](formMain& window) { window.InitialStateToolStripMenuItem->trigger(); },  // answered OK
                      OutputModes::Click, formAdvancedSettingC::kClickTab},
        OutsideChange{"StandardProgram",
                      [](formMain& window) {
                        // Out of the standard range: the question is answered OK, then a
                        // left click is programmed from the mouse tab.
                        WhenShown<formStandardSettingC>([](formStandardSettingC* dialog) {
                          QTabBar* bar = dialog->findChild<QTabWidget*>("tabcontrolOutputMode")->tabBar();
                          QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
                          QTest::mouseClick(dialog->findChild<QPushButton*>("buttonProgramTredbox"), Qt::LeftButton);
                        });
                        // The handler has to be registered before this click, because the click
                        // opens the dialog it answers.
                        QTest::mouseClick(window.buttonSetPedal0Standard, Qt::LeftButton);
                      },
                      OutputModes::Click, formAdvancedSettingC::kClickTab},
        OutsideChange{"PedalCount",
                      [](formMain& window) { QTest::mouseClick(window.buttonSet2, Qt::LeftButton); },
                      PointerMove, formAdvancedSettingC::kPointerMoveTab},
        OutsideChange{"NewSearch",
                      [](formMain& window) { QTest::mouseClick(window.buttonSearch, Qt::LeftButton); },
                      PointerMove, formAdvancedSettingC::kPointerMoveTab}),
    [](const ::testing::TestParamInfo<OutsideChange>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tredbox::testing
