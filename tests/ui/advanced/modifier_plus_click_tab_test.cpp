// The Modifier plus Click tab of the advanced dialog: what a record opens as, when Program
// may be pressed, and what it writes.
#include <QCheckBox>
#include <QRadioButton>

#include "support/dialog_fixture.h"

namespace tredbox::testing {
namespace {

using ModifierPlusClickTabTest = DialogFixture;

// In bit order of the modifier byte, since the double-click test uses the index as the bit number.
const char* const kMpcBoxes[] = {"MPC_checkboxLeftCtrl",  "MPC_checkboxLeftShift",  "MPC_checkboxLeftAlt",
                                 "MPC_checkboxLeftWindowsKey", "MPC_checkboxRightCtrl", "MPC_checkboxRightShift",
                                 "MPC_checkboxRightAlt",  "MPC_checkboxRightWindowsKey"};

TEST_F(ModifierPlusClickTabTest, InvalidRecordIsRepairedToLeftCtrlAndLeftClick) {
  // Modifier byte 0 would mean no modifier at all. Both bytes come back as 1, in the state as well
  // as in the controls, before Program is pressed.
  Given().Record(0, 3, {0, 3});
  OpenAdvanced(0);
  EXPECT_EQ(state.CommonData[0][0], 1);
  EXPECT_EQ(state.CommonData[0][1], 1);
  EXPECT_TRUE(Checked("MPC_checkboxLeftCtrl"));
  EXPECT_TRUE(Checked("MPC_radiobuttonLeftClick"));
  EXPECT_TRUE(ProgramEnabled());
}

TEST_F(ModifierPlusClickTabTest, DoubleClickRecordOpensAndWritesBack) {
  // 0x90 is 128 + 16, bits 7 and 4: right Windows key and right Ctrl. Mode 4 is the double-click
  // form, and the third byte, 77, must survive Program unchanged.
  Given().Record(0, 4, {0x90, 2, 77});
  OpenAdvanced(0);
  EXPECT_TRUE(Checked("MPC_radiobuttonRightDoubleClick"));
  for (int bit = 0; bit < 8; ++bit) EXPECT_EQ(Checked(kMpcBoxes[bit]), bit == 4 || bit == 7) << bit;
  Press("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 4);
  EXPECT_EQ(state.CommonData[0][0], 0x90);
  EXPECT_EQ(state.CommonData[0][1], 2);
  EXPECT_EQ(state.CommonData[0][2], 77);
}

TEST_F(ModifierPlusClickTabTest, DefaultsHoldProgramBackUntilAModifierIsTicked) {
  // A record of another mode, so this tab shows its defaults: left click with no box ticked.
  Given().Record(0, 0, {0, 4});
  OpenAdvanced(0);
  SelectTab(4);
  EXPECT_TRUE(Checked("MPC_radiobuttonLeftClick"));
  for (const char* name : kMpcBoxes) EXPECT_FALSE(Checked(name)) << name;
  EXPECT_FALSE(ProgramEnabled());
  Press("MPC_checkboxLeftAlt");
  EXPECT_TRUE(ProgramEnabled());
  // Changing the click leaves Program enabled; only the modifier ticks decide that.
  Press("MPC_radiobuttonCenterClick");
  EXPECT_TRUE(ProgramEnabled());
  Press("MPC_checkboxLeftAlt");
  EXPECT_FALSE(ProgramEnabled());
  Press("MPC_checkboxRightCtrl");
  Press("buttonProgramTredbox");
  // A single click is written as mode 3, with right Ctrl as 16 and the center click as 4.
  EXPECT_EQ(state.OutputMode[0], 3);
  EXPECT_EQ(state.CommonData[0][0], 16);
  EXPECT_EQ(state.CommonData[0][1], 4);
}

}  // namespace
}  // namespace tredbox::testing
