#pragma once
// The settings dialogs opened as the main window opens them, on a state of one foot switch
// laid out with Given() (support/tredbox_state_builder.h). The standard dialog is a fresh
// instance each time; the advanced dialog is kept per pedal and made anew whenever the
// pedal's reuse flag is clear. Log in a temporary directory, message boxes recorded and
// answered by the test. Find, Click and the other questions act on the dialog opened last
// (`shown`); `advancedDialog` and `standardDialog` are the last of each kind.
// Window tests only: Qt.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "services/diagnostic_log.h"
#include "support/find_child.h"
#include "support/link_fixture.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"
#include "support/tredbox_state_builder.h"
#include "ui/advanced/form_advanced_setting.h"
#include "ui/common/edited_pedal.h"
#include "ui/common/tredbox_state.h"
#include "ui/standard/form_standard_setting.h"

namespace tredbox::testing {

class DialogFixture : public ::testing::Test {
 public:
  // One foot switch, found and selected, with `pedals` pedals.
  explicit DialogFixture(std::uint8_t pedals = 3) { Given().OneFootSwitch(pedals); }

  TredboxStateBuilder Given() { return TredboxStateBuilder(state); }

  // Shows the pedal's advanced dialog (non-modal, so the test can act on it).
  formAdvancedSettingC& OpenAdvanced(int pedal) {
    Given().HandedOver(pedal);
    auto& kept = keptAdvanced[static_cast<std::size_t>(pedal)];
    if (!state.AdvancedSettingExisting(pedal) || !kept) kept = std::make_unique<formAdvancedSettingC>(EditedPedal(state), log, messages);
    kept->show();
    advancedDialog = kept.get();
    shown = advancedDialog;
    return *kept;
  }
  // A new standard dialog on the pedal, not yet shown; its questions go to `shownBy`.
  formStandardSettingC& CreateStandard(int pedal, UserMessages& shownBy) {
    Given().HandedOver(pedal);
    standardDialog = std::make_unique<formStandardSettingC>(EditedPedal(state), log, shownBy);
    shown = standardDialog.get();
    return *standardDialog;
  }
  formStandardSettingC& CreateStandard(int pedal) { return CreateStandard(pedal, messages); }
  // Shown without exec(), so the test can act on it; pending events (a queued close) run.
  formStandardSettingC& OpenStandard(int pedal) {
    CreateStandard(pedal).show();
    QApplication::processEvents();
    return *standardDialog;
  }

  template <class T>
  T* Find(const char* name) const {
    return testing::Find<T>(*shown, name);
  }
  // A user's click: does nothing on a disabled button.
  void Press(const char* name) const {
    if (auto* button = Find<QAbstractButton>(name)) button->click();
  }
  bool Checked(const char* name) const { return Find<QAbstractButton>(name)->isChecked(); }
  bool Enabled(const char* name) const { return Find<QWidget>(name)->isEnabled(); }
  // Hidden by the page's own rule (the page itself may be hidden behind another tab).
  bool ShownOnPage(const char* name) const { return !Find<QWidget>(name)->isHidden(); }
  QTabWidget* Tabs() const { return Find<QTabWidget>("tabcontrolOutputMode"); }
  int SelectedTab() const { return Tabs()->currentIndex(); }
  void SelectTab(int index) const { Tabs()->setCurrentIndex(index); }
  bool ProgramEnabled() const { return Enabled("buttonProgramTredbox"); }
  std::vector<std::string> Logged() const { return LogMessages(log.File()); }

  TempDir dir;
  DiagnosticLog log{dir.path() / DiagnosticLog::kFileName, [] { return LocalDateTime{}; }};
  RecordingMessages messages;
  TredboxState state;
  std::array<std::unique_ptr<formAdvancedSettingC>, kPedalSlots> keptAdvanced;
  formAdvancedSettingC* advancedDialog = nullptr;
  std::unique_ptr<formStandardSettingC> standardDialog;
  QWidget* shown = nullptr;
};

}  // namespace tredbox::testing
