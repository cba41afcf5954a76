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
#include "ui/advanced/advanced_tab.h"

namespace tredbox::testing {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

class CliAndDialog : public AdvancedDialogFixture {
 protected:
  void Type(const char* upDown, double value) const {
    if (auto* tenths = current->findChild<QDoubleSpinBox*>(upDown)) {
      tenths->setValue(value);
      return;
    }
    Find<QSpinBox>(upDown)->setValue(static_cast<int>(value));
  }
  void Choose(const char* list, int row) const { Find<QListWidget>(list)->setCurrentRow(row); }
};

struct Case {
  const char* setting;
  int tab;
  std::function<void(const CliAndDialog&)> choose;  // on a fresh dialog opened for a key output
};

TEST_F(CliAndDialog, EveryKindGivesTheValueTheDialogGives) {
  using D = formAdvancedSettingC;
  const std::vector<Case> cases = {
      {"key a", D::kKeyOutputTab, [](const CliAndDialog&) {}},
      {"key ctrl+c", D::kKeyOutputTab,
       [](const CliAndDialog& t) {
         t.Click("KO_radiobuttonWithModifiers");
         t.Click("KO_checkboxLeftCtrl");
         t.Choose("KO_listboxKeys", 5);
       }},
      {"key shift+rwin", D::kKeyOutputTab,
       [](const CliAndDialog& t) {
         t.Click("KO_radiobuttonOnlyModifiers");
         t.Click("KO_checkboxLeftShift");
         t.Click("KO_checkboxRightWindowsKey");
       }},
      {"click right", D::kClickTab, [](const CliAndDialog& t) { t.Click("C_radiobuttonRightClick"); }},
      {"click left+center", D::kClickTab,
       [](const CliAndDialog& t) {
         t.Click("C_checkboxPluralButtonSimultaneousClick");
         t.Click("C_checkboxLeftClick");
         t.Click("C_checkboxCenterClick");
       }},
      {"doubleclick center", D::kClickTab, [](const CliAndDialog& t) { t.Click("C_radiobuttonCenterDoubleClick"); }},
      {"modclick shift center", D::kModifierPlusClickTab,
       [](const CliAndDialog& t) {
         t.Click("MPC_checkboxLeftShift");
         t.Click("MPC_radiobuttonCenterClick");
       }},
      {"moddoubleclick ctrl+ralt left", D::kModifierPlusClickTab,
       [](const CliAndDialog& t) {
         t.Click("MPC_checkboxLeftCtrl");
         t.Click("MPC_checkboxRightAlt");
         t.Click("MPC_radiobuttonLeftDoubleClick");
       }},
      {"repeatkey alt+a --speed 2.5 --repeats 5", D::kContinuousKeyOutputTab,
       [](const CliAndDialog& t) {
         t.Click("CKO_radiobuttonWithModifiers");
         t.Click("CKO_checkboxLeftAlt");
         t.Choose("CKO_listboxKeys", 3);
         t.Type("CKO_numericupdownSpeedIndexDivided", 2.5);
         t.Click("CKO_radiobuttonSetNumber");
         t.Type("CKO_numericupdownNumberOfRepeats", 5);
       }},
      {"repeatkey right --speed 1", D::kContinuousKeyOutputTab, [](const CliAndDialog&) {}},
      {"move up-left --speed 464 --accel 1500", D::kPointerMoveTab,
       [](const CliAndDialog& t) {
         t.Click("PM_radiobuttonUpperLeft");
         t.Type("PM_numericupdownSpeedIndex", 464);
         t.Type("PM_numericupdownAccelerationIndex", 1500);
       }},
      {"wheel backward --speed 3 --no-accel", D::kWheelRotationTab,
       [](const CliAndDialog& t) {
         t.Click("WR_radiobuttonBackward");
         t.Type("WR_numericupdownSpeedIndex", 3);
         t.Click("WR_checkboxAccelerated");
       }},
      {"repeatclick right --speed 0.1 --repeats 65535", D::kContinuousClickTab,
       [](const CliAndDialog& t) {
         t.Click("CC_radiobuttonRightClick");
         t.Type("CC_numericupdownSpeedIndexDivided", 0.1);
         t.Click("CC_radiobuttonSetNumber");
         t.Type("CC_numericupdownNumberOfRepeats", 65535);
       }},
      // The tab's three default outputs.
      {"keys lshift+a,b,c+2 --on 300 --interval 4095 --repeats 3 --unit series",
       D::kPluralSimultaneousKeyOutputTab,
       [](const CliAndDialog& t) {
         t.Type("PSKO_numericupdownOnTime", 300);
         t.Type("PSKO_numericupdownIntervalTime", 4095);
         t.Click("PSKO_radiobuttonSetNumber");
         t.Type("PSKO_numericupdownNumberOfRepeats", 3);
         t.Click("PSKO_radiobuttonSeries");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    const cli::ParsedSetting parsed = cli::ParseSetting(Words(c.setting));
    ASSERT_TRUE(parsed.setting) << parsed.error;

    state.AdvancedSettingExisting(0) = false;  // a fresh dialog for each case
    SetRecord(0, KeyOutput, {0, 4});
    state.CommonData[0][12] = 0xEE;  // a byte no key output defines
    formAdvancedSettingC& dialog = Open(0);
    SelectTab(c.tab);
    c.choose(*this);
    EXPECT_EQ(dialog.Tab(c.tab)->Setting(), *parsed.setting);

    PedalRecord written = state.RecordOf(0);
    Encode(written, *parsed.setting);
    ASSERT_TRUE(ProgramEnabled());
    Click("buttonProgramTredbox");
    EXPECT_TRUE(state.SettingEnabled);
    EXPECT_EQ(state.RecordOf(0), written);
  }
}

}  // namespace
}  // namespace tredbox::testing
