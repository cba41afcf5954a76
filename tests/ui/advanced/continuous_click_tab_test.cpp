// The Continuous Click tab: its button choice and repair, and the rate a set number writes.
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

#include "rate_tab_fixture.h"

namespace tredbox::testing {
namespace {

// Continuous click takes one button, so a sum such as 3 (left plus right) is invalid even though
// the Click tab accepts it under mode 1. Loading alone writes the repair into the record passed
// in; nothing has been encoded when the 1 is checked.
TEST_F(RateTabs, ContinuousClickButtonOutsideOneButtonLoadsAsLeftAndIsRepaired) {
  PedalRecord record = RecordOf(ContinuousClick, {3}, {10, 10, 1, 0, 10, 100});
  auto tab = Loaded<ContinuousClickTab>(record);
  EXPECT_TRUE(Find<QRadioButton>(tab.get(), "CC_radiobuttonLeftClick")->isChecked());
  EXPECT_EQ(record.CommonData[0], 1);

  // Code 4 is a single button, so it loads as it stands. The new choice reaches the record through
  // Encode, where right is code 2.
  PedalRecord centre = RecordOf(ContinuousClick, {4}, {10, 10, 1, 0, 10, 100});
  auto tab2 = Loaded<ContinuousClickTab>(centre);
  EXPECT_TRUE(Find<QRadioButton>(tab2.get(), "CC_radiobuttonCenterClick")->isChecked());
  Find<QRadioButton>(tab2.get(), "CC_radiobuttonRightClick")->click();
  tab2->Encode(centre);
  EXPECT_EQ(centre.CommonData[0], 2);
}

TEST_F(RateTabs, SetNumberAtTwoAndAHalfPerSecondWritesItsRateFields) {
  PedalRecord record = RecordOf(KeyOutput, {}, {});
  auto tab = Loaded<ContinuousClickTab>(record);
  Find<QRadioButton>(tab.get(), "CC_radiobuttonSetNumber")->click();
  Find<QSpinBox>(tab.get(), "CC_numericupdownNumberOfRepeats")->setValue(5);
  Find<QDoubleSpinBox>(tab.get(), "CC_numericupdownSpeedIndexDivided")->setValue(2.5);
  tab->Encode(record);
  const RateFields rate = RateOf(record);
  EXPECT_EQ(rate.NumberOfRepeats, 5);
  EXPECT_EQ(rate.SpeedIndex, 25);
  EXPECT_EQ(rate.Addition, 25);
}

}  // namespace
}  // namespace tredbox::testing
