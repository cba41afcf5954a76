// Pedal count, factory reset, the pedal-pressed indicator and closing.
#include <algorithm>

#include "services/main_window_texts.h"
#include "main_window_fixture.h"
#include "support/tredbox_state_builder.h"

namespace tredbox::testing {
namespace {

// Drives the main window over a virtual foot switch, then compares what the device received with
// what the window shows, logs and keeps in its state. Every test but the first adds a device and
// runs Search, which reads the records and starts the polling timer. After that the test clicks,
// triggers a menu item or ticks the timer by hand, so the result can be checked as soon as the
// call returns. An answer to a question has to be queued before the call that asks it.
const QColor kRed(255, 0, 0);

TEST_F(MainWindowTest, SetButtonsBeforeAnySearchFailWithTheExchangeMessage) {
  for (QPushButton* set : {window->buttonSet1, window->buttonSet2, window->buttonSet3}) {
    // The list of shown messages grows from click to click; emptied here, a size of 1 means this
    // button alone reported.
    messages.shown.clear();
    set->click();
    ASSERT_EQ(messages.shown.size(), 1u) << Text(set->text());
    EXPECT_EQ(messages.shown[0], ExchangeErrorMessage());
    for (int p = 0; p < 3; ++p) ExpectColumnInNoDeviceState(p);
    EXPECT_TRUE(set->isEnabled());
  }
}

TEST_F(MainWindowTest, SetButtonSendsTheCountAndChangesNothingShown) {
  VirtualFootSwitch& device = Add(FootSwitch(3));
  Search();
  window->buttonSet2->click();
  EXPECT_TRUE(messages.shown.empty());
  // The timer is still running, but its ticks need an event loop. The count is the last command
  // only as long as no poll gets in between the click and this check.
  ASSERT_EQ(Commands(device).back(), SetPedalCount);
  EXPECT_EQ(device.Requests().back()[2], 2);
  EXPECT_EQ(Text(Name(2)->text()), "右ペダル");
  // The device was sent 2, yet the list still says 3: the click does not read the device again.
  EXPECT_EQ(Text(window->listboxTredboxes->item(0)->text()), "フットスイッチ No.1 （ペダル数 3）");
  EXPECT_TRUE(window->timerCheckPedal->isActive());
}

TEST_F(MainWindowTest, FactoryResetConfirmedWritesEveryPedalsFactorySetting) {
  VirtualFootSwitchConfig config = FootSwitch(3);
  config.records[1].CommonData[5] = 77;  // a byte the factory setting keeps
  VirtualFootSwitch& device = Add(config);
  Search();
  const std::size_t before = device.Requests().size();
  messages.answers.push_back(MessageResult::Ok);
  window->InitialStateToolStripMenuItem->trigger();

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], FactoryResetConfirmation());
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Question);
  EXPECT_EQ(messages.shown[0].buttons, MessageButtons::OkCancel);
  EXPECT_TRUE(messages.shown[0].cancelIsDefault);
  const auto& requests = device.Requests();
  // One write per pedal and nothing else. With no read among them, byte 5 of pedal 1 survives
  // without the reset asking the device for it again.
  ASSERT_EQ(requests.size(), before + 3);
  for (int p = 0; p < 3; ++p) {
    const Report& request = requests[before + static_cast<std::size_t>(p)];
    EXPECT_EQ(request[1], WritePedalSetting);
    EXPECT_EQ(request[2], p);
  }
  EXPECT_EQ(device.Record(1).OutputMode, KeyOutput);
  // The key that the contents box, checked below, shows as Enter (Return).
  EXPECT_EQ(device.Record(1).CommonData[1], 40);
  EXPECT_EQ(device.Record(1).CommonData[5], 77);
  EXPECT_EQ(device.Record(2).CommonData[0], 2);
  EXPECT_EQ(Contents(1)->toPlainText(),
            Widget("[設定されている機能] キー出力\r\n[キー] Enter (Return)\r\n[モディファイア] なし"));
  // Logged once confirmed, before the first write.
  const auto lines = Logged();
  const auto logged = std::find(lines.begin(), lines.end(), kFactoryResetLogLine);
  ASSERT_NE(logged, lines.end());
  // Guards the access to logged[1], the line after the one found.
  ASSERT_NE(logged + 1, lines.end());
  // rfind with position 0 can match only at the start of the line, so this is a prefix test.
  EXPECT_EQ(logged[1].rfind("DeviceReply = 148", 0), 0u) << logged[1];
  EXPECT_TRUE(window->timerCheckPedal->isActive());
}

