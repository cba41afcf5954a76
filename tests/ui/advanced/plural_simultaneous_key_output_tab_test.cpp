// The plural simultaneous key output tab on its own, built as the advanced dialog's
// initialisation builds it, driven through its controls.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

#include "model/pedal_record.h"
#include "support/find_child.h"
#include "support/recording_messages.h"
#include "ui/advanced/plural_simultaneous_key_output_tab.h"
#include "ui/main/qt_user_messages.h"
#include "support/plural_key_invariants.h"

namespace {

using tredbox::PedalRecord;
using tredbox::testing::RecordingMessages;

// The group box title is the 1-based output number followed by this text, so row 0 gives a title
// starting with 1.
const QString kCaptionTail = QStringLiteral("番目の出力の内容 / 6個までのキー(とモディファイア)");
// Expected when the key count is raised while key 1 is none. The text has the form handed to the
// message interface; the test with a real box converts it with ToWidgetText before comparing.
const std::string kCountWithoutKey =
    "(UsageID:0)[なし]の場合，この出力のキーの数は2以上に変更できません．\r\n[なし]は何も出力しないのと同じです．";
// Expected when none is chosen for key 2 or later; the choice is then undone.
const std::string kNoneOnlyFirst =
    "(UsageID:0)[なし]を選ぶことができるのは，1番目のキーだけです．\r\n[なし]は何も出力しないのと同じです．";
// Expected when none is chosen for key 1 of an output with several keys; the choice stands and the
// other keys go. With a single key there is no message.
const std::string kNoneShrinks =
    "(UsageID:0)[なし]を選んだ場合，この出力のキーの数は1に変更されます．\r\n[なし]は何も出力しないのと同じです．";

class PluralKeysTab : public ::testing::Test {
 protected:
  // The dialog's initialisation for this tab: tables, texts, list, record or defaults, first output.
  // Messages go to the recorder unless `shownBy` shows them.
  void Open(PedalRecord* record = nullptr, tredbox::UserMessages* shownBy = nullptr) {
    // The order matters to every test: the tab gets its tables, texts and lists first, then its
    // outputs from a record or from the defaults, and only then is the first output selected and
    // shown.
    tab = std::make_unique<PluralSimultaneousKeyOutputTab>(shownBy != nullptr ? *shownBy : messages);
    tab->CreateTables();
    tab->SetJapaneseTexts();
    tab->FillLists();
    // A record of a mode the tab does not claim is left alone and the defaults are used. A claimed
    // one is decoded in place, so the caller can look for repairs in its own record afterwards.
    if (record != nullptr && tab->ClaimsMode(record->OutputMode)) {
      tab->Decode(*record);
    } else {
      tab->SetDefaults();
    }
    tab->SelectFirstOutputAndRefresh();
  }

  template <typename T>
  T* Get(const char* name) {
    return tredbox::testing::Find<T>(tab.get(), name);
  }
  QListWidget* OutputList() { return Get<QListWidget>("PSKO_listboxOutput"); }
  QListWidget* KeyList() { return Get<QListWidget>("PSKO_listboxKeys"); }
  QSpinBox* KeyCount() { return Get<QSpinBox>("PSKO_numericupdownNumberOfKeys"); }
  // k counts from 1. The temporary byte array behind constData() lives until the end of the full
  // expression, long enough for the lookup.
  QRadioButton* KeyNumber(int k) { return Get<QRadioButton>(QStringLiteral("PSKO_radiobutton%1").arg(k).toUtf8().constData()); }
  void Click(const char* button) { Get<QPushButton>(button)->click(); }

  // The list texts serve as the readable form of the outputs. Tests read single lines with
  // value(), which gives an empty string for a missing row, so a short list fails a comparison
  // instead of crashing.
  QStringList Lines() {
    QStringList lines;
    for (int i = 0; i < OutputList()->count(); ++i) lines << OutputList()->item(i)->text();
    return lines;
  }
  QString Caption() { return Get<QGroupBox>("PSKO_groupboxContentsOfOutput")->title(); }
  // The checker returns an empty string when the outputs keep their rules, so a failure prints the
  // rule that was broken.
  void ExpectModelSound() { EXPECT_EQ(tredbox::testing::PluralKeyInvariantFault(tab->Outputs()), ""); }

