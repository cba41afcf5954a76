// The Wheel Rotation tab: a direction that is neither shows Forward until Program writes it.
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

#include "ui/advanced/wheel_rotation_tab.h"

#include "rate_tab_fixture.h"

namespace tredbox::testing {
namespace {

TEST_F(RateTabs, InvalidWheelDirectionShowsForwardUntilProgramWritesIt) {
  // Direction byte 0 is neither Forward, 1, nor Backward, 255, which is -1 in a byte.
  PedalRecord record = RecordOf(WheelRotation, {0}, {10, 20, 1, 0, 10, 500});
  auto tab = Loaded<WheelRotationTab>(record);
  EXPECT_TRUE(Find<QRadioButton>(tab.get(), "WR_radiobuttonForward")->isChecked());
  // Unlike a bad pointer pair, a bad wheel direction is not repaired in the record at load. Screen
  // and record differ until Encode writes the direction shown, turning 0 into 1.
  EXPECT_EQ(record.CommonData[0], 0);
  tab->Encode(record);
  EXPECT_EQ(record.CommonData[0], 1);
  Find<QRadioButton>(tab.get(), "WR_radiobuttonBackward")->click();
  tab->Encode(record);
  EXPECT_EQ(record.CommonData[0], 255);
}

}  // namespace
}  // namespace tredbox::testing
