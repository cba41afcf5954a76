// Searching and selecting a device: what the window shows for none, one and several
// foot switches, the version check and the naming of the pedals.
#include "services/main_window_texts.h"
#include "main_window_fixture.h"

namespace tredbox::testing {
namespace {

// Runs searches against virtual foot switches and checks how the window presents the result. A
// lone device is selected by the search itself; with several, the list waits until a test sets its
// current row, which starts the selection. Selecting checks the version, reads the pedal records,
// names the columns by the pedal count and starts polling. The failure tests stop this path at
// different points and check what is left: list, columns, message area and timer.
const std::string kExitHint = "\r\nフットスイッチの設定を行わない場合，このプログラムを終了して下さい．";

// Finding nothing is answered with one warning, and the window stays ready for another search.
TEST_F(MainWindowTest, SearchWithoutFootSwitchWarnsAndKeepsTheMessageArea) {
  // Another HID interface is present, so the search has to pass over a foreign device and not
  // merely cope with an empty list.
  platform.AddOtherInterface({"HID\\VID_046D&PID_C52B&MI_00"});
  const QString before = window->richtextboxMessage->toPlainText();
  ASSERT_EQ(Search(), 1u);
  const UserMessage& shown = messages.shown.back();
  EXPECT_EQ(shown.text, "フットスイッチが見つかりません．\r\n1つ以上のヴェルキン製フットスイッチを接続して下さい．");
  EXPECT_EQ(shown.caption, "VELKIN Tredbox");
  EXPECT_EQ(shown.icon, MessageIcon::Warning);
  EXPECT_EQ(shown.buttons, MessageButtons::Ok);
  EXPECT_EQ(state.Tables.NumberOfTredboxes, 0);
  EXPECT_EQ(window->listboxTredboxes->count(), 0);
  EXPECT_EQ(window->richtextboxMessage->toPlainText(), before);
  EXPECT_TRUE(window->buttonSearch->isEnabled());
  EXPECT_FALSE(window->timerCheckPedal->isActive());
}

// A single foot switch needs no choice by the user: the search goes straight on to selecting,
// reading and polling it.
TEST_F(MainWindowTest, OneFootSwitchIsSelectedByItselfAndShown) {
  VirtualFootSwitchConfig config = FootSwitch(3);
  config.firmware = {1, 2, 3};
  config.records[1].OutputMode = KeyOutput;
  config.records[1].CommonData[0] = 0;
  // Shown as the Enter key in the text expected below, while the 0 in the byte before it appears
  // as no modifiers.
  config.records[1].CommonData[1] = 40;
  Add(config);
  ASSERT_EQ(Search(), 0u);

  ASSERT_EQ(window->listboxTredboxes->count(), 1);
  EXPECT_EQ(Text(window->listboxTredboxes->item(0)->text()), "フットスイッチ No.1 （ペダル数 3）");
  EXPECT_EQ(window->listboxTredboxes->currentRow(), 0);
  // With one entry there is nothing to choose, so the list is locked.
  EXPECT_FALSE(window->listboxTredboxes->isEnabled());
  // Device numbers start at 1 and list rows at 0, so row 0 is device 1.
  EXPECT_EQ(state.Tables.SelectedTredbox, 1);
  EXPECT_EQ(Text(window->labelFirmwareVersion->text()), "Firmware Version: 1.2.3");
  EXPECT_EQ(Contents(1)->toPlainText(),
            Widget("[設定されている機能] キー出力\r\n[キー] Enter (Return)\r\n[モディファイア] なし"));
  EXPECT_EQ(Contents(0)->toPlainText(), Widget("[設定されている機能] クリック\r\n[ボタン] 左"));
  for (int p = 0; p < 3; ++p) EXPECT_TRUE(ColumnEnabled(p));
  EXPECT_TRUE(window->InitialStateToolStripMenuItem->isEnabled());
  EXPECT_TRUE(window->timerCheckPedal->isActive());
  EXPECT_TRUE(window->buttonSearch->isEnabled());
  // Only the first line is compared here; the naming test checks the complete text.
  EXPECT_EQ(window->richtextboxMessage->toPlainText().section('\n', 0, 0),
            QString::fromUtf8("フットスイッチの現在の設定が下に表示されています．"));
}

// With two devices the search stops at the list. Until a row is chosen, the columns stay in the
// no-device state and nothing is polled.
TEST_F(MainWindowTest, SeveralFootSwitchesWaitForTheUsersChoice) {
  VirtualFootSwitch& first = Add(FootSwitch(3));
  VirtualFootSwitch& second = Add(FootSwitch(2));
  ASSERT_EQ(Search(), 0u);

  EXPECT_EQ(window->richtextboxMessage->toPlainText(),
            Widget("接続されたフットスイッチの数 : 2\r\n右のリストから中から一つ選択して下さい．" + kExitHint));
  ASSERT_EQ(window->listboxTredboxes->count(), 2);
  EXPECT_EQ(Text(window->listboxTredboxes->item(0)->text()), "フットスイッチ No.1 （ペダル数 3）");
  EXPECT_EQ(Text(window->listboxTredboxes->item(1)->text()), "フットスイッチ No.2 （ペダル数 2）");
  EXPECT_TRUE(window->listboxTredboxes->isEnabled());
  EXPECT_EQ(window->listboxTredboxes->currentRow(), -1);
  EXPECT_FALSE(window->timerCheckPedal->isActive());
  for (int p = 0; p < 3; ++p) ExpectColumnInNoDeviceState(p);

  const std::size_t secondBefore = second.Requests().size();
  // Changing the row is the user's choice and starts the selection by itself. Row 1 becomes device
  // number 2.
  window->listboxTredboxes->setCurrentRow(1);
  EXPECT_EQ(state.Tables.SelectedTredbox, 2);
  // More requests than before the choice show that the selection talks to this device.
  EXPECT_GT(second.Requests().size(), secondBefore);
  // Column 0 is the right pedal on a two-pedal device; on the three-pedal one selected below, the
  // right pedal is column 2.
  EXPECT_EQ(Text(Name(0)->text()), "右ペダル");
  EXPECT_EQ(window->richtextboxMessage->toPlainText().section('\n', 0, 0),
            QString::fromUtf8("選択されたフットスイッチの現在の設定が下に表示されています．"));
  EXPECT_TRUE(window->listboxTredboxes->isEnabled());
  EXPECT_TRUE(window->timerCheckPedal->isActive());

  // Back to the three-pedal device: the right column comes back.
  window->listboxTredboxes->setCurrentRow(0);
  EXPECT_EQ(Text(Name(2)->text()), "右ペダル");
  EXPECT_TRUE(ColumnEnabled(2));
  EXPECT_EQ(Commands(first).back(), ReadPedalSetting);
}

// The second search starts numbering at 1 again. The pedal count of 1 tells the new entry from the
// old No.1, which had three pedals.
TEST_F(MainWindowTest, ASecondSearchNumbersAfreshAndDropsTheOldEntries) {
  Add(FootSwitch(3));
  Add(FootSwitch(1));
  Search();
  ASSERT_EQ(window->listboxTredboxes->count(), 2);
  platform.Clear();
  Add(FootSwitch(1));
  Search();
  ASSERT_EQ(window->listboxTredboxes->count(), 1);
  EXPECT_EQ(Text(window->listboxTredboxes->item(0)->text()), "フットスイッチ No.1 （ペダル数 1）");
  EXPECT_EQ(Text(Name(0)->text()), "ペダル");
}

// The first search fills the list and the message area, so the failing one shows what it changes:
// the list is emptied, the text stays and no message appears.
TEST_F(MainWindowTest, ASearchThatFailsPresentsNothingAndEnablesTheSearchAgain) {
  Add(FootSwitch(3));
  Add(FootSwitch(3));
  Search();
  platform.FailEnumerationAt(1, 13);
  const QString before = window->richtextboxMessage->toPlainText();
  EXPECT_EQ(Search(), 0u);
  EXPECT_EQ(window->listboxTredboxes->count(), 0);
  EXPECT_EQ(window->richtextboxMessage->toPlainText(), before);
  EXPECT_TRUE(window->buttonSearch->isEnabled());
  EXPECT_FALSE(window->timerCheckPedal->isActive());
}

TEST_F(MainWindowTest, ARejectedVersionAmongSeveralAsksForAnotherDevice) {
  Add(FootSwitch(3));
  // The second argument is what gets the device rejected: 2 here and 0 in the next test are both
  // refused, while the default passes.
  Add(FootSwitch(3, 2));
  Search();
  window->listboxTredboxes->setCurrentRow(1);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "このフットスイッチには対応しておりません。\r\nバージョンが異なるようです。\r\nこのフットスイッチ用のアプ"
            "リケーションを使って下さい。");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
  EXPECT_EQ(window->richtextboxMessage->toPlainText(), Widget("別のフットスイッチを選んで下さい．" + kExitHint));
  for (int p = 0; p < 3; ++p) ExpectColumnInNoDeviceState(p);
  EXPECT_TRUE(window->listboxTredboxes->isEnabled());
  // A refused device must not be reset to the initial settings, so the menu entry stays disabled
  // although a row is selected.
  EXPECT_FALSE(window->InitialStateToolStripMenuItem->isEnabled());
  EXPECT_TRUE(window->timerCheckPedal->isActive());
}

// Here there is no other entry to point to, so the start guidance appears instead of the request
// for another device. The list is enabled, unlike after a successful search with one device.
TEST_F(MainWindowTest, ARejectedSingleDeviceShowsTheStartGuidanceAndEnablesTheList) {
  Add(FootSwitch(3, 0));
  Search();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(window->richtextboxMessage->toPlainText(), Widget(StartGuidance()));
  EXPECT_TRUE(window->listboxTredboxes->isEnabled());
  EXPECT_TRUE(window->timerCheckPedal->isActive());
}

struct NamingCase {
  std::uint8_t pedals;
  // In column order, which is the pedal index and not the place from left to right. "-----" stands
  // for a column without a pedal.
  std::array<std::string, 3> names;
  // Also decides whether the column's contents may be empty: a column is filled exactly when it is
  // enabled.
  std::array<bool, 3> enabled;
  // The middle part of the message area; the test adds the fixed sentences before and after it.
  std::string guidance;
};

class PedalNamingTest : public MainWindowTest, public ::testing::WithParamInterface<NamingCase> {};

TEST_P(PedalNamingTest, NamesTheColumnsByThePedalCount) {
  const NamingCase& c = GetParam();
  Add(FootSwitch(c.pedals));
  Search();
  for (int p = 0; p < 3; ++p) {
    const auto i = static_cast<std::size_t>(p);
    EXPECT_EQ(Text(Name(p)->text()), c.names[i]) << p;
    // A column without a pedal shows the bare dashes on its buttons. For 右ペダル the standard button
    // reads 右ペダルの設定（標準）.
    const std::string suffix = c.names[i] == "-----" ? "" : "の設定（標準）";
    EXPECT_EQ(Text(Standard(p)->text()), c.names[i] + suffix) << p;
    EXPECT_EQ(Text(Advanced(p)->text()), c.names[i] + (suffix.empty() ? "" : "の設定（高度）")) << p;
    EXPECT_EQ(ColumnEnabled(p), c.enabled[i]) << p;
    EXPECT_EQ(Contents(p)->toPlainText().isEmpty(), !c.enabled[i]) << p;
  }
  EXPECT_EQ(window->richtextboxMessage->toPlainText(),
            Widget("フットスイッチの現在の設定が下に表示されています．" + c.guidance +
                   "\r\nご希望の設定ができない場合，高度な設定をお試し下さい．\r\nフットスイッチの設定を完了した場合ま"
                   "たは行わない場合，このプログラムを終了して下さい．"));
}

// Column 0 changes its meaning with the count: the only pedal for 1, the right one for 2 and the
// middle one for 3. Column 1 is the left pedal for both 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    OneTwoThree, PedalNamingTest,
    ::testing::Values(
        NamingCase{1,
                   {"ペダル", "-----", "-----"},
                   {true, false, false},
                   "\r\n設定を変更する場合，[ペダルの設定(標準)]ボタンをクリックしてフットスイッチの出力を設定して下さ"
                   "い．"},
        NamingCase{2,
                   {"右ペダル", "左ペダル", "-----"},
                   {true, true, false},
                   "\r\n設定を変更する場合，[左ペダルの設定(標準)]ボタンまたは[右ペダルの設定(標準)]ボタンをクリックし"
                   "てフットスイッチの出力を設定して下さい．"},
        NamingCase{3,
                   {"中央ペダル", "左ペダル", "右ペダル"},
                   {true, true, true},
                   "\r\n設定を変更する場合，[左ペダルの設定(標準)]ボタン，[中央ペダルの設定(標準)]ボタンまたは[右ペダル"
                   "の設定(標準)]ボタンをクリックしてフットスイッチの出力を設定して下さい．"}));