  // Declared before tab, so it is destroyed after the tab that was built with it.
  RecordingMessages messages;
  std::unique_ptr<PluralSimultaneousKeyOutputTab> tab;
};

// Builds a record whose byte 3 holds the number of outputs, plus 128 when the repeat unit is the
// series. A repeat count of 0 means until release. The key bytes are left to the caller.
PedalRecord Mode9(std::uint8_t countByte, std::uint16_t repeats) {
  PedalRecord record;
  record.OutputMode = tredbox::PluralSimultaneousKeyOutput;
  tredbox::WriteTimes(record.CommonData, 10, 10);
  record.CommonData[3] = countByte;
  tredbox::IntoTwoCommonData(record.CommonData, repeats, tredbox::kPskoRepeatsOffset);
  return record;
}

TEST_F(PluralKeysTab, DefaultsForAnotherMode) {
  PedalRecord click;
  // This tab does not claim the Click mode, so the record's contents play no part and the three
  // default outputs appear.
  click.OutputMode = tredbox::Click;
  Open(&click);
  EXPECT_EQ(Lines(), (QStringList{"[(左)Shift] + [a]", "[b]", "[c] + [2]"}));
  EXPECT_EQ(OutputList()->currentRow(), 0);
  EXPECT_EQ(Caption(), "1" + kCaptionTail);
  EXPECT_TRUE(Get<QRadioButton>("PSKO_radiobuttonUntilRelease")->isChecked());
  // Until release greys the count and the unit, yet both keep values, 10 and Output, ready for a
  // set number.
  EXPECT_FALSE(Get<QSpinBox>("PSKO_numericupdownNumberOfRepeats")->isEnabled());
  EXPECT_FALSE(Get<QGroupBox>("PSKO_groupboxUnit")->isEnabled());
  EXPECT_EQ(Get<QSpinBox>("PSKO_numericupdownNumberOfRepeats")->value(), 10);
  EXPECT_TRUE(Get<QRadioButton>("PSKO_radiobuttonOutput")->isChecked());
  EXPECT_EQ(Get<QSpinBox>("PSKO_numericupdownOnTime")->value(), 10);
  EXPECT_EQ(Get<QSpinBox>("PSKO_numericupdownIntervalTime")->value(), 10);
  EXPECT_TRUE(tab->ProgramEnabled());
  // Output 1: left Shift with a, one key.
  EXPECT_TRUE(Get<QCheckBox>("PSKO_checkboxLeftShift")->isChecked());
  EXPECT_FALSE(Get<QCheckBox>("PSKO_checkboxRightShift")->isChecked());
  EXPECT_EQ(KeyCount()->value(), 1);
  EXPECT_FALSE(Get<QLabel>("PSKO_labelSelectKey")->isEnabled());
  EXPECT_TRUE(KeyNumber(1)->isChecked());
  EXPECT_FALSE(KeyNumber(2)->isEnabled());
  // 231 keys plus none in row 0, so here the row equals the usage ID: a is row 4, not row 3 as in
  // the Key Output list.
  EXPECT_EQ(KeyList()->count(), 232);
  EXPECT_EQ(KeyList()->item(0)->text(), "(UsageID:0) なし");
  EXPECT_EQ(KeyList()->currentRow(), 4);
  EXPECT_EQ(Get<QPlainTextEdit>("PSKO_textboxExplanation")->toPlainText(), "Shiftプラスこのキーで大文字 A");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PluralKeysTab, JapaneseTexts) {
  Open();
  EXPECT_EQ(Get<QPushButton>("PSKO_buttonAdd")->text(), "出力を追加");
  EXPECT_EQ(Get<QPushButton>("PSKO_buttonInsert")->text(), "この出力の前に挿入");
  EXPECT_EQ(Get<QPushButton>("PSKO_buttonDelete")->text(), "この出力を削除");
  EXPECT_EQ(Get<QLabel>("PSKO_labelOnTime")->text(), "オンの時間");
  EXPECT_EQ(Get<QLabel>("PSKO_labelTimeUnit")->text(), "[msec]");
  EXPECT_EQ(Get<QGroupBox>("PSKO_groupboxUnit")->title(), "単位");
  EXPECT_EQ(Get<QRadioButton>("PSKO_radiobuttonSeries")->text(), "組");
  EXPECT_EQ(Get<QLabel>("PSKO_labelRight")->text(), "右");
  EXPECT_EQ(Get<QCheckBox>("PSKO_checkboxRightWindowsKey")->text(), "Windows Key");
  EXPECT_EQ(Get<QGroupBox>("PSKO_groupboxContentsOfSelectedKey")->title(), "選択されたキーの内容");
}

TEST_F(PluralKeysTab, AddUpToTen) {
  Open();
  Click("PSKO_buttonAdd");
  // The defaults use a, b and c, so the first added output gets d. It goes to the end and the
  // selection stays on row 0.
  EXPECT_EQ(Lines().value(3), "[d]");
  EXPECT_EQ(OutputList()->currentRow(), 0);
  // Three defaults, one added above and six more make ten, the limit; the tenth letter is j. Add
  // and Insert are then both disabled, while Delete stays available.
  for (int i = 0; i < 6; ++i) Click("PSKO_buttonAdd");
  EXPECT_EQ(Lines().size(), 10);
  EXPECT_EQ(Lines().value(9), "[j]");
  EXPECT_FALSE(Get<QPushButton>("PSKO_buttonAdd")->isEnabled());
  EXPECT_FALSE(Get<QPushButton>("PSKO_buttonInsert")->isEnabled());
  EXPECT_TRUE(Get<QPushButton>("PSKO_buttonDelete")->isEnabled());
  ExpectModelSound();
}

TEST_F(PluralKeysTab, LetterCounterWrapsFromZToA) {
  Open();
  // d..z are the next 23 letters; each new output is dropped again to keep room.
  QStringList handedOut;
  for (int i = 0; i < 24; ++i) {
    Click("PSKO_buttonAdd");
    handedOut << Lines().last();
    // Add does not move the selection, so the new last row must be selected for Delete to remove
    // it rather than a default output.
    OutputList()->setCurrentRow(OutputList()->count() - 1);
    Click("PSKO_buttonDelete");
  }
  EXPECT_EQ(handedOut.value(0), "[d]");
  // Counting from d at index 0, z is index 22 and the wrap to a comes at 23. Deleting an output
  // does not give its letter back, or every round would yield d.
  EXPECT_EQ(handedOut.value(22), "[z]");
  EXPECT_EQ(handedOut.value(23), "[a]");
}

TEST_F(PluralKeysTab, InsertBeforeTheSecondOutput) {
  Open();
  OutputList()->setCurrentRow(2);
  // The number of the key being edited belongs to each output, so it must travel with output 3
  // when the insertion moves it from row 2 to row 3.
  KeyNumber(2)->click();  // output 3 edits its key 2
  OutputList()->setCurrentRow(1);
  EXPECT_EQ(Caption(), "2" + kCaptionTail);
  Click("PSKO_buttonInsert");
  // The new output takes the place of the selected one and stays selected; b and everything after
  // it move down by one.
  EXPECT_EQ(Lines(), (QStringList{"[(左)Shift] + [a]", "[d]", "[b]", "[c] + [2]"}));
  EXPECT_EQ(OutputList()->currentRow(), 1);
  EXPECT_EQ(Caption(), "2" + kCaptionTail);
  EXPECT_EQ(KeyCount()->value(), 1);
  OutputList()->setCurrentRow(3);
  EXPECT_TRUE(KeyNumber(2)->isChecked());  // moved with its selected key number
  EXPECT_EQ(KeyList()->currentRow(), 31);
  ExpectModelSound();
}

TEST_F(PluralKeysTab, DeleteTheLastSelectsTheNewLastAndDownToOne) {
  Open();
  Click("PSKO_buttonAdd");
  // The unit can be chosen only under a set number of repeats, so this click has to come before
  // Series.
  Get<QRadioButton>("PSKO_radiobuttonSetNumber")->click();
  Get<QRadioButton>("PSKO_radiobuttonSeries")->click();
  OutputList()->setCurrentRow(3);
  Click("PSKO_buttonDelete");
  EXPECT_EQ(Lines(), (QStringList{"[(左)Shift] + [a]", "[b]", "[c] + [2]"}));
  // Row 3 no longer exists after the deletion, so the selection falls to the new last row, 2. The
  // two deletions that follow rely on this to work upwards to row 0.
  EXPECT_EQ(OutputList()->currentRow(), 2);
  EXPECT_TRUE(Get<QRadioButton>("PSKO_radiobuttonSeries")->isChecked());
  Click("PSKO_buttonDelete");
  Click("PSKO_buttonDelete");
  EXPECT_EQ(Lines(), (QStringList{"[(左)Shift] + [a]"}));
  EXPECT_FALSE(Get<QPushButton>("PSKO_buttonDelete")->isEnabled());
  // With a single output left, Series is disabled and the unit falls back to Output.
  EXPECT_FALSE(Get<QRadioButton>("PSKO_radiobuttonSeries")->isEnabled());
  EXPECT_TRUE(Get<QRadioButton>("PSKO_radiobuttonOutput")->isChecked());
  ExpectModelSound();
}

TEST_F(PluralKeysTab, DigitCountersBelongToTheListPosition) {
  Open();
  KeyCount()->stepUp();
  EXPECT_EQ(Lines().value(0), "[(左)Shift] + [a] + [2]");
  KeyCount()->stepUp();
  EXPECT_EQ(Lines().value(0), "[(左)Shift] + [a] + [2] + [3]");
  EXPECT_TRUE(Get<QLabel>("PSKO_labelSelectKey")->isEnabled());
  EXPECT_TRUE(KeyNumber(3)->isEnabled());
  OutputList()->setCurrentRow(1);
  KeyCount()->stepUp();
  // Output 2 starts at digit 2 although output 1 has already used 2 and 3: each list position
  // counts its own digits.
  EXPECT_EQ(Lines().value(1), "[b] + [2]");
  // Lowering past the key being edited moves the edit to the new last key.
  OutputList()->setCurrentRow(0);
  KeyNumber(3)->click();
  // Digit 2 is usage ID 31 and digit 3 is 32, and rows equal usage IDs here.
  EXPECT_EQ(KeyList()->currentRow(), 32);
  KeyCount()->stepDown();
  EXPECT_EQ(Lines().value(0), "[(左)Shift] + [a] + [2]");
  EXPECT_TRUE(KeyNumber(2)->isChecked());
  EXPECT_FALSE(KeyNumber(3)->isEnabled());
  EXPECT_EQ(KeyList()->currentRow(), 31);
  // Raising it again takes the position's next digit, 4: digit 3 was handed out already.
  KeyCount()->stepUp();
  EXPECT_EQ(Lines().value(0), "[(左)Shift] + [a] + [2] + [4]");
  ExpectModelSound();
}

TEST_F(PluralKeysTab, TypedKeyCountJumpsKeepEveryKeyFilled) {
  Open();
  OutputList()->setCurrentRow(1);
  // A typed value can jump several steps at once. Going from 1 to 5 must fill four keys, 2 to 5,
  // and going down to 2 must drop three and move the edit from key 5 to key 2.
  KeyCount()->setValue(5);
  EXPECT_EQ(Lines().value(1), "[b] + [2] + [3] + [4] + [5]");
  KeyNumber(5)->click();
  KeyCount()->setValue(2);
  EXPECT_EQ(Lines().value(1), "[b] + [2]");
  EXPECT_TRUE(KeyNumber(2)->isChecked());
  PedalRecord record;
  tab->Encode(record);
  // Additional data starts with output 2: its modifiers at index 0 and its keys from index 1.
  // Dropped keys must be written as 0.
  EXPECT_EQ(record.AdditionalData[1], 5);   // output 2: b, 2, then nothing
  EXPECT_EQ(record.AdditionalData[2], 30 + 1);
  EXPECT_EQ(record.AdditionalData[3], 0);
  EXPECT_EQ(record.AdditionalData[4], 0);
  ExpectModelSound();
}

TEST_F(PluralKeysTab, KeyCountOfAnOutputWithoutKeyStaysOne) {
  Open();
  OutputList()->setCurrentRow(1);
  KeyList()->setCurrentRow(0);  // b becomes "none": a single key, no message
  EXPECT_EQ(Lines().value(1), "[なし]");
  EXPECT_TRUE(messages.shown.empty());
  KeyCount()->stepUp();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, kCountWithoutKey);
  EXPECT_EQ(messages.shown[0].caption, "VELKIN Tredbox");
  EXPECT_EQ(messages.shown[0].icon, tredbox::MessageIcon::Warning);
  EXPECT_EQ(messages.shown[0].buttons, tredbox::MessageButtons::Ok);
  // The spin box is set back to 1 after the refusal, and the list line is unchanged.
  EXPECT_EQ(KeyCount()->value(), 1);
  EXPECT_EQ(Lines().value(1), "[なし]");
  ExpectModelSound();
}

