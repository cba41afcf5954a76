// The Pointer Move tab: its eight directions, loaded and written back, and the repair of a
// pair that is no direction.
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
#include <tuple>
#include <vector>

#include "ui/advanced/pointer_move_tab.h"

#include "rate_tab_fixture.h"

namespace tredbox::testing {
namespace {

// Each pair is a step in x and y held in unsigned bytes, so 255 stands for -1: {1, 255} goes right
// and up, as y grows downwards.
TEST_F(RateTabs, PointerDirectionsLoadAndWriteBack) {
  const std::vector<std::tuple<std::uint8_t, std::uint8_t, const char*>> directions = {
      {1, 0, "PM_radiobuttonRight"},      {1, 255, "PM_radiobuttonUpperRight"}, {0, 255, "PM_radiobuttonUp"},
      {255, 255, "PM_radiobuttonUpperLeft"}, {255, 0, "PM_radiobuttonLeft"},    {255, 1, "PM_radiobuttonLowerLeft"},
      {0, 1, "PM_radiobuttonDown"},        {1, 1, "PM_radiobuttonLowerRight"}};
  for (const auto& [x, y, name] : directions) {
    // The rate values must be ones that loading accepts; a repair would change the record and
    // break the comparison with the copy.
    PedalRecord record = RecordOf(PointerMove, {x, y}, {10, 2, 1, 0, 10, 500});
    const PedalRecord before = record;
    auto tab = Loaded<PointerMoveTab>(record);
    EXPECT_TRUE(Find<QRadioButton>(tab.get(), name)->isChecked()) << name;
    // Encode must give back the whole record, pattern bytes included, so a write outside the
    // mode's own fields also fails here.
    tab->Encode(record);
    EXPECT_EQ(record, before) << name;
  }
}

TEST_F(RateTabs, PointerPairThatIsNoDirectionIsRepairedToRight) {
  // {0, 0} would not move at all, and {2, 0} has a step other than 0, 1 or 255. Both bytes are
  // checked without calling Encode, so the repair is the work of Decode on the caller's record.
  for (const auto& pair : {std::pair<std::uint8_t, std::uint8_t>{0, 0}, {2, 0}}) {
    PedalRecord record = RecordOf(PointerMove, {pair.first, pair.second}, {10, 2, 1, 0, 10, 500});
    auto tab = Loaded<PointerMoveTab>(record);
    EXPECT_TRUE(Find<QRadioButton>(tab.get(), "PM_radiobuttonRight")->isChecked());
    EXPECT_EQ(record.CommonData[0], 1);
    EXPECT_EQ(record.CommonData[1], 0);
  }
}

}  // namespace
}  // namespace tredbox::testing
