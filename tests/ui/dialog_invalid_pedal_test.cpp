// Both settings dialogs opened with a pedal index that addresses none of the three
// records (-1, 3). They show their defaults, and Program, pressed with the mouse on
// every page, writes into no record and reports nothing done: SettingEnabled stays
// false, so the main window programs nothing and shows no success. Every pedal holds a
// record the dialogs would show differently, and would repair, had they read it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <ostream>

#include "ui/common/tredbox_state.h"
#include "model/pedal_record.h"
#include "services/diagnostic_log.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"
#include "ui/advanced/form_advanced_setting.h"
#include "ui/standard/form_standard_setting.h"

namespace tredbox::testing {
namespace {

// Everything a dialog may write into the shared state.
struct Written {
  std::array<std::uint8_t, kPedalSlots> OutputMode;
  std::array<CommonBlock, kPedalSlots> CommonData;
  std::array<AdditionalBlock, kPedalSlots> AdditionalData;
  bool SettingEnabled, AdvancedSettingExisting0, AdvancedSettingExisting1, AdvancedSettingExisting2;
  friend bool operator==(const Written&, const Written&) = default;
};

Written WrittenIn(const TredboxState& s) {
  return {s.OutputMode,     s.CommonData,          s.AdditionalData,          s.SettingEnabled,
          s.AdvancedSettingExisting0, s.AdvancedSettingExisting1, s.AdvancedSettingExisting2};
}

class InvalidPedal : public ::testing::Test {
 protected:
  void SetUp() override {
    state.NumberOfTredboxes = 1;
    state.SelectedTredbox = 1;
    state.NumberOfPedals[1] = 3;
    // Pedal 0: modifier plus click with neither modifier nor valid button (repaired on
    // load); pedal 1: right click (a standard setting, shown on the mouse page);
    // pedal 2: plural keys with twelve outputs (repaired on load). Every other byte
    // carries a pattern.
    for (std::size_t p = 0; p < kPedalSlots; ++p) {
      for (std::size_t i = 0; i < state.CommonData[p].size(); ++i)
        state.CommonData[p][i] = static_cast<std::uint8_t>(0x40 + 16 * p + i);
      for (std::size_t i = 0; i < state.AdditionalData[p].size(); ++i)
        state.AdditionalData[p][i] = static_cast<std::uint8_t>(0x80 + p + i);
    }
    state.OutputMode[0] = ModifierPlusClick;
    state.OutputMode[1] = Click;
    state.OutputMode[2] = PluralSimultaneousKeyOutput;
    state.CommonData[0][0] = 0;
    state.CommonData[0][1] = 3;
    state.CommonData[1][0] = 2;
    state.CommonData[2][3] = 12;
  }