// Lowering the key count of an output whose key 1 is "none" (read so from a device) is
// not the raise the message refuses: it lowers the count, silently. Raising it is refused,
// the message answered on screen.
TEST_F(PluralKeysTab, OnlyRaisingTheKeyCountOfAnOutputWithoutKeyIsRefused) {
  PedalRecord record = Mode9(1, 0);
  // A 0 in key 1 does not end the keys, so b still counts and the output opens with two. From key
  // 2 on, the first 0 does end them.
  record.CommonData[7] = 0;  // Key1: none
  record.CommonData[8] = 5;  // Key2: b
  QtUserMessages onScreen;
  Open(&record, &onScreen);
  tab->show();
  ASSERT_EQ(Lines(), QStringList{"[なし] + [b]"});
  ASSERT_EQ(KeyCount()->value(), 2);

  QStringList answered;
  QTimer answerer;
  // A real message box blocks the key press that raised it until it is answered. The timer keeps
  // firing inside the box's own event loop, so it has to be running before the keys are sent.
  answerer.setInterval(1);
  QObject::connect(&answerer, &QTimer::timeout, [&answered] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Most ticks find no box, or one that is not on screen yet; the next tick tries again.
    if (box == nullptr || !box->isVisible()) return;
    answered << box->text();
    QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
  });
  answerer.start();

  KeyCount()->setFocus();
  QTest::keyClick(KeyCount(), Qt::Key_Down);
  EXPECT_EQ(answered.join('|').toStdString(), "");
  EXPECT_EQ(KeyCount()->value(), 1);
  EXPECT_EQ(Lines(), QStringList{"[なし]"});

  QTest::keyClick(KeyCount(), Qt::Key_Up);
  // The answers are joined with a bar, so a second box would make this comparison fail too.
  EXPECT_EQ(answered.join('|').toStdString(), ToWidgetText(kCountWithoutKey).toStdString());
  EXPECT_EQ(KeyCount()->value(), 1);
  EXPECT_EQ(Lines(), QStringList{"[なし]"});
  ExpectModelSound();
}

