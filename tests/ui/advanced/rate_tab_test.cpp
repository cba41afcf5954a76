// What the four rate tabs share: loading a record, its repairs and the defaults, what
// Program writes with the defaults, and the Japanese texts.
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

// ---- loading: the record, its repairs, and the defaults --------------------------------

TEST_F(RateTabs, RecordWithoutAccelerationShowsTheGroupOffAtIndexOne) {
  // In the rate list the third value is the acceleration flag, the fourth the number of repeats,
  // the fifth the speed index and the sixth the acceleration index. Here the flag is 0 and the
  // acceleration index 1.
  PedalRecord record = RecordOf(PointerMove, {1, 0}, {10, 1000, 0, 0, 10, 1});
  auto tab = Loaded<PointerMoveTab>(record);
  EXPECT_FALSE(Find<QCheckBox>(tab.get(), "PM_checkboxAccelerated")->isChecked());
  EXPECT_FALSE(Find<QWidget>(tab.get(), "PM_numericupdownAccelerationIndex")->isEnabled());
  EXPECT_EQ(tab->Values().Rate.AccelerationIndex, 1);
  // Index 1 lies at position 0 of the bar, and the text box beside it shows that position, not the
  // index.
  EXPECT_EQ(Find<QScrollBar>(tab.get(), "PM_hscrollbarThousandLogAccelerationIndex")->value(), 0);
  EXPECT_EQ(Find<QLineEdit>(tab.get(), "PM_textboxThousandLogAccelerationIndex")->text(), "0");
}

TEST_F(RateTabs, DecodingBringsBarsAndTextBoxesToTheIndicesWhateverTheyShowedBefore) {
  // A group left with its bar between two index positions (index 1 at position 140) still
  // ends at the loaded index's position when that index is what the up-down already holds.
  WheelRotationTab tab;
  // The tab is built by hand because Loaded decodes at once, which would leave no chance to move
  // the bars beforehand.
  tab.SetJapaneseTexts();
  for (const char* quantity : {"Speed", "Acceleration"})
    Find<QScrollBar>(&tab, QString("WR_hscrollbarThousandLog") + quantity + "Index")->setValue(140);
  // Ticks the box against the record, whose flag is 0, so that the unticked box checked at the end
  // can only come from Decode.
  Find<QCheckBox>(&tab, "WR_checkboxAccelerated")->setChecked(true);
  PedalRecord record = RecordOf(WheelRotation, {1}, {1, 10000, 0, 0, 1, 1});
  tab.Decode(record);
  for (const char* quantity : {"Speed", "Acceleration"}) {
    EXPECT_EQ(Find<QScrollBar>(&tab, QString("WR_hscrollbarThousandLog") + quantity + "Index")->value(), 0) << quantity;
    EXPECT_EQ(Find<QLineEdit>(&tab, QString("WR_textboxThousandLog") + quantity + "Index")->text(), "0") << quantity;
  }
  EXPECT_FALSE(Find<QCheckBox>(&tab, "WR_checkboxAccelerated")->isChecked());
  EXPECT_FALSE(Find<QWidget>(&tab, "WR_numericupdownAccelerationIndex")->isEnabled());
}

// One row per tab. The loader returns the base class so that a single loop can treat the four tab
// types alike, and the controls are then found by object name.
struct DefaultsCase {
  const char* name;
  std::function<std::unique_ptr<AdvancedTab>(testing::RecordingMessages&, PedalRecord&)> load;
  // Put before the common part of a control's name: "WR_" and "checkboxAccelerated" give
  // "WR_checkboxAccelerated".
  QString prefix;
  // A double because the two continuous tabs show the speed in tenths; the other two show whole
  // numbers.
  double speedShown;
  int accelerationShown;
};

