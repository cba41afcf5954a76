// The advanced dialog's frame: opening tab, caption, Program, Cancel, hiding and reuse.
#include <QKeyEvent>
#include <algorithm>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QTest>
#include <QTimer>

#include "support/dialog_fixture.h"
#include "ui/advanced/advanced_tab.h"

namespace tredbox::testing {
namespace {

using AdvancedDialog = DialogFixture;

// A record mode and the index of the tab that should open for it. The two numberings differ, so
// neither can stand in for the other.
struct OpeningCase {
  std::uint8_t mode;
  int tab;
};

class AdvancedDialogOpening : public DialogFixture, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(AdvancedDialogOpening, SelectsTheTabOfTheRecordsMode) {
  Given().Record(0, GetParam().mode, {1, 4});
  OpenAdvanced(0);
  EXPECT_EQ(SelectedTab(), GetParam().tab);
  // The frame's Program button has to agree with the selected tab from the first showing on, not
  // just after the user changes tabs.
  EXPECT_EQ(ProgramEnabled(), advancedDialog->Tab(GetParam().tab)->ProgramEnabled());
}

// Every tab title is whole on the strip the dialog opens with, whichever tab the mode
// selects: no title behind a scroll arrow, none cut at the edge.
TEST_P(AdvancedDialogOpening, EveryTabTitleIsWholeOnTheStrip) {
  Given().Record(0, GetParam().mode, {1, 4});
  OpenAdvanced(0);
  const QTabBar* bar = Find<QTabWidget>("tabcontrolOutputMode")->tabBar();
  // When the strip needs more width than it has, Qt adds scroll arrows. Comparing the wanted width
  // with the real one catches that whichever tab is selected.
  EXPECT_LE(bar->sizeHint().width(), bar->width());
  for (int i = 0; i < bar->count(); ++i) {
    const QRect title = bar->tabRect(i);
    EXPECT_TRUE(bar->rect().contains(title)) << i << ": " << title.left() << ".." << title.right() << " of "
                                             << bar->width();
    // The tab must be wider than its text, since a title can lie wholly inside the strip and still
    // be shortened.
    EXPECT_GT(title.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i))) << i;
  }
  // Qt builds a tab bar's scroll arrows as tool button children that may exist while hidden, so
  // visibility is checked and not their presence.
  for (const QToolButton* arrow : bar->findChildren<QToolButton*>()) EXPECT_FALSE(arrow->isVisible());
  // The strip's right edge is mapped into the dialog's coordinates, because a strip wide enough
  // for its titles could still run past the dialog's own edge.
  EXPECT_LE(bar->mapTo(advancedDialog, QPoint(bar->width(), 0)).x(), advancedDialog->width());
}

// Modes 1 and 2 share the Click tab, and 3 and 4 share the modifier and click tab. Modes 12 and
// 255 belong to no tab and fall back to the first one.
INSTANTIATE_TEST_SUITE_P(Modes, AdvancedDialogOpening,
                         ::testing::Values(OpeningCase{0, 0}, OpeningCase{1, 1}, OpeningCase{2, 1},
                                           OpeningCase{3, 4}, OpeningCase{4, 4}, OpeningCase{5, 5},
                                           OpeningCase{6, 2}, OpeningCase{7, 3}, OpeningCase{8, 6},
                                           OpeningCase{9, 7}, OpeningCase{12, 0}, OpeningCase{255, 0}));