TEST_F(PluralKeysTab, NoneForALaterKeyIsRefused) {
  Open();
  OutputList()->setCurrentRow(2);
  KeyNumber(2)->click();
  KeyList()->setCurrentRow(0);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, kNoneOnlyFirst);
  // The refused choice is undone: the list returns to row 31, the digit 2 that key 2 had before.
  EXPECT_EQ(KeyList()->currentRow(), 31);
  EXPECT_EQ(Lines().value(2), "[c] + [2]");
}

TEST_F(PluralKeysTab, NoneClickedWithTheMouseForALaterKeyLeavesTheKeySelected) {
  Open();
  tab->show();
  OutputList()->setCurrentRow(2);
  KeyNumber(2)->click();
  QListWidget* keys = KeyList();
  keys->scrollToItem(keys->item(0));
  QTest::mouseClick(keys->viewport(), Qt::LeftButton, {}, keys->visualItemRect(keys->item(0)).center());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, kNoneOnlyFirst);
  EXPECT_EQ(keys->currentRow(), 31);
  // A list widget keeps the current row and the selected rows separately, and a mouse click
  // changes both. Restoring only the current row could leave none highlighted, so both are
  // checked.
  ASSERT_EQ(keys->selectedItems().size(), 1);
  EXPECT_EQ(keys->row(keys->selectedItems().front()), 31);
  EXPECT_EQ(Lines().value(2), "[c] + [2]");
}

