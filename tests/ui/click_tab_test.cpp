// The Click tab of the advanced dialog: what a record opens as, the plural buttons, and
// what Program writes.
#include <QLabel>
#include <QCheckBox>
#include <QRadioButton>

#include "advanced_dialog_fixture.h"

namespace tredbox::testing {
namespace {

using ClickTabTest = AdvancedDialogFixture;

TEST_F(ClickTabTest, SimultaneousRecordShowsTheButtonBoxes) {
  // In mode 1 the button code is a sum of 1 for left, 2 for right and 4 for center, so 6 is right
  // and center together.
  SetRecord(0, 1, {6});
  Open(0);
  EXPECT_TRUE(Checked("C_checkboxPluralButtonSimultaneousClick"));
  EXPECT_FALSE(Checked("C_checkboxLeftClick"));
  EXPECT_TRUE(Checked("C_checkboxRightClick"));
  EXPECT_TRUE(Checked("C_checkboxCenterClick"));
  for (const char* name : {"C_checkboxLeftClick", "C_checkboxRightClick", "C_checkboxCenterClick"})
    EXPECT_TRUE(ShownOnPage(name)) << name;
  // The single-click radio buttons give way to the boxes and are hidden, while the double-click
  // ones stay in view but disabled.
  for (const char* name : {"C_radiobuttonLeftClick", "C_radiobuttonRightClick", "C_radiobuttonCenterClick"})
    EXPECT_FALSE(ShownOnPage(name)) << name;
  for (const char* name : {"C_radiobuttonLeftDoubleClick", "C_radiobuttonRightDoubleClick", "C_radiobuttonCenterDoubleClick"})
    EXPECT_FALSE(Enabled(name)) << name;
  EXPECT_TRUE(ProgramEnabled());
  // Programming without a change has to write the same mode and code back.
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 1);
  EXPECT_EQ(state.CommonData[0][0], 6);
}

TEST_F(ClickTabTest, UntickingPluralShowsLeftClickAndWritesIt) {
  SetRecord(0, 1, {6});
  Open(0);
  // The two ticked buttons are not carried over to the radio buttons. The tab falls back to a
  // single left click, so the code goes from 6 to 1.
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
  // The left click of the record is not taken over into the boxes: none is ticked yet, which is
  // why center alone is still too few and left has to be clicked as well.
  Click("C_checkboxPluralButtonSimultaneousClick");
  EXPECT_FALSE(ProgramEnabled());
  Click("C_checkboxCenterClick");
  EXPECT_FALSE(ProgramEnabled());
  Click("C_checkboxLeftClick");
  EXPECT_TRUE(ProgramEnabled());
  Click("C_checkboxLeftClick");
  EXPECT_FALSE(ProgramEnabled());
  // Without the plural box the radio choice counts again, and that is complete by itself, so the
  // leftover single tick no longer blocks Program.
  Click("C_checkboxPluralButtonSimultaneousClick");
  EXPECT_TRUE(ProgramEnabled());
}

// The repaired code is what the record must hold both after opening and after Program; it equals
// the code put in when that was valid.
struct ClickOpeningCase {
  std::uint8_t mode, buttonCode, repaired;
  const char* checked;
};

class ClickTabOpening : public AdvancedDialogFixture, public ::testing::WithParamInterface<ClickOpeningCase> {};

TEST_P(ClickTabOpening, ChecksTheRadioButtonAndRepairsTheRecord) {
  const ClickOpeningCase c = GetParam();
  // The 99 lies just behind the button code and must come through the repair untouched.
  SetRecord(0, c.mode, {c.buttonCode, 99});
  Open(0);
  EXPECT_TRUE(Checked(c.checked));
  EXPECT_FALSE(Checked("C_checkboxPluralButtonSimultaneousClick"));
  // Read before Program is clicked: opening the dialog already repairs the code in the shared
  // state.
  EXPECT_EQ(state.CommonData[0][0], c.repaired);
  EXPECT_EQ(state.CommonData[0][1], 99);
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], c.mode);
  EXPECT_EQ(state.CommonData[0][0], c.repaired);
}

// Mode 1 is a click and mode 2 a double click. Code 3, left and right together, is valid for a
// click but not for a double click, so it becomes 1. Codes 0 and 9 name no button choice and
// become 1 too, while 4 and 2 stay as they are.
INSTANTIATE_TEST_SUITE_P(Cases, ClickTabOpening,
                         ::testing::Values(ClickOpeningCase{2, 4, 4, "C_radiobuttonCenterDoubleClick"},
                                           ClickOpeningCase{2, 3, 1, "C_radiobuttonLeftDoubleClick"},
                                           ClickOpeningCase{1, 0, 1, "C_radiobuttonLeftClick"},
                                           ClickOpeningCase{1, 2, 2, "C_radiobuttonRightClick"},
                                           ClickOpeningCase{1, 9, 1, "C_radiobuttonLeftClick"}));

// Under plural the click is written as mode 1 with code 3, which is 1 for left plus 2 for right.
// The double-click choice is only covered up, not cleared.
TEST_F(ClickTabTest, DoubleClickChoiceSurvivesUnderPluralAndReturnsWithIt) {
  SetRecord(0, 1, {1});
  Open(0);
  Click("C_radiobuttonRightDoubleClick");
  Click("C_checkboxPluralButtonSimultaneousClick");
  Click("C_checkboxLeftClick");
  Click("C_checkboxRightClick");
  Click("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 1);
  EXPECT_EQ(state.CommonData[0][0], 3);

  // The record now says nothing about a double click, so the choice can only come from the kept
  // dialog instance. This needs the pedal's reuse flag to be set by now; a fresh dialog would have
  // lost it.
  Open(0);
  EXPECT_TRUE(Checked("C_radiobuttonRightDoubleClick"));
  Click("C_checkboxPluralButtonSimultaneousClick");
  Click("buttonProgramTredbox");
  // Taking plural off brings the old choice back: mode 2, and code 2 for right.
  EXPECT_EQ(state.OutputMode[0], 2);
  EXPECT_EQ(state.CommonData[0][0], 2);
}

TEST_F(ClickTabTest, DefaultsShowSingleLeftClick) {
  SetRecord(0, 0, {0, 4});
  Open(0);
  EXPECT_TRUE(Checked("C_radiobuttonLeftClick"));
  EXPECT_FALSE(Checked("C_checkboxPluralButtonSimultaneousClick"));
  EXPECT_FALSE(ShownOnPage("C_checkboxLeftClick"));
  // Asks the dialog for the Click tab's own answer, since the Program button is a single one
  // shared by the tabs.
  EXPECT_TRUE(current->C_buttonProgramTredbox_Enabled());
}

TEST_F(ClickTabTest, JapaneseTextsReplaceTheDesignerTexts) {
  // One opening has to set the texts of all three tabs checked below, whichever page is in front.
  Open(0);
  struct Text {
    const char* name;
    const char* text;
  };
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
