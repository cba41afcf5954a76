// The four rate tabs and their index control groups, constructed on their own and driven
// through their widgets as the advanced dialog's frame and the user drive them.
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

#include "model/pedal_record.h"
#include "support/find_child.h"
#include "support/recording_messages.h"
#include "ui/advanced/continuous_click_tab.h"
#include "ui/advanced/continuous_key_output_tab.h"
#include "ui/advanced/pointer_move_tab.h"
#include "ui/advanced/wheel_rotation_tab.h"

namespace tredbox {
namespace {

using testing::Find;

// Drives each rate tab through its widgets, without the dialog around it, and compares the
// controls, the tab's Values and the bytes of a PedalRecord. RecordOf builds a record, Loaded
// brings a tab up from it, the test then works the controls, and Encode writes the result back for
// RateOf to read. Decode and Encode share the caller's record: Decode may repair bytes in it, and
// Encode must leave alone the bytes the mode does not define. ContinuousKeyTab adds a listener on
// the signal that enables the Program button.
PedalRecord RecordOf(std::uint8_t mode, std::initializer_list<std::uint8_t> leading, const RateFields& rate) {
  PedalRecord record;
  record.OutputMode = mode;
  record.CommonData.fill(0xA5);  // offsets a mode does not define must survive
  record.AdditionalData.fill(0x5A);
  std::size_t i = 0;
  for (std::uint8_t byte : leading) record.CommonData[i++] = byte;
  // A mode without rate fields gets no offsets, so `rate` is ignored and the fill pattern stays.
  // That is why KeyOutput records are built with an empty `rate`.
  if (const auto at = RateOffsetsOf(mode)) WriteRateFields(record.CommonData, *at, rate);
  return record;
}

// The optional is dereferenced unchecked, so the record's mode must have rate fields. A record
// built as KeyOutput may be passed only after a tab's Encode has set its own mode.
RateFields RateOf(const PedalRecord& record) { return ReadRateFields(record.CommonData, *RateOffsetsOf(record.OutputMode)); }

// What the frame does with one tab at load: texts, lists, then the record or the defaults.
template <class Tab>
std::unique_ptr<Tab> Loaded(PedalRecord& record) {
  // The order matters: Decode selects a row in the key list of the continuous key tab, so the
  // lists have to be filled first. `record` is taken by reference because Decode writes its
  // repairs into it, while SetDefaults never sees it.
  auto tab = std::make_unique<Tab>();
  tab->SetJapaneseTexts();
  tab->FillLists();
  if (tab->ClaimsMode(record.OutputMode))
    tab->Decode(record);
  else
    tab->SetDefaults();
  return tab;
}

class RateTabs : public ::testing::Test {
 protected:
  testing::RecordingMessages messages;
};

// ---- one index control group ---------------------------------------------------------

TEST_F(RateTabs, ControlsStartAsCreatedWithAccelerationOff) {
  // Constructed directly rather than through Loaded, so the state checked is the constructor's:
  // English texts, index 1 and acceleration off. Loaded would have replaced these with Japanese
  // texts and the defaults.
  PointerMoveTab tab;
  auto* bar = Find<QScrollBar>(&tab, "PM_hscrollbarThousandLogSpeedIndex");
  EXPECT_EQ(bar->value(), 0);
  // A bar position is 1000 times the base-10 logarithm of the index, rounded: index 1 sits at 0
  // and index 10000 at 4000.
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
  // The divided speed ends at 500.0, which is index 5000, and 1000 * log10(5000) rounds to 3699.
  // Acceleration is not divided and keeps the full 4000.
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
    const bool tenths = p == "CKO_" || p == "CC_";
    for (const QString quantity : {"Speed", "Acceleration"}) {
      // The lookups without an EXPECT discard their result, so a control with a wrong name or
      // widget type can be reported only by Find itself.
      Find<QScrollBar>(tab, p + "hscrollbarThousandLog" + quantity + "Index");
      Find<QLineEdit>(tab, p + "textboxThousandLog" + quantity + "Index");
      Find<QLabel>(tab, p + "label" + quantity);
    }
    if (tenths)
      Find<QDoubleSpinBox>(tab, p + "numericupdownSpeedIndexDivided");
    else
      Find<QSpinBox>(tab, p + "numericupdownSpeedIndex");
    Find<QSpinBox>(tab, p + "numericupdownAccelerationIndex");
    // The speed labels of the two continuous tabs show tenths of the index, so index 1 reads 0.1
    // and index 5000 reads 500. The last label therefore breaks the steps of ten. Acceleration
    // keeps whole numbers on all four tabs.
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

  // Index 1 sits at position 0 and index 2 at 301, so the change comes about halfway, near 150. At
  // 140 the index stays 1, and the thumb must stay where it was dragged; snapping it back would
  // keep a slow drag from ever reaching 2.
  bar->setValue(140);  // a drag: the nearest index is still 1
  EXPECT_EQ(tab.Values().Rate.SpeedIndex, 1);
  EXPECT_EQ(bar->value(), 140);
  EXPECT_EQ(text->text(), "140");

  // Nearness counts along the bar, not on the index: 10^0.16 is 1.45, which would round to 1, yet
  // 160 lies closer to 301 than to 0.
  bar->setValue(160);  // nearest is now 2: the thumb jumps to 2's position
  EXPECT_EQ(tab.Values().Rate.SpeedIndex, 2);
  EXPECT_EQ(upDown->value(), 2);
  EXPECT_EQ(bar->value(), 301);
  EXPECT_EQ(text->text(), "301");

  bar->setValue(1000);
  EXPECT_EQ(upDown->value(), 10);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);  // a click on the track: 1100
  EXPECT_EQ(upDown->value(), 13);                          // 10^1.1 = 12.6
  // Index 13 belongs at 1000 * log10(13) = 1113.9, so the thumb ends 14 beyond the page step's own
  // target of 1100.
  EXPECT_EQ(bar->value(), 1114);
  bar->setValue(bar->maximum());
  EXPECT_EQ(upDown->value(), 10000);
}

// At the upper end several indices round to one bar position: 464 gives 2666.5 and 465 gives
// 2667.45, both shown as 2667. The bar alone cannot tell them apart, so a typed index has to be
// kept and not derived again from the bar.
TEST_F(RateTabs, SharedPositionsKeepTheTypedIndexUntilTheUserScrolls) {
  PedalRecord record = RecordOf(KeyOutput, {}, {});
  auto tab = Loaded<PointerMoveTab>(record);
  auto* bar = Find<QScrollBar>(tab.get(), "PM_hscrollbarThousandLogSpeedIndex");
  auto* upDown = Find<QSpinBox>(tab.get(), "PM_numericupdownSpeedIndex");

  // Setting the up-down moves the bar. If that move were handled like a user's scroll, the index
  // would come back as 465 and the typed 464 would be lost.
  upDown->setValue(464);
  EXPECT_EQ(bar->value(), 2667);
  EXPECT_EQ(Find<QLineEdit>(tab.get(), "PM_textboxThousandLogSpeedIndex")->text(), "2667");
  EXPECT_EQ(tab->Values().Rate.SpeedIndex, 464);
  tab->Encode(record);
  EXPECT_EQ(RateOf(record).SpeedIndex, 464);
  EXPECT_EQ(RateOf(record).Addition, 464);

  // The detour is needed because a Qt scroll bar reports no change when set to the value it
  // already has. Leaving 2667 and returning makes it count as a scroll.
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

TEST_F(RateTabs, AcceleratedCheckBoxSwitchesTheNineAccelerationControls) {
  // KeyOutput is not the wheel tab's mode, so Loaded calls SetDefaults, which turns acceleration
  // on with index 500. The test starts from there.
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
  EXPECT_TRUE(box->isEnabled());
  EXPECT_TRUE(Find<QWidget>(tab.get(), "WR_hscrollbarThousandLogSpeedIndex")->isEnabled());
  EXPECT_TRUE(Find<QWidget>(tab.get(), "WR_numericupdownSpeedIndex")->isEnabled());
  // Switching off only disables the controls. The index stays in the tab, which is what lets the
  // second click bring back 500.
  EXPECT_EQ(tab->Values().Rate.AccelerationIndex, 500);  // kept while disabled

  tab->Encode(record);
  // With acceleration off, Encode writes neutral values in place of the kept 500: the wheel's
  // longest interval 10000, an increment of 0 and index 1. The two states thus differ in the
  // record, not just on screen.
  EXPECT_EQ(RateOf(record).IncrementInterval, 10000);
  EXPECT_EQ(RateOf(record).AdditionIncrement, 0);
  EXPECT_EQ(RateOf(record).AccelerationIndex, 1);

  // The kept value comes back with the check box.
  box->click();
  tab->Encode(record);
  EXPECT_EQ(RateOf(record).AccelerationIndex, 500);
  // The wheel's interval is 10000 divided by the acceleration index: 10000 / 500 = 20.
  EXPECT_EQ(RateOf(record).IncrementInterval, 20);
}

// ---- loading: the record, its repairs, and the defaults --------------------------------

TEST_F(RateTabs, RecordWithoutAccelerationShowsTheGroupOffAtIndexOne) {
  // The rate values are listed as addition, increment interval, addition increment, number of
  // repeats, speed index and acceleration index. An interval of 1000 with increment 0 and index 1
  // is what the pointer tab itself writes when acceleration is off.
  PedalRecord record = RecordOf(PointerMove, {1, 0}, {10, 1000, 0, 0, 10, 1});
  auto tab = Loaded<PointerMoveTab>(record);
  EXPECT_FALSE(Find<QCheckBox>(tab.get(), "PM_checkboxAccelerated")->isChecked());
  EXPECT_FALSE(Find<QWidget>(tab.get(), "PM_numericupdownAccelerationIndex")->isEnabled());
  EXPECT_EQ(tab->Values().Rate.AccelerationIndex, 1);
  EXPECT_EQ(Find<QScrollBar>(tab.get(), "PM_hscrollbarThousandLogAccelerationIndex")->value(), 0);
  EXPECT_EQ(Find<QLineEdit>(tab.get(), "PM_textboxThousandLogAccelerationIndex")->text(), "0");
}

TEST_F(RateTabs, DecodingBringsBarsAndTextBoxesToTheIndicesWhateverTheyShowedBefore) {
  // A group left with its bar between two index positions (index 1 at position 140) still
  // ends at the loaded index's position when that index is what the up-down already holds.
  WheelRotationTab tab;
  tab.SetJapaneseTexts();
  // At 140 the index is still 1, so the up-downs already hold the value that Decode is about to
  // load. Setting an equal value emits no change signal in Qt, so a Decode relying on that signal
  // would leave the bars at 140.
  for (const char* quantity : {"Speed", "Acceleration"})
    Find<QScrollBar>(&tab, QString("WR_hscrollbarThousandLog") + quantity + "Index")->setValue(140);
  // Ticked beforehand so that Decode has something to undo; the record below has no acceleration,
  // and the box must end unticked.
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

// One tab and the defaults it must show. `load` hides the concrete tab type behind AdvancedTab, so
// one loop can check all four; `prefix` selects that tab's control names.
struct DefaultsCase {
  const char* name;
  std::function<std::unique_ptr<AdvancedTab>(testing::RecordingMessages&, PedalRecord&)> load;
  QString prefix;
  // In the unit of the up-down, not as an index: 1.0 on a continuous tab and 10 on the other two
  // both stand for index 10.
  double speedShown;
  int accelerationShown;
};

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
    // Showing defaults must not touch the record. Its bytes belong to another mode and may change
    // only when the user programs this tab.
    EXPECT_EQ(record, before) << c.name;
    const bool tenths = c.prefix == "CKO_" || c.prefix == "CC_";
    const double speed = tenths ? Find<QDoubleSpinBox>(tab.get(), c.prefix + "numericupdownSpeedIndexDivided")->value()
                                : Find<QSpinBox>(tab.get(), c.prefix + "numericupdownSpeedIndex")->value();
    EXPECT_DOUBLE_EQ(speed, c.speedShown) << c.name;
    EXPECT_EQ(Find<QSpinBox>(tab.get(), c.prefix + "numericupdownAccelerationIndex")->value(), c.accelerationShown)
        << c.name;
    EXPECT_TRUE(Find<QCheckBox>(tab.get(), c.prefix + "checkboxAccelerated")->isChecked()) << c.name;
    EXPECT_TRUE(Find<QRadioButton>(tab.get(), c.prefix + "radiobuttonUntilRelease")->isChecked()) << c.name;
    auto* count = Find<QSpinBox>(tab.get(), c.prefix + "numericupdownNumberOfRepeats");
    // The count shows 10 although it is disabled under "until release", so a switch to a set
    // number starts from a usable value and not from 0.
    EXPECT_EQ(count->value(), 10) << c.name;
    EXPECT_FALSE(count->isEnabled()) << c.name;
    EXPECT_TRUE(tab->ProgramEnabled()) << c.name;
  }
}

// Decode replaces an index outside the tab's range with the default, both in the controls and in
// the record. Here speed 0 lies below the lowest index 1, and acceleration 10001 lies above the
// highest index 10000.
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

// A stored repeat count and how the group must show it. A stored 0 means "until release" and is
// shown with the default count 10, disabled; other values are shown as they are, up to the 16-bit
// limit 65535.
struct RepeatCase {
  std::uint16_t stored;
  bool untilRelease;
  int count;
};
TEST_F(RateTabs, RepeatsLoadIntoTheGroupAndTheCountFollowsTheChoice) {
  for (const RepeatCase c : {RepeatCase{0, true, 10}, RepeatCase{1, false, 1}, RepeatCase{65535, false, 65535}}) {
    PedalRecord record = RecordOf(PointerMove, {0, 1}, {10, 2, 1, c.stored, 10, 500});
    auto tab = Loaded<PointerMoveTab>(record);
    auto* count = Find<QSpinBox>(tab.get(), "PM_numericupdownNumberOfRepeats");
    EXPECT_EQ(Find<QRadioButton>(tab.get(), "PM_radiobuttonUntilRelease")->isChecked(), c.untilRelease);
    EXPECT_EQ(Find<QRadioButton>(tab.get(), "PM_radiobuttonSetNumber")->isChecked(), !c.untilRelease);
    EXPECT_EQ(count->value(), c.count);
    EXPECT_EQ(count->isEnabled(), !c.untilRelease);
  }
  PedalRecord record = RecordOf(PointerMove, {0, 1}, {10, 2, 1, 0, 10, 500});
  auto tab = Loaded<PointerMoveTab>(record);
  // Choosing a set number without typing one writes the 10 that was already displayed. Going back
  // writes 0, whatever the disabled count still shows.
  Find<QRadioButton>(tab.get(), "PM_radiobuttonSetNumber")->click();
  EXPECT_TRUE(Find<QSpinBox>(tab.get(), "PM_numericupdownNumberOfRepeats")->isEnabled());
  tab->Encode(record);
  EXPECT_EQ(RateOf(record).NumberOfRepeats, 10);
  Find<QRadioButton>(tab.get(), "PM_radiobuttonUntilRelease")->click();
  tab->Encode(record);
  EXPECT_EQ(RateOf(record).NumberOfRepeats, 0);
}

// ---- pointer move and wheel ---------------------------------------------------------

TEST_F(RateTabs, PointerDirectionsLoadAndWriteBack) {
  // Each axis byte is 1, 0 or 255, where 255 is -1 as a signed byte. Positive y points down, so
  // {1, 255} is the upper right.
  const std::vector<std::tuple<std::uint8_t, std::uint8_t, const char*>> directions = {
      {1, 0, "PM_radiobuttonRight"},      {1, 255, "PM_radiobuttonUpperRight"}, {0, 255, "PM_radiobuttonUp"},
      {255, 255, "PM_radiobuttonUpperLeft"}, {255, 0, "PM_radiobuttonLeft"},    {255, 1, "PM_radiobuttonLowerLeft"},
      {0, 1, "PM_radiobuttonDown"},        {1, 1, "PM_radiobuttonLowerRight"}};
  for (const auto& [x, y, name] : directions) {
    PedalRecord record = RecordOf(PointerMove, {x, y}, {10, 2, 1, 0, 10, 500});
    const PedalRecord before = record;
    auto tab = Loaded<PointerMoveTab>(record);
    EXPECT_TRUE(Find<QRadioButton>(tab.get(), name)->isChecked()) << name;
    tab->Encode(record);
    // Loading and encoding with no edit must give back the same record, including the fill bytes.
    // That works because the stored rate is consistent: the pointer's interval is 1000 / 500 = 2.
    EXPECT_EQ(record, before) << name;
  }
}

TEST_F(RateTabs, PointerPairThatIsNoDirectionIsRepairedToRight) {
  // {0, 0} would not move at all, and {2, 0} has a step outside the eight directions. Decode turns
  // both into {1, 0} in the record at once, before anything is programmed.
  for (const auto& pair : {std::pair<std::uint8_t, std::uint8_t>{0, 0}, {2, 0}}) {
    PedalRecord record = RecordOf(PointerMove, {pair.first, pair.second}, {10, 2, 1, 0, 10, 500});
    auto tab = Loaded<PointerMoveTab>(record);
    EXPECT_TRUE(Find<QRadioButton>(tab.get(), "PM_radiobuttonRight")->isChecked());
    EXPECT_EQ(record.CommonData[0], 1);
    EXPECT_EQ(record.CommonData[1], 0);
  }
}

TEST_F(RateTabs, InvalidWheelDirectionShowsForwardUntilProgramWritesIt) {
  PedalRecord record = RecordOf(WheelRotation, {0}, {10, 20, 1, 0, 10, 500});
  auto tab = Loaded<WheelRotationTab>(record);
  EXPECT_TRUE(Find<QRadioButton>(tab.get(), "WR_radiobuttonForward")->isChecked());
  // Unlike the pointer tab, the wheel tab only shows the fallback: byte 0 keeps the invalid 0
  // after loading and becomes 1 on Encode.
  EXPECT_EQ(record.CommonData[0], 0);
  tab->Encode(record);
  EXPECT_EQ(record.CommonData[0], 1);
  Find<QRadioButton>(tab.get(), "WR_radiobuttonBackward")->click();
  tab->Encode(record);
  EXPECT_EQ(record.CommonData[0], 255);
}

// Program over a KeyOutput record without touching a control: the exact bytes written.
TEST_F(RateTabs, ProgramWithTheDefaultsWritesTheDocumentedRecords) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<AdvancedTab>(testing::RecordingMessages&, PedalRecord&)> load;
    std::uint8_t mode;
    // The mode's own bytes ahead of the rate fields: the direction pair, the wheel direction,
    // modifiers with usage ID, or the button.
    std::vector<std::uint8_t> leading;
    RateFields rate;
  };
  // The second rate value follows from the acceleration index: 1000 / 500 = 2 for the pointer,
  // 10000 / 500 = 20 for the wheel, and 1000 / 100 = 10 for the two continuous modes.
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
    // Starts as a copy of the input, so bytes the new mode does not define are expected to keep
    // the fill. Offset 12 under the wheel and continuous click modes is such a byte, as is the
    // whole additional block.
    PedalRecord expected = record;
    const auto tab = c.load(messages, record);
    tab->Encode(record);
    expected.OutputMode = c.mode;
    for (std::size_t i = 0; i < c.leading.size(); ++i) expected.CommonData[i] = c.leading[i];
    WriteRateFields(expected.CommonData, *RateOffsetsOf(c.mode), c.rate);
    EXPECT_EQ(record, expected) << c.name;
  }
}

