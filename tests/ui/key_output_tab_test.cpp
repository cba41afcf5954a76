// The Key Output, Modifier plus Click and Click tabs of the advanced dialog: what a record
// opens as, the enabling and Program rules, and what Program writes.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "advanced_dialog_fixture.h"
#include "model/key_catalogue.h"

namespace tredbox::testing {
namespace {

using KeyOutputTabTest = AdvancedDialogFixture;
using ModifierPlusClickTabTest = AdvancedDialogFixture;
using ClickTabTest = AdvancedDialogFixture;

// These four widgets are enabled and disabled as one group, since a record of modifiers alone has
// no key to pick or explain.
const char* const kKoKeyGroup[] = {"KO_labelSelectKey", "KO_listboxKeys", "KO_labelExplanation",
                                   "KO_textboxExplanation"};
// The order is the bit order of the modifier byte: index 0 is left Ctrl (1), index 4 right Ctrl
// (16), index 7 right Windows (128). The loops below use the index as a bit number, so reordering
// the names breaks their expectations.
const char* const kKoBoxes[] = {"KO_checkboxLeftCtrl",  "KO_checkboxLeftShift",  "KO_checkboxLeftAlt",
                                "KO_checkboxLeftWindowsKey", "KO_checkboxRightCtrl", "KO_checkboxRightShift",
                                "KO_checkboxRightAlt",  "KO_checkboxRightWindowsKey"};
// Same bit order as kKoBoxes, because CommonData[0] holds the same modifier byte in the modifier
// plus click modes.
const char* const kMpcBoxes[] = {"MPC_checkboxLeftCtrl",  "MPC_checkboxLeftShift",  "MPC_checkboxLeftAlt",
                                 "MPC_checkboxLeftWindowsKey", "MPC_checkboxRightCtrl", "MPC_checkboxRightShift",
                                 "MPC_checkboxRightAlt",  "MPC_checkboxRightWindowsKey"};

// ---- Key Output ----

TEST_F(KeyOutputTabTest, ListOffersEveryKeyFromUsageIdOne) {
  Open(0);
  auto* list = Find<QListWidget>("KO_listboxKeys");
  // Row and usage ID differ by one throughout these tests: row 0 is usage ID 1, row 3 is usage ID
  // 4 (a), and row 230 is usage ID 231, the last one offered.
  ASSERT_EQ(list->count(), 231);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("(UsageID:1) ") + QString::fromStdString(GetKeyName(1)));
  EXPECT_EQ(list->item(3)->text(), QStringLiteral("(UsageID:4) a"));
  EXPECT_EQ(list->item(230)->text(), QStringLiteral("(UsageID:231) ") + QString::fromStdString(GetKeyName(231)));
}

TEST_F(KeyOutputTabTest, RecordWithModifiersAndKeyOpensWithBothAndWritesThemBack) {
  // CommonData[0] is the modifier byte and CommonData[1] the usage ID. 17 is 16 + 1, so the boxes
  // for bits 0 and 4, left and right Ctrl, must be ticked; usage ID 4 is row 3.
  SetRecord(0, 0, {17, 4});
  Open(0);
  EXPECT_TRUE(Checked("KO_radiobuttonWithModifiers"));
  for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(Checked(kKoBoxes[bit]), bit == 0 || bit == 4) << bit;
  EXPECT_EQ(Find<QListWidget>("KO_listboxKeys")->currentRow(), 3);
  EXPECT_EQ(Find<QPlainTextEdit>("KO_textboxExplanation")->toPlainText(),
            QStringLiteral("Shiftプラスこのキーで大文字 A"));
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 0);
  EXPECT_EQ(state.CommonData[0][0], 17);
  EXPECT_EQ(state.CommonData[0][1], 4);
}

