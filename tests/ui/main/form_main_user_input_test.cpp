// The main window driven as a user drives it: mouse clicks, key presses, focus moves and
// window activation reach the flows through Qt's own event handling, so a wiring fault
// between the input and the handler shows.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRadioButton>

#include <functional>

#include "services/main_window_texts.h"
#include "ui/advanced/form_advanced_setting.h"
#include "ui/standard/form_standard_setting.h"
#include "main_window_fixture.h"

namespace tredbox::testing {
namespace {

// Polls (command 150) a device has received.
std::size_t Polls(const VirtualFootSwitch& device) {
  std::size_t polls = 0;
  // The command number is at index 1 of a request. The comparison yields 0 or 1, so the sum is the
  // number of matches.
  for (const Report& request : device.Requests()) polls += request[1] == ReadPressedPedals;
  return polls;
}

// `from` is a value of Requests().size() noted earlier, so the result holds just the commands
// received after that moment, in order. It is empty if none came.
std::vector<int> CommandsSince(const VirtualFootSwitch& device, std::size_t from) {
  std::vector<int> commands;
  for (std::size_t i = from; i < device.Requests().size(); ++i) commands.push_back(device.Requests()[i][1]);
  return commands;
}

// The next `count` exchanges of `device` fail in their read.
void FailNext(VirtualFootSwitch& device, int count) {
  // The fault begins at a zero-based request index, and the number of requests so far is the index
  // of the next one. With 5 requests received and a count of 3, the exchanges 5, 6 and 7 fail.
  // Call it directly before the action under test, since a poll in between would use up one of
  // them.
  device.SetFault({VirtualFault::Kind::ReadError, static_cast<int>(device.Requests().size()), count,
                   status::GenFailure, {}});
}

class UserInputTest : public MainWindowTest {
 protected:
  // Key presses and focus moves need an active window, so the tests start only once the window is
  // active. The base SetUp must run first because it provides the window used here.
  void SetUp() override {
    MainWindowTest::SetUp();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  void ClickSearch() { QTest::mouseClick(window->buttonSearch, Qt::LeftButton); }

  void ClickEntry(int row) {
    QListWidget* list = window->listboxTredboxes;
    // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not to
    // the list itself. Rows count from 0.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }

  // Presses Tab (or Shift+Tab) on whatever has the focus and returns the new focus's name.
  std::string Tab(bool backwards = false) {
    QWidget* focused = QApplication::focusWidget();
    // An ASSERT cannot be used in a function that returns a value, so a missing focus is reported
    // here and the next line returns an empty name.
    EXPECT_NE(focused, nullptr);
    if (focused == nullptr) return {};
    // Qt reports Shift+Tab as its own key, Key_Backtab, together with the Shift modifier.
    QTest::keyClick(focused, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    focused = QApplication::focusWidget();
    return focused == nullptr ? std::string() : Text(focused->objectName());
  }
};

// ---- device selection follows the selection, not Qt's current row ---------------------

TEST_F(UserInputTest, ASecondSearchClickWithNothingPickedSendsOnlyTheSearchsRequests) {
  // Two foot switches are needed: a search that finds a single one selects it at once, which would
  // send further requests.
  VirtualFootSwitch& first = Add(FootSwitch(3));
  VirtualFootSwitch& second = Add(FootSwitch(2));
  ClickSearch();
  ASSERT_EQ(window->listboxTredboxes->count(), 2);
  const std::size_t firstBefore = first.Requests().size();
  const std::size_t secondBefore = second.Requests().size();

  // The click focuses the button and disables it; the focus stays there while the search runs.
  ClickSearch();

  // Identification is one version request and one pedal count request for each device. A selection
  // slipped in by the focus change would add more commands to one of the two lists.
  const std::vector<int> identify{ReadFirmwareVersion, ReadNumberOfPedals};
  EXPECT_EQ(CommandsSince(first, firstBefore), identify);
  EXPECT_EQ(CommandsSince(second, secondBefore), identify);
  EXPECT_TRUE(window->listboxTredboxes->selectedItems().isEmpty());
  EXPECT_EQ(Text(window->labelFirmwareVersion->text()), "Firmware Version:");
  EXPECT_FALSE(window->timerCheckPedal->isActive());
  EXPECT_TRUE(messages.shown.empty());
}

// Focus may give the list a current row without selecting anything, and the window must not take
// that for a choice. The request counts of both devices show whether it did.
TEST_F(UserInputTest, FocusAndActivationSelectNoDeviceAndAClickOnAnEntryDoes) {
  VirtualFootSwitch& first = Add(FootSwitch(3));
  VirtualFootSwitch& second = Add(FootSwitch(2));
  ClickSearch();
  const std::size_t firstBefore = first.Requests().size();
  const std::size_t secondBefore = second.Requests().size();

  // Into the list with Tab, out of the window and back.
  window->buttonSearch->setFocus();
  EXPECT_EQ(Tab(), "listboxTredboxes");
  // A null window takes the activation away, and the next call gives it back, as when a user
  // switches to another program and returns.
  QApplication::setActiveWindow(nullptr);
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(first.Requests().size(), firstBefore);
  EXPECT_EQ(second.Requests().size(), secondBefore);
  EXPECT_FALSE(window->timerCheckPedal->isActive());

  ClickEntry(1);
  // SelectedTredbox counts from 1 while rows count from 0, so row 1 is foot switch 2.
  EXPECT_EQ(state.Tables.SelectedTredbox, 2);
  EXPECT_EQ(first.Requests().size(), firstBefore);
  // A selection starts by reading the version again, so that command comes first among the new
  // requests.
  EXPECT_EQ(CommandsSince(second, secondBefore).front(), ReadFirmwareVersion);
  // The titles depend on the pedal count. With two pedals, pedal 0 is the right one; with three,
  // pedal 0 is the middle one and pedal 2 the right one, as the check after the arrow key shows.
  EXPECT_EQ(Text(Name(0)->text()), "右ペダル");
  EXPECT_TRUE(window->timerCheckPedal->isActive());

  // The arrow key picks the other entry as a click would.
  window->listboxTredboxes->setFocus();
  // Row 1 was picked, so Up moves to row 0, the three-pedal foot switch.
  QTest::keyClick(window->listboxTredboxes, Qt::Key_Up);
  EXPECT_EQ(state.Tables.SelectedTredbox, 1);
  EXPECT_EQ(Text(Name(2)->text()), "右ペダル");
}

TEST_F(UserInputTest, DeselectingTheEntryWithCtrlClickSelectsNoDevice) {
  Add(FootSwitch(3));
  VirtualFootSwitch& second = Add(FootSwitch(2));
  ClickSearch();
  ClickEntry(1);
  const std::size_t before = second.Requests().size();
  // Polling is stopped so that a poll cannot be mistaken for a request caused by the deselection.
  window->timerCheckPedal->stop();
  QListWidget* list = window->listboxTredboxes;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(list->item(1)).center());
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_EQ(second.Requests().size(), before);
}

TEST_F(UserInputTest, CtrlClickingThePickedEntryAwayLeavesEveryControlAsWithNonePicked) {
  VirtualFootSwitch& first = Add(FootSwitch(3));
  VirtualFootSwitch& second = Add(FootSwitch(2));
  ClickSearch();
  // This is the guidance for two listed foot switches with none picked. It is kept to show later
  // that deselecting brings back exactly this text.
  const QString nonePicked = window->richtextboxMessage->toPlainText();
  ClickEntry(1);
  ASSERT_TRUE(window->timerCheckPedal->isActive());
  ASSERT_TRUE(window->InitialStateToolStripMenuItem->isEnabled());
  QListWidget* list = window->listboxTredboxes;

  // Ctrl+click toggles the entry, so a second click on the selected row leaves the list with no
  // selection.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(list->item(1)).center());
  ASSERT_TRUE(list->selectedItems().isEmpty());
  // The counts are taken after the deselection and the test does not stop the timer itself. If the
  // window had left it running at its 10 ms interval, the wait below would let it send polls to
  // the second foot switch.
  const std::size_t firstBefore = first.Requests().size();
  const std::size_t secondBefore = second.Requests().size();
  QTest::qWait(50);  // a few poll intervals: polling the second foot switch would show here

  for (int p = 0; p < 3; ++p) ExpectColumnInNoDeviceState(p);
  EXPECT_FALSE(window->InitialStateToolStripMenuItem->isEnabled());
  EXPECT_FALSE(window->timerCheckPedal->isActive());
  EXPECT_EQ(window->richtextboxMessage->toPlainText(), nonePicked);
  EXPECT_TRUE(list->isEnabled());
  // With entries listed but none picked, the Set buttons neither send a request nor show a box.
  for (QPushButton* set : {window->buttonSet1, window->buttonSet2, window->buttonSet3})
    QTest::mouseClick(set, Qt::LeftButton);
  EXPECT_EQ(first.Requests().size(), firstBefore);
  EXPECT_EQ(second.Requests().size(), secondBefore);
  EXPECT_TRUE(messages.shown.empty());

  // Picking an entry again brings that foot switch's columns and polling back.
  ClickEntry(0);
  EXPECT_EQ(Text(Name(0)->text()), "中央ペダル");
  EXPECT_TRUE(ColumnEnabled(2));
  EXPECT_TRUE(window->InitialStateToolStripMenuItem->isEnabled());
  EXPECT_TRUE(window->timerCheckPedal->isActive());
}

TEST_F(UserInputTest, AFootSwitchReportingAPedalCountOutsideOneToThreeIsListedAndLeftAlone) {
  const std::string handled = "このプログラムで設定できるのはペダル数 1～3 のフットスイッチです．";
  // 4 and 0 are the nearest values outside the range of 1 to 3, and 255 is the largest a byte can
  // hold.
  for (const std::uint8_t pedals : {std::uint8_t{4}, std::uint8_t{0}, std::uint8_t{255}}) {
    for (const bool alone : {true, false}) {
      SCOPED_TRACE(std::to_string(pedals) + (alone ? " pedals, alone" : " pedals, with another"));
      // The rounds share one window and one platform, so the devices and boxes of the round before
      // are removed first.
      platform.Clear();
      messages.shown.clear();
      VirtualFootSwitch* other = alone ? nullptr : &Add(FootSwitch(3));
      VirtualFootSwitch& odd = Add(FootSwitch(pedals));
      // This is the number the list shows for the odd foot switch: 1 when it is alone, 2 when it
      // was added after the other. Its row is one less.
      const int number = alone ? 1 : 2;
      ClickSearch();
      QListWidget* list = window->listboxTredboxes;
      ASSERT_EQ(list->count(), number);
      EXPECT_EQ(Text(list->item(number - 1)->text()),
                "フットスイッチ No." + std::to_string(number) + " （ペダル数 " + std::to_string(pedals) + "）");
      // The normal foot switch is picked first, so its columns are enabled when the odd one is
      // clicked. The checks below then show that the click turns them off again. When alone, the
      // odd one is handled by the search without a click.
      if (!alone) {
        ClickEntry(0);
        ASSERT_TRUE(ColumnEnabled(0));
        ClickEntry(1);
      }

      const std::string reports = "ペダル数 " + std::to_string(pedals) + " を報告しています．\r\n";
      // The hint to choose another foot switch appears only if there is another one to choose.
      EXPECT_EQ(window->richtextboxMessage->toPlainText(),
                Widget(alone ? "フットスイッチは" + reports + handled + kExitHint
                             : "選択されたフットスイッチは" + reports + handled + "\r\n別のフットスイッチを選んで下さい．" +
                                   kExitHint));
      for (int p = 0; p < 3; ++p) ExpectColumnInNoDeviceState(p);
      EXPECT_FALSE(window->InitialStateToolStripMenuItem->isEnabled());
      EXPECT_FALSE(window->timerCheckPedal->isActive());
      // A list with this single unusable entry is disabled. With a second entry it stays enabled
      // so the user can move to it.
      EXPECT_EQ(list->isEnabled(), !alone);
      for (QPushButton* set : {window->buttonSet1, window->buttonSet2, window->buttonSet3})
        QTest::mouseClick(set, Qt::LeftButton);
      // The search's identification is all it ever receives.
      EXPECT_EQ(Commands(odd), (std::vector<int>{ReadFirmwareVersion, ReadNumberOfPedals}));
      EXPECT_TRUE(messages.shown.empty());

      if (other != nullptr) {
        // The odd foot switch must not block the other one: picking that again has to send
        // requests, fill the columns and start polling.
        const std::size_t before = other->Requests().size();
        ClickEntry(0);
        EXPECT_EQ(Text(Name(0)->text()), "中央ペダル");
        EXPECT_TRUE(ColumnEnabled(0));
        EXPECT_TRUE(window->timerCheckPedal->isActive());
        EXPECT_GT(other->Requests().size(), before);
      }
      // Polling ends before the next round clears the platform, so no poll is sent to a foot
      // switch that has been removed.
      window->timerCheckPedal->stop();
    }
  }
}

// ---- Tab and Shift+Tab follow the window's order everywhere ----------------------------

TEST_F(UserInputTest, TabRunsThroughTheWindowAndLeavesTheMessageArea) {
  // Tab skips disabled widgets. Two listed foot switches with one picked, both with three pedals,
  // leave all nine stops enabled.
  Add(FootSwitch(3));
  Add(FootSwitch(3));
  ClickSearch();
  ClickEntry(0);
  // A text area that took Tab as input would insert a tab character, so the text is kept and
  // compared after both runs.
  const QString message = window->richtextboxMessage->toPlainText();
  window->buttonSearch->setFocus();

  const std::vector<std::string> forward{"listboxTredboxes",        "buttonSetPedal1Standard", "buttonSetPedal0Standard",
                                         "buttonSetPedal2Standard", "buttonSetPedal1Advanced", "buttonSetPedal0Advanced",
                                         "buttonSetPedal2Advanced", "richtextboxMessage",      "buttonSearch"};
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < forward.size(); ++i) seen.push_back(Tab());
  EXPECT_EQ(seen, forward);

  // The forward run ends on buttonSearch, where the backward run starts. rbegin() + 1 drops that
  // name from the front and the next line adds it at the end, so the first expected stop is
  // richtextboxMessage and the eighth is listboxTredboxes.
  std::vector<std::string> backward(forward.rbegin() + 1, forward.rend());
  backward.push_back("buttonSearch");
  seen.clear();
  for (std::size_t i = 0; i < backward.size(); ++i) seen.push_back(Tab(true));
  EXPECT_EQ(seen, backward);
  EXPECT_EQ(window->richtextboxMessage->toPlainText(), message);
}

TEST_F(UserInputTest, AfterASearchClickTheKeyboardUserCanLeaveTheMessageArea) {
  Add(FootSwitch(1));
  ClickSearch();  // disables the focused button while the list is disabled
  window->richtextboxMessage->setFocus(Qt::TabFocusReason);
  const QString message = window->richtextboxMessage->toPlainText();

  EXPECT_EQ(Tab(), "buttonSearch");
  window->richtextboxMessage->setFocus(Qt::TabFocusReason);
  // With one pedal only column 0 is enabled, so going backwards skips the advanced buttons of
  // pedals 2 and 1.
  EXPECT_EQ(Tab(true), "buttonSetPedal0Advanced");
  EXPECT_EQ(window->richtextboxMessage->toPlainText(), message);
}

// ---- Set 1, Set 2, Set 3 address the device the user chose ------------------------------

TEST_F(UserInputTest, SetButtonsChangeOnlyAChosenFootSwitch) {
  // `picked` is a row and counts from 0, while `changed` is a device number and counts from 1. In
  // the last case row 1 of three entries is picked, so device 2 must receive the command.
  struct Case {
    std::string name;
    int devices;       // foot switches plugged in; 0: no search at all
    int picked;        // entry the user clicks; -1: none
    int changed;       // device that receives 153; 0: none
    bool failureShown;
  };
  const std::vector<Case> cases{
      {"before any search", 0, -1, 0, true},
      {"one foot switch, selected by the search", 1, -1, 1, false},
      {"several listed, none picked", 2, -1, 0, false},
      {"several listed, the first picked", 2, 0, 1, false},
      {"several listed, the second picked", 3, 1, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.Clear();
    messages.shown.clear();
    // A new window gives each case a list and message area that no earlier case has touched. The
    // state, log and messages objects are still shared by all cases.
    window = std::make_unique<formMain>(state, log, messages, platform, std::chrono::milliseconds(0));
    // The previous timer went with its window, so messages has to be given the new one.
    messages.timer = window->timerCheckPedal;
    window->show();
    QApplication::setActiveWindow(window.get());
    std::vector<VirtualFootSwitch*> devices;
    for (int n = 0; n < c.devices; ++n) devices.push_back(&Add(FootSwitch(3)));
    // Without devices the search is left out altogether, which gives the case of a Set button
    // clicked in a window that has never searched.
    if (c.devices > 0) ClickSearch();
    if (c.picked >= 0) ClickEntry(c.picked);
    window->timerCheckPedal->stop();  // only the Set button's own requests count
    std::vector<std::size_t> before;
    for (VirtualFootSwitch* device : devices) before.push_back(device->Requests().size());

    QTest::mouseClick(window->buttonSet1, Qt::LeftButton);

    for (std::size_t n = 0; n < devices.size(); ++n) {
      const std::vector<int> sent = CommandsSince(*devices[n], before[n]);
      // n + 1 is never 0, so a case with `changed` 0 requires that no device receives anything.
      if (static_cast<int>(n) + 1 == c.changed) {
        EXPECT_EQ(sent, std::vector<int>{SetPedalCount}) << "device " << n + 1;
        // The byte after the command carries the pedal count, which is 1 for Set 1.
        EXPECT_EQ(devices[n]->Requests().back()[2], 1);
      } else {
        EXPECT_TRUE(sent.empty()) << "device " << n + 1;
      }
    }
    // A click before any search shows one box. A click with several listed and none picked is
    // silent.
    EXPECT_EQ(messages.shown.size(), c.failureShown ? 1u : 0u);
  }
}

TEST_F(UserInputTest, ASetButtonThatFailsWhilePollingKeepsPolling) {
  VirtualFootSwitch& device = Add(FootSwitch(3));
  ClickSearch();
  ASSERT_TRUE(window->timerCheckPedal->isActive());
  // The fault is armed last, so it meets the Set button's own request and not an earlier poll.
  FailNext(device, 1);

  QTest::mouseClick(window->buttonSet2, Qt::LeftButton);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], ExchangeErrorMessage());
  // The failure puts the columns back in the no-device state but does not stop the timer. The two
  // do not change together, so the timer has to be checked separately.
  for (int p = 0; p < 3; ++p) ExpectColumnInNoDeviceState(p);
  EXPECT_TRUE(window->timerCheckPedal->isActive());
}

TEST_F(UserInputTest, SetButtonsSendNothingWhenASearchThatFailedListsNoFootSwitch) {
  VirtualFootSwitch& first = Add(FootSwitch(3));
  VirtualFootSwitch& second = Add(FootSwitch(3));
  ClickSearch();
  platform.FailEnumerationAt(1, 13);  // the second search numbers the first foot switch, then stops
  ClickSearch();
  // The list is empty although both searches had already numbered a foot switch. A number left
  // over from either must not give the Set buttons a target, which the unchanged request counts
  // show.
  ASSERT_EQ(window->listboxTredboxes->count(), 0);
  const std::size_t firstBefore = first.Requests().size();
  const std::size_t secondBefore = second.Requests().size();

  for (QPushButton* set : {window->buttonSet1, window->buttonSet2, window->buttonSet3})
    QTest::mouseClick(set, Qt::LeftButton);

  EXPECT_EQ(first.Requests().size(), firstBefore);
  EXPECT_EQ(second.Requests().size(), secondBefore);
  EXPECT_TRUE(messages.shown.empty());
}

// ---- the texts of the boxes, as the user reads them -----------------------------------

TEST_F(UserInputTest, TheExchangeErrorAndTheFactoryResetConfirmationReadInFull) {
  VirtualFootSwitch& device = Add(FootSwitch(3));
  ClickSearch();
  // The foot switch goes away after the search has selected it, so the menu item is still enabled
  // and the error arises at the first write.
  device.Unplug();
  messages.answers.push_back(MessageResult::Ok);
  window->InitialStateToolStripMenuItem->trigger();

  // Each write that fails can show its own box, so there may be more than two. The test reads the
  // first, which is the question, and the second, which is the first error.
  ASSERT_GE(messages.shown.size(), 2u);
  const UserMessage& confirmation = messages.shown[0];
  EXPECT_EQ(confirmation.text,
            "このフットスイッチの設定を工場出荷状態に戻します．よろしいですか？\r\n"
            "工場出荷状態に戻す場合は [OK]，何も行わない場合は [キャンセル] をクリックして下さい．");
  EXPECT_EQ(confirmation.caption, "VELKIN Tredbox");
  EXPECT_EQ(confirmation.icon, MessageIcon::Question);
  EXPECT_EQ(confirmation.buttons, MessageButtons::OkCancel);
  EXPECT_TRUE(confirmation.cancelIsDefault);

  const UserMessage& error = messages.shown[1];
  EXPECT_EQ(error.text,
            "USB通信エラーが発生しました．\r\nフットスイッチの接続を確認し，[フットスイッチを見つける] "
            "ボタンをクリックして下さい．");
  EXPECT_EQ(error.caption, "VELKIN Tredbox");
  EXPECT_EQ(error.icon, MessageIcon::Warning);
  EXPECT_EQ(error.buttons, MessageButtons::Ok);
}

// ---- no poll while a multi-command flow has a box up -----------------------------------

// While each box is up the event loop runs as a modal box's would; the polls a device
// receives meanwhile are counted per box, as is what the message area showed.
class BoxesWithEventLoopTest : public UserInputTest {
 protected:
  // The hook runs once for each box. It reads the message area before waiting, because the wait
  // runs the event loop and could change the text. The wait of 60 ms covers several of the 10 ms
  // poll intervals, so an active timer would show in the count. Without a watched device the count
  // is 0.
  void SetUp() override {
    UserInputTest::SetUp();
    messages.whileShown = [this] {
      messageAreaWhileShown.push_back(window->richtextboxMessage->toPlainText());
      const std::size_t before = device_ == nullptr ? 0 : Polls(*device_);
      QTest::qWait(60);
      pollsWhileShown.push_back(device_ == nullptr ? 0 : Polls(*device_) - before);
      // A size of 1 means the first box has just been recorded, so the callback runs once and only
      // after that box's polls were counted. An empty std::function must not be called, hence the
      // second condition.
      if (pollsWhileShown.size() == 1 && afterFirstBox) afterFirstBox();
    };
  }
  // Returns its argument so that it can wrap Add. The device is kept by address and must exist as
  // long as boxes can appear.
  VirtualFootSwitch& Watch(VirtualFootSwitch& device) {
    device_ = &device;
    return device;
  }
  std::vector<std::size_t> pollsWhileShown;
  std::vector<QString> messageAreaWhileShown;
  // Runs as the first box is answered.
  std::function<void()> afterFirstBox;