TEST_F(PluralKeysTab, NoneForKeyOneOfSeveralLeavesOnlyIt) {
  Open();
  KeyCount()->setValue(3);
  KeyNumber(1)->click();
  KeyList()->setCurrentRow(0);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, kNoneShrinks);
  // Only the keys after the first are removed; the left Shift of the output stays beside none.
  EXPECT_EQ(Lines().value(0), "[(左)Shift] + [なし]");
  EXPECT_EQ(KeyCount()->value(), 1);
  PedalRecord record;
  // Filled with a non-zero value so that the zeros below can only come from Encode, including
  // those for the two dropped keys in bytes 8 and 9.
  record.CommonData.fill(0xFF);
  tab->Encode(record);
  EXPECT_EQ(record.CommonData[7], 0);  // Key1
  EXPECT_EQ(record.CommonData[8], 0);  // Key2
  EXPECT_EQ(record.CommonData[9], 0);
  ExpectModelSound();
}

TEST_F(PluralKeysTab, ModifiersAndKeysOfTheSelectedOutput) {
  Open();
  OutputList()->setCurrentRow(1);
  Get<QCheckBox>("PSKO_checkboxRightAlt")->click();
  Get<QCheckBox>("PSKO_checkboxLeftCtrl")->click();
  KeyList()->setCurrentRow(40);
  // The modifiers are listed in a fixed order, not in the order of the clicks: right Alt was
  // ticked first but left Ctrl comes first.
  EXPECT_EQ(Lines().value(1), "[(左)Ctrl+右Alt] + [Enter (Return)]");
  EXPECT_EQ(Get<QPlainTextEdit>("PSKO_textboxExplanation")->toPlainText(), "");
  OutputList()->setCurrentRow(0);
  EXPECT_FALSE(Get<QCheckBox>("PSKO_checkboxRightAlt")->isChecked());
  EXPECT_TRUE(Get<QCheckBox>("PSKO_checkboxLeftShift")->isChecked());
  PedalRecord record;
  tab->Encode(record);
  // 65 is 1 + 64, left Ctrl and right Alt, in the modifier byte of output 2.
  EXPECT_EQ(record.AdditionalData[0], 65);
  EXPECT_EQ(record.AdditionalData[1], 40);
}

