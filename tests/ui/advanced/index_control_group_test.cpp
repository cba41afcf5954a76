// One index control group of a rate tab (speed, acceleration and their scroll bars, text
// boxes and up-downs), driven through its widgets as the user drives it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QtTest/QTest>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <memory>
#include <string>

#include "ui/advanced/continuous_click_tab.h"
#include "ui/advanced/continuous_key_output_tab.h"
#include "ui/advanced/pointer_move_tab.h"
#include "ui/advanced/wheel_rotation_tab.h"

#include "rate_tab_fixture.h"

namespace tredbox::testing {
namespace {

// These tabs have not loaded a record, so they show their construction state. Acceleration is off
// here, whereas loading a record of another mode turns it on by default.
TEST_F(RateTabs, ControlsStartAsCreatedWithAccelerationOff) {
  PointerMoveTab tab;
  auto* bar = Find<QScrollBar>(&tab, "PM_hscrollbarThousandLogSpeedIndex");
  EXPECT_EQ(bar->value(), 0);
  // A scroll position is 1000 times the base-10 logarithm of the index. The highest index, 10000,
  // therefore sits at 4000.
  EXPECT_EQ(bar->maximum(), 4000);
  EXPECT_EQ(bar->singleStep(), 1);
  EXPECT_EQ(bar->pageStep(), 100);
  EXPECT_EQ(Find<QLineEdit>(&tab, "PM_textboxThousandLogSpeedIndex")->text(), "0");
  EXPECT_EQ(Find<QSpinBox>(&tab, "PM_numericupdownSpeedIndex")->value(), 1);
  EXPECT_FALSE(Find<QCheckBox>(&tab, "PM_checkboxAccelerated")->isChecked());
  EXPECT_FALSE(Find<QScrollBar>(&tab, "PM_hscrollbarThousandLogAccelerationIndex")->isEnabled());
  EXPECT_EQ(Find<QLabel>(&tab, "PM_labelSpeed")->text(), "Speed (Dots / Sec)");

  ContinuousKeyOutputTab cko;
  auto* divided = Find<QDoubleSpinBox>(&cko, "CKO_numericupdownSpeedIndexDivided");
  EXPECT_DOUBLE_EQ(divided->value(), 0.1);
  EXPECT_DOUBLE_EQ(divided->minimum(), 0.1);
  EXPECT_DOUBLE_EQ(divided->maximum(), 500.0);
  EXPECT_EQ(divided->decimals(), 1);
  // Speeds in tenths end at 500.0, index 5000, so this bar stops at 3699. Acceleration is a whole
  // number on this tab too and keeps the full range to 4000.
  EXPECT_EQ(Find<QScrollBar>(&cko, "CKO_hscrollbarThousandLogSpeedIndex")->maximum(), 3699);
  EXPECT_EQ(Find<QScrollBar>(&cko, "CKO_hscrollbarThousandLogAccelerationIndex")->maximum(), 4000);
}

TEST_F(RateTabs, EveryGroupCarriesItsNamedControlsAndScale) {
  ContinuousClickTab cc;
  WheelRotationTab wr;
  ContinuousKeyOutputTab cko;
  PointerMoveTab pm;
  const std::vector<std::pair<const QWidget*, QString>> tabs = {{&pm, "PM_"}, {&wr, "WR_"}, {&cko, "CKO_"}, {&cc, "CC_"}};
  for (const auto& [tab, p] : tabs) {
    // The two continuous tabs count speed in tenths, which gives them a decimal speed box and
    // scale labels from 0.1 to 500. Their acceleration uses the same whole-number scale as the
    // other tabs.
    const bool tenths = p == "CKO_" || p == "CC_";
    for (const QString quantity : {"Speed", "Acceleration"}) {
      Find<QScrollBar>(tab, p + "hscrollbarThousandLog" + quantity + "Index");
      Find<QLineEdit>(tab, p + "textboxThousandLog" + quantity + "Index");
      Find<QLabel>(tab, p + "label" + quantity);
    }
    if (tenths)
      Find<QDoubleSpinBox>(tab, p + "numericupdownSpeedIndexDivided");
    else
      Find<QSpinBox>(tab, p + "numericupdownSpeedIndex");
    Find<QSpinBox>(tab, p + "numericupdownAccelerationIndex");
    const QStringList speedScale = tenths ? QStringList{"0.1", "1", "10", "100", "500"}
                                          : QStringList{"1", "10", "100", "1000", "10000"};
    const QStringList wholeScale{"1", "10", "100", "1000", "10000"};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(Find<QLabel>(tab, p + "labelS" + QString::number(i + 1))->text(), speedScale[i]);
      EXPECT_EQ(Find<QLabel>(tab, p + "labelA" + QString::number(i + 1))->text(), wholeScale[i]);
    }
  }
}

TEST_F(RateTabs, ScrollingSnapsTheThumbOnlyWhenTheIndexChanges) {
  PointerMoveTab tab;
  auto* bar = Find<QScrollBar>(&tab, "PM_hscrollbarThousandLogSpeedIndex");
  auto* text = Find<QLineEdit>(&tab, "PM_textboxThousandLogSpeedIndex");
  auto* upDown = Find<QSpinBox>(&tab, "PM_numericupdownSpeedIndex");

  // Nearness is measured in scroll positions, not in index values. Index 1 sits at 0 and index 2
  // at 301, so the halfway point is about 150 and 140 still belongs to 1. As the index does not
  // change, the thumb stays where it was dragged and the text shows that position.
  bar->setValue(140);  // a drag: the nearest index is still 1
  EXPECT_EQ(tab.Values().Rate.SpeedIndex, 1);
  EXPECT_EQ(bar->value(), 140);
  EXPECT_EQ(text->text(), "140");

  // 160 is past the halfway point, although 10^0.16 is about 1.45 and would round to 1 as a plain
  // number.
  bar->setValue(160);  // nearest is now 2: the thumb jumps to 2's position
  EXPECT_EQ(tab.Values().Rate.SpeedIndex, 2);
  EXPECT_EQ(upDown->value(), 2);
  EXPECT_EQ(bar->value(), 301);
  EXPECT_EQ(text->text(), "301");

  bar->setValue(1000);
  EXPECT_EQ(upDown->value(), 10);
  // One page step is 100, which takes the bar from 1000 to 1100. Index 13 is the nearest, and the
  // thumb then moves on to its exact position, 1114.
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);  // a click on the track: 1100
  EXPECT_EQ(upDown->value(), 13);                          // 10^1.1 = 12.6
  EXPECT_EQ(bar->value(), 1114);
  bar->setValue(bar->maximum());
  EXPECT_EQ(upDown->value(), 10000);
}

