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

#include "model/pedal_record.h"
#include "support/dialog_fixture.h"
#include "support/user_input.h"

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

class InvalidPedal : public DialogFixture {
 public:
  void SetUp() override {
    // Pedal 0: modifier plus click with neither modifier nor valid button (repaired on
    // load); pedal 1: right click (a standard setting, shown on the mouse page);
    // pedal 2: plural keys with twelve outputs (repaired on load). Every other byte
    // carries a pattern.
    Given()
        .Patterned(0x40, 0x80)
        .Record(0, ModifierPlusClick, {0, 3})
        .Record(1, Click, {2})
        .Record(2, PluralSimultaneousKeyOutput)
        .CommonBytes(2, {12}, 3);
  }

  int SelectedRow(const char* list) const {
    const auto selected = Find<QListWidget>(list)->selectedItems();
    return selected.isEmpty() ? -1 : Find<QListWidget>(list)->row(selected.front());
  }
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
  Given().HandedOver(c.pedal);
  formAdvancedSettingC dialog(EditedPedal(state), log, messages);
  shown = &dialog;
  ShowActive(dialog);

  // Every page at its defaults, the Key Output page in front.
  EXPECT_EQ(SelectedTab(), formAdvancedSettingC::kKeyOutputTab);
  EXPECT_TRUE(Checked("KO_radiobuttonNoModifiers"));
  EXPECT_EQ(SelectedRow("KO_listboxKeys"), 3);
  EXPECT_TRUE(Checked("C_radiobuttonLeftClick"));
  EXPECT_FALSE(Checked("C_checkboxPluralButtonSimultaneousClick"));
  EXPECT_TRUE(Checked("PM_radiobuttonRight"));
  EXPECT_TRUE(Checked("WR_radiobuttonForward"));
  EXPECT_TRUE(Checked("MPC_radiobuttonLeftClick"));
  EXPECT_FALSE(Checked("MPC_checkboxLeftCtrl"));
  EXPECT_EQ(SelectedRow("CKO_listboxKeys"), 78);
  EXPECT_TRUE(Checked("CC_radiobuttonLeftClick"));
  EXPECT_EQ(Find<QListWidget>("PSKO_listboxOutput")->count(), 3);
  EXPECT_EQ(WrittenIn(state), before) << "the load wrote into the state";

  if (c.tab != SelectedTab()) ClickTab(dialog, c.tab);
  ASSERT_EQ(SelectedTab(), c.tab);
  if (c.tab == formAdvancedSettingC::kModifierPlusClickTab) ClickOn(dialog, "MPC_checkboxLeftShift");
  ASSERT_TRUE(ProgramEnabled());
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
  Given().HandedOver(c.pedal);
  formStandardSettingC dialog(EditedPedal(state), log, messages);
  shown = &dialog;
  ShowActive(dialog);
  QApplication::processEvents();
  ASSERT_TRUE(dialog.isVisible());

  // Nothing decoded: the keyboard page, no key, no modifiers; left click on the mouse page.
  EXPECT_EQ(SelectedTab(), 0);
  EXPECT_EQ(SelectedRow("listboxKeys"), -1);
  EXPECT_TRUE(Checked("radiobuttonNoModifiers"));
  for (const char* box : {"checkboxCtrl", "checkboxShift", "checkboxAlt", "checkboxWindowsKey"})
    EXPECT_FALSE(Checked(box)) << box;
  EXPECT_TRUE(Checked("radiobuttonLeftClick"));
  EXPECT_FALSE(Checked("radiobuttonRightClick"));
  EXPECT_EQ(WrittenIn(state), before) << "the load wrote into the state";

  if (c.mousePage) {
    ClickTab(dialog, 1);
    ASSERT_EQ(SelectedTab(), 1);
    ClickOn(dialog, "radiobuttonCenterClick");
  } else {
    ClickRow(dialog, "listboxKeys", 5);
    ASSERT_EQ(SelectedRow("listboxKeys"), 5);
  }
  ASSERT_TRUE(ProgramEnabled());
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