// ---- continuous click ----------------------------------------------------------------

TEST_F(RateTabs, ContinuousClickButtonOutsideOneButtonLoadsAsLeftAndIsRepaired) {
  // The tab knows 1 as left, 2 as right and 4 as centre. The value 3 is none of these, so it falls
  // back to left and is corrected in the record during Decode.
  PedalRecord record = RecordOf(ContinuousClick, {3}, {10, 10, 1, 0, 10, 100});
  auto tab = Loaded<ContinuousClickTab>(record);
  EXPECT_TRUE(Find<QRadioButton>(tab.get(), "CC_radiobuttonLeftClick")->isChecked());
  EXPECT_EQ(record.CommonData[0], 1);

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
  // 2.5 per second is speed index 25, and here the addition has the same value. The two part at
  // high speeds: index 5000 goes with an addition of 10000.
  Find<QDoubleSpinBox>(tab.get(), "CC_numericupdownSpeedIndexDivided")->setValue(2.5);
  tab->Encode(record);
  const RateFields rate = RateOf(record);
  EXPECT_EQ(rate.NumberOfRepeats, 5);
  EXPECT_EQ(rate.SpeedIndex, 25);
  EXPECT_EQ(rate.Addition, 25);
}

// ---- continuous key output -------------------------------------------------------------