// At high values there are more indexes than scroll positions. 464 lies at 2666.52 and 465 at
// 2667.45, and both round to 2667, so the index cannot be recovered from the bar.
TEST_F(RateTabs, SharedPositionsKeepTheTypedIndexUntilTheUserScrolls) {
  PedalRecord record = RecordOf(KeyOutput, {}, {});
  auto tab = Loaded<PointerMoveTab>(record);
  auto* bar = Find<QScrollBar>(tab.get(), "PM_hscrollbarThousandLogSpeedIndex");
  auto* upDown = Find<QSpinBox>(tab.get(), "PM_numericupdownSpeedIndex");

  upDown->setValue(464);
  EXPECT_EQ(bar->value(), 2667);
  EXPECT_EQ(Find<QLineEdit>(tab.get(), "PM_textboxThousandLogSpeedIndex")->text(), "2667");
  // The typed index must be stored in its own right. If moving the bar to 2667 fed back into the
  // index, typing 464 would turn into 465, and Encode would write that.
  EXPECT_EQ(tab->Values().Rate.SpeedIndex, 464);
  tab->Encode(record);
  EXPECT_EQ(RateOf(record).SpeedIndex, 464);
  EXPECT_EQ(RateOf(record).Addition, 464);

  // Setting a bar to the value it already has sends no signal, so the test moves off 2667 first.
  // Returning there counts as scrolling, and the index is then worked out from the position.
  bar->setValue(2666);  // index 463
  bar->setValue(2667);  // back to the shared position: the nearest index is 465
  EXPECT_EQ(upDown->value(), 465);
  EXPECT_EQ(tab->Values().Rate.SpeedIndex, 465);
}