// The repair happens while the dialog loads and goes straight into the state, so it is visible
// here without Program being pressed.
TEST_F(KeyOutputTabTest, OutOfRangeRecordsAreRepairedToKeyA) {
  // One value on each side of the list's range of 1 to 231. Zero counts as out of range only
  // because the modifier byte is zero too; with a modifier it means modifiers alone, as the next
  // test shows.
  for (const std::uint8_t usageId : {std::uint8_t{0}, std::uint8_t{240}}) {
    SetRecord(0, 0, {0, usageId});
    // The loop opens pedal 0 twice. With the reuse flag cleared, the second round decodes its own
    // record instead of going on with what the first dialog showed.
    state.AdvancedSettingExisting0 = false;
    Open(0);
    EXPECT_EQ(state.CommonData[0][1], 4) << int(usageId);
    EXPECT_TRUE(Checked("KO_radiobuttonNoModifiers"));
    EXPECT_EQ(Find<QListWidget>("KO_listboxKeys")->currentRow(), 3);
  }
}

TEST_F(KeyOutputTabTest, ModifiersAloneDisableTheKeyGroup) {
  // Modifier byte 2 is bit 1, left Shift. A zero usage ID beside a nonzero modifier byte is a
  // valid record and is not repaired to key a.
  SetRecord(0, 0, {2, 0});
  Open(0);
  EXPECT_TRUE(Checked("KO_radiobuttonOnlyModifiers"));
  EXPECT_TRUE(Checked("KO_checkboxLeftShift"));
  EXPECT_TRUE(Find<QListWidget>("KO_listboxKeys")->selectedItems().isEmpty());
  for (const char* name : kKoKeyGroup) EXPECT_FALSE(Enabled(name)) << name;
  for (const char* name : kKoBoxes) EXPECT_TRUE(Enabled(name)) << name;
  EXPECT_TRUE(ProgramEnabled());
}

TEST_F(KeyOutputTabTest, EnablingFollowsTheRadioButton) {
  Open(0);
  struct Step {
    const char* radio;
    // The enabled state expected of the key widgets and of the modifier boxes once the radio
    // button is clicked.
    bool keyGroup, boxes;
  };
  // All steps run in one dialog, so each choice has to undo what the one before it enabled or
  // disabled.
  for (const Step step : {Step{"KO_radiobuttonWithModifiers", true, true}, Step{"KO_radiobuttonNoModifiers", true, false},
                          Step{"KO_radiobuttonOnlyModifiers", false, true}}) {
    Click(step.radio);
    for (const char* name : kKoKeyGroup) EXPECT_EQ(Enabled(name), step.keyGroup) << step.radio << " " << name;
    for (const char* name : kKoBoxes) EXPECT_EQ(Enabled(name), step.boxes) << step.radio << " " << name;
  }
}

TEST_F(KeyOutputTabTest, TicksStayWhileNoModifiersGreysThem) {
  Open(0);
  Click("KO_radiobuttonWithModifiers");
  Click("KO_checkboxRightAlt");
  Click("KO_radiobuttonNoModifiers");
  EXPECT_TRUE(Checked("KO_checkboxRightAlt"));
  Click("KO_radiobuttonOnlyModifiers");
  EXPECT_TRUE(Checked("KO_checkboxRightAlt"));
  EXPECT_TRUE(ProgramEnabled());
  Click("buttonProgramTredbox");
  // Right Alt is bit 6, hence 64. The tick made under "with modifiers" has passed through the
  // greyed state unchanged, and the key byte is zero because only modifiers are written.
  EXPECT_EQ(state.CommonData[0][0], 64);
  EXPECT_EQ(state.CommonData[0][1], 0);
}

TEST_F(KeyOutputTabTest, ProgramNeedsAModifierUnderWithAndOnly) {
  Open(0);
  ASSERT_TRUE(ProgramEnabled());
  Click("KO_radiobuttonWithModifiers");
  EXPECT_FALSE(ProgramEnabled());
  Click("KO_checkboxLeftWindowsKey");
  EXPECT_TRUE(ProgramEnabled());
  // A second click unticks the box, leaving no modifier, so Program is held back again. Choosing
  // "only modifiers" next does not help: both choices need at least one tick.
  Click("KO_checkboxLeftWindowsKey");
  EXPECT_FALSE(ProgramEnabled());
  Click("KO_radiobuttonOnlyModifiers");
  EXPECT_FALSE(ProgramEnabled());
  Click("KO_checkboxRightWindowsKey");
  EXPECT_TRUE(ProgramEnabled());
  Click("KO_radiobuttonNoModifiers");
  EXPECT_TRUE(ProgramEnabled());
  Click("KO_checkboxRightWindowsKey");  // disabled under No: no effect
  EXPECT_TRUE(Checked("KO_checkboxRightWindowsKey"));
}