class ContinuousKeyTab : public RateTabs {
 protected:
  // Builds the record from the two key bytes with the default rate and keeps it in the fixture, so
  // a test can look at repairs made during loading and encode into the same record later.
  std::unique_ptr<ContinuousKeyOutputTab> Load(std::uint8_t modifiers, std::uint8_t usage) {
    record = RecordOf(ContinuousKeyOutput, {modifiers, usage}, {10, 10, 1, 0, 10, 100});
    auto tab = Loaded<ContinuousKeyOutputTab>(record);
    // Connected after loading, so a signal sent during Decode is not seen. `programButton` stays
    // false until the first change that follows, even when the tab is ready to program; ask
    // ProgramEnabled for the state straight after Load.
    QObject::connect(tab.get(), &AdvancedTab::programEnabledChanged, [this](bool enabled) { programButton = enabled; });
    return tab;
  }
  bool Checked(const QWidget* tab, const char* name) { return Find<QAbstractButton>(tab, name)->isChecked(); }
  bool Enabled(const QWidget* tab, const char* name) { return Find<QWidget>(tab, name)->isEnabled(); }

  PedalRecord record;
  bool programButton = false;  // what the frame's Program button would show
};

TEST_F(ContinuousKeyTab, KeyListOffersEveryUsageIdWithItsNumber) {
  auto tab = Load(0, 4);
  auto* list = Find<QListWidget>(tab.get(), "CKO_listboxKeys");
  ASSERT_EQ(list->count(), 231);
  // The list starts at usage ID 1, so a row is the usage ID minus one. Row 3 holds usage ID 4, and
  // 231 rows end at usage ID 231.
  EXPECT_EQ(list->item(3)->text(), "(UsageID:4) a");
  tab->FillLists();  // a second fill must not double the list
  EXPECT_EQ(list->count(), 231);
}

