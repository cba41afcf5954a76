#pragma once
// The advanced settings dialog: one tab per group of output modes, a Program and a
// Cancel button. The main window keeps one instance per pedal and shows it modally again
// and again; the dialog only hides itself, so an instance keeps every edit between
// showings. Its one-time initialisation runs when the instance is first shown.

#include <QDialog>
#include <array>
#include <string_view>

#include "ui/common/edited_pedal.h"

namespace tredbox {
class DiagnosticLog;
class UserMessages;
}  // namespace tredbox

class AdvancedTab;
class PluralSimultaneousKeyOutputTab;
class QCloseEvent;
class QKeyEvent;
class QPushButton;
class QTabWidget;

class formAdvancedSettingC : public QDialog {
  Q_OBJECT

 public:
  // Tab indexes, in page order.
  enum TabIndex {
    kKeyOutputTab = 0,
    kClickTab = 1,
    kPointerMoveTab = 2,
    kWheelRotationTab = 3,
    kModifierPlusClickTab = 4,
    kContinuousKeyOutputTab = 5,
    kContinuousClickTab = 6,
    kPluralSimultaneousKeyOutputTab = 7,
  };
  static constexpr int kTabCount = 8;

  // Builds the window with its designer texts for the pedal `pedal` names; reads nothing of it.
  formAdvancedSettingC(tredbox::EditedPedal pedal, const tredbox::DiagnosticLog& log,
                       tredbox::UserMessages& messages, QWidget* parent = nullptr);

  // The one-time initialisation; runs by itself on the first showing of the instance.
  void formAdvancedSettingC_Load();
  void tabcontrolOutputMode_SelectedIndexChanged();
  // Makes the Program button follow the enable flag of the selected tab.
  void Change_buttonProgramTredbox_Enabled();
  void buttonProgramTredbox_Click();
  void buttonCancel_Click();
  void WriteLog(std::string_view LogMessage) const;

  // The tabs' enable flags, by tab.
  bool KO_buttonProgramTredbox_Enabled() const;
  bool C_buttonProgramTredbox_Enabled() const;
  bool PM_buttonProgramTredbox_Enabled() const;
  bool WR_buttonProgramTredbox_Enabled() const;
  bool MPC_buttonProgramTredbox_Enabled() const;
  bool CKO_buttonProgramTredbox_Enabled() const;
  bool CC_buttonProgramTredbox_Enabled() const;
  bool PSKO_buttonProgramTredbox_Enabled() const;

  // The tab page at a tab index (0..7), nullptr outside.
  AdvancedTab* Tab(int index) const;

  // Raises the load on the first showing, before the window appears.
  void setVisible(bool visible) override;

 protected:
  // The close box hides the dialog like Cancel, without a log line.
  void closeEvent(QCloseEvent* event) override;
  // No Escape (cancel) button: Escape does not end the showing.
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab enter a group of radio buttons at its checked button.
  bool focusNextPrevChild(bool next) override;

 private:
  void BuildWindow();
  void SetJapaneseTexts();
  QString Caption() const;
  bool ProgramEnabledOf(int index) const;

  tredbox::EditedPedal pedal_;
  const tredbox::DiagnosticLog& log_;
  tredbox::UserMessages& messages_;

  QTabWidget* tabcontrolOutputMode = nullptr;
  QPushButton* buttonProgramTredbox = nullptr;
  QPushButton* buttonCancel = nullptr;
  std::array<AdvancedTab*, kTabCount> tabs_{};
  PluralSimultaneousKeyOutputTab* pluralTab_ = nullptr;  // also tabs_[7]

  bool loadRaised_ = false;
};