// The record opens with left Ctrl and left Shift (3 = 1 + 2). The ticks stay under "no modifiers",
// so Program has to go by the radio button and not by the boxes.
TEST_F(KeyOutputTabTest, NoModifiersWritesZeroWhateverIsTicked) {
  SetRecord(0, 0, {3, 30});
  Open(0);
  Click("KO_radiobuttonNoModifiers");
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.CommonData[0][0], 0);
  EXPECT_EQ(state.CommonData[0][1], 30);
}

// The mirror case: row 29 (usage ID 30) was chosen on opening, yet the key byte is written as zero
// while the modifier byte 3 is kept.
TEST_F(KeyOutputTabTest, OnlyModifiersWritesNoKeyWhateverIsSelected) {
  SetRecord(0, 0, {3, 30});
  Open(0);
  Click("KO_radiobuttonOnlyModifiers");
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.CommonData[0][0], 3);
  EXPECT_EQ(state.CommonData[0][1], 0);
}

TEST_F(KeyOutputTabTest, SelectingAKeyShowsItsExplanation) {
  Open(0);
  auto* list = Find<QListWidget>("KO_listboxKeys");
  auto* explanation = Find<QPlainTextEdit>("KO_textboxExplanation");
  list->setCurrentRow(39);  // usage ID 40, Enter (Return): no explanation
  EXPECT_TRUE(explanation->toPlainText().isEmpty());
  list->setCurrentRow(3);
  EXPECT_EQ(explanation->toPlainText(), QString::fromStdString(GetKeyExplanation(4)));
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.CommonData[0][1], 4);
}

TEST_F(KeyOutputTabTest, NoModifiersWithoutAKeyWritesTheEmptyPairAndTheNextInstanceRepairsIt) {
  // A record of modifiers alone opens with no row selected. That is how the page gets to "no
  // modifiers" with no key chosen, and both bytes are then written as zero.
  SetRecord(0, 0, {1, 0});
  Open(0);
  ASSERT_TRUE(Checked("KO_radiobuttonOnlyModifiers"));
  Click("KO_radiobuttonNoModifiers");
  EXPECT_TRUE(ProgramEnabled());
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.CommonData[0][0], 0);
  EXPECT_EQ(state.CommonData[0][1], 0);

  // Clearing the reuse flag makes the next Open decode the record afresh; the pair 0, 0 is then
  // out of range and is repaired to usage ID 4.
  state.AdvancedSettingExisting0 = false;
  Open(0);
  EXPECT_EQ(state.CommonData[0][1], 4);
}

// ---- The key lists of Key Output and Continuous Key Output ----

struct KeyListCase {
  const char* list;
  // Used twice: as the mode of the record that is opened, which brings the matching page to the
  // front, and as the mode Program must write back.
  std::uint8_t mode;
  const char* withModifiers;
  bool ctrlClick;  // else Ctrl+Space
};

class KeyListKeepsItsKey : public AdvancedDialogFixture, public ::testing::WithParamInterface<KeyListCase> {};

