// The Continuous Key Output tab: its key list and modifiers, their repairs and enabling,
// and what Program writes.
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

#include "ui/advanced/continuous_key_output_tab.h"

#include "rate_tab_fixture.h"

namespace tredbox::testing {
namespace {

// Tests share one record, which loading may repair and Encode rewrites, and a flag that follows
// the tab's signal. Each test holds its tab in a local, so the tab is destroyed before the fixture
// members its connection writes to.
class ContinuousKeyTab : public RateTabs {
 protected:
  std::unique_ptr<ContinuousKeyOutputTab> Load(std::uint8_t modifiers, std::uint8_t usage) {
    record = RecordOf(ContinuousKeyOutput, {modifiers, usage}, {10, 10, 1, 0, 10, 100});
    auto tab = Loaded<ContinuousKeyOutputTab>(record);
    // The connection is made after loading, so programButton misses whatever was signalled during
    // the load and stays false until the first later change. To learn the state right after Load,
    // ask the tab's ProgramEnabled instead.
    QObject::connect(tab.get(), &AdvancedTab::programEnabledChanged, [this](bool enabled) { programButton = enabled; });
    return tab;
  }
  bool Checked(const QWidget* tab, const char* name) { return Find<QAbstractButton>(tab, name)->isChecked(); }
  bool Enabled(const QWidget* tab, const char* name) { return Find<QWidget>(tab, name)->isEnabled(); }