// Other tests address tabs by number, so the page order is part of the contract: Tab(i) must be
// the very widget at position i of the tab control.
TEST_F(AdvancedDialog, TabsStandInPageOrderUnderTheirNamesWithJapaneseTitles) {
  OpenAdvanced(0);
  const char* names[] = {"tabpageKeyOutput",         "tabpageClick",
                         "tabpagePointerMove",       "tabpageWheelRotation",
                         "tabpageModifierPlusClick", "tabpageContinuousKeyOutput",
                         "tabpageContinuousClick",   "tabpagePluralSimultaneousKeyOutput"};
  const char* titles[] = {"キー出力", "クリック", "マウスポインタ移動", "ホイール回転",
                          "モディファイアとクリック", "連続キー出力", "連続クリック", "複数（同時）キー出力"};
  auto* tabs = Find<QTabWidget>("tabcontrolOutputMode");
  ASSERT_EQ(tabs->count(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(tabs->widget(i)->objectName(), names[i]);
    EXPECT_EQ(tabs->widget(i), advancedDialog->Tab(i));
    EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(titles[i]));
  }
  EXPECT_EQ(Find<QPushButton>("buttonProgramTredbox")->text(), QStringLiteral("フットスイッチに書き込む"));
  EXPECT_EQ(Find<QPushButton>("buttonCancel")->text(), QStringLiteral("キャンセル"));
}

// Construction alone must leave the state untouched. The caption is still the placeholder, the
// reuse flag is unset, and the record has not been loaded or repaired until the dialog is shown.
TEST_F(AdvancedDialog, NothingIsReadBeforeTheFirstShowing) {
  Given().Record(0, 0, {0, 0});
  formAdvancedSettingC dialog(EditedPedal(state), log, messages);
  EXPECT_EQ(dialog.windowTitle(), "formAdvancedSettingC");
  EXPECT_FALSE(state.AdvancedSettingExisting0);
  EXPECT_EQ(state.CommonData[0][1], 0);  // not yet repaired
}

TEST_F(AdvancedDialog, UnclaimedModeOpensWithDefaultsAndProgramWritesKeyOutput) {
  Given().Record(0, 12, {0, 0, 55});
  // No tab recognises mode 12, so each one sampled below shows its defaults. The third byte, 55,
  // is there to be found again after the write.
  OpenAdvanced(0);
  EXPECT_EQ(state.OutputMode[0], 12);  // the load leaves the unknown mode alone
  EXPECT_TRUE(Checked("KO_radiobuttonNoModifiers"));
  EXPECT_EQ(Find<QListWidget>("KO_listboxKeys")->currentRow(), 3);
  EXPECT_TRUE(Checked("C_radiobuttonLeftClick"));
  EXPECT_TRUE(Checked("MPC_radiobuttonLeftClick"));
  EXPECT_TRUE(ProgramEnabled());

  Press("buttonProgramTredbox");

  EXPECT_TRUE(state.SettingEnabled);
  // Program is what replaces the unknown mode. The first tab is selected, so mode 0 is written
  // with no modifiers and its default key, usage ID 4 from row 3, and the byte holding 55 is kept.
  EXPECT_EQ(state.OutputMode[0], 0);
  EXPECT_EQ(state.CommonData[0][0], 0);
  EXPECT_EQ(state.CommonData[0][1], 4);
  EXPECT_EQ(state.CommonData[0][2], 55);
}

TEST_F(AdvancedDialog, CancelKeepsRecordAndFlagAndLogsThePedal) {
  Given().Record(1, 6, {1, 0, 0, 10, 3, 232, 0, 0, 0, 0, 10, 1, 244});
  Given().AdditionalFilled(1, 9);
  OpenAdvanced(1);
  // The copy is taken after opening, since opening may repair the record. Cancel has to keep the
  // record as loaded, which need not be the record as given.
  const PedalRecord loaded = state.RecordOf(1);

  Press("buttonCancel");

  EXPECT_TRUE(advancedDialog->isHidden());
  EXPECT_FALSE(state.SettingEnabled);
  EXPECT_EQ(state.RecordOf(1), loaded);
  EXPECT_EQ(Logged(),
            std::vector<std::string>{"Cancel button on Advanced setting for Pedal 1 was clicked and the form is hiding."});
}