TEST_F(ContinuousKeyTab, NeitherModifierNorKeyIsRepairedToRightArrow) {
  // With both bytes 0 the pedal would send nothing. Decode puts usage ID 79 into the record and
  // selects its row, 78.
  auto tab = Load(0, 0);
  EXPECT_EQ(record.CommonData[1], 79);
  EXPECT_TRUE(Checked(tab.get(), "CKO_radiobuttonNoModifiers"));
  EXPECT_EQ(Find<QListWidget>(tab.get(), "CKO_listboxKeys")->currentRow(), 78);
  EXPECT_TRUE(tab->ProgramEnabled());
}

TEST_F(ContinuousKeyTab, KeyWithModifiersLoadsAndWritesBack) {
  // The modifier byte is a bit set: 34 is 2 (left Shift) plus 32 (right Shift). Usage ID 44 is
  // found in row 43.
  auto tab = Load(34, 44);
  EXPECT_TRUE(Checked(tab.get(), "CKO_radiobuttonWithModifiers"));
  EXPECT_TRUE(Checked(tab.get(), "CKO_checkboxLeftShift"));
  EXPECT_TRUE(Checked(tab.get(), "CKO_checkboxRightShift"));
  EXPECT_FALSE(Checked(tab.get(), "CKO_checkboxLeftCtrl"));
  EXPECT_EQ(Find<QListWidget>(tab.get(), "CKO_listboxKeys")->currentRow(), 43);
  const PedalRecord before = record;
  tab->Encode(record);
  EXPECT_EQ(record, before);
}