TEST_F(PluralKeysTab, RepeatChoiceEnablesTheCountAndTheUnit) {
  Open();
  Get<QRadioButton>("PSKO_radiobuttonSetNumber")->click();
  EXPECT_TRUE(Get<QSpinBox>("PSKO_numericupdownNumberOfRepeats")->isEnabled());
  EXPECT_TRUE(Get<QGroupBox>("PSKO_groupboxUnit")->isEnabled());
  EXPECT_TRUE(Get<QRadioButton>("PSKO_radiobuttonSeries")->isEnabled());
  Get<QRadioButton>("PSKO_radiobuttonSeries")->click();
  Get<QSpinBox>("PSKO_numericupdownNumberOfRepeats")->setValue(500);
  PedalRecord record;
  tab->Encode(record);
  // 128 marks the series unit and 3 is the number of outputs. The repeat count is stored high byte
  // first: 500 is 1 * 256 + 244.
  EXPECT_EQ(record.CommonData[3], 128 + 3);
  EXPECT_EQ(record.CommonData[4], 1);
  EXPECT_EQ(record.CommonData[5], 244);
  Get<QRadioButton>("PSKO_radiobuttonUntilRelease")->click();
  EXPECT_FALSE(Get<QGroupBox>("PSKO_groupboxUnit")->isEnabled());
  EXPECT_TRUE(Get<QRadioButton>("PSKO_radiobuttonSeries")->isChecked());  // kept while disabled
  // Encoding into the same record again shows that the old count 1, 244 is overwritten with 0, 0.
  tab->Encode(record);
  EXPECT_EQ(record.CommonData[3], 128 + 3);  // the unit as checked
  EXPECT_EQ(record.CommonData[4], 0);
  EXPECT_EQ(record.CommonData[5], 0);
}