TEST_F(AdvancedDialog, ProgramOnClickTabForAPluralRecordKeepsEveryOtherByte) {
  // Mode 9 opens on the last tab, so the test has to move to the Click tab before its choice can
  // be the one that is written.
  Given().Record(2, 9, {10, 10, 0, 2, 0, 0, 0, 4, 0, 0, 0, 0, 0});
  Given().AdditionalFilled(2, 33);
  OpenAdvanced(2);
  const PedalRecord loaded = state.RecordOf(2);
  SelectTab(1);
  Press("C_radiobuttonRightDoubleClick");

  Press("buttonProgramTredbox");

  // The expected record is the loaded one with two fields changed: mode 2 for a double click and
  // button code 2 for right. Comparing whole records means a stray write to any other field fails
  // the test.
  PedalRecord expected = loaded;
  expected.OutputMode = 2;
  expected.CommonData[0] = 2;
  EXPECT_EQ(state.RecordOf(2), expected);
  EXPECT_TRUE(state.SettingEnabled);
  EXPECT_TRUE(advancedDialog->isHidden());
  EXPECT_TRUE(ProgramEnabled());
  EXPECT_EQ(Logged(),
            std::vector<std::string>{"Program button on Advanced setting for Pedal 2 was clicked and the form is hiding."});
}

// Tabs share the same record bytes with different meanings. If the key output edit were written
// too, the left Alt bit would land on the button code and a key in the byte after it, so 6 and 0
// show that it was left out.
TEST_F(AdvancedDialog, OnlyTheSelectedTabIsWritten) {
  Given().Record(0, 1, {6});
  OpenAdvanced(0);
  Press("KO_radiobuttonWithModifiers");  // an edit on a tab that is not selected
  Press("KO_checkboxLeftAlt");
  Press("buttonProgramTredbox");
  EXPECT_EQ(state.OutputMode[0], 1);
  EXPECT_EQ(state.CommonData[0][0], 6);
  EXPECT_EQ(state.CommonData[0][1], 0);
}

// Hiding keeps the dialog's widgets, so edits outlive Cancel even though the record does not
// receive them. While the reuse flag is set, reopening skips the load.
TEST_F(AdvancedDialog, ReopeningShowsCancelledEditsOnTheSameTab) {
  Given().Record(0, 0, {17, 4});
  OpenAdvanced(0);
  SelectTab(4);
  Press("MPC_checkboxRightShift");
  Press("MPC_radiobuttonCenterDoubleClick");
  Press("buttonCancel");
  ASSERT_TRUE(state.AdvancedSettingExisting0);

  formAdvancedSettingC* first = advancedDialog;
  OpenAdvanced(0);

  EXPECT_EQ(advancedDialog, first);
  // The record's mode is 0, which would select the first tab on a fresh load. Tab 4 shows that the
  // earlier showing is continued.
  EXPECT_EQ(SelectedTab(), 4);
  EXPECT_TRUE(Checked("MPC_checkboxRightShift"));
  EXPECT_TRUE(Checked("MPC_radiobuttonCenterDoubleClick"));
  EXPECT_TRUE(ProgramEnabled());
  EXPECT_EQ(state.OutputMode[0], 0);  // the record was not changed
}

// The flag in the state decides between reuse and a fresh load, not the mere existence of the old
// dialog. The record still has modifiers 17, which is 1 + 16 for left and right Ctrl, so both
// boxes return and the cancelled choice is gone.
TEST_F(AdvancedDialog, ClearedReuseFlagGivesAFreshInstanceFromTheRecord) {
  Given().Record(0, 0, {17, 4});
  OpenAdvanced(0);
  Press("KO_radiobuttonNoModifiers");
  Press("buttonCancel");
  state.AdvancedSettingExisting0 = false;  // the standard dialog was opened for pedal 0

  OpenAdvanced(0);

  EXPECT_TRUE(Checked("KO_radiobuttonWithModifiers"));
  EXPECT_TRUE(Checked("KO_checkboxLeftCtrl"));
  EXPECT_TRUE(Checked("KO_checkboxRightCtrl"));
}

// Mode 3 needs a modifier and a single button, and this record has neither: no modifier bits, and
// button code 3, which is two buttons. Opening changes them to 1 and 1, left Ctrl and left click,
// and Cancel does not take that back.
TEST_F(AdvancedDialog, RepairsStayInTheRecordAfterCancel) {
  Given().Record(0, 3, {0, 3});
  OpenAdvanced(0);
  Press("buttonCancel");
  EXPECT_EQ(state.CommonData[0][0], 1);
  EXPECT_EQ(state.CommonData[0][1], 1);
  EXPECT_FALSE(state.SettingEnabled);
}