TEST_F(ContinuousKeyTab, ModifiersAloneDisableTheKeyListAndNoModifiersWritesNothing) {
  // Usage ID 0 with a modifier set is valid and is not repaired. It selects no row, and the key
  // list and its explanation are disabled because this choice has no use for a key.
  auto tab = Load(1, 0);
  EXPECT_TRUE(Checked(tab.get(), "CKO_radiobuttonOnlyModifiers"));
  EXPECT_TRUE(Checked(tab.get(), "CKO_checkboxLeftCtrl"));
  EXPECT_FALSE(Enabled(tab.get(), "CKO_listboxKeys"));
  EXPECT_FALSE(Enabled(tab.get(), "CKO_textboxExplanation"));
  EXPECT_EQ(Find<QListWidget>(tab.get(), "CKO_listboxKeys")->currentRow(), -1);
  EXPECT_TRUE(Enabled(tab.get(), "CKO_checkboxRightAlt"));

  Find<QRadioButton>(tab.get(), "CKO_radiobuttonNoModifiers")->click();
  // The flag was false until this click, so true proves that the click itself sent the signal.
  EXPECT_TRUE(programButton);
  EXPECT_TRUE(Enabled(tab.get(), "CKO_listboxKeys"));
  EXPECT_FALSE(Enabled(tab.get(), "CKO_checkboxLeftCtrl"));
  EXPECT_TRUE(Checked(tab.get(), "CKO_checkboxLeftCtrl"));  // disabling keeps the tick
  // The left Ctrl tick is still there, but the radio button decides what is written, so the
  // modifier byte becomes 0. With no key selected either, both bytes end as 0, the pair that
  // Decode repairs on the next load.
  tab->Encode(record);
  EXPECT_EQ(record.CommonData[0], 0);
  EXPECT_EQ(record.CommonData[1], 0);

  // The next new tab repairs that record.
  auto next = Loaded<ContinuousKeyOutputTab>(record);
  EXPECT_EQ(record.CommonData[1], 79);
}