TEST_F(MainWindowTest, FactoryResetCancelledSendsAndLogsNothing) {
  VirtualFootSwitch& device = Add(FootSwitch(3));
  Search();
  const std::size_t requests = device.Requests().size();
  const std::size_t lines = Logged().size();
  messages.answers.push_back(MessageResult::Cancel);
  window->InitialStateToolStripMenuItem_Click();
  // The question comes before any effect: both the request count and the log stay at their sizes
  // from before the click.
  EXPECT_EQ(device.Requests().size(), requests);
  EXPECT_EQ(Logged().size(), lines);
  EXPECT_TRUE(ColumnEnabled(0));
}

TEST_F(MainWindowTest, FactoryResetOfAVanishedDeviceTriesEveryPedalAndKeepsPolling) {
  VirtualFootSwitch& device = Add(FootSwitch(2));
  Search();
  device.Unplug();
  messages.answers.push_back(MessageResult::Ok);
  window->InitialStateToolStripMenuItem_Click();
  // The confirmation, then one exchange message per pedal.
  ASSERT_EQ(messages.shown.size(), 3u);
  EXPECT_EQ(messages.shown[1], ExchangeErrorMessage());
  EXPECT_EQ(messages.shown[2], ExchangeErrorMessage());
  // The failed writes switch the reset item off but leave the timer running, whereas a failed poll
  // stops it.
  EXPECT_FALSE(window->InitialStateToolStripMenuItem->isEnabled());
  EXPECT_TRUE(window->timerCheckPedal->isActive());
}

TEST_F(MainWindowTest, PollShowsPressedPedalsRedAndRestoresThemOnRelease) {
  VirtualFootSwitch& device = Add(FootSwitch(3));
  Search();
  // Taken before any pedal is pressed, so the release is compared with what was really drawn.
  // Column 1 stands for all three, which therefore have to share their default colours.
  const QColor labelDefault = DrawnColour(Name(1));
  const QColor contentsDefault = DrawnColour(Contents(1)->viewport());
  const QColor buttonDefault = DrawnColour(Standard(1));
  // If the default were red already, the checks for red below would prove nothing.
  ASSERT_NE(labelDefault, kRed);

  // Bit p stands for pedal p: 0b101 presses pedals 0 and 2 and leaves pedal 1 as the unchanged
  // control.
  device.SetPressedPedals(0b101);
  window->timerCheckPedal_Tick();
  EXPECT_EQ(Commands(device).back(), ReadPressedPedals);
  for (int p : {0, 2}) {
    EXPECT_EQ(DrawnColour(Name(p)), kRed) << p;
    EXPECT_EQ(DrawnColour(Contents(p)->viewport()), kRed) << p;
    EXPECT_EQ(DrawnColour(Standard(p)), kRed) << p;
    EXPECT_EQ(DrawnColour(Advanced(p)), kRed) << p;
  }
  EXPECT_EQ(DrawnColour(Name(1)), labelDefault);
  EXPECT_TRUE(window->timerCheckPedal->isActive());

  device.SetPressedPedals(0);
  window->timerCheckPedal_Tick();
  for (int p : {0, 2}) {
    EXPECT_EQ(DrawnColour(Name(p)), labelDefault) << p;
    EXPECT_EQ(DrawnColour(Contents(p)->viewport()), contentsDefault) << p;
    EXPECT_EQ(DrawnColour(Standard(p)), buttonDefault) << p;
  }
  EXPECT_TRUE(window->timerCheckPedal->isActive());
}

TEST_F(MainWindowTest, APedalTheDeviceLacksStillTurnsRed) {
  VirtualFootSwitch& device = Add(FootSwitch(1));
  Search();
  // Bit 1 is the second pedal, while the device has only pedal 0. The pressed bits are shown
  // without being cut down to the pedal count, even on a disabled column.
  device.SetPressedPedals(0b010);
  window->timerCheckPedal_Tick();
  EXPECT_FALSE(ColumnEnabled(1));
  EXPECT_EQ(DrawnColour(Name(1)), kRed);
}