TEST_F(AdvancedDialog, CloseBoxHidesWithoutLogAndKeepsTheInstance) {
  Given().Record(0, 0, {17, 4});
  OpenAdvanced(0);
  Press("KO_checkboxLeftShift");
  // With this attribute set, Qt would delete the dialog on closing, and the reuse checked below
  // would reach a destroyed object.
  EXPECT_FALSE(advancedDialog->testAttribute(Qt::WA_DeleteOnClose));

  advancedDialog->close();

  EXPECT_TRUE(advancedDialog->isHidden());
  EXPECT_TRUE(Logged().empty());
  EXPECT_FALSE(state.SettingEnabled);
  EXPECT_EQ(state.CommonData[0][0], 17);
  OpenAdvanced(0);
  EXPECT_TRUE(Checked("KO_checkboxLeftShift"));
}

// QDialog treats Escape as a reject, which would hide the dialog without Cancel's log entry. The
// key must have no such effect here.
TEST_F(AdvancedDialog, EscapeDoesNotEndTheShowing) {
  OpenAdvanced(0);
  QTest::keyClick(advancedDialog, Qt::Key_Escape);
  EXPECT_FALSE(advancedDialog->isHidden());
  EXPECT_TRUE(Logged().empty());
}

TEST_F(AdvancedDialog, FocusRunsFromTheTabsToProgramThenCancel) {
  OpenAdvanced(0);
  std::vector<const QWidget*> chain;
  const QWidget* widget = advancedDialog;
  // Qt's focus chain is a ring, so the walk ends when it comes back to the dialog. The size limit
  // stops a broken chain from looping forever.
  do {
    chain.push_back(widget);
    widget = widget->nextInFocusChain();
  } while (widget != advancedDialog && chain.size() < 10000);
  // A widget missing from the chain gets the chain's length as its position. The check that Cancel
  // lies below that length therefore also proves that the tab control and Program, which come
  // before it, were found.
  auto position = [&](const QWidget* w) { return std::find(chain.begin(), chain.end(), w) - chain.begin(); };
  const auto program = position(Find<QWidget>("buttonProgramTredbox"));
  const auto cancel = position(Find<QWidget>("buttonCancel"));
  EXPECT_LT(position(Find<QWidget>("tabcontrolOutputMode")), program);
  EXPECT_LT(program, cancel);
  EXPECT_LT(cancel, static_cast<long>(chain.size()));
  for (int i = 0; i < 8; ++i)
    for (const QWidget* child : advancedDialog->Tab(i)->findChildren<QWidget*>())
      if (child->focusPolicy() & Qt::TabFocus) {
        EXPECT_LT(position(child), program) << child->objectName().toStdString();
      }
}

// Qt gives push buttons inside a dialog the auto-default property, which lets Enter press them.
// Both properties must be off, or Enter typed in a field could write the record or close the
// dialog.
TEST_F(AdvancedDialog, NoButtonAnswersEnter) {
  OpenAdvanced(0);
  for (const char* name : {"buttonProgramTredbox", "buttonCancel"}) {
    EXPECT_FALSE(Find<QPushButton>(name)->isDefault()) << name;
    EXPECT_FALSE(Find<QPushButton>(name)->autoDefault()) << name;
  }
}