// The key written and explained is the selected one. A Ctrl+click on it moves Qt's current
// row without deselecting it: the list keeps its one key, shown, explained and written.
TEST_F(ContinuousKeyTab, ACtrlClickedKeyStaysTheKeyWrittenAndExplained) {
  auto tab = Load(0, 44);
  tab->show();
  QApplication::setActiveWindow(tab.get());
  auto* keys = Find<QListWidget>(tab.get(), "CKO_listboxKeys");
  auto* explanation = Find<QPlainTextEdit>(tab.get(), "CKO_textboxExplanation");
  const QString explained = explanation->toPlainText();
  // The mouse click goes to a point in the viewport, so the row must first be scrolled into view;
  // otherwise its rectangle would lie outside the visible area.
  keys->scrollToItem(keys->item(43));
  QTest::mouseClick(keys->viewport(), Qt::LeftButton, Qt::ControlModifier, keys->visualItemRect(keys->item(43)).center());
  ASSERT_EQ(keys->selectedItems().size(), 1);
  EXPECT_EQ(keys->row(keys->selectedItems().front()), 43);
  // Row 43 is still usage ID 44. With Ctrl held, a plain multiple selection would have toggled the
  // key off and left the tab with none.
  EXPECT_EQ(tab->Values().UsageID, 44);
  EXPECT_EQ(explanation->toPlainText(), explained);
  tab->Encode(record);
  EXPECT_EQ(record.CommonData[1], 44);
}