TEST_F(MainWindowTest, TheRunningTimerPollsByItself) {
  VirtualFootSwitch& device = Add(FootSwitch(3));
  Search();
  device.SetPressedPedals(0b001);
  const std::size_t before = device.Requests().size();
  // The wait runs the event loop, without which the timer cannot fire, and ends as soon as two
  // more requests are in. Asking for two shows that polling goes on after the first.
  ASSERT_TRUE(QTest::qWaitFor([&] { return device.Requests().size() >= before + 2; }, 2000));
  EXPECT_EQ(Commands(device).back(), ReadPressedPedals);
  EXPECT_EQ(DrawnColour(Name(0)), kRed);
}

TEST_F(MainWindowTest, AFailedPollEndsPollingInTheNoDeviceState) {
  VirtualFootSwitch& device = Add(FootSwitch(3));
  Search();
  device.SetPressedPedals(0b001);
  // Turns column 0 red first, so that the later check for another colour shows the failure
  // clearing it.
  window->timerCheckPedal_Tick();
  device.Unplug();
  const QString message = window->richtextboxMessage->toPlainText();
  window->timerCheckPedal_Tick();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], ExchangeErrorMessage());
  for (int p = 0; p < 3; ++p) ExpectColumnInNoDeviceState(p);
  EXPECT_NE(DrawnColour(Name(0)), kRed);
  EXPECT_FALSE(window->timerCheckPedal->isActive());
  EXPECT_FALSE(window->InitialStateToolStripMenuItem->isEnabled());
  // The no-device state keeps the message area and the firmware label.
  EXPECT_EQ(window->richtextboxMessage->toPlainText(), message);
  EXPECT_EQ(Text(window->labelFirmwareVersion->text()), "Firmware Version: 1.1.2");
}

TEST_F(MainWindowTest, ClosingWhilePollingStopsTheTimerAndSendsNothing) {
  VirtualFootSwitch& device = Add(FootSwitch(3));
  Search();
  ASSERT_TRUE(window->timerCheckPedal->isActive());
  window->close();
  EXPECT_FALSE(window->timerCheckPedal->isActive());
  const std::size_t after = device.Requests().size();
  // Lets the event loop run, so a tick still to come would reach the device and change the count.
  QTest::qWait(30);
  EXPECT_EQ(device.Requests().size(), after);
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
  Add(FootSwitch(3));
  Search();
  window->ExitToolStripMenuItem->trigger();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->timerCheckPedal->isActive());
}

}  // namespace
}  // namespace tredbox::testing

namespace tredbox::testing {
namespace {

// The window's hand-over state after its loops, as the dialogs find it: the records of
// the device, and SelectedPedalNo left at the pedal count.
TEST_F(MainWindowTest, ReadingAndResettingLeaveTheRecordsAndThePedalCountInTheState) {
  VirtualFootSwitchConfig config = FootSwitch(2);
  config.records[1].OutputMode = KeyOutput;
  config.records[1].CommonData[1] = 9;
  TredboxStateBuilder(state).AdditionalFilled(0, 0x5A);  // not read for a pedal outside mode 9
  Add(config);
  Search();
  // One past the last pedal index: the loop over pedals 0 and 1 ends at 2.
  EXPECT_EQ(state.SelectedPedalNo, 2);
  EXPECT_EQ(state.RecordOf(1).CommonData[1], 9);
  EXPECT_EQ(state.AdditionalData[0][0], 0x5A);
  EXPECT_EQ(state.NumberOfPedals[1], 2);

  messages.answers.push_back(MessageResult::Ok);
  // Search left 2 here already; set to 0, the 2 expected below can come only from the reset.
  state.SelectedPedalNo = 0;
  window->InitialStateToolStripMenuItem->trigger();
  EXPECT_EQ(state.SelectedPedalNo, 2);
  EXPECT_EQ(state.OutputMode[1], KeyOutput);
  // The 9 read by Search is replaced in the window's state too, not just on the device.
  EXPECT_EQ(state.CommonData[1][1], 40);
  EXPECT_EQ(state.OutputMode[0], Click);
}

}  // namespace
}  // namespace tredbox::testing