// exec blocks until the dialog is hidden, so the press has to come from a timer queued beforehand
// that fires inside exec's own event loop.
TEST_F(AdvancedDialog, HidingEndsTheModalShowing) {
  Given().Record(0, 1, {2}).HandedOver(0);
  formAdvancedSettingC dialog(EditedPedal(state), log, messages);
  // Press looks for widgets in the dialog the fixture holds as shown, so it has to be pointed at
  // this local one.
  shown = &dialog;
  bool timedOut = false;
  QTimer::singleShot(0, &dialog, [&] { Press("buttonProgramTredbox"); });
  // If hiding failed to end exec, the test would hang. After five seconds this timer calls
  // QDialog's own reject directly, bypassing an override that might ignore it. The dialog is the
  // timer's context, so a timer still pending is dropped when the dialog is destroyed.
  QTimer::singleShot(5000, &dialog, [&] {
    timedOut = true;
    dialog.QDialog::reject();
  });
  dialog.exec();
  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(state.SettingEnabled);
  EXPECT_EQ(state.OutputMode[0], 1);
  EXPECT_EQ(state.CommonData[0][0], 2);
}

TEST_F(AdvancedDialog, ProgramFollowsTheSelectedTabsFlagWithoutChangingSettings) {
  Given().Record(0, 0, {0, 10});
  OpenAdvanced(0);
  // The two tabs start with opposite flags, which is what makes the switching below mean
  // something: the modifier and click tab has no modifier by default, while key output has a valid
  // key.
  ASSERT_FALSE(advancedDialog->MPC_buttonProgramTredbox_Enabled());  // defaults: no modifier
  ASSERT_TRUE(advancedDialog->KO_buttonProgramTredbox_Enabled());
  SelectTab(4);
  EXPECT_FALSE(ProgramEnabled());
  SelectTab(0);
  EXPECT_TRUE(ProgramEnabled());
  Press("buttonProgramTredbox");
  EXPECT_EQ(state.CommonData[0][1], 10);
}

TEST_F(AdvancedDialog, EnableFlagsAreReadableFromTheFrame) {
  Given().Record(0, 3, {4, 2});
  OpenAdvanced(0);
  // The array follows the tab order, because the loop compares entry i with tab i. A new or moved
  // tab needs its accessor at the matching place.
  const bool flags[] = {advancedDialog->KO_buttonProgramTredbox_Enabled(),  advancedDialog->C_buttonProgramTredbox_Enabled(),
                        advancedDialog->PM_buttonProgramTredbox_Enabled(),  advancedDialog->WR_buttonProgramTredbox_Enabled(),
                        advancedDialog->MPC_buttonProgramTredbox_Enabled(), advancedDialog->CKO_buttonProgramTredbox_Enabled(),
                        advancedDialog->CC_buttonProgramTredbox_Enabled(),  advancedDialog->PSKO_buttonProgramTredbox_Enabled()};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(flags[i], advancedDialog->Tab(i)->ProgramEnabled()) << i;
  EXPECT_TRUE(advancedDialog->MPC_buttonProgramTredbox_Enabled());
}

// The number of foot switches, the selected one, its pedal count and the pedal being edited, with
// the caption they should give.
struct CaptionCase {
  std::int32_t devices, selected;
  std::uint8_t pedals;
  int pedal;
  const char* caption;
};

class AdvancedDialogCaption : public DialogFixture, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(AdvancedDialogCaption, NamesDeviceAndPedalFromTheState) {
  const CaptionCase c = GetParam();
  // The devices are set up before opening because the caption is composed from the state for the
  // showing.
  Given().FootSwitches(c.devices, c.selected, c.pedals);
  OpenAdvanced(c.pedal);
  EXPECT_EQ(advancedDialog->windowTitle(), QString::fromUtf8(c.caption));
}

// The device number appears when there is more than one foot switch, and the pedal name when there
// is more than one pedal. The name depends on the count as well as the index: pedal 0 is the right
// one of two but the center one of three.
INSTANTIATE_TEST_SUITE_P(Cases, AdvancedDialogCaption,
                         ::testing::Values(CaptionCase{1, 1, 2, 1, "高度設定 左ペダル"},
                                           CaptionCase{2, 1, 2, 0, "高度設定 No.1 右ペダル"},
                                           CaptionCase{3, 2, 3, 0, "高度設定 No.2 中央ペダル"},
                                           CaptionCase{1, 1, 1, 0, "高度設定"}));

}  // namespace
}  // namespace tredbox::testing