// The device with pedals is selected first, so that the columns hold something the second
// selection has to clear away.
TEST_F(MainWindowTest, ADeviceWithoutPedalsShowsNoColumnsOfTheDeviceBefore) {
  Add(FootSwitch(3));
  Add(FootSwitch(0));
  Search();
  window->listboxTredboxes->setCurrentRow(0);
  ASSERT_TRUE(ColumnEnabled(0));
  window->listboxTredboxes->setCurrentRow(1);
  for (int p = 0; p < 3; ++p) ExpectColumnInNoDeviceState(p);
  // Nothing is polled on a foot switch the window has no columns for.
  EXPECT_FALSE(window->timerCheckPedal->isActive());
}

TEST_F(MainWindowTest, AFailedChunkReadEndsTheSelectionWithPollingOff) {
  VirtualFootSwitchConfig config = FootSwitch(3);
  // This mode makes the selection read chunks after pedal 1's record.
  config.records[1].OutputMode = PluralSimultaneousKeyOutput;
  // identify (2), version check, pedal 0, pedal 1, then the first chunk fails.
  config.fault.kind = VirtualFault::Kind::NoReply;
  // Two requests to identify, one for the version and one for each of two pedals make 5 that are
  // answered. The sixth, the first chunk, gets no reply.
  config.fault.after = 5;
  Add(config);
  Search();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], ExchangeErrorMessage());
  // Pedals 0 and 1 had already been read, yet no column may show a partly read device.
  for (int p = 0; p < 3; ++p) ExpectColumnInNoDeviceState(p);
  EXPECT_FALSE(window->InitialStateToolStripMenuItem->isEnabled());
  EXPECT_FALSE(window->timerCheckPedal->isActive());
}