TEST_F(ContinuousKeyTab, FocusIntoTheKeyListChoosesNoKey) {
  auto tab = Load(1, 0);  // modifiers alone: no key selected
  tab->show();
  QApplication::setActiveWindow(tab.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(tab.get()));
  auto* noModifiers = Find<QRadioButton>(tab.get(), "CKO_radiobuttonNoModifiers");
  // The key list is disabled under "only modifiers" and could not take the focus, so the choice is
  // changed first. This also leaves the list enabled with no key selected.
  QTest::mouseClick(noModifiers, Qt::LeftButton);
  auto* keys = Find<QListWidget>(tab.get(), "CKO_listboxKeys");
  keys->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(keys->hasFocus());
  // A Qt item view that gains the focus without a current item makes the first one current but
  // does not select it. The tab must therefore go by the selection: going by the current row would
  // choose usage ID 1 unasked.
  EXPECT_TRUE(keys->selectedItems().isEmpty());
  EXPECT_EQ(tab->Values().UsageID, 0);
  EXPECT_TRUE(Find<QPlainTextEdit>(tab.get(), "CKO_textboxExplanation")->toPlainText().isEmpty());

  // A click picks the key and explains it.
  QTest::mouseClick(keys->viewport(), Qt::LeftButton, {}, keys->visualItemRect(keys->item(0)).center());
  EXPECT_EQ(tab->Values().UsageID, 1);
}

TEST_F(ContinuousKeyTab, ProgramNeedsATickedModifierUnderWithAndOnly) {
  auto tab = Load(0, 30);
  Find<QRadioButton>(tab.get(), "CKO_radiobuttonWithModifiers")->click();
  EXPECT_FALSE(programButton);
  // `programButton` starts as false, so the check above would also pass without a signal. Asking
  // the tab itself settles that the state really is disabled.
  EXPECT_FALSE(tab->ProgramEnabled());
  Find<QCheckBox>(tab.get(), "CKO_checkboxRightWindowsKey")->click();
  EXPECT_TRUE(programButton);
  // The ticked modifier carries over from "with" to "only", so Program stays enabled. Removing
  // that last tick disables it, and "no modifiers" enables it again without needing one.
  Find<QRadioButton>(tab.get(), "CKO_radiobuttonOnlyModifiers")->click();
  EXPECT_TRUE(programButton);
  Find<QCheckBox>(tab.get(), "CKO_checkboxRightWindowsKey")->click();
  EXPECT_FALSE(programButton);
  Find<QRadioButton>(tab.get(), "CKO_radiobuttonNoModifiers")->click();
  EXPECT_TRUE(programButton);
  EXPECT_TRUE(tab->ProgramEnabled());
}