 private:
  VirtualFootSwitch* device_ = nullptr;
};

TEST_F(BoxesWithEventLoopTest, AFailedReadDuringTheSelectionShowsItsBoxWithoutPolling) {
  // One foot switch is selected within the same search click, so there is no moment between search
  // and selection to call FailNext. The fault is given by request index in the configuration
  // instead.
  VirtualFootSwitchConfig config = FootSwitch(3);
  // The search's 144 and 145 and the selection's 144 go well; the first 149 fails.
  config.fault = {VirtualFault::Kind::ReadError, 3, 1, status::GenFailure, {}};
  Watch(Add(config));
  ClickSearch();
  ASSERT_EQ(messages.shown.size(), 1u);
  // One element of 0 says two things: there was a single box, and no poll arrived while it was up.
  EXPECT_EQ(pollsWhileShown, std::vector<std::size_t>{0});
  EXPECT_TRUE(window->timerCheckPedal->isActive());  // a failed 149 does not end the selection
}

TEST_F(BoxesWithEventLoopTest, AFactoryResetThatFailsShowsItsBoxesWithoutPolling) {
  // The write faults cannot be armed before the menu item is triggered. Polls go on while the
  // question is up, and they would use up the failing exchanges meant for the three writes.
  VirtualFootSwitch& device = Watch(Add(FootSwitch(3)));
  ClickSearch();
  // The writes fail from the moment the user confirms.
  afterFirstBox = [&device] { FailNext(device, 3); };
  messages.answers.push_back(MessageResult::Ok);
  window->InitialStateToolStripMenuItem->trigger();
  // The confirmation comes while polling goes on; the three failures come with polling off.
  ASSERT_EQ(pollsWhileShown.size(), 4u);
  EXPECT_GT(pollsWhileShown[0], 0u);
  EXPECT_EQ(std::vector<std::size_t>(pollsWhileShown.begin() + 1, pollsWhileShown.end()),
            (std::vector<std::size_t>{0, 0, 0}));
  // Polling is off during the writes and must be on again afterwards, even though all three
  // failed.
  EXPECT_TRUE(window->timerCheckPedal->isActive());
}

TEST_F(BoxesWithEventLoopTest, AFailedStandardWriteBackShowsItsBoxWithoutPolling) {
  VirtualFootSwitch& device = Watch(Add(FootSwitch(3)));
  ClickSearch();
  // This is set up before the click that opens the dialog, so that the steps can run while the
  // dialog is up.
  WhenShown<formStandardSettingC>([this, &device](formStandardSettingC* dialog) {
    window->timerCheckPedal->stop();  // no poll of its own may meet the fault
    FailNext(device, 1);
    auto* right = dialog->findChild<QRadioButton*>("radiobuttonRightClick");
    ASSERT_NE(right, nullptr);
    QTest::mouseClick(right, Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>("buttonProgramTredbox"), Qt::LeftButton);
  });
  messages.answers.push_back(MessageResult::Ok);  // the dialog's confirmation, if it asks
  QTest::mouseClick(window->buttonSetPedal0Standard, Qt::LeftButton);

  ASSERT_FALSE(pollsWhileShown.empty());
  // A confirmation may come before the error, so the test looks at the last box and does not
  // require an exact number.
  EXPECT_EQ(pollsWhileShown.back(), 0u);
  EXPECT_EQ(messages.shown.back(), ExchangeErrorMessage());
  for (int p = 0; p < 3; ++p) ExpectColumnInNoDeviceState(p);
  // The steps in the dialog stopped the timer, so an active timer here means the window started it
  // again after the failure.
  EXPECT_TRUE(window->timerCheckPedal->isActive());
}

TEST_F(BoxesWithEventLoopTest, AFailedAdvancedWriteBackShowsItsBoxWithoutPollingAndNoSuccess) {
  VirtualFootSwitch& device = Watch(Add(FootSwitch(3)));
  ClickSearch();
  WhenShown<formAdvancedSettingC>([this, &device](formAdvancedSettingC* dialog) {
    // Polling is stopped before the fault is armed, so the single failing exchange is the dialog's
    // write and not a poll.
    window->timerCheckPedal->stop();
    FailNext(device, 1);
    QTest::mouseClick(dialog->findChild<QPushButton*>("buttonProgramTredbox"), Qt::LeftButton);
  });
  QTest::mouseClick(window->buttonSetPedal1Advanced, Qt::LeftButton);

  // Exactly one box, the error, rules out a success message after it.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], ExchangeErrorMessage());
  EXPECT_EQ(pollsWhileShown, std::vector<std::size_t>{0});
  for (int p = 0; p < 3; ++p) ExpectColumnInNoDeviceState(p);
  EXPECT_FALSE(window->InitialStateToolStripMenuItem->isEnabled());
  EXPECT_TRUE(window->timerCheckPedal->isActive());
}

TEST_F(BoxesWithEventLoopTest, ARejectedVersionEmptiesTheMessageAreaBeforeItsBox) {
  // The second argument gives the foot switch a version that the program rejects. No device is
  // watched here, because only the message area is of interest.
  Add(FootSwitch(3, 2));
  ClickSearch();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], UnsupportedDeviceMessage());
  // One empty string means the area was already cleared while the single box was up. The start
  // guidance returns only after the box is closed.
  EXPECT_EQ(messageAreaWhileShown, std::vector<QString>{QString()});
  EXPECT_EQ(window->richtextboxMessage->toPlainText(), Widget(StartGuidance()));
}

}  // namespace
}  // namespace tredbox::testing

