// Tab and Shift+Tab pressed through every page of both settings dialogs, window shown and
// active, as a keyboard user goes round: the tab control, the page's controls in their
// order, Program, Cancel, and back to the tab control.
//
// Qt makes a group of radio buttons one stop: once one of them has had the focus, Tab
// passes over the others. So each table lists every stop of the page with its radio
// groups, and the page is pressed through once for each member of a group as that
// group's stop: every radio button must turn up in its own place among the other stops.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/dialog_fixture.h"
#include "support/user_input.h"

namespace tredbox::testing {
namespace {

using Names = std::vector<std::string>;

const char* const kTabControl = "tabcontrolOutputMode";

// The named control that holds the keyboard focus (a spin box's inner line edit and the
// tab widget's bar count as their named owners).
std::string FocusedName() {
  const QWidget* widget = QApplication::focusWidget();
  while (widget != nullptr && (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")))
    widget = widget->parentWidget();
  return widget == nullptr ? std::string("(none)") : widget->objectName().toStdString();
}

// Presses `key` on whatever has the focus until the focus is back on the tab control;
// returns the stops passed on the way, the tab control last.
Names PressRound(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  Names visited;
  for (int presses = 0; presses < 100; ++presses) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) break;
    QTest::keyClick(focused, key, modifiers);
    visited.push_back(FocusedName());
    if (visited.back() == kTabControl) break;
  }
  return visited;
}

// What one page promises: its stops in order, the radio groups among them, and what the
// test does first so that every one of those stops is enabled and shown.
struct PageOrder {
  const char* name;
  Names stops;
  std::vector<Names> radioGroups;
  std::function<void(QWidget& dialog)> prepare;
};

std::string Describe(const PageOrder& page) { return page.name; }

// Presses the page round once per member of its largest radio group, each group's stop
// moved on by one member each time, forwards with Tab and back with Shift+Tab.
void ExpectPressedInOrder(QWidget& dialog, const PageOrder& page) {
  for (const std::string& stop : page.stops) {
    const QWidget* widget = Find<QWidget>(dialog, stop);
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isEnabled() && widget->isVisible()) << stop << " is not open to the keyboard";
  }
  std::size_t rounds = 1;
  for (const Names& group : page.radioGroups) rounds = std::max(rounds, group.size());

