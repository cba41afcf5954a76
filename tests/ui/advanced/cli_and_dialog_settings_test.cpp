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

#include "support/dialog_fixture.h"
#include "cli/setting_parser.h"
#include "model/pedal_setting.h"
#include "model/setting_ranges.h"
#include "support/words.h"
#include "ui/advanced/advanced_tab.h"

namespace tredbox::testing {
namespace {

class CliAndDialog : public DialogFixture {
 protected:
  // Sets an up-down of either sort. QDoubleSpinBox and QSpinBox are unrelated by inheritance, so
  // the type searched for tells them apart; plain findChild is used for the first try because
  // finding nothing there is normal. Qt pulls a value outside the range to the nearest bound
  // without a word, so a wrong number here shows only in the later comparison.
  void Type(const char* upDown, double value) const {
    if (auto* tenths = advancedDialog->findChild<QDoubleSpinBox*>(upDown)) {
      tenths->setValue(value);
      return;
    }
    Find<QSpinBox>(upDown)->setValue(static_cast<int>(value));
  }
  // Rows count from 0; in the cases below row 3 is the key a and row 5 is c.
  void Choose(const char* list, int row) const { Find<QListWidget>(list)->setCurrentRow(row); }
};

// One setting in two forms: the words as given to `set`, and the tab with the user's steps that
// must lead to the same value.
struct Case {
  const char* setting;
  int tab;
  std::function<void()> choose;  // on a fresh dialog opened for a key output
};

// Each case is compared twice: first the value the tab reports against the parsed words, then the
// record Program leaves against the one Encode makes from those words.
TEST_F(CliAndDialog, EveryKindGivesTheValueTheDialogGives) {
  using D = formAdvancedSettingC;
  // The steps name only what differs from the state in which the tab opens, so an empty step list
  // claims that the opening state already gives the setting. A changed default on a tab therefore
  // breaks cases here. The lambdas capture the running fixture, which is why the list is built
  // inside the test.
  const std::vector<Case> cases = {
      {"key a", D::kKeyOutputTab, [] {}},
      {"key ctrl+c", D::kKeyOutputTab,
       [this] {
         Press("KO_radiobuttonWithModifiers");
         Press("KO_checkboxLeftCtrl");
         Choose("KO_listboxKeys", 5);
       }},
      {"key shift+rwin", D::kKeyOutputTab,
       [this] {
         // A modifier word without a side means the left key, so "shift" is the left box, while
         // "rwin" names the right one.
         Press("KO_radiobuttonOnlyModifiers");
         Press("KO_checkboxLeftShift");
         Press("KO_checkboxRightWindowsKey");
       }},
      {"click right", D::kClickTab, [this] { Press("C_radiobuttonRightClick"); }},
      {"click left+center", D::kClickTab,
       [this] {
         Press("C_checkboxPluralButtonSimultaneousClick");
         Press("C_checkboxLeftClick");
         Press("C_checkboxCenterClick");
       }},
      {"doubleclick center", D::kClickTab, [this] { Press("C_radiobuttonCenterDoubleClick"); }},
      {"modclick shift center", D::kModifierPlusClickTab,
       [this] {
         Press("MPC_checkboxLeftShift");
         Press("MPC_radiobuttonCenterClick");
       }},
      {"moddoubleclick ctrl+ralt left", D::kModifierPlusClickTab,
       [this] {
         Press("MPC_checkboxLeftCtrl");
         Press("MPC_checkboxRightAlt");
         Press("MPC_radiobuttonLeftDoubleClick");
       }},
      {"repeatkey alt+a --speed 2.5 --repeats 5", D::kContinuousKeyOutputTab,
       [this] {
         Press("CKO_radiobuttonWithModifiers");
         Press("CKO_checkboxLeftAlt");
         Choose("CKO_listboxKeys", 3);
         // The box shows outputs per second as the words do, so 2.5 is typed as it stands,
         // although the range table would count it as 25 tenths.
         Type("CKO_numericupdownSpeedIndexDivided", 2.5);
         Press("CKO_radiobuttonSetNumber");
         Type("CKO_numericupdownNumberOfRepeats", 5);
       }},
      {"repeatkey right --speed 1", D::kContinuousKeyOutputTab, [] {}},
      {"move up-left --speed 464 --accel 1500", D::kPointerMoveTab,
       [this] {
         Press("PM_radiobuttonUpperLeft");
         Type("PM_numericupdownSpeedIndex", 464);
         Type("PM_numericupdownAccelerationIndex", 1500);
       }},
      {"wheel backward --speed 3 --no-accel", D::kWheelRotationTab,
       [this] {
         Press("WR_radiobuttonBackward");
         Type("WR_numericupdownSpeedIndex", 3);
         // Pressing toggles the box, so this one press gives --no-accel only as long as the tab
         // opens with acceleration on.
         Press("WR_checkboxAccelerated");
       }},
      {"repeatclick right --speed 0.1 --repeats 65535", D::kContinuousClickTab,
       [this] {
         Press("CC_radiobuttonRightClick");
         Type("CC_numericupdownSpeedIndexDivided", 0.1);
         Press("CC_radiobuttonSetNumber");
         Type("CC_numericupdownNumberOfRepeats", 65535);
       }},
      // The tab's three default outputs.
      {"keys lshift+a,b,c+2 --on 300 --interval 4095 --repeats 3 --unit series",
       D::kPluralSimultaneousKeyOutputTab,
       [this] {
         Type("PSKO_numericupdownOnTime", 300);
         Type("PSKO_numericupdownIntervalTime", 4095);
         Press("PSKO_radiobuttonSetNumber");
         Type("PSKO_numericupdownNumberOfRepeats", 3);
         Press("PSKO_radiobuttonSeries");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    const cli::ParsedSetting parsed = cli::ParseSetting(Words(c.setting));
    // This must be an ASSERT, since the setting is dereferenced below; a text that does not parse
    // ends the whole test, and the cases after it do not run.
    ASSERT_TRUE(parsed.setting) << parsed.error;

    state.AdvancedSettingExisting(0) = false;  // a fresh dialog for each case
    // The bytes 0 and 4 are the key a without modifiers, which is why the first case needs no
    // steps. The 0xEE gives the comparison of records something to catch if the dialog and Encode
    // treat an undefined byte differently.
    Given().Record(0, KeyOutput, {0, 4}).CommonBytes(0, {0xEE}, 12);  // byte 12: no key output defines it
    formAdvancedSettingC& dialog = OpenAdvanced(0);
    SelectTab(c.tab);
    c.choose();
    EXPECT_EQ(dialog.Tab(c.tab)->Setting(), *parsed.setting);

    // The expected record is copied before Program is pressed and Encode then works on that copy,
    // so both sides start from the same bytes. Copied afterwards, it would begin with the dialog's
    // own result and could hide a stray byte the dialog had written.
    PedalRecord written = state.RecordOf(0);
    Encode(written, *parsed.setting);
    // A click on a disabled button does nothing, so going on would only report a misleading
    // difference between the records.
    ASSERT_TRUE(ProgramEnabled());
    Press("buttonProgramTredbox");
    EXPECT_TRUE(state.SettingEnabled);
    EXPECT_EQ(state.RecordOf(0), written);
  }
}

// The dialog's up-downs take the ranges `set` takes: each its row of the table of setting
// ranges (the continuous speeds in outputs per second, the row counting tenths).
TEST_F(CliAndDialog, EveryUpDownTakesItsRowOfTheRangeTable) {
  struct UpDown {
    const char* name;
    SettingNumber number;
  };
  // The list is kept by hand: an up-down that is not in it is not checked. Several up-downs share
  // a row, so a change to one row of the table is expected of all of them, as with the five for
  // the number of repeats.
  const UpDown upDowns[] = {
      {"PM_numericupdownSpeedIndex", SettingNumber::SpeedIndex},
      {"WR_numericupdownSpeedIndex", SettingNumber::SpeedIndex},
      {"CKO_numericupdownSpeedIndexDivided", SettingNumber::ContinuousSpeedIndex},
      {"CC_numericupdownSpeedIndexDivided", SettingNumber::ContinuousSpeedIndex},
      {"CKO_numericupdownAccelerationIndex", SettingNumber::AccelerationIndex},
      {"PM_numericupdownAccelerationIndex", SettingNumber::AccelerationIndex},
      {"WR_numericupdownAccelerationIndex", SettingNumber::AccelerationIndex},
      {"CC_numericupdownAccelerationIndex", SettingNumber::AccelerationIndex},
      {"CKO_numericupdownNumberOfRepeats", SettingNumber::NumberOfRepeats},
      {"PM_numericupdownNumberOfRepeats", SettingNumber::NumberOfRepeats},
      {"WR_numericupdownNumberOfRepeats", SettingNumber::NumberOfRepeats},
      {"CC_numericupdownNumberOfRepeats", SettingNumber::NumberOfRepeats},
      {"PSKO_numericupdownNumberOfRepeats", SettingNumber::NumberOfRepeats},
      {"PSKO_numericupdownOnTime", SettingNumber::OnTime},
      {"PSKO_numericupdownIntervalTime", SettingNumber::IntervalTime},
  };
  // One dialog serves the whole list, since the loop only reads bounds and finds the controls by
  // name without selecting their tabs.
  OpenAdvanced(0);
  for (const UpDown& upDown : upDowns) {
    SCOPED_TRACE(upDown.name);
    const SettingRange& range = RangeOf(upDown.number);
    // The type of the box decides the unit: a bound of 25 in the table must appear as 2.5 here.
    // Dividing by 10.0 keeps the fraction that a whole-number division would cut off, and
    // EXPECT_DOUBLE_EQ allows for the rounding of tenths.
    if (auto* tenths = advancedDialog->findChild<QDoubleSpinBox*>(upDown.name)) {
      EXPECT_DOUBLE_EQ(tenths->minimum(), range.low / 10.0);
      EXPECT_DOUBLE_EQ(tenths->maximum(), range.high / 10.0);
      // Without this the search below would look for a QSpinBox of the same name and find none.
      continue;
    }
    const QSpinBox* whole = Find<QSpinBox>(upDown.name);
    EXPECT_EQ(whole->minimum(), range.low);
    EXPECT_EQ(whole->maximum(), range.high);
  }
}

}  // namespace
}  // namespace tredbox::testing