// Ctrl+click on the chosen key (or Ctrl+Space on it) would deselect it in a plain list;
// the dialog would go on showing "with modifiers" while Program wrote no key.
TEST_P(KeyListKeepsItsKey, CtrlOnTheChosenKeyKeepsItChosen) {
  const KeyListCase& c = GetParam();
  SetRecord(0, c.mode, {1, 6});  // left Ctrl with c
  Open(0);
  ASSERT_TRUE(Checked(c.withModifiers));
  auto* list = Find<QListWidget>(c.list);
  // Row 5 is usage ID 6, the key of the record.
  QListWidgetItem* chosen = list->item(5);
  ASSERT_TRUE(chosen->isSelected());
  // The click is aimed at the item's rectangle inside the viewport, so the row has to be scrolled
  // into view first or the mouse event would miss it.
  list->scrollToItem(chosen);

  if (c.ctrlClick)
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(chosen).center());
  else
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);

  EXPECT_TRUE(chosen->isSelected());
  EXPECT_EQ(list->selectedItems().size(), 1);
  Click("buttonProgramTredbox");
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
      // Test names must be unique within the suite. Mode and gesture together tell the four cases
      // apart, for example KeyOutputCtrlClick.
      return std::string(info.param.mode == KeyOutput ? "KeyOutput" : "ContinuousKeyOutput") +
             (info.param.ctrlClick ? "CtrlClick" : "CtrlSpace");
    });

// Keeping the chosen key must not freeze the list: Ctrl+click on another row moves the selection
// there, and the count of one shows that it does not add a second key.
TEST_F(KeyOutputTabTest, ClickingAnotherKeyStillChoosesIt) {
  SetRecord(0, KeyOutput, {1, 6});
  Open(0);
  auto* list = Find<QListWidget>("KO_listboxKeys");
  QListWidgetItem* other = list->item(7);  // usage ID 8, e
  list->scrollToItem(other);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(other).center());
  EXPECT_TRUE(other->isSelected());
  EXPECT_EQ(list->selectedItems().size(), 1);
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.CommonData[0][1], 8);
}

// ---- Modifier plus Click ----

TEST_F(ModifierPlusClickTabTest, InvalidRecordIsRepairedToLeftCtrlAndLeftClick) {
  // Mode 3 is a modifier plus a single click. Both bytes are invalid: no modifier is set, and 3 is
  // not one of the button codes 1 (left), 2 (right) and 4 (centre). Each is repaired to 1.
  SetRecord(0, 3, {0, 3});
  Open(0);
  EXPECT_EQ(state.CommonData[0][0], 1);
  EXPECT_EQ(state.CommonData[0][1], 1);
  EXPECT_TRUE(Checked("MPC_checkboxLeftCtrl"));
  EXPECT_TRUE(Checked("MPC_radiobuttonLeftClick"));
  EXPECT_TRUE(ProgramEnabled());
}

TEST_F(ModifierPlusClickTabTest, DoubleClickRecordOpensAndWritesBack) {
  // Mode 4 is the double click variant. 0x90 is 128 + 16, bits 7 and 4, right Windows and right
  // Ctrl. The 77 marks a byte this page does not use, which Program must leave as it was.
  SetRecord(0, 4, {0x90, 2, 77});
  Open(0);
  EXPECT_TRUE(Checked("MPC_radiobuttonRightDoubleClick"));
  for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(Checked(kMpcBoxes[bit]), bit == 4 || bit == 7) << bit;
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 4);
  EXPECT_EQ(state.CommonData[0][0], 0x90);
  EXPECT_EQ(state.CommonData[0][1], 2);
  EXPECT_EQ(state.CommonData[0][2], 77);
}

TEST_F(ModifierPlusClickTabTest, DefaultsHoldProgramBackUntilAModifierIsTicked) {
  SetRecord(0, 0, {0, 4});
  Open(0);
  // The record is a Key Output one, so this page shows its defaults rather than a decoded record.
  // Programming from here changes the mode from 0 to 3.
  SelectTab(4);
  EXPECT_TRUE(Checked("MPC_radiobuttonLeftClick"));
  for (const char* name : kMpcBoxes) EXPECT_FALSE(Checked(name)) << name;
  EXPECT_FALSE(ProgramEnabled());
  Click("MPC_checkboxLeftAlt");
  EXPECT_TRUE(ProgramEnabled());
  Click("MPC_radiobuttonCenterClick");
  EXPECT_TRUE(ProgramEnabled());
  // Changing the button neither grants nor withholds Program; taking away the only modifier does.
  Click("MPC_checkboxLeftAlt");
  EXPECT_FALSE(ProgramEnabled());
  Click("MPC_checkboxRightCtrl");
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 3);
  EXPECT_EQ(state.CommonData[0][0], 16);
  EXPECT_EQ(state.CommonData[0][1], 4);
}