  for (std::size_t round = 0; round < rounds; ++round) {
    Names expected;
    Names skipped;
    for (const Names& group : page.radioGroups) {
      const std::string& stop = group[std::min(round, group.size() - 1)];
      Find<QWidget>(dialog, stop)->setFocus(Qt::OtherFocusReason);  // Qt's stop of the group from now on
      ASSERT_EQ(FocusedName(), stop);
      for (const std::string& member : group)
        if (member != stop) skipped.push_back(member);
    }
    for (const std::string& stop : page.stops)
      if (std::find(skipped.begin(), skipped.end(), stop) == skipped.end()) expected.push_back(stop);
    expected.insert(expected.end(), {"buttonProgramTredbox", "buttonCancel", kTabControl});

    Find<QWidget>(dialog, kTabControl)->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(FocusedName(), kTabControl);
    EXPECT_EQ(PressRound(Qt::Key_Tab), expected) << page.name << ", round " << round << ", Tab";

    Names backwards(expected.rbegin() + 1, expected.rend());
    backwards.push_back(kTabControl);
    EXPECT_EQ(PressRound(Qt::Key_Tab, Qt::ShiftModifier), backwards)
        << page.name << ", round " << round << ", Shift+Tab";
  }
}

Names ModifierBoxes(const std::string& prefix) {
  Names names;
  for (const char* side : {"Left", "Right"})
    for (const char* key : {"Ctrl", "Shift", "Alt", "WindowsKey"})
      names.push_back(prefix + "checkbox" + side + key);
  return names;
}

Names RepeatGroup(const std::string& prefix) {
  return {prefix + "radiobuttonUntilRelease", prefix + "radiobuttonSetNumber", prefix + "numericupdownNumberOfRepeats"};
}

Names RateControls(const std::string& prefix, const std::string& speedUpDown) {
  return {prefix + "hscrollbarThousandLogSpeedIndex", prefix + speedUpDown, prefix + "checkboxAccelerated",
          prefix + "hscrollbarThousandLogAccelerationIndex", prefix + "numericupdownAccelerationIndex"};
}

Names Join(std::initializer_list<Names> parts) {
  Names joined;
  for (const Names& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// ---- Advanced dialog ----------------------------------------------------------------

struct AdvancedPage {
  PageOrder order;
  int tab;
  std::uint8_t mode;  // the record the dialog opens on
  std::vector<std::uint8_t> bytes;
};

std::string Describe(const AdvancedPage& page) { return page.order.name; }
void PrintTo(const AdvancedPage& page, std::ostream* os) { *os << page.order.name; }

class AdvancedTabOrder : public DialogFixture, public ::testing::WithParamInterface<AdvancedPage> {};

TEST_P(AdvancedTabOrder, TabVisitsThePagesControlsInOrder) {
  const AdvancedPage& page = GetParam();
  Given().Record(0, page.mode, page.bytes);
  formAdvancedSettingC& dialog = OpenAdvanced(0);
  Activate(dialog);
  if (SelectedTab() != page.tab) ClickTab(dialog, page.tab);
  ASSERT_EQ(SelectedTab(), page.tab);
  if (page.order.prepare) page.order.prepare(dialog);
  ASSERT_TRUE(ProgramEnabled());
  ExpectPressedInOrder(dialog, page.order);
}

void Clicks(QWidget& dialog, std::initializer_list<const char*> names) {
  for (const char* name : names) ClickOn(dialog, name);
}

const Names kKeyOutputRadios = {"KO_radiobuttonNoModifiers", "KO_radiobuttonWithModifiers",
                                "KO_radiobuttonOnlyModifiers"};
const Names kSingleClicks = {"C_radiobuttonLeftClick", "C_radiobuttonRightClick", "C_radiobuttonCenterClick"};
const Names kDoubleClicks = {"C_radiobuttonLeftDoubleClick", "C_radiobuttonRightDoubleClick",
                             "C_radiobuttonCenterDoubleClick"};
const Names kDirections = {"PM_radiobuttonRight",    "PM_radiobuttonUpperRight", "PM_radiobuttonUp",
                           "PM_radiobuttonUpperLeft", "PM_radiobuttonLeft",       "PM_radiobuttonLowerLeft",
                           "PM_radiobuttonDown",     "PM_radiobuttonLowerRight"};
const Names kWheelDirections = {"WR_radiobuttonForward", "WR_radiobuttonBackward"};
const Names kModifierClicks = {"MPC_radiobuttonLeftClick",       "MPC_radiobuttonRightClick",
                               "MPC_radiobuttonCenterClick",     "MPC_radiobuttonLeftDoubleClick",
                               "MPC_radiobuttonRightDoubleClick", "MPC_radiobuttonCenterDoubleClick"};
const Names kContinuousKeyRadios = {"CKO_radiobuttonNoModifiers", "CKO_radiobuttonWithModifiers",
                                    "CKO_radiobuttonOnlyModifiers"};
const Names kContinuousClicks = {"CC_radiobuttonLeftClick", "CC_radiobuttonRightClick", "CC_radiobuttonCenterClick"};
const Names kKeyNumbers = {"PSKO_radiobutton1", "PSKO_radiobutton2", "PSKO_radiobutton3",
                           "PSKO_radiobutton4", "PSKO_radiobutton5", "PSKO_radiobutton6"};

// Raises the selected output's key count to six with the up arrow, one key at a time.
void SixKeys(QWidget& dialog) {
  auto* count = Find<QSpinBox>(dialog, "PSKO_numericupdownNumberOfKeys");
  count->setFocus(Qt::OtherFocusReason);
  for (int i = count->value(); i < 6; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  ASSERT_EQ(count->value(), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, AdvancedTabOrder,
    ::testing::Values(
        // A key with left Ctrl: list, radio buttons and check boxes all open.
        AdvancedPage{{"KeyOutput",
                      Join({{"KO_listboxKeys"}, kKeyOutputRadios, ModifierBoxes("KO_")}),
                      {kKeyOutputRadios},
                      nullptr},
                     0, 0, {1, 4}},
        // One button: the single-click set shows, the double clicks are open.
        AdvancedPage{{"ClickOneButton",
                      Join({kSingleClicks, {"C_checkboxPluralButtonSimultaneousClick"}, kDoubleClicks}),
                      {Join({kSingleClicks, kDoubleClicks})},
                      nullptr},
                     1, 1, {2}},
        // Buttons together: the button check boxes take the single clicks' place, the
        // double clicks are shut.
        AdvancedPage{{"ClickButtonsTogether",
                      {"C_checkboxLeftClick", "C_checkboxRightClick", "C_checkboxCenterClick",
                       "C_checkboxPluralButtonSimultaneousClick"},
                      {},
                      nullptr},
                     1, 1, {7}},
        AdvancedPage{{"PointerMove",
                      Join({kDirections, RepeatGroup("PM_"), RateControls("PM_", "numericupdownSpeedIndex")}),
                      {kDirections, {"PM_radiobuttonUntilRelease", "PM_radiobuttonSetNumber"}},
                      [](QWidget& d) { Clicks(d, {"PM_radiobuttonSetNumber"}); }},
                     2, 0, {}},
        AdvancedPage{{"WheelRotation",
                      Join({kWheelDirections, RepeatGroup("WR_"), RateControls("WR_", "numericupdownSpeedIndex")}),
                      {kWheelDirections, {"WR_radiobuttonUntilRelease", "WR_radiobuttonSetNumber"}},
                      [](QWidget& d) { Clicks(d, {"WR_radiobuttonSetNumber"}); }},
                     3, 0, {}},
        AdvancedPage{{"ModifierPlusClick",
                      Join({ModifierBoxes("MPC_"), kModifierClicks}),
                      {kModifierClicks},
                      [](QWidget& d) { Clicks(d, {"MPC_checkboxRightAlt"}); }},
                     4, 0, {}},
        AdvancedPage{{"ContinuousKeyOutput",
                      Join({{"CKO_listboxKeys"}, RepeatGroup("CKO_"), kContinuousKeyRadios, ModifierBoxes("CKO_"),
                            RateControls("CKO_", "numericupdownSpeedIndexDivided")}),
                      {kContinuousKeyRadios, {"CKO_radiobuttonUntilRelease", "CKO_radiobuttonSetNumber"}},
                      [](QWidget& d) {
                        Clicks(d, {"CKO_radiobuttonWithModifiers", "CKO_checkboxLeftShift",
                                   "CKO_radiobuttonSetNumber"});
                      }},
                     5, 0, {}},
        AdvancedPage{{"ContinuousClick",
                      Join({kContinuousClicks, RepeatGroup("CC_"),
                            RateControls("CC_", "numericupdownSpeedIndexDivided")}),
                      {kContinuousClicks, {"CC_radiobuttonUntilRelease", "CC_radiobuttonSetNumber"}},
                      [](QWidget& d) { Clicks(d, {"CC_radiobuttonSetNumber"}); }},
                     6, 0, {}},
        // Three outputs, a set number of repeats and six keys in the first output, so
        // that Delete, Series and every key number are open. Inside the contents group
        // the controls go as they read: key count, modifiers in bit order, key numbers,
        // the key list and its explanation.
        AdvancedPage{{"PluralSimultaneousKeyOutput",
                      Join({{"PSKO_listboxOutput", "PSKO_buttonAdd", "PSKO_buttonInsert", "PSKO_buttonDelete",
                             "PSKO_numericupdownOnTime", "PSKO_numericupdownIntervalTime"},
                            RepeatGroup("PSKO_"),
                            {"PSKO_radiobuttonOutput", "PSKO_radiobuttonSeries", "PSKO_numericupdownNumberOfKeys"},
                            ModifierBoxes("PSKO_"), kKeyNumbers, {"PSKO_listboxKeys", "PSKO_textboxExplanation"}}),
                      {{"PSKO_radiobuttonUntilRelease", "PSKO_radiobuttonSetNumber"},
                       {"PSKO_radiobuttonOutput", "PSKO_radiobuttonSeries"},
                       kKeyNumbers},
                      [](QWidget& d) {
                        Clicks(d, {"PSKO_radiobuttonSetNumber"});
                        SixKeys(d);
                      }},
                     7, 0, {}}),
    [](const ::testing::TestParamInfo<AdvancedPage>& info) { return Describe(info.param); });

// ---- Standard dialog ----------------------------------------------------------------

struct StandardPage {
  PageOrder order;
  std::uint8_t mode;
  std::uint8_t byte0, byte1;
};

void PrintTo(const StandardPage& page, std::ostream* os) { *os << page.order.name; }

class StandardTabOrder : public DialogFixture, public ::testing::WithParamInterface<StandardPage> {
 protected:
  StandardTabOrder() : DialogFixture(1) {}
};

TEST_P(StandardTabOrder, TabVisitsThePagesControlsInOrder) {
  const StandardPage& page = GetParam();
  Given().Record(0, page.mode, {page.byte0, page.byte1});
  formStandardSettingC& dialog = CreateStandard(0);
  dialog.show();
  Activate(dialog);
  ASSERT_TRUE(messages.shown.empty());  // a standard record: nothing to confirm
  if (page.order.prepare) page.order.prepare(dialog);
  ASSERT_TRUE(ProgramEnabled());
  ExpectPressedInOrder(dialog, page.order);
}

const Names kStandardKeyboardRadios = {"radiobuttonNoModifiers", "radiobuttonWithModifiers",
                                       "radiobuttonOnlyModifiers"};
const Names kStandardMouseRadios = {"radiobuttonLeftClick", "radiobuttonRightClick", "radiobuttonCenterClick",
                                    "radiobuttonDoubleClick"};

INSTANTIATE_TEST_SUITE_P(
    Pages, StandardTabOrder,
    ::testing::Values(
        // Key "a" with Ctrl: the list, the radio buttons and the check boxes all open.
        StandardPage{{"Keyboard",
                      Join({{"listboxKeys"}, kStandardKeyboardRadios,
                            {"checkboxCtrl", "checkboxShift", "checkboxAlt", "checkboxWindowsKey"}}),
                      {kStandardKeyboardRadios},
                      nullptr},
                     0, 1, 4},
        StandardPage{{"Mouse", kStandardMouseRadios, {kStandardMouseRadios}, nullptr}, 1, 2, 0}),
    [](const ::testing::TestParamInfo<StandardPage>& info) { return Describe(info.param.order); });

}  // namespace
}  // namespace tredbox::testing