// A KeyOutput record belongs to none of these tabs, so Loaded takes its SetDefaults branch.
// Showing the defaults must leave the record alone: it is still another mode's data until Encode
// is called.
TEST_F(RateTabs, TabsOfAnotherModeShowTheirDefaults) {
  const std::vector<DefaultsCase> cases = {
      {"pointer move", [](auto&, auto& r) { return std::unique_ptr<AdvancedTab>(Loaded<PointerMoveTab>(r)); },
       "PM_", 10, 500},
      {"wheel", [](auto&, auto& r) { return std::unique_ptr<AdvancedTab>(Loaded<WheelRotationTab>(r)); }, "WR_",
       10, 500},
      {"continuous key",
       [](auto&, auto& r) { return std::unique_ptr<AdvancedTab>(Loaded<ContinuousKeyOutputTab>(r)); }, "CKO_", 1.0,
       100},
      {"continuous click",
       [](auto&, auto& r) { return std::unique_ptr<AdvancedTab>(Loaded<ContinuousClickTab>(r)); }, "CC_", 1.0,
       100},
  };
  for (const auto& c : cases) {
    PedalRecord record = RecordOf(KeyOutput, {0, 4}, {});
    const PedalRecord before = record;
    const auto tab = c.load(messages, record);
    EXPECT_EQ(record, before) << c.name;
    const bool tenths = c.prefix == "CKO_" || c.prefix == "CC_";
    // The control differs in type as well as in name, and Find needs the right type. A speed index
    // of 10 reads 1.0 in the tenths box and 10 in the whole-number box.
    const double speed = tenths ? Find<QDoubleSpinBox>(tab.get(), c.prefix + "numericupdownSpeedIndexDivided")->value()
                                : Find<QSpinBox>(tab.get(), c.prefix + "numericupdownSpeedIndex")->value();
    EXPECT_DOUBLE_EQ(speed, c.speedShown) << c.name;
    EXPECT_EQ(Find<QSpinBox>(tab.get(), c.prefix + "numericupdownAccelerationIndex")->value(), c.accelerationShown)
        << c.name;
    EXPECT_TRUE(Find<QCheckBox>(tab.get(), c.prefix + "checkboxAccelerated")->isChecked()) << c.name;
    EXPECT_TRUE(Find<QRadioButton>(tab.get(), c.prefix + "radiobuttonUntilRelease")->isChecked()) << c.name;
    // The count holds 10 even while it is disabled, so choosing a set number starts from a usable
    // value rather than from 0, which a record uses for "until release".
    auto* count = Find<QSpinBox>(tab.get(), c.prefix + "numericupdownNumberOfRepeats");
    EXPECT_EQ(count->value(), 10) << c.name;
    EXPECT_FALSE(count->isEnabled()) << c.name;
    EXPECT_TRUE(tab->ProgramEnabled()) << c.name;
  }
}

// A bad index goes back to the tab's default, not to the nearest limit: speed 0 becomes 10
// although 1 is accepted, and acceleration 10001 becomes 500. Controls and record must agree
// straight after loading, before any Encode.
TEST_F(RateTabs, OutOfRangeIndicesAreRepairedInControlsAndRecord) {
  PedalRecord wheel = RecordOf(WheelRotation, {1}, {10, 20, 1, 0, 0, 10001});
  auto wr = Loaded<WheelRotationTab>(wheel);
  EXPECT_EQ(wr->Values().Rate.SpeedIndex, 10);
  EXPECT_EQ(wr->Values().Rate.AccelerationIndex, 500);
  EXPECT_EQ(RateOf(wheel).SpeedIndex, 10);
  EXPECT_EQ(RateOf(wheel).AccelerationIndex, 500);

  // A continuous speed above 500.0 per second cannot be shown: the default takes its place.
  PedalRecord click = RecordOf(ContinuousClick, {1}, {10000, 10, 1, 0, 7000, 100});
  auto cc = Loaded<ContinuousClickTab>(click);
  EXPECT_EQ(cc->Values().Rate.SpeedIndex, 10);
  EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>(cc.get(), "CC_numericupdownSpeedIndexDivided")->value(), 1.0);
  EXPECT_EQ(RateOf(click).SpeedIndex, 10);
}

// How the stored number maps to the group: 0 means "until release" and leaves the count box at its
// default, while any other value is the count itself.
struct RepeatCase {
  std::uint16_t stored;
  bool untilRelease;
  int count;
};
TEST_F(RateTabs, RepeatsLoadIntoTheGroupAndTheCountFollowsTheChoice) {
  // 1 and 65535 are the ends of what a 16-bit field can hold besides 0, so the count box has to
  // accept the full range without clamping.
  for (const RepeatCase c : {RepeatCase{0, true, 10}, RepeatCase{1, false, 1}, RepeatCase{65535, false, 65535}}) {
    PedalRecord record = RecordOf(PointerMove, {0, 1}, {10, 2, 1, c.stored, 10, 500});
    auto tab = Loaded<PointerMoveTab>(record);
    auto* count = Find<QSpinBox>(tab.get(), "PM_numericupdownNumberOfRepeats");
    EXPECT_EQ(Find<QRadioButton>(tab.get(), "PM_radiobuttonUntilRelease")->isChecked(), c.untilRelease);
    EXPECT_EQ(Find<QRadioButton>(tab.get(), "PM_radiobuttonSetNumber")->isChecked(), !c.untilRelease);
    EXPECT_EQ(count->value(), c.count);
    EXPECT_EQ(count->isEnabled(), !c.untilRelease);
  }
  // The second half changes the choice by hand. Encode follows the radio buttons: with a set
  // number it writes the count shown, 10, and with "until release" it writes 0 whatever the count
  // box holds.
  PedalRecord record = RecordOf(PointerMove, {0, 1}, {10, 2, 1, 0, 10, 500});
  auto tab = Loaded<PointerMoveTab>(record);
  Find<QRadioButton>(tab.get(), "PM_radiobuttonSetNumber")->click();
  EXPECT_TRUE(Find<QSpinBox>(tab.get(), "PM_numericupdownNumberOfRepeats")->isEnabled());
  tab->Encode(record);
  EXPECT_EQ(RateOf(record).NumberOfRepeats, 10);
  Find<QRadioButton>(tab.get(), "PM_radiobuttonUntilRelease")->click();
  tab->Encode(record);
  EXPECT_EQ(RateOf(record).NumberOfRepeats, 0);
}