  PedalRecord record;
  bool programButton = false;  // what the frame's Program button would show
};

// Usage IDs start at 1 and rows at 0, so a key's row is its usage ID minus one: row 3 holds ID 4.
// The other tests rely on this offset.
TEST_F(ContinuousKeyTab, KeyListOffersEveryUsageIdWithItsNumber) {
  auto tab = Load(0, 4);
  auto* list = Find<QListWidget>(tab.get(), "CKO_listboxKeys");
  ASSERT_EQ(list->count(), 231);
  EXPECT_EQ(list->item(3)->text(), "(UsageID:4) a");
  tab->FillLists();  // a second fill must not double the list
  EXPECT_EQ(list->count(), 231);
}

// A record with no modifier and no key would send nothing, so loading puts usage ID 79 into the
// caller's record and selects its row, 78. The repaired record can be programmed at once.
TEST_F(ContinuousKeyTab, NeitherModifierNorKeyIsRepairedToRightArrow) {
  auto tab = Load(0, 0);
  EXPECT_EQ(record.CommonData[1], 79);
  EXPECT_TRUE(Checked(tab.get(), "CKO_radiobuttonNoModifiers"));
  EXPECT_EQ(Find<QListWidget>(tab.get(), "CKO_listboxKeys")->currentRow(), 78);
  EXPECT_TRUE(tab->ProgramEnabled());
}

// Modifiers are one bit per key. 34 is 2 + 32, left Shift and right Shift, and leaves the left
// Ctrl bit (1) clear.
TEST_F(ContinuousKeyTab, KeyWithModifiersLoadsAndWritesBack) {
  auto tab = Load(34, 44);
  EXPECT_TRUE(Checked(tab.get(), "CKO_radiobuttonWithModifiers"));
  EXPECT_TRUE(Checked(tab.get(), "CKO_checkboxLeftShift"));
  EXPECT_TRUE(Checked(tab.get(), "CKO_checkboxRightShift"));
  EXPECT_FALSE(Checked(tab.get(), "CKO_checkboxLeftCtrl"));
  EXPECT_EQ(Find<QListWidget>(tab.get(), "CKO_listboxKeys")->currentRow(), 43);
  // The copy is taken after loading, and the comparison covers the whole record, so Encode must
  // also rebuild the rate fields exactly when nothing was edited.
  const PedalRecord before = record;
  tab->Encode(record);
  EXPECT_EQ(record, before);
}

// A modifier without a key is a valid record, so nothing is repaired here: the list has no current
// row and is disabled with its explanation, while the modifier boxes stay usable.
TEST_F(ContinuousKeyTab, ModifiersAloneDisableTheKeyListAndNoModifiersWritesNothing) {
  auto tab = Load(1, 0);
  EXPECT_TRUE(Checked(tab.get(), "CKO_radiobuttonOnlyModifiers"));
  EXPECT_TRUE(Checked(tab.get(), "CKO_checkboxLeftCtrl"));
  EXPECT_FALSE(Enabled(tab.get(), "CKO_listboxKeys"));
  EXPECT_FALSE(Enabled(tab.get(), "CKO_textboxExplanation"));
  EXPECT_EQ(Find<QListWidget>(tab.get(), "CKO_listboxKeys")->currentRow(), -1);
  EXPECT_TRUE(Enabled(tab.get(), "CKO_checkboxRightAlt"));

  Find<QRadioButton>(tab.get(), "CKO_radiobuttonNoModifiers")->click();
  // Program becomes available although no key is selected. Without modifiers the tab does not
  // check for a key, which is how the empty record below can come about.
  EXPECT_TRUE(programButton);
  EXPECT_TRUE(Enabled(tab.get(), "CKO_listboxKeys"));
  EXPECT_FALSE(Enabled(tab.get(), "CKO_checkboxLeftCtrl"));
  EXPECT_TRUE(Checked(tab.get(), "CKO_checkboxLeftCtrl"));  // disabling keeps the tick
  // The left Ctrl tick is still there but disabled, and must not reach the record. The radio
  // button decides whether modifiers are written, not the ticks, so both bytes end up 0.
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
  // The tab has to be shown for the list to have real item positions, and row 43 must be scrolled
  // into view, or the click would miss the key.
  tab->show();
  QApplication::setActiveWindow(tab.get());
  auto* keys = Find<QListWidget>(tab.get(), "CKO_listboxKeys");
  auto* explanation = Find<QPlainTextEdit>(tab.get(), "CKO_textboxExplanation");
  const QString explained = explanation->toPlainText();
  keys->scrollToItem(keys->item(43));
  QTest::mouseClick(keys->viewport(), Qt::LeftButton, Qt::ControlModifier, keys->visualItemRect(keys->item(43)).center());
  // In a single-selection list Qt lets a Ctrl+click deselect the selected item. Exactly one item
  // must remain, and the assert also protects the front() call on the next line.
  ASSERT_EQ(keys->selectedItems().size(), 1);
  EXPECT_EQ(keys->row(keys->selectedItems().front()), 43);
  EXPECT_EQ(tab->Values().UsageID, 44);
  EXPECT_EQ(explanation->toPlainText(), explained);
  tab->Encode(record);
  EXPECT_EQ(record.CommonData[1], 44);
}

TEST_F(ContinuousKeyTab, FocusIntoTheKeyListChoosesNoKey) {
  auto tab = Load(1, 0);  // modifiers alone: no key selected
  tab->show();
  QApplication::setActiveWindow(tab.get());
  // A widget takes keyboard focus in an active window, so the test stops here if activation fails
  // instead of reporting a misleading focus result.
  ASSERT_TRUE(QTest::qWaitForWindowActive(tab.get()));
  auto* noModifiers = Find<QRadioButton>(tab.get(), "CKO_radiobuttonNoModifiers");
  // The key list is disabled while the record is for modifiers alone, and a disabled widget cannot
  // take focus. This click enables it without choosing a key.
  QTest::mouseClick(noModifiers, Qt::LeftButton);
  auto* keys = Find<QListWidget>(tab.get(), "CKO_listboxKeys");
  keys->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(keys->hasFocus());
  // Qt can make the first row current when an item view gains focus. The tab must therefore go by
  // the selection: by the current row it would report usage ID 1 for a key nobody chose.
  EXPECT_TRUE(keys->selectedItems().isEmpty());
  EXPECT_EQ(tab->Values().UsageID, 0);
  EXPECT_TRUE(Find<QPlainTextEdit>(tab.get(), "CKO_textboxExplanation")->toPlainText().isEmpty());

  // A click picks the key and explains it.
  QTest::mouseClick(keys->viewport(), Qt::LeftButton, {}, keys->visualItemRect(keys->item(0)).center());
  EXPECT_EQ(tab->Values().UsageID, 1);
}

// The same rule holds under both modifier choices, so switching from one to the other with a box
// ticked keeps Program enabled. Without modifiers the ticks no longer count.
TEST_F(ContinuousKeyTab, ProgramNeedsATickedModifierUnderWithAndOnly) {
  auto tab = Load(0, 30);
  Find<QRadioButton>(tab.get(), "CKO_radiobuttonWithModifiers")->click();
  EXPECT_FALSE(programButton);
  EXPECT_FALSE(tab->ProgramEnabled());
  Find<QCheckBox>(tab.get(), "CKO_checkboxRightWindowsKey")->click();
  EXPECT_TRUE(programButton);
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
  // Program starts out disabled for want of a modifier. Choosing a key must not enable it, nor
  // send a signal that would make the frame update for no reason.
  ASSERT_FALSE(programButton);
  int changes = 0;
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

// The speed box counts tenths, so 500.0 is index 5000, and the scroll bar sits at 1000 times its
// base-10 logarithm: 3698.97, rounded to 3699. The written addition is not simply the index: 5000
// writes 10000, while the lowest index, 1, writes 1.
TEST_F(ContinuousKeyTab, SpeedOfFiveHundredPerSecondWritesTheHighestAddition) {
  auto tab = Load(0, 4);
  auto* speed = Find<QDoubleSpinBox>(tab.get(), "CKO_numericupdownSpeedIndexDivided");
  speed->setValue(500.0);
  EXPECT_EQ(Find<QScrollBar>(tab.get(), "CKO_hscrollbarThousandLogSpeedIndex")->value(), 3699);
  tab->Encode(record);
  EXPECT_EQ(RateOf(record).Addition, 10000);
  speed->setValue(0.1);
  EXPECT_EQ(Find<QScrollBar>(tab.get(), "CKO_hscrollbarThousandLogSpeedIndex")->value(), 0);
  tab->Encode(record);
  EXPECT_EQ(RateOf(record).Addition, 1);
}

}  // namespace
}  // namespace tredbox::testing