// ---- Click ----

TEST_F(ClickTabTest, SimultaneousRecordShowsTheButtonBoxes) {
  // In mode 1 the byte is a mask of buttons: 6 is 2 + 4, right and centre. More than one bit makes
  // the page open with the simultaneous box ticked.
  SetRecord(0, 1, {6});
  Open(0);
  EXPECT_TRUE(Checked("C_checkboxPluralButtonSimultaneousClick"));
  EXPECT_FALSE(Checked("C_checkboxLeftClick"));
  EXPECT_TRUE(Checked("C_checkboxRightClick"));
  EXPECT_TRUE(Checked("C_checkboxCenterClick"));
  for (const char* name : {"C_checkboxLeftClick", "C_checkboxRightClick", "C_checkboxCenterClick"})
    EXPECT_TRUE(ShownOnPage(name)) << name;
  // The single click radio buttons give way to the boxes, while the double click ones stay on the
  // page but are greyed, so they are checked with Enabled instead.
  for (const char* name : {"C_radiobuttonLeftClick", "C_radiobuttonRightClick", "C_radiobuttonCenterClick"})
    EXPECT_FALSE(ShownOnPage(name)) << name;
  for (const char* name : {"C_radiobuttonLeftDoubleClick", "C_radiobuttonRightDoubleClick", "C_radiobuttonCenterDoubleClick"})
    EXPECT_FALSE(Enabled(name)) << name;
  EXPECT_TRUE(ProgramEnabled());
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 1);
  EXPECT_EQ(state.CommonData[0][0], 6);
}

// Mask 6 names no single button, so going back to single clicks falls on the left one and writes
// 1.
TEST_F(ClickTabTest, UntickingPluralShowsLeftClickAndWritesIt) {
  SetRecord(0, 1, {6});
  Open(0);
  Click("C_checkboxPluralButtonSimultaneousClick");
  EXPECT_TRUE(ShownOnPage("C_radiobuttonLeftClick"));
  EXPECT_FALSE(ShownOnPage("C_checkboxRightClick"));
  EXPECT_TRUE(Enabled("C_radiobuttonLeftDoubleClick"));
  EXPECT_TRUE(Checked("C_radiobuttonLeftClick"));
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 1);
  EXPECT_EQ(state.CommonData[0][0], 1);
}

TEST_F(ClickTabTest, PluralNeedsTwoButtons) {
  SetRecord(0, 1, {1});
  Open(0);
  Click("C_checkboxPluralButtonSimultaneousClick");
  EXPECT_FALSE(ProgramEnabled());
  Click("C_checkboxCenterClick");
  // One box is ticked, not two: the left click chosen by the radio button is not carried over into
  // the boxes.
  EXPECT_FALSE(ProgramEnabled());
  Click("C_checkboxLeftClick");
  EXPECT_TRUE(ProgramEnabled());
  Click("C_checkboxLeftClick");
  EXPECT_FALSE(ProgramEnabled());
  // Without the simultaneous choice the radio button decides again, so the two-button rule no
  // longer applies.
  Click("C_checkboxPluralButtonSimultaneousClick");
  EXPECT_TRUE(ProgramEnabled());
}

struct ClickOpeningCase {
  // The button byte as stored, and the byte expected in the state after loading and again after
  // Program.
  std::uint8_t mode, buttonCode, repaired;
  const char* checked;
};

class ClickTabOpening : public AdvancedDialogFixture, public ::testing::WithParamInterface<ClickOpeningCase> {};

TEST_P(ClickTabOpening, ChecksTheRadioButtonAndRepairsTheRecord) {
  const ClickOpeningCase c = GetParam();
  // The 99 marks the byte after the button code; neither the repair nor Program may touch it.
  SetRecord(0, c.mode, {c.buttonCode, 99});
  Open(0);
  EXPECT_TRUE(Checked(c.checked));
  EXPECT_FALSE(Checked("C_checkboxPluralButtonSimultaneousClick"));
  EXPECT_EQ(state.CommonData[0][0], c.repaired);
  EXPECT_EQ(state.CommonData[0][1], 99);
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], c.mode);
  EXPECT_EQ(state.CommonData[0][0], c.repaired);
}