// Program over a KeyOutput record without touching a control: the exact bytes written.
TEST_F(RateTabs, ProgramWithTheDefaultsWritesTheDocumentedRecords) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<AdvancedTab>(testing::RecordingMessages&, PedalRecord&)> load;
    std::uint8_t mode;
    // The bytes from offset 0 that come before the rate fields are listed per mode; pointer move
    // has two of them, the wheel only one.
    std::vector<std::uint8_t> leading;
    RateFields rate;
  };
  const std::vector<Case> cases = {
      {"pointer move", [](auto&, auto& r) { return std::unique_ptr<AdvancedTab>(Loaded<PointerMoveTab>(r)); },
       PointerMove, {1, 0}, {10, 2, 1, 0, 10, 500}},
      {"wheel", [](auto&, auto& r) { return std::unique_ptr<AdvancedTab>(Loaded<WheelRotationTab>(r)); },
       WheelRotation, {1}, {10, 20, 1, 0, 10, 500}},
      {"continuous key",
       [](auto&, auto& r) { return std::unique_ptr<AdvancedTab>(Loaded<ContinuousKeyOutputTab>(r)); },
       ContinuousKeyOutput, {0, 79}, {10, 10, 1, 0, 10, 100}},
      {"continuous click",
       [](auto&, auto& r) { return std::unique_ptr<AdvancedTab>(Loaded<ContinuousClickTab>(r)); },
       ContinuousClick, {1}, {10, 10, 1, 0, 10, 100}},
  };
  for (const auto& c : cases) {
    PedalRecord record = RecordOf(KeyOutput, {0, 4}, {});
    // The copy is taken before the tab is loaded, so it keeps the pattern bytes. Only the mode,
    // the leading bytes and the rate fields are then laid over it, and any further byte that
    // Encode touches makes the records differ.
    PedalRecord expected = record;
    const auto tab = c.load(messages, record);
    tab->Encode(record);
    expected.OutputMode = c.mode;
    for (std::size_t i = 0; i < c.leading.size(); ++i) expected.CommonData[i] = c.leading[i];
    // Uses the offsets of the new mode, not those of the KeyOutput record, because each mode may
    // keep its rate fields elsewhere.
    WriteRateFields(expected.CommonData, *RateOffsetsOf(c.mode), c.rate);
    EXPECT_EQ(record, expected) << c.name;
  }
}

TEST_F(RateTabs, JapaneseTextsReplaceTheDesignerTexts) {
  // The mode does not matter here: Loaded sets the texts before it looks at the record.
  PedalRecord record = RecordOf(KeyOutput, {}, {});
  auto pm = Loaded<PointerMoveTab>(record);
  EXPECT_EQ(Find<QLabel>(pm.get(), "PM_labelSpeed")->text(), QString::fromUtf8("速度 (ドット / 秒)"));
  EXPECT_EQ(Find<QLabel>(pm.get(), "PM_labelAcceleration")->text(), QString::fromUtf8("加速度"));
  EXPECT_EQ(Find<QCheckBox>(pm.get(), "PM_checkboxAccelerated")->text(), QString::fromUtf8("加速あり"));
  EXPECT_EQ(Find<QAbstractButton>(pm.get(), "PM_radiobuttonLowerLeft")->text(), QString::fromUtf8("左下"));
  // The title is read as a Qt property by name, so a plain QWidget pointer is enough.
  EXPECT_EQ(Find<QWidget>(pm.get(), "PM_groupboxRepeat")->property("title").toString(),
            QString::fromUtf8("移動の繰り返し"));
  auto cc = Loaded<ContinuousClickTab>(record);
  EXPECT_EQ(Find<QLabel>(cc.get(), "CC_labelSpeed")->text(), QString::fromUtf8("速度 (出力回数 / 秒)"));
  EXPECT_EQ(Find<QWidget>(cc.get(), "CC_groupboxRepeat")->property("title").toString(),
            QString::fromUtf8("出力の繰り返し"));
  EXPECT_EQ(Find<QLabel>(cc.get(), "CC_labelS5")->text(), "500");
}

}  // namespace
}  // namespace tredbox::testing