TEST_F(PluralKeysTab, EncodesTimesAndEveryByte) {
  Open();
  Get<QSpinBox>("PSKO_numericupdownOnTime")->setValue(300);
  Get<QSpinBox>("PSKO_numericupdownIntervalTime")->setValue(4095);
  PedalRecord record;
  // Both blocks start with a filler value, so a byte that Encode leaves out would show up in the
  // comparison.
  record.CommonData.fill(0xEE);
  record.AdditionalData.fill(0xEE);
  tab->Encode(record);
  EXPECT_EQ(record.OutputMode, 9);
  // The low bytes of the times come first, 300 - 256 = 44 and 255; byte 2 packs their high parts,
  // 1 * 16 + 15 = 31. Then come 3 outputs, repeat count 0, left Shift as 2, key a as 4 and five
  // empty key places.
  EXPECT_EQ(record.CommonData, (tredbox::CommonBlock{44, 255, 31, 3, 0, 0, 2, 4, 0, 0, 0, 0, 0}));
  tredbox::AdditionalBlock additional{};
  additional[1] = 5;
  // An output takes seven bytes, one for modifiers and six for keys, so output 3 starts at index 7
  // and its keys c and 2 land at 8 and 9.
  additional[8] = 6;
  additional[9] = 31;
  EXPECT_EQ(record.AdditionalData, additional);
}

TEST_F(PluralKeysTab, DecodesARecordAndRepairsIt) {
  // The count byte claims 12 outputs, more than the ten the tab can hold. It is repaired to the
  // two that are listed, and the 128 for the series unit stays in the byte.
  PedalRecord record = Mode9(128 + 12, 0);
  record.CommonData[0] = 0;  // on time 0
  record.CommonData[6] = 1;
  record.CommonData[7] = 240;  // no such key
  record.CommonData[8] = 0;
  record.AdditionalData[1] = 30;
  Open(&record);
  EXPECT_EQ(Lines(), (QStringList{"[(左)Ctrl] + [a]", "[1]"}));
  EXPECT_EQ(record.CommonData[3], 128 + 2);
  EXPECT_EQ(record.CommonData[0], 10);
  EXPECT_EQ(record.CommonData[7], 4);
  EXPECT_EQ(Get<QSpinBox>("PSKO_numericupdownOnTime")->value(), 10);
  EXPECT_TRUE(Get<QRadioButton>("PSKO_radiobuttonUntilRelease")->isChecked());
  // With a repeat count of 0 the controls show the defaults, Output and 10, even though the record
  // still carries the series mark.
  EXPECT_TRUE(Get<QRadioButton>("PSKO_radiobuttonOutput")->isChecked());
  EXPECT_EQ(Get<QSpinBox>("PSKO_numericupdownNumberOfRepeats")->value(), 10);
  EXPECT_EQ(KeyList()->currentRow(), 4);
  ExpectModelSound();
}

TEST_F(PluralKeysTab, DecodesASetNumberInSeries) {
  // Two outputs repeated 7 times as a series. The non-zero count is what makes the set number open
  // checked and the series unit show.
  PedalRecord record = Mode9(128 + 2, 7);
  record.CommonData[7] = 4;
  record.CommonData[8] = 0;
  record.CommonData[9] = 5;  // after the first 0: not a key
  record.AdditionalData[1] = 6;
  Open(&record);
  EXPECT_EQ(Lines(), (QStringList{"[a]", "[c]"}));
  EXPECT_TRUE(Get<QRadioButton>("PSKO_radiobuttonSetNumber")->isChecked());
  EXPECT_TRUE(Get<QRadioButton>("PSKO_radiobuttonSeries")->isChecked());
  EXPECT_EQ(Get<QSpinBox>("PSKO_numericupdownNumberOfRepeats")->value(), 7);
  PedalRecord written = record;
  tab->Encode(written);
  // The 5 placed behind the empty key 2 was not read as a key, so it must not be written back
  // either.
  EXPECT_EQ(written.CommonData[9], 0);
  EXPECT_EQ(written.CommonData[3], 128 + 2);
  EXPECT_EQ(written.CommonData[5], 7);
}

}  // namespace