namespace tredbox::testing {
namespace {

// The menus reached from the keyboard, with the window's own message boxes on screen.
class MenuKeyboardTest : public ::testing::Test {
 protected:
  // The window gets the real message boxes here, so the questions appear on screen and have to be
  // answered with keys and clicks. The parent is set after the window is built, because the window
  // itself takes messages in its constructor.
  void SetUp() override {
    window = std::make_unique<formMain>(state, log, messages, platform, std::chrono::milliseconds(0));
    messages.SetFallbackParent(window.get());
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // Opens a menu with Alt+letter and picks its item with the item's letter.
  void PickFromMenu(Qt::Key menu, Qt::Key item) {
    QTest::keyClick(window.get(), menu, Qt::AltModifier);
    // A failed ASSERT leaves this helper only and the calling test goes on, so callers check the
    // result themselves.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    // With the menu open, the item's letter alone picks it, without Alt.
    QTest::keyClick(QApplication::activePopupWidget(), item);
  }

  // Members are destroyed in reverse order. The window goes first, while the objects it was given
  // still exist, and the directory goes last, after the log whose file lies in it.
  TempDir dir;
  TredboxState state;
  VirtualHidPlatform platform;
  DiagnosticLog log{dir.path() / DiagnosticLog::kFileName};
  QtUserMessages messages;
  std::unique_ptr<formMain> window;
};

TEST_F(MenuKeyboardTest, FactoryResetAsksOnScreenAndSendsOnlyAfterOk) {
  VirtualFootSwitch& device = platform.AddFootSwitch(FootSwitch(3));
  QTest::mouseClick(window->buttonSearch, Qt::LeftButton);
  ASSERT_TRUE(window->InitialStateToolStripMenuItem->isEnabled());
  // With polling off, a change in the request count can come only from the menu item.
  window->timerCheckPedal->stop();
  const std::size_t before = device.Requests().size();

  // Escape on the question is Cancel: nothing is sent.
  QString asked;
  // The answer is prepared before the menu item is picked, since the box waits for the user. The
  // stored text also serves as the sign that the box came.
  WhenShown<QMessageBox>([&asked](QMessageBox* box) {
    asked = box->text();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  PickFromMenu(Qt::Key_S, Qt::Key_I);
  ASSERT_TRUE(QTest::qWaitFor([&asked] { return !asked.isEmpty(); }, 2000));
  EXPECT_EQ(asked, Widget(FactoryResetConfirmation().text));
  EXPECT_EQ(device.Requests().size(), before);

  // OK: the three factory settings are written. (A window manager gives the window the
  // focus back when the box closes; the headless platform does not. A window still blocked
  // by the closing box is not made active.)
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 2000));
  // Alt+letter needs an active window, so the second pass through the menu cannot start without
  // this.
  ASSERT_TRUE(ActivateAgain(window.get()));
  bool answered = false;
  WhenShown<QMessageBox>([&answered](QMessageBox* box) {
    // Cancel is preselected; the user clicks OK.
    for (QAbstractButton* button : box->buttons()) {
      // The role identifies OK whatever its label says in the user's language.
      if (box->buttonRole(button) != QMessageBox::AcceptRole) continue;
      answered = true;
      QTest::mouseClick(button, Qt::LeftButton);
    }
  });
  PickFromMenu(Qt::Key_S, Qt::Key_I);
  ASSERT_TRUE(QTest::qWaitFor([&answered] { return answered; }, 2000));
  // At least three, because further requests may follow the writes. Indices before and before + 2
  // are the first and the third of them.
  ASSERT_GE(device.Requests().size(), before + 3);
  EXPECT_EQ(device.Requests()[before][1], WritePedalSetting);
  EXPECT_EQ(device.Requests()[before + 2][1], WritePedalSetting);
}

TEST_F(MenuKeyboardTest, OnceThePickedEntryIsCtrlClickedAwayTheFactoryResetAsksAndSendsNothing) {
  platform.AddFootSwitch(FootSwitch(3));
  VirtualFootSwitch& second = platform.AddFootSwitch(FootSwitch(2));
  QTest::mouseClick(window->buttonSearch, Qt::LeftButton);
  QListWidget* list = window->listboxTredboxes;
  // The same point serves both clicks: the first selects the entry, the second with Ctrl deselects
  // it.
  const QPoint entry = list->visualItemRect(list->item(1)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
  ASSERT_TRUE(window->InitialStateToolStripMenuItem->isEnabled());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, entry);
  ASSERT_TRUE(list->selectedItems().isEmpty());
  const std::size_t before = second.Requests().size();

  // Whatever box comes is answered OK, as by a user who means it.
  int boxes = 0;
  // No box is expected, but one that did come would wait for an answer and hold up the test. The
  // timer keeps firing in the box's own event loop, so it can answer and count it there.
  QTimer answerer;
  answerer.setInterval(1);
  QObject::connect(&answerer, &QTimer::timeout, [&boxes] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      // Boxes that are closed but not yet deleted can still be in the list of top-level widgets
      // and must not be counted.
      if (box == nullptr || !box->isVisible()) continue;
      ++boxes;
      for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) != QMessageBox::AcceptRole) continue;
        QTest::mouseClick(button, Qt::LeftButton);
        // One click answers the box, so the other buttons are left alone.
        break;
      }
    }
  });
  answerer.start();
  PickFromMenu(Qt::Key_S, Qt::Key_I);
  // Gives a box time to appear and the 1 ms timer time to answer it before the count is read.
  QTest::qWait(20);
  // A disabled item leaves its menu open.
  if (QWidget* menu = QApplication::activePopupWidget()) QTest::keyClick(menu, Qt::Key_Escape);
  answerer.stop();

  EXPECT_EQ(boxes, 0);
  std::size_t writes = 0;
  // Only write commands are counted, so a request of another kind would not be taken for a reset.
  for (std::size_t i = before; i < second.Requests().size(); ++i) writes += second.Requests()[i][1] == WritePedalSetting;
  EXPECT_EQ(writes, 0u);
}

TEST_F(MenuKeyboardTest, ExitFromTheFileMenuClosesTheWindowAndStopsPolling) {
  platform.AddFootSwitch(FootSwitch(3));
  QTest::mouseClick(window->buttonSearch, Qt::LeftButton);
  ASSERT_TRUE(window->timerCheckPedal->isActive());
  PickFromMenu(Qt::Key_F, Qt::Key_X);
  // Closing hides the window but does not destroy it, since the fixture owns it. Its timer can
  // therefore still be checked afterwards.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, 2000));
  EXPECT_FALSE(window->timerCheckPedal->isActive());
}

}  // namespace
}  // namespace tredbox::testing