  template <class T>
  T* In(const QWidget& dialog, const char* name) const {
    T* widget = dialog.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  bool Checked(const QWidget& dialog, const char* name) const { return In<QAbstractButton>(dialog, name)->isChecked(); }

  // A user's click on a button's mark (or centre, for a push button).
  void ClickOn(const QWidget& dialog, const char* name) const {
    auto* button = In<QAbstractButton>(dialog, name);
    ASSERT_NE(button, nullptr);
    QPoint at = button->rect().center();
    if (button->isCheckable()) {
      const int mark = button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button);
      at = QPoint(mark / 2 + 1, button->height() / 2);
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
  }
  void ClickTab(const QWidget& dialog, int index) const {
    QTabBar* bar = In<QTabWidget>(dialog, "tabcontrolOutputMode")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }
  void ClickRow(const QWidget& dialog, const char* list, int row) const {
    auto* keys = In<QListWidget>(dialog, list);
    keys->scrollToItem(keys->item(row));
    QTest::mouseClick(keys->viewport(), Qt::LeftButton, {}, keys->visualItemRect(keys->item(row)).center());
  }
  int SelectedRow(const QWidget& dialog, const char* list) const {
    const auto selected = In<QListWidget>(dialog, list)->selectedItems();
    return selected.isEmpty() ? -1 : In<QListWidget>(dialog, list)->row(selected.front());
  }
  int SelectedTab(const QWidget& dialog) const {
    return In<QTabWidget>(dialog, "tabcontrolOutputMode")->currentIndex();
  }

  void ShowActive(QWidget& dialog) const {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }

  TempDir dir;
  DiagnosticLog log{dir.path() / DiagnosticLog::kFileName, [] { return LocalDateTime{}; }};
  RecordingMessages messages;  // answers every question with OK
  TredboxState state;
};

// ---- Advanced dialog ----------------------------------------------------------------

struct AdvancedCase {
  std::int32_t pedal;
  int tab;
};

void PrintTo(const AdvancedCase& c, std::ostream* os) { *os << "pedal " << c.pedal << ", tab " << c.tab; }

class AdvancedDialogInvalidPedal : public InvalidPedal, public ::testing::WithParamInterface<AdvancedCase> {};

TEST_P(AdvancedDialogInvalidPedal, ShowsDefaultsAndProgramWritesNothing) {
  const AdvancedCase c = GetParam();
  const Written before = WrittenIn(state);
  state.SelectedPedalNo = c.pedal;
  formAdvancedSettingC dialog(state, log, messages);
  ShowActive(dialog);

  // Every page at its defaults, the Key Output page in front.
  EXPECT_EQ(SelectedTab(dialog), formAdvancedSettingC::kKeyOutputTab);
  EXPECT_TRUE(Checked(dialog, "KO_radiobuttonNoModifiers"));
  EXPECT_EQ(SelectedRow(dialog, "KO_listboxKeys"), 3);
  EXPECT_TRUE(Checked(dialog, "C_radiobuttonLeftClick"));
  EXPECT_FALSE(Checked(dialog, "C_checkboxPluralButtonSimultaneousClick"));
  EXPECT_TRUE(Checked(dialog, "PM_radiobuttonRight"));
  EXPECT_TRUE(Checked(dialog, "WR_radiobuttonForward"));
  EXPECT_TRUE(Checked(dialog, "MPC_radiobuttonLeftClick"));
  EXPECT_FALSE(Checked(dialog, "MPC_checkboxLeftCtrl"));
  EXPECT_EQ(SelectedRow(dialog, "CKO_listboxKeys"), 78);
  EXPECT_TRUE(Checked(dialog, "CC_radiobuttonLeftClick"));
  EXPECT_EQ(In<QListWidget>(dialog, "PSKO_listboxOutput")->count(), 3);
  EXPECT_EQ(WrittenIn(state), before) << "the load wrote into the state";

  if (c.tab != SelectedTab(dialog)) ClickTab(dialog, c.tab);
  ASSERT_EQ(SelectedTab(dialog), c.tab);
  if (c.tab == formAdvancedSettingC::kModifierPlusClickTab) ClickOn(dialog, "MPC_checkboxLeftShift");
  ASSERT_TRUE(In<QWidget>(dialog, "buttonProgramTredbox")->isEnabled());
  ClickOn(dialog, "buttonProgramTredbox");

  EXPECT_EQ(WrittenIn(state), before) << "Program wrote into the state";
  EXPECT_FALSE(state.SettingEnabled);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, AdvancedDialogInvalidPedal, ::testing::ValuesIn([] {
                           std::vector<AdvancedCase> cases;
                           for (std::int32_t pedal : {-1, 3})
                             for (int tab = 0; tab < formAdvancedSettingC::kTabCount; ++tab)
                               cases.push_back({pedal, tab});
                           return cases;
                         }()));

// ---- Standard dialog ----------------------------------------------------------------

struct StandardCase {
  std::int32_t pedal;
  bool mousePage;
};

void PrintTo(const StandardCase& c, std::ostream* os) {
  *os << "pedal " << c.pedal << (c.mousePage ? ", mouse page" : ", keyboard page");
}

class StandardDialogInvalidPedal : public InvalidPedal, public ::testing::WithParamInterface<StandardCase> {};

TEST_P(StandardDialogInvalidPedal, ShowsDefaultsAndProgramWritesNothing) {
  const StandardCase c = GetParam();
  const Written before = WrittenIn(state);
  state.SelectedPedalNo = c.pedal;
  formStandardSettingC dialog(state, log, messages);
  ShowActive(dialog);
  QApplication::processEvents();
  ASSERT_TRUE(dialog.isVisible());

  // Nothing decoded: the keyboard page, no key, no modifiers; left click on the mouse page.
  EXPECT_EQ(SelectedTab(dialog), 0);
  EXPECT_EQ(SelectedRow(dialog, "listboxKeys"), -1);
  EXPECT_TRUE(Checked(dialog, "radiobuttonNoModifiers"));
  for (const char* box : {"checkboxCtrl", "checkboxShift", "checkboxAlt", "checkboxWindowsKey"})
    EXPECT_FALSE(Checked(dialog, box)) << box;
  EXPECT_TRUE(Checked(dialog, "radiobuttonLeftClick"));
  EXPECT_FALSE(Checked(dialog, "radiobuttonRightClick"));
  EXPECT_EQ(WrittenIn(state), before) << "the load wrote into the state";

  if (c.mousePage) {
    ClickTab(dialog, 1);
    ASSERT_EQ(SelectedTab(dialog), 1);
    ClickOn(dialog, "radiobuttonCenterClick");
  } else {
    ClickRow(dialog, "listboxKeys", 5);
    ASSERT_EQ(SelectedRow(dialog, "listboxKeys"), 5);
  }
  ASSERT_TRUE(In<QWidget>(dialog, "buttonProgramTredbox")->isEnabled());
  ClickOn(dialog, "buttonProgramTredbox");
  QApplication::processEvents();

  EXPECT_EQ(WrittenIn(state), before) << "Program wrote into the state";
  EXPECT_FALSE(state.SettingEnabled);
}

INSTANTIATE_TEST_SUITE_P(BothPages, StandardDialogInvalidPedal,
                         ::testing::Values(StandardCase{-1, false}, StandardCase{-1, true}, StandardCase{3, false},
                                           StandardCase{3, true}));

}  // namespace
}  // namespace tredbox::testing
