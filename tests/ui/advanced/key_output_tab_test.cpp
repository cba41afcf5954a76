// The Key Output tab of the advanced dialog, and the key lists it shares with the
// Continuous Key Output tab: what a record opens as, the enabling and Program rules, and
// what Program writes.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <ostream>
#include <string>

#include "model/key_catalogue.h"
#include "support/dialog_fixture.h"

namespace tredbox::testing {
namespace {

using KeyOutputTabTest = DialogFixture;

// The key half of the tab. The tests loop over these four controls and expect them to be enabled
// or greyed together.
const char* const kKoKeyGroup[] = {"KO_labelSelectKey", "KO_listboxKeys", "KO_labelExplanation",
                                   "KO_textboxExplanation"};
// The order is the bit order of the modifier byte: index 0 is value 1 (left Ctrl), index 4 is 16
// (right Ctrl) and index 6 is 64 (right Alt). A test compares the index with a bit number, so
// reordering the entries breaks it.
const char* const kKoBoxes[] = {"KO_checkboxLeftCtrl",  "KO_checkboxLeftShift",  "KO_checkboxLeftAlt",
                                "KO_checkboxLeftWindowsKey", "KO_checkboxRightCtrl", "KO_checkboxRightShift",
                                "KO_checkboxRightAlt",  "KO_checkboxRightWindowsKey"};

TEST_F(KeyOutputTabTest, ListOffersEveryKeyFromUsageIdOne) {
  OpenAdvanced(0);
  auto* list = Find<QListWidget>("KO_listboxKeys");
  // Stops the test on a short list, because item() returns null for a missing row and the next
  // lines dereference it. Rows 0 to 230 hold usage IDs 1 to 231, so a row is the usage ID minus
  // one and usage ID 0 has no row.
  ASSERT_EQ(list->count(), 231);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("(UsageID:1) ") + QString::fromStdString(GetKeyName(1)));
  EXPECT_EQ(list->item(3)->text(), QStringLiteral("(UsageID:4) a"));
  EXPECT_EQ(list->item(230)->text(), QStringLiteral("(UsageID:231) ") + QString::fromStdString(GetKeyName(231)));
}

TEST_F(KeyOutputTabTest, RecordWithModifiersAndKeyOpensWithBothAndWritesThemBack) {
  // 17 is 1 + 16, left Ctrl with right Ctrl, and key 4 is a, found in row 3. Nothing is changed
  // before Program, so the same two bytes must come back.
  Given().Record(0, 0, {17, 4});
  OpenAdvanced(0);
  EXPECT_TRUE(Checked("KO_radiobuttonWithModifiers"));
  for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(Checked(kKoBoxes[bit]), bit == 0 || bit == 4) << bit;
  EXPECT_EQ(Find<QListWidget>("KO_listboxKeys")->currentRow(), 3);
  EXPECT_EQ(Find<QPlainTextEdit>("KO_textboxExplanation")->toPlainText(),
            QStringLiteral("Shiftプラスこのキーで大文字 A"));
  Press("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 0);
  EXPECT_EQ(state.CommonData[0][0], 17);
  EXPECT_EQ(state.CommonData[0][1], 4);
}

TEST_F(KeyOutputTabTest, OutOfRangeRecordsAreRepairedToKeyA) {
  // One value on each side of the listed range 1 to 231. Key 0 needs repair here because the
  // modifier byte is 0 as well; with a modifier, as in {2, 0}, it is a valid record.
  for (const std::uint8_t usageId : {std::uint8_t{0}, std::uint8_t{240}}) {
    Given().Record(0, 0, {0, usageId});
    state.AdvancedSettingExisting0 = false;
    OpenAdvanced(0);
    // Read before Program is pressed: opening the dialog already puts the repaired key into the
    // state, not just into the controls.
    EXPECT_EQ(state.CommonData[0][1], 4) << int(usageId);
    EXPECT_TRUE(Checked("KO_radiobuttonNoModifiers"));
    EXPECT_EQ(Find<QListWidget>("KO_listboxKeys")->currentRow(), 3);
  }
}

TEST_F(KeyOutputTabTest, ModifiersAloneDisableTheKeyGroup) {
  // 2 is left Shift. Key 0 beside a non-zero modifier byte means modifiers alone, so the record
  // opens under that radio button and is not repaired to key a.
  Given().Record(0, 0, {2, 0});
  OpenAdvanced(0);
  EXPECT_TRUE(Checked("KO_radiobuttonOnlyModifiers"));
  EXPECT_TRUE(Checked("KO_checkboxLeftShift"));
  // Key 0 has no row in this list, so the absence of a key shows as an empty selection.
  EXPECT_TRUE(Find<QListWidget>("KO_listboxKeys")->selectedItems().isEmpty());
  for (const char* name : kKoKeyGroup) EXPECT_FALSE(Enabled(name)) << name;
  for (const char* name : kKoBoxes) EXPECT_TRUE(Enabled(name)) << name;
  EXPECT_TRUE(ProgramEnabled());
}

TEST_F(KeyOutputTabTest, EnablingFollowsTheRadioButton) {
  OpenAdvanced(0);
  struct Step {
    const char* radio;
    bool keyGroup, boxes;
  };
  // Each radio button greys only the half it does not use: With keeps both, No greys the boxes,
  // Only greys the key group.
  for (const Step step : {Step{"KO_radiobuttonWithModifiers", true, true}, Step{"KO_radiobuttonNoModifiers", true, false},
                          Step{"KO_radiobuttonOnlyModifiers", false, true}}) {
    Press(step.radio);
    for (const char* name : kKoKeyGroup) EXPECT_EQ(Enabled(name), step.keyGroup) << step.radio << " " << name;
    for (const char* name : kKoBoxes) EXPECT_EQ(Enabled(name), step.boxes) << step.radio << " " << name;
  }
}

TEST_F(KeyOutputTabTest, TicksStayWhileNoModifiersGreysThem) {
  OpenAdvanced(0);
  // The boxes take clicks only under With or Only, so With has to be chosen before the tick.
  Press("KO_radiobuttonWithModifiers");
  Press("KO_checkboxRightAlt");
  Press("KO_radiobuttonNoModifiers");
  EXPECT_TRUE(Checked("KO_checkboxRightAlt"));
  Press("KO_radiobuttonOnlyModifiers");
  EXPECT_TRUE(Checked("KO_checkboxRightAlt"));
  EXPECT_TRUE(ProgramEnabled());
  Press("buttonProgramTredbox");
  // Right Alt is bit 6, value 64. The tick made under With outlived the greyed spell under No and
  // is written under Only, while the key byte becomes 0.
  EXPECT_EQ(state.CommonData[0][0], 64);
  EXPECT_EQ(state.CommonData[0][1], 0);
}

// Under With and Only, Program follows the boxes: the first tick enables it and clearing the last
// one disables it again. Under No the boxes do not count.
TEST_F(KeyOutputTabTest, ProgramNeedsAModifierUnderWithAndOnly) {
  OpenAdvanced(0);
  ASSERT_TRUE(ProgramEnabled());
  Press("KO_radiobuttonWithModifiers");
  EXPECT_FALSE(ProgramEnabled());
  Press("KO_checkboxLeftWindowsKey");
  EXPECT_TRUE(ProgramEnabled());
  Press("KO_checkboxLeftWindowsKey");
  EXPECT_FALSE(ProgramEnabled());
  // Nothing is ticked at this point, so changing from With to Only must not enable Program by
  // itself.
  Press("KO_radiobuttonOnlyModifiers");
  EXPECT_FALSE(ProgramEnabled());
  Press("KO_checkboxRightWindowsKey");
  EXPECT_TRUE(ProgramEnabled());
  Press("KO_radiobuttonNoModifiers");
  EXPECT_TRUE(ProgramEnabled());
  Press("KO_checkboxRightWindowsKey");  // disabled under No: no effect
  EXPECT_TRUE(Checked("KO_checkboxRightWindowsKey"));
}

// A record with Ctrl Shift and key 30 opens under With; the radio button chosen before
// Program decides which of the two Program writes, whatever the other controls hold.
struct RadioWriteCase {
  // Used as the last part of the test name, so it must be unique and hold only characters
  // googletest accepts there: ASCII letters, digits and underscores.
  const char* name;
  const char* radio;
  std::uint8_t modifiers, key;  // written
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Failures then print the case name instead of raw bytes.
void PrintTo(const RadioWriteCase& c, std::ostream* os) { *os << c.name; }

// DialogFixture is already a googletest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class KeyOutputRadioWrites : public DialogFixture, public ::testing::WithParamInterface<RadioWriteCase> {};

TEST_P(KeyOutputRadioWrites, OnlyWhatTheRadioButtonKeeps) {
  const RadioWriteCase& c = GetParam();
  // 3 is 1 + 2, left Ctrl and left Shift. Choosing No must write {0, 30} and choosing Only {3, 0},
  // although ticks and selected key stay untouched.
  Given().Record(0, KeyOutput, {3, 30});
  OpenAdvanced(0);
  Press(c.radio);
  Press("buttonProgramTredbox");
  EXPECT_EQ(state.CommonData[0][0], c.modifiers);
  EXPECT_EQ(state.CommonData[0][1], c.key);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyOutputRadioWrites,
    ::testing::Values(RadioWriteCase{"NoModifiersWritesZeroWhateverIsTicked", "KO_radiobuttonNoModifiers", 0, 30},
                      RadioWriteCase{"OnlyModifiersWritesNoKeyWhateverIsSelected", "KO_radiobuttonOnlyModifiers", 3, 0}),
    [](const ::testing::TestParamInfo<RadioWriteCase>& info) { return std::string(info.param.name); });

TEST_F(KeyOutputTabTest, SelectingAKeyShowsItsExplanation) {
  OpenAdvanced(0);
  auto* list = Find<QListWidget>("KO_listboxKeys");
  auto* explanation = Find<QPlainTextEdit>("KO_textboxExplanation");
  list->setCurrentRow(39);  // usage ID 40, Enter (Return): no explanation
  EXPECT_TRUE(explanation->toPlainText().isEmpty());
  // Moving from a key without an explanation to one that has it shows that the text is refreshed
  // on each selection; row 3 is also what Program then writes, as usage ID 4.
  list->setCurrentRow(3);
  EXPECT_EQ(explanation->toPlainText(), QString::fromStdString(GetKeyExplanation(4)));
  Press("buttonProgramTredbox");
  EXPECT_EQ(state.CommonData[0][1], 4);
}

TEST_F(KeyOutputTabTest, NoModifiersWithoutAKeyWritesTheEmptyPairAndTheNextInstanceRepairsIt) {
  Given().Record(0, 0, {1, 0});
  OpenAdvanced(0);
  ASSERT_TRUE(Checked("KO_radiobuttonOnlyModifiers"));
  // The record held no key, so none is selected after the change to No. Program is still enabled,
  // because its rule looks at the modifiers and not at the key.
  Press("KO_radiobuttonNoModifiers");
  EXPECT_TRUE(ProgramEnabled());
  Press("buttonProgramTredbox");
  EXPECT_EQ(state.CommonData[0][0], 0);
  EXPECT_EQ(state.CommonData[0][1], 0);

  // The pair just written, {0, 0}, is one that opening repairs, so with this flag cleared the
  // second opening turns the key byte into 4.
  state.AdvancedSettingExisting0 = false;
  OpenAdvanced(0);
  EXPECT_EQ(state.CommonData[0][1], 4);
}

// ---- The key lists of Key Output and Continuous Key Output ----

struct KeyListCase {
  const char* list;
  std::uint8_t mode;
  const char* withModifiers;
  bool ctrlClick;  // else Ctrl+Space
};

class KeyListKeepsItsKey : public DialogFixture, public ::testing::WithParamInterface<KeyListCase> {};

// Ctrl+click on the chosen key (or Ctrl+Space on it) would deselect it in a plain list;
// the dialog would go on showing "with modifiers" while Program wrote no key.
TEST_P(KeyListKeepsItsKey, CtrlOnTheChosenKeyKeepsItChosen) {
  // The mode selects the tab under test: the record opens on the tab that owns the list, and
  // Program must write the same mode back.
  const KeyListCase& c = GetParam();
  Given().Record(0, c.mode, {1, 6});  // left Ctrl with c
  OpenAdvanced(0);
  ASSERT_TRUE(Checked(c.withModifiers));
  auto* list = Find<QListWidget>(c.list);
  // Row 5 is usage ID 6, the key c of the record.
  QListWidgetItem* chosen = list->item(5);
  ASSERT_TRUE(chosen->isSelected());
  // The click position is taken from the item's rectangle, which must lie inside the visible part
  // of the list for the click to land on it.
  list->scrollToItem(chosen);

  // An item view receives mouse events on its viewport but key events on the view itself, hence
  // the two targets. Ctrl+Space acts on the current item, so it needs no position.
  if (c.ctrlClick)
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(chosen).center());
  else
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);

  EXPECT_TRUE(chosen->isSelected());
  EXPECT_EQ(list->selectedItems().size(), 1);
  Press("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], c.mode);
  EXPECT_EQ(state.CommonData[0][0], 1);
  EXPECT_EQ(state.CommonData[0][1], 6);
}

INSTANTIATE_TEST_SUITE_P(
    ListsAndKeys, KeyListKeepsItsKey,
    ::testing::Values(KeyListCase{"KO_listboxKeys", KeyOutput, "KO_radiobuttonWithModifiers", true},
                      KeyListCase{"KO_listboxKeys", KeyOutput, "KO_radiobuttonWithModifiers", false},
                      KeyListCase{"CKO_listboxKeys", ContinuousKeyOutput, "CKO_radiobuttonWithModifiers", true},
                      KeyListCase{"CKO_listboxKeys", ContinuousKeyOutput, "CKO_radiobuttonWithModifiers", false}),
    [](const ::testing::TestParamInfo<KeyListCase>& info) {
      // Two modes times two gestures give four different names, for example
      // ContinuousKeyOutputCtrlSpace.
      return std::string(info.param.mode == KeyOutput ? "KeyOutput" : "ContinuousKeyOutput") +
             (info.param.ctrlClick ? "CtrlClick" : "CtrlSpace");
    });

// The counterpart of the test above: keeping the chosen key must not block a Ctrl+click on another
// one. The selection moves from row 5 to row 7 and stays a single row, so Program writes 8.
TEST_F(KeyOutputTabTest, ClickingAnotherKeyStillChoosesIt) {
  Given().Record(0, KeyOutput, {1, 6});
  OpenAdvanced(0);
  auto* list = Find<QListWidget>("KO_listboxKeys");
  QListWidgetItem* other = list->item(7);  // usage ID 8, e
  list->scrollToItem(other);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(other).center());
  EXPECT_TRUE(other->isSelected());
  EXPECT_EQ(list->selectedItems().size(), 1);
  Press("buttonProgramTredbox");
  EXPECT_EQ(state.CommonData[0][1], 8);
}

}  // namespace
}  // namespace tredbox::testing
