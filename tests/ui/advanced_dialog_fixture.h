#pragma once
// The advanced dialog opened as the main window opens it: one kept instance per pedal,
// a fresh one whenever the pedal's reuse flag is clear. Log in a temporary directory,
// message boxes recorded.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTabWidget>
#include <array>
#include <memory>

#include "ui/common/tredbox_state.h"
#include "services/diagnostic_log.h"
#include "support/link_fixture.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"
#include "ui/advanced/form_advanced_setting.h"

namespace tredbox::testing {

class AdvancedDialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    state.NumberOfTredboxes = 1;
    state.SelectedTredbox = 1;
    state.NumberOfPedals[1] = 3;
  }

  void SetRecord(int pedal, std::uint8_t mode, std::initializer_list<std::uint8_t> firstBytes = {}) {
    const auto p = static_cast<std::size_t>(pedal);
    state.OutputMode[p] = mode;
    std::size_t i = 0;
    for (const std::uint8_t byte : firstBytes) state.CommonData[p][i++] = byte;
  }

  // Shows the pedal's dialog (non-modal, so the test can act on it).
  formAdvancedSettingC& Open(int pedal) {
    state.SelectedPedalNo = pedal;
    state.SettingEnabled = false;
    auto& kept = dialogs[static_cast<std::size_t>(pedal)];
    if (!state.AdvancedSettingExisting(pedal) || !kept) kept = std::make_unique<formAdvancedSettingC>(state, log, messages);
    kept->show();
    current = kept.get();
    return *kept;
  }

  template <class T>
  T* Find(const char* name) const {
    T* widget = current->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // A user's click: does nothing on a disabled button.
  void Click(const char* name) const {
    if (auto* button = Find<QAbstractButton>(name)) button->click();
  }
  bool Checked(const char* name) const { return Find<QAbstractButton>(name)->isChecked(); }
  bool Enabled(const char* name) const { return Find<QWidget>(name)->isEnabled(); }
  // Hidden by the tab's own rule (the page itself may be hidden behind another tab).
  bool ShownOnPage(const char* name) const { return !Find<QWidget>(name)->isHidden(); }
  int SelectedTab() const { return Find<QTabWidget>("tabcontrolOutputMode")->currentIndex(); }
  void SelectTab(int index) const { Find<QTabWidget>("tabcontrolOutputMode")->setCurrentIndex(index); }
  bool ProgramEnabled() const { return Enabled("buttonProgramTredbox"); }
  std::vector<std::string> Logged() const { return LogMessages(log.File()); }

  TempDir dir;
  DiagnosticLog log{dir.path() / DiagnosticLog::kFileName, [] { return LocalDateTime{}; }};
  RecordingMessages messages;
  TredboxState state;
  std::array<std::unique_ptr<formAdvancedSettingC>, 3> dialogs;
  formAdvancedSettingC* current = nullptr;
};

}  // namespace tredbox::testing