TEST_F(ContinuousKeyTab, SelectingAKeyShowsItsExplanationAndLeavesProgramAlone) {
  auto tab = Load(0, 30);
  Find<QRadioButton>(tab.get(), "CKO_radiobuttonWithModifiers")->click();
  ASSERT_FALSE(programButton);
  int changes = 0;
  // Connected after the radio button's click, so the counter sees only what the row changes below
  // cause. Expecting 0 shows that picking a key never announces a Program state while the missing
  // modifier still blocks it.
  QObject::connect(tab.get(), &AdvancedTab::programEnabledChanged, [&changes] { ++changes; });
  auto* list = Find<QListWidget>(tab.get(), "CKO_listboxKeys");
  list->setCurrentRow(3);
  EXPECT_EQ(Find<QPlainTextEdit>(tab.get(), "CKO_textboxExplanation")->toPlainText(),
            QString::fromUtf8("Shiftプラスこのキーで大文字 A"));
  list->setCurrentRow(39);  // Enter has no explanation
  EXPECT_TRUE(Find<QPlainTextEdit>(tab.get(), "CKO_textboxExplanation")->toPlainText().isEmpty());
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(tab->ProgramEnabled());
}

TEST_F(ContinuousKeyTab, SpeedOfFiveHundredPerSecondWritesTheHighestAddition) {
  auto tab = Load(0, 4);
  auto* speed = Find<QDoubleSpinBox>(tab.get(), "CKO_numericupdownSpeedIndexDivided");
  speed->setValue(500.0);
  EXPECT_EQ(Find<QScrollBar>(tab.get(), "CKO_hscrollbarThousandLogSpeedIndex")->value(), 3699);
  tab->Encode(record);
  // The addition is not simply the index: at the top, index 5000 (500.0 per second) writes 10000,
  // while at the bottom index 1 (0.1 per second) writes 1.
  EXPECT_EQ(RateOf(record).Addition, 10000);
  speed->setValue(0.1);
  EXPECT_EQ(Find<QScrollBar>(tab.get(), "CKO_hscrollbarThousandLogSpeedIndex")->value(), 0);
  tab->Encode(record);
  EXPECT_EQ(RateOf(record).Addition, 1);
}

TEST_F(RateTabs, JapaneseTextsReplaceTheDesignerTexts) {
  // One KeyOutput record serves both tabs: neither claims its mode, so Loaded only sets defaults
  // and leaves the record unchanged for the second.
  PedalRecord record = RecordOf(KeyOutput, {}, {});
  auto pm = Loaded<PointerMoveTab>(record);
  EXPECT_EQ(Find<QLabel>(pm.get(), "PM_labelSpeed")->text(), QString::fromUtf8("速度 (ドット / 秒)"));
  EXPECT_EQ(Find<QLabel>(pm.get(), "PM_labelAcceleration")->text(), QString::fromUtf8("加速度"));
  EXPECT_EQ(Find<QCheckBox>(pm.get(), "PM_checkboxAccelerated")->text(), QString::fromUtf8("加速あり"));
  EXPECT_EQ(Find<QAbstractButton>(pm.get(), "PM_radiobuttonLowerLeft")->text(), QString::fromUtf8("左下"));
  EXPECT_EQ(Find<QWidget>(pm.get(), "PM_groupboxRepeat")->property("title").toString(),
            QString::fromUtf8("移動の繰り返し"));
  auto cc = Loaded<ContinuousClickTab>(record);
  EXPECT_EQ(Find<QLabel>(cc.get(), "CC_labelSpeed")->text(), QString::fromUtf8("速度 (出力回数 / 秒)"));
  EXPECT_EQ(Find<QWidget>(cc.get(), "CC_groupboxRepeat")->property("title").toString(),
            QString::fromUtf8("出力の繰り返し"));
  // Scale labels are numbers and must come through the change of language unaltered.
  EXPECT_EQ(Find<QLabel>(cc.get(), "CC_labelS5")->text(), "500");
}

}  // namespace
}  // namespace tredbox
