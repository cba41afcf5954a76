#pragma once
// The main window: search, device list, one column per pedal with its description and
// the buttons that open the settings dialogs, the pedal count buttons, the factory reset
// and the pedal-pressed indicator. Owns the device link of the program.

#include <QMainWindow>
#include <QPalette>
#include <array>
#include <chrono>
#include <memory>

#include "device/device_link.h"
#include "device/device_operations.h"
#include "device/device_search.h"
#include "device/foot_switch_session.h"
#include "device/hid_platform.h"
#include "ui/common/tredbox_state.h"
#include "services/diagnostic_log.h"
#include "services/exchange_message_box.h"
#include "services/user_messages.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class formStandardSettingC;
class formAdvancedSettingC;

class formMain : public QMainWindow {
  Q_OBJECT

 public:
  formMain(tredbox::TredboxState& state, const tredbox::DiagnosticLog& log, tredbox::UserMessages& messages,
           tredbox::HidPlatform& platform, std::chrono::milliseconds exchangeWaitLimit = tredbox::kExchangeWaitLimit,
           QWidget* parent = nullptr);
  ~formMain() override;

  // The no-device state: pedal columns unnamed, empty and disabled, the list disabled,
  // the factory reset off. Leaves the message area, the search button, the firmware label,
  // the Set buttons, the poll timer and the device state alone.
  void InitializeControls();
  // Describes the record of pedal SelectedPedalNo into that pedal's contents box.
  void WritePedalContents();

  // Event handlers (public so that tests drive them as the events would).
  void formMain_Load();
  void buttonSearch_Click();
  void listboxTredboxes_SelectedIndexChanged();
  void buttonSet1_Click() { SetNumberOfPedals(1); }
  void buttonSet2_Click() { SetNumberOfPedals(2); }
  void buttonSet3_Click() { SetNumberOfPedals(3); }
  void InitialStateToolStripMenuItem_Click();
  void timerCheckPedal_Tick();
  void ExitToolStripMenuItem_Click();
  void formMain_FormClosing();
  void buttonSetPedalStandard_Click(QPushButton* clicked);
  void buttonSetPedalAdvanced_Click(QPushButton* clicked);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void ArrangeControls();
  void ConnectHandlers();
  void SetMessageArea(const std::string& text);
  void NamePedals(std::uint8_t pedalCount);
  void ClearPedalColumns();
  void EnablePedalColumn(int p, bool enabled);
  // The one point where a flow copies a pedal the session holds into the windows' state:
  // its record, and it becomes the selected pedal. The pedal's record has then changed
  // outside its advanced dialog, so the dialog kept for it is not reused.
  void CopyPedalIntoState(int p);
  // The records of the windows' state, which the dialogs edit, for the session to work on.
  tredbox::PedalRecords StateRecords() const;
  void AfterPedalRead(int p);
  void SetNumberOfPedals(int n);
  // The window's state once the user has taken the selection away: as after a search with
  // several foot switches and none picked.
  void ShowNoFootSwitchPicked();
  // The window's state once a foot switch that reports `pedalCount` (not 1 to 3) is picked.
  void ShowUnhandledPedalCount(std::uint8_t pedalCount);
  // The window's state once a foot switch another program holds is picked: nothing is sent.
  void ShowDeviceInUse(const tredbox::DeviceHolder& holder);
  // A device's list entry: its pedal count, or who holds it.
  std::string ListEntry(const tredbox::FoundDevice& device) const;
  // True when a list entry is picked and the window can handle its foot switch.
  bool PickedFootSwitchHandled() const;
  // The selected device list entry; -1 when none is selected.
  int SelectedListRow() const;
  // Paints the column of pedal p red while it is pressed; only a change is painted.
  void ShowPedalPressed(int p, bool pressed);

  tredbox::TredboxState& state_;
  const tredbox::DiagnosticLog& log_;
  tredbox::UserMessages& messages_;
  tredbox::ExchangeMessageBox exchangeMessageBox_;
  tredbox::DeviceLink link_;
  tredbox::DeviceOperations operations_;
  tredbox::DeviceSearch search_;
  tredbox::FootSwitchSession session_;
  // The foot switches of the last search that presented its result, in list order.
  std::vector<tredbox::FoundDevice> found_;
  bool loaded_ = false;

 public:
  // Controls under their names, as tests and the flows address them.
  QMenuBar* menuStrip1 = nullptr;
  QMenu* FileToolStripMenuItem = nullptr;
  QAction* ExitToolStripMenuItem = nullptr;
  QMenu* TredboxToolStripMenuItem = nullptr;
  QAction* InitialStateToolStripMenuItem = nullptr;
  QTextEdit* richtextboxMessage = nullptr;
  QPushButton* buttonSearch = nullptr;
  QListWidget* listboxTredboxes = nullptr;
  QLabel* labelPedal0Name = nullptr;
  QLabel* labelPedal1Name = nullptr;
  QLabel* labelPedal2Name = nullptr;
  QPlainTextEdit* textboxPedal0Contents = nullptr;
  QPlainTextEdit* textboxPedal1Contents = nullptr;
  QPlainTextEdit* textboxPedal2Contents = nullptr;
  QPushButton* buttonSetPedal0Standard = nullptr;
  QPushButton* buttonSetPedal1Standard = nullptr;
  QPushButton* buttonSetPedal2Standard = nullptr;
  QPushButton* buttonSetPedal0Advanced = nullptr;
  QPushButton* buttonSetPedal1Advanced = nullptr;
  QPushButton* buttonSetPedal2Advanced = nullptr;
  QLabel* labelFirmwareVersion = nullptr;
  QLabel* labelSetNumberOfPedals = nullptr;
  QPushButton* buttonSet1 = nullptr;
  QPushButton* buttonSet2 = nullptr;
  QPushButton* buttonSet3 = nullptr;
  QTimer* timerCheckPedal = nullptr;

 private:
  // Per pedal index, for the loops over the three columns.
  std::array<QLabel*, 3> labelPedalName_{};
  std::array<QPlainTextEdit*, 3> textboxPedalContents_{};
  std::array<QPushButton*, 3> buttonSetPedalStandard_{};
  std::array<QPushButton*, 3> buttonSetPedalAdvanced_{};
  // What each column shows now: pressed (red) or not.
  std::array<bool, 3> shownPressed_{};
  QPalette defaultLabelPalette_;
  QPalette defaultContentsPalette_;

  std::unique_ptr<formStandardSettingC> formStandardSetting0, formStandardSetting1, formStandardSetting2;
  std::unique_ptr<formAdvancedSettingC> formAdvancedSetting0, formAdvancedSetting1, formAdvancedSetting2;
  std::unique_ptr<formStandardSettingC>& StandardDialogSlot(int p);
  std::unique_ptr<formAdvancedSettingC>& AdvancedDialogSlot(int p);
};