TEST_F(MainWindowTest, ASelectionChangeWithNoEntrySelectedAddressesNoDevice) {
  VirtualFootSwitch& device = Add(FootSwitch(3));
  Add(FootSwitch(3));
  Search();
  const std::size_t before = device.Requests().size();
  window->listboxTredboxes->setCurrentRow(-1);
  // After a search with two devices the row is already -1, and Qt sends no change signal for
  // setting the same row. The handler is therefore called directly.
  window->listboxTredboxes_SelectedIndexChanged();
  EXPECT_EQ(device.Requests().size(), before);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(window->timerCheckPedal->isActive());
}

TEST_F(MainWindowTest, DescribesSpeedsWithTheLocalesDecimalSeparator) {
  VirtualFootSwitchConfig config = FootSwitch(1);
  config.records[0].OutputMode = ContinuousKeyOutput;
  config.records[0].CommonData[1] = 4;
  // The speed is stored in tenths: 15 is shown as 1,5 per second. The offset within the record
  // depends on the output mode.
  IntoTwoCommonData(config.records[0].CommonData, 15, RateOffsetsOf(ContinuousKeyOutput)->SpeedIndex);
  Add(config);
  // A default-constructed QLocale is a copy of the current default, kept here so that it can be
  // put back.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Search();
  // The default locale belongs to the whole process. It is restored before the check, so that
  // later tests do not run with a German decimal comma.
  QLocale::setDefault(saved);
  EXPECT_TRUE(Contents(0)->toPlainText().contains(QString::fromUtf8("[速度] 1,5 回/秒"))) << Text(Contents(0)->toPlainText());
}

}  // namespace
}  // namespace tredbox::testing