// Codes 1, 2 and 4 are kept and others become 1. Code 3 is repaired in mode 2, where a double
// click has one button; in mode 1 it would mean left and right together. Code 9 has a bit beyond
// the three buttons.
INSTANTIATE_TEST_SUITE_P(Cases, ClickTabOpening,
                         ::testing::Values(ClickOpeningCase{2, 4, 4, "C_radiobuttonCenterDoubleClick"},
                                           ClickOpeningCase{2, 3, 1, "C_radiobuttonLeftDoubleClick"},
                                           ClickOpeningCase{1, 0, 1, "C_radiobuttonLeftClick"},
                                           ClickOpeningCase{1, 2, 2, "C_radiobuttonRightClick"},
                                           ClickOpeningCase{1, 9, 1, "C_radiobuttonLeftClick"}));

TEST_F(ClickTabTest, DoubleClickChoiceSurvivesUnderPluralAndReturnsWithIt) {
  SetRecord(0, 1, {1});
  Open(0);
  Click("C_radiobuttonRightDoubleClick");
  Click("C_checkboxPluralButtonSimultaneousClick");
  Click("C_checkboxLeftClick");
  Click("C_checkboxRightClick");
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 1);
  // Left and right make 1 + 2 = 3, in mode 1. The double click choice is hidden behind the
  // simultaneous one and is not written.
  EXPECT_EQ(state.CommonData[0][0], 3);

  // The reuse flag is not cleared here. The record now holds only mode 1 and mask 3, so the right
  // double click can come back only from what the earlier dialog showed.
  Open(0);
  EXPECT_TRUE(Checked("C_radiobuttonRightDoubleClick"));
  Click("C_checkboxPluralButtonSimultaneousClick");
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 2);
  EXPECT_EQ(state.CommonData[0][0], 2);
}

TEST_F(ClickTabTest, DefaultsShowSingleLeftClick) {
  SetRecord(0, 0, {0, 4});
  Open(0);
  EXPECT_TRUE(Checked("C_radiobuttonLeftClick"));
  EXPECT_FALSE(Checked("C_checkboxPluralButtonSimultaneousClick"));
  EXPECT_FALSE(ShownOnPage("C_checkboxLeftClick"));
  // The Key Output page is in front, so this asks the Click page's own rule rather than the state
  // of the Program button.
  EXPECT_TRUE(current->C_buttonProgramTredbox_Enabled());
}

TEST_F(ClickTabTest, JapaneseTextsReplaceTheDesignerTexts) {
  Open(0);
  struct Text {
    const char* name;
    const char* text;
  };
  // Radio buttons and check boxes are both QAbstractButton, so one lookup serves them all; the
  // labels are not and are checked separately below.
  for (const Text t : {Text{"C_radiobuttonLeftDoubleClick", "(左ボタン) ダブルクリック"},
                       Text{"C_checkboxPluralButtonSimultaneousClick", "複数ボタン同時クリック"},
                       Text{"C_checkboxCenterClick", "中央ボタン クリック"},
                       Text{"MPC_radiobuttonLeftDoubleClick", "モディファイア + (左ボタン) ダブルクリック"},
                       Text{"MPC_checkboxRightWindowsKey", "右 Windows Key (GUI)"},
                       Text{"KO_checkboxLeftWindowsKey", "(左) Windows Key (GUI)"},
                       Text{"KO_radiobuttonOnlyModifiers", "Ctrl, Shift, Alt, WindowsKey(GUI) だけ"}})
    EXPECT_EQ(Find<QAbstractButton>(t.name)->text(), QString::fromUtf8(t.text)) << t.name;
  EXPECT_EQ(Find<QLabel>("KO_labelSelectKey")->text(), QStringLiteral("キーを選択"));
  EXPECT_EQ(Find<QLabel>("KO_labelExplanation")->text(), QStringLiteral("説明"));
}

}  // namespace
}  // namespace tredbox::testing
