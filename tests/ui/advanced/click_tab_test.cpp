// The Click tab of the advanced dialog: what a record opens as, the plural buttons, and
// what Program writes.
#include <QLabel>
#include <QCheckBox>
#include <QRadioButton>

#include "support/dialog_fixture.h"

namespace tredbox::testing {
namespace {

using ClickTabTest = DialogFixture;

// The button code in the record's first byte adds up one value per button: 1 for left, 2 for right
// and 4 for center. Code 6 is 2 + 4, so the right and center boxes open ticked, and the sum of two
// buttons is what ticks the plural box. Writing without an edit has to give 6 back under mode 1.
TEST_F(ClickTabTest, SimultaneousRecordShowsTheButtonBoxes) {
  Given().Record(0, 1, {6});
  OpenAdvanced(0);
  EXPECT_TRUE(Checked("C_checkboxPluralButtonSimultaneousClick"));
  EXPECT_FALSE(Checked("C_checkboxLeftClick"));
  EXPECT_TRUE(Checked("C_checkboxRightClick"));
  EXPECT_TRUE(Checked("C_checkboxCenterClick"));
  for (const char* name : {"C_checkboxLeftClick", "C_checkboxRightClick", "C_checkboxCenterClick"})
    EXPECT_TRUE(ShownOnPage(name)) << name;
  // Under plural the single-click radio buttons give up their place to the boxes, while the
  // double-click ones below stay on the page but are disabled, because a simultaneous click has no
  // double-click form.
  for (const char* name : {"C_radiobuttonLeftClick", "C_radiobuttonRightClick", "C_radiobuttonCenterClick"})
    EXPECT_FALSE(ShownOnPage(name)) << name;
  for (const char* name : {"C_radiobuttonLeftDoubleClick", "C_radiobuttonRightDoubleClick", "C_radiobuttonCenterDoubleClick"})
    EXPECT_FALSE(Enabled(name)) << name;
  EXPECT_TRUE(ProgramEnabled());
  Press("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 1);
  EXPECT_EQ(state.CommonData[0][0], 6);
}

// A plural record leaves no single button to return to, so the tab falls back to a left click
// instead of picking one of the two ticked buttons. The write then replaces 6 with 1 and keeps
// mode 1.
TEST_F(ClickTabTest, UntickingPluralShowsLeftClickAndWritesIt) {
  Given().Record(0, 1, {6});
  OpenAdvanced(0);
  Press("C_checkboxPluralButtonSimultaneousClick");
  EXPECT_TRUE(ShownOnPage("C_radiobuttonLeftClick"));
  EXPECT_FALSE(ShownOnPage("C_checkboxRightClick"));
  EXPECT_TRUE(Enabled("C_radiobuttonLeftDoubleClick"));
  EXPECT_TRUE(Checked("C_radiobuttonLeftClick"));
  Press("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 1);
  EXPECT_EQ(state.CommonData[0][0], 1);
}

// Switching to plural does not carry the radio choice over to the boxes. The record holds left,
// yet ticking center next still leaves Program disabled, which it would not if left were already
// ticked.
TEST_F(ClickTabTest, PluralNeedsTwoButtons) {
  Given().Record(0, 1, {1});
  OpenAdvanced(0);
  Press("C_checkboxPluralButtonSimultaneousClick");
  EXPECT_FALSE(ProgramEnabled());
  Press("C_checkboxCenterClick");
  EXPECT_FALSE(ProgramEnabled());
  Press("C_checkboxLeftClick");
  EXPECT_TRUE(ProgramEnabled());
  // Going back from two ticked boxes to one has to disable Program again, so the count is taken on
  // unticking as well as on ticking.
  Press("C_checkboxLeftClick");
  EXPECT_FALSE(ProgramEnabled());
  // With plural off the box count no longer matters. The radio group has a button chosen, so
  // Program is enabled even though one box is still ticked.
  Press("C_checkboxPluralButtonSimultaneousClick");
  EXPECT_TRUE(ProgramEnabled());
}

// One record to open: its mode and button code, the code expected after loading, and the radio
// button that should be checked. Mode 1 is a click and mode 2 a double click.
struct ClickOpeningCase {
  std::uint8_t mode, buttonCode, repaired;
  const char* checked;
};

class ClickTabOpening : public DialogFixture, public ::testing::WithParamInterface<ClickOpeningCase> {};

TEST_P(ClickTabOpening, ChecksTheRadioButtonAndRepairsTheRecord) {
  const ClickOpeningCase c = GetParam();
  // The 99 sits in the byte after the button code. It shows that neither the repair on opening nor
  // the later write touches a byte the Click tab does not own.
  Given().Record(0, c.mode, {c.buttonCode, 99});
  OpenAdvanced(0);
  EXPECT_TRUE(Checked(c.checked));
  EXPECT_FALSE(Checked("C_checkboxPluralButtonSimultaneousClick"));
  // The repaired code is already in the record before Program is pressed, so opening the dialog is
  // itself enough to change the state.
  EXPECT_EQ(state.CommonData[0][0], c.repaired);
  EXPECT_EQ(state.CommonData[0][1], 99);
  Press("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], c.mode);
  EXPECT_EQ(state.CommonData[0][0], c.repaired);
}

// Code 3 is left plus right, which mode 1 could show as plural, but a double click takes one
// button, so under mode 2 it becomes 1. Codes 0 and 9 name no usable button and also become 1.
// Codes 4 and 2 are valid as they stand and come through unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, ClickTabOpening,
                         ::testing::Values(ClickOpeningCase{2, 4, 4, "C_radiobuttonCenterDoubleClick"},
                                           ClickOpeningCase{2, 3, 1, "C_radiobuttonLeftDoubleClick"},
                                           ClickOpeningCase{1, 0, 1, "C_radiobuttonLeftClick"},
                                           ClickOpeningCase{1, 2, 2, "C_radiobuttonRightClick"},
                                           ClickOpeningCase{1, 9, 1, "C_radiobuttonLeftClick"}));

// The radio choice and the plural boxes are separate states of the same tab. Plural decides which
// of them is written and leaves the other as it was.
TEST_F(ClickTabTest, DoubleClickChoiceSurvivesUnderPluralAndReturnsWithIt) {
  Given().Record(0, 1, {1});
  OpenAdvanced(0);
  Press("C_radiobuttonRightDoubleClick");
  Press("C_checkboxPluralButtonSimultaneousClick");
  Press("C_checkboxLeftClick");
  Press("C_checkboxRightClick");
  Press("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 1);
  // Left and right give 1 + 2 = 3. The mode is 1 although a double-click radio button is still
  // checked underneath, since plural overrides that choice.
  EXPECT_EQ(state.CommonData[0][0], 3);

  // Program hid the dialog without discarding it, so this showing reuses the instance with its
  // radio choice intact. A fresh load of the plural record would have come back to a left click
  // once plural was unticked.
  OpenAdvanced(0);
  EXPECT_TRUE(Checked("C_radiobuttonRightDoubleClick"));
  Press("C_checkboxPluralButtonSimultaneousClick");
  Press("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 2);
  EXPECT_EQ(state.CommonData[0][0], 2);
}

// Mode 0 belongs to another tab, so the record's bytes must not be read as a button code here. The
// Click tab falls back to its defaults, and its own flag is asked because the frame's Program
// button follows the selected tab.
TEST_F(ClickTabTest, DefaultsShowSingleLeftClick) {
  Given().Record(0, 0, {0, 4});
  OpenAdvanced(0);
  EXPECT_TRUE(Checked("C_radiobuttonLeftClick"));
  EXPECT_FALSE(Checked("C_checkboxPluralButtonSimultaneousClick"));
  EXPECT_FALSE(ShownOnPage("C_checkboxLeftClick"));
  EXPECT_TRUE(advancedDialog->C_buttonProgramTredbox_Enabled());
}

// Buttons from three tabs are sampled through one dialog. Looking them up as QAbstractButton lets
// the same loop read check boxes and radio buttons.
TEST_F(ClickTabTest, JapaneseTextsReplaceTheDesignerTexts) {
  OpenAdvanced(0);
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
