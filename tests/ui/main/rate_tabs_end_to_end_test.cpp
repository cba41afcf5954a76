// The four rate tabs from end to end: the main window opens the advanced dialog on a
// virtual foot switch, the user edits a rate tab and presses Program, and the device then
// holds exactly the bytes the tab writes, the bytes its mode does not define untouched.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <functional>

#include "main_window_fixture.h"
#include "support/find_child.h"
#include "ui/advanced/form_advanced_setting.h"

namespace tredbox::testing {
namespace {

class RateTabsEndToEnd : public MainWindowTest {
 protected:
  // A one-pedal device whose pedal holds `record`; selected by the search.
  VirtualFootSwitch& Connect(const PedalRecord& record) {
    VirtualFootSwitchConfig config = FootSwitch(1);
    config.records[0] = record;
    VirtualFootSwitch& device = Add(config);
    Search();
    return device;
  }

  // Opens pedal 0's advanced dialog, lets `edit` act on it, and presses Program.
  void ProgramWith(const std::function<void(formAdvancedSettingC*)>& edit) {
    WhenShown<formAdvancedSettingC>([edit](formAdvancedSettingC* dialog) {
      edit(dialog);
      auto* program = Find<QPushButton>(dialog, "buttonProgramTredbox");
      ASSERT_TRUE(program->isEnabled());
      program->click();
    });
    window->buttonSetPedal0Advanced->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
  }

  static PedalRecord Record(std::uint8_t mode, CommonBlock common) {
    PedalRecord record;
    record.OutputMode = mode;
    record.CommonData = common;
    return record;
  }
};

TEST_F(RateTabsEndToEnd, PointerMoveOverAKeyOutputPedal) {
  VirtualFootSwitch& device = Connect(Record(KeyOutput, {0, 4, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
  ProgramWith([](formAdvancedSettingC* dialog) {
    Find<QTabWidget>(dialog, "tabcontrolOutputMode")->setCurrentIndex(formAdvancedSettingC::kPointerMoveTab);
    Find<QRadioButton>(dialog, "PM_radiobuttonUpperLeft")->click();
    Find<QSpinBox>(dialog, "PM_numericupdownSpeedIndex")->setValue(464);
    Find<QCheckBox>(dialog, "PM_checkboxAccelerated")->click();
    Find<QRadioButton>(dialog, "PM_radiobuttonSetNumber")->click();
    Find<QSpinBox>(dialog, "PM_numericupdownNumberOfRepeats")->setValue(7);
  });
  // Direction (255, 255); Addition 464; interval 1000 and step 0 without acceleration;
  // 7 repeats; speed index 464; acceleration index 1.
  EXPECT_EQ(device.Record(0), Record(PointerMove, {255, 255, 1, 208, 3, 232, 0, 0, 7, 1, 208, 0, 1}));
}

TEST_F(RateTabsEndToEnd, WheelRotationRecordEditedKeepsItsUndefinedOffset) {
  // Direction 0 is shown as forward; offset 12 is not the mode's and must travel unchanged.
  VirtualFootSwitch& device = Connect(Record(WheelRotation, {0, 0, 10, 0, 20, 1, 0, 0, 0, 10, 1, 244, 0xEE}));
  ProgramWith([](formAdvancedSettingC* dialog) {
    EXPECT_EQ(Find<QTabWidget>(dialog, "tabcontrolOutputMode")->currentIndex(), formAdvancedSettingC::kWheelRotationTab);
    EXPECT_TRUE(Find<QRadioButton>(dialog, "WR_radiobuttonForward")->isChecked());
    Find<QRadioButton>(dialog, "WR_radiobuttonBackward")->click();
    Find<QScrollBar>(dialog, "WR_hscrollbarThousandLogAccelerationIndex")->setValue(477);  // index 3
  });
  // Backward; Addition 10; interval 10000 / 3 = 3333; step 1; until release; 10; 3.
  EXPECT_EQ(device.Record(0), Record(WheelRotation, {255, 0, 10, 13, 5, 1, 0, 0, 0, 10, 0, 3, 0xEE}));
}

TEST_F(RateTabsEndToEnd, ContinuousKeyOutputRecordChangedToModifiersAlone) {
  // Left and right Shift with Space, 2.5 per second, not accelerated, 5 repeats.
  VirtualFootSwitch& device =
      Connect(Record(ContinuousKeyOutput, {34, 44, 0, 25, 3, 232, 0, 0, 5, 0, 25, 0, 1}));
  ProgramWith([](formAdvancedSettingC* dialog) {
    EXPECT_EQ(Find<QTabWidget>(dialog, "tabcontrolOutputMode")->currentIndex(),
              formAdvancedSettingC::kContinuousKeyOutputTab);
    EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>(dialog, "CKO_numericupdownSpeedIndexDivided")->value(), 2.5);
    Find<QRadioButton>(dialog, "CKO_radiobuttonOnlyModifiers")->click();
  });
  EXPECT_EQ(device.Record(0), Record(ContinuousKeyOutput, {34, 0, 0, 25, 3, 232, 0, 0, 5, 0, 25, 0, 1}));
}

TEST_F(RateTabsEndToEnd, ContinuousClickAtFiveHundredPerSecondOverAClickPedal) {
  VirtualFootSwitch& device = Connect(Record(Click, {1, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 0x77}));
  ProgramWith([](formAdvancedSettingC* dialog) {
    Find<QTabWidget>(dialog, "tabcontrolOutputMode")->setCurrentIndex(formAdvancedSettingC::kContinuousClickTab);
    Find<QRadioButton>(dialog, "CC_radiobuttonCenterClick")->click();
    Find<QDoubleSpinBox>(dialog, "CC_numericupdownSpeedIndexDivided")->setValue(500.0);
  });
  // Centre; Addition 10000; acceleration 100: interval 10, step 1; until release; 5000; 100.
  EXPECT_EQ(device.Record(0), Record(ContinuousClick, {4, 39, 16, 0, 10, 1, 0, 0, 19, 136, 0, 100, 0x77}));
}

}  // namespace
}  // namespace tredbox::testing