TEST_F(RateTabs, DividedSpeedShowsTenthsAndEveryTenthGivesItsIndex) {
  ContinuousClickTab tab;
  auto* upDown = Find<QDoubleSpinBox>(&tab, "CC_numericupdownSpeedIndexDivided");
  auto* bar = Find<QScrollBar>(&tab, "CC_hscrollbarThousandLogSpeedIndex");
  upDown->setValue(500.0);
  EXPECT_EQ(tab.Values().Rate.SpeedIndex, 5000);
  EXPECT_EQ(bar->value(), 3699);
  upDown->setValue(0.1);
  EXPECT_EQ(tab.Values().Rate.SpeedIndex, 1);
  EXPECT_EQ(bar->value(), 0);
  // Every tenth the up-down can hold stands for exactly its index.
  for (int index = 1; index <= 5000; ++index) {
    upDown->setValue(index / 10.0);
    ASSERT_EQ(tab.Values().Rate.SpeedIndex, index);
  }
  bar->setValue(2398);  // 10^2.398 = 250.0: the up-down shows 25.0
  EXPECT_DOUBLE_EQ(upDown->value(), 25.0);
  bar->setValue(bar->maximum());
  EXPECT_DOUBLE_EQ(upDown->value(), 500.0);
}

// The record is of another mode, so the tab loads its defaults: acceleration on, with index 500.
// The nine controls are the four named here and the five scale labels added by the loop.
TEST_F(RateTabs, AcceleratedCheckBoxSwitchesTheNineAccelerationControls) {
  PedalRecord record = RecordOf(KeyOutput, {}, {});
  auto tab = Loaded<WheelRotationTab>(record);
  auto* box = Find<QCheckBox>(tab.get(), "WR_checkboxAccelerated");
  QStringList acceleration = {"WR_labelAcceleration", "WR_textboxThousandLogAccelerationIndex",
                              "WR_hscrollbarThousandLogAccelerationIndex", "WR_numericupdownAccelerationIndex"};
  for (int i = 1; i <= 5; ++i) acceleration << "WR_labelA" + QString::number(i);
  ASSERT_TRUE(box->isChecked());
  for (const QString& name : acceleration) EXPECT_TRUE(Find<QWidget>(tab.get(), name)->isEnabled()) << name.toStdString();

  box->click();
  for (const QString& name : acceleration) EXPECT_FALSE(Find<QWidget>(tab.get(), name)->isEnabled()) << name.toStdString();
  // The check box and the speed controls stay enabled, since otherwise acceleration could not be
  // switched on again and the speed could not be set.
  EXPECT_TRUE(box->isEnabled());
  EXPECT_TRUE(Find<QWidget>(tab.get(), "WR_hscrollbarThousandLogSpeedIndex")->isEnabled());
  EXPECT_TRUE(Find<QWidget>(tab.get(), "WR_numericupdownSpeedIndex")->isEnabled());
  EXPECT_EQ(tab->Values().Rate.AccelerationIndex, 500);  // kept while disabled

  // Switched off, the write ignores the 500 still held by the tab and stores neutral values. With
  // an increment of 0 the speed does not grow, and the acceleration index goes in as 1.
  tab->Encode(record);
  EXPECT_EQ(RateOf(record).IncrementInterval, 10000);
  EXPECT_EQ(RateOf(record).AdditionIncrement, 0);
  EXPECT_EQ(RateOf(record).AccelerationIndex, 1);

  // The kept value comes back with the check box.
  box->click();
  tab->Encode(record);
  EXPECT_EQ(RateOf(record).AccelerationIndex, 500);
  // The interval matches 10000 divided by the acceleration index: 10000 / 500 is 20, just as the
  // neutral index 1 went with 10000 above.
  EXPECT_EQ(RateOf(record).IncrementInterval, 20);
}

}  // namespace
}  // namespace tredbox::testing
