// `tredbox-cli set` and the advanced dialog agree: the SETTING words of each kind give the
// very value the dialog's tab gives for the same choice made by a user, and Program writes
// the record that `set` writes.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QListWidget>
#include <QSpinBox>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "advanced_dialog_fixture.h"
#include "cli/setting_parser.h"
#include "model/pedal_setting.h"
#include "support/words.h"
#include "ui/advanced/advanced_tab.h"

namespace tredbox::testing {
namespace {

// Adds the two inputs that a click cannot make: entering a number and picking a list row. Both act
// on the dialog that Open made current.
class CliAndDialog : public AdvancedDialogFixture {
 protected:
  void Type(const char* upDown, double value) const {
    // Looks the box up directly rather than through Find, which would record a failure for each
    // whole-number box. The names do not tell which type a box has, so the tenths type is tried
    // first.
    if (auto* tenths = current->findChild<QDoubleSpinBox*>(upDown)) {
      tenths->setValue(value);
      return;
    }
    Find<QSpinBox>(upDown)->setValue(static_cast<int>(value));
  }
  // Takes a row, not a key code: on these lists "a" is row 3 and "c" is row 5.
  void Choose(const char* list, int row) const { Find<QListWidget>(list)->setCurrentRow(row); }
};

struct Case {
  const char* setting;
  int tab;
  // Makes only the choices that differ from what the tab shows on opening. An empty function means
  // that the words describe the opening state.
  std::function<void()> choose;  // on a fresh dialog opened for a key output
};

TEST_F(CliAndDialog, EveryKindGivesTheValueTheDialogGives) {
  using D = formAdvancedSettingC;
  // Options left out of the words must fall back to the same values as untouched controls. "wheel
  // backward --speed 3 --no-accel" names no repeats, so nothing is clicked in the repeat group,
  // and the acceleration box, ticked by default, needs one click to go off.
  const std::vector<Case> cases = {
      {"key a", D::kKeyOutputTab, [] {}},
      {"key ctrl+c", D::kKeyOutputTab,
       [this] {
         Click("KO_radiobuttonWithModifiers");
         Click("KO_checkboxLeftCtrl");
         Choose("KO_listboxKeys", 5);
       }},
      {"key shift+rwin", D::kKeyOutputTab,
       [this] {
         Click("KO_radiobuttonOnlyModifiers");
         Click("KO_checkboxLeftShift");
         Click("KO_checkboxRightWindowsKey");
       }},
      {"click right", D::kClickTab, [this] { Click("C_radiobuttonRightClick"); }},
      {"click left+center", D::kClickTab,
       [this] {
         Click("C_checkboxPluralButtonSimultaneousClick");
         Click("C_checkboxLeftClick");
         Click("C_checkboxCenterClick");
       }},
      {"doubleclick center", D::kClickTab, [this] { Click("C_radiobuttonCenterDoubleClick"); }},
      {"modclick shift center", D::kModifierPlusClickTab,
       [this] {
         Click("MPC_checkboxLeftShift");
         Click("MPC_radiobuttonCenterClick");
       }},
      {"moddoubleclick ctrl+ralt left", D::kModifierPlusClickTab,
       [this] {
         Click("MPC_checkboxLeftCtrl");
         Click("MPC_checkboxRightAlt");
         Click("MPC_radiobuttonLeftDoubleClick");
       }},
      {"repeatkey alt+a --speed 2.5 --repeats 5", D::kContinuousKeyOutputTab,
       [this] {
         Click("CKO_radiobuttonWithModifiers");
         Click("CKO_checkboxLeftAlt");
         Choose("CKO_listboxKeys", 3);
         Type("CKO_numericupdownSpeedIndexDivided", 2.5);
         Click("CKO_radiobuttonSetNumber");
         Type("CKO_numericupdownNumberOfRepeats", 5);
       }},
      {"repeatkey right --speed 1", D::kContinuousKeyOutputTab, [] {}},
      {"move up-left --speed 464 --accel 1500", D::kPointerMoveTab,
       [this] {
         Click("PM_radiobuttonUpperLeft");
         Type("PM_numericupdownSpeedIndex", 464);
         Type("PM_numericupdownAccelerationIndex", 1500);
       }},
      {"wheel backward --speed 3 --no-accel", D::kWheelRotationTab,
       [this] {
         Click("WR_radiobuttonBackward");
         Type("WR_numericupdownSpeedIndex", 3);
         Click("WR_checkboxAccelerated");
       }},
      {"repeatclick right --speed 0.1 --repeats 65535", D::kContinuousClickTab,
       [this] {
         Click("CC_radiobuttonRightClick");
         Type("CC_numericupdownSpeedIndexDivided", 0.1);
         Click("CC_radiobuttonSetNumber");
         Type("CC_numericupdownNumberOfRepeats", 65535);
       }},
      // The tab's three default outputs.
      {"keys lshift+a,b,c+2 --on 300 --interval 4095 --repeats 3 --unit series",
       D::kPluralSimultaneousKeyOutputTab,
       [this] {
         Type("PSKO_numericupdownOnTime", 300);
         Type("PSKO_numericupdownIntervalTime", 4095);
         Click("PSKO_radiobuttonSetNumber");
         Type("PSKO_numericupdownNumberOfRepeats", 3);
         Click("PSKO_radiobuttonSeries");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    const cli::ParsedSetting parsed = cli::ParseSetting(Words(c.setting));
    ASSERT_TRUE(parsed.setting) << parsed.error;

    // With the flag set, Open would hand back the kept dialog, and the choices of the previous
    // case would leak into this one.
    state.AdvancedSettingExisting(0) = false;  // a fresh dialog for each case
    // This is the record of "key a", which is why the first case has nothing to choose.
    SetRecord(0, KeyOutput, {0, 4});
    state.CommonData[0][12] = 0xEE;  // a byte no key output defines
    formAdvancedSettingC& dialog = Open(0);
    SelectTab(c.tab);
    c.choose();
    // Compared before Program is pressed, so a wrong reading of the controls shows up apart from a
    // wrong write.
    EXPECT_EQ(dialog.Tab(c.tab)->Setting(), *parsed.setting);

    // The expected record starts from the state after opening and gets the parsed setting laid
    // over it. Byte 12 therefore has to end up the same on both sides, whether the kind defines it
    // or leaves 0xEE there.
    PedalRecord written = state.RecordOf(0);
    Encode(written, *parsed.setting);
    // A click on a disabled button does nothing, so the case stops here instead of failing later
    // on an unwritten record.
    ASSERT_TRUE(ProgramEnabled());
    Click("buttonProgramTredbox");
    // Open cleared this flag, so finding it set shows that the click on Program went through.
    EXPECT_TRUE(state.SettingEnabled);
    EXPECT_EQ(state.RecordOf(0), written);
  }
}

}  // namespace
}  // namespace tredbox::testing
