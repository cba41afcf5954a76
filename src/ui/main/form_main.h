#pragma once
// The main window's flows, over its view (main_window_view.h): the search, the device
// selection, the pedal buttons' dialogs and write-back, the pedal count buttons, the
// factory reset and the pedal-pressed indicator. Owns the device stack of the program
// (link, operations, search and session; the session stores into the state).

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "device/device_link.h"
#include "device/device_search.h"
#include "device/device_stack.h"
#include "device/foot_switch_session.h"
#include "device/hid_platform.h"
#include "ui/common/tredbox_state.h"
#include "ui/main/main_window_view.h"
#include "services/diagnostic_log.h"
#include "services/exchange_message_box.h"
#include "services/user_messages.h"

class QDialog;
class formStandardSettingC;
class formAdvancedSettingC;

class formMain : public MainWindowView {
  Q_OBJECT

 public:
  formMain(tredbox::TredboxState& state, const tredbox::DiagnosticLog& log, tredbox::UserMessages& messages,
           tredbox::HidPlatform& platform, std::chrono::milliseconds exchangeWaitLimit = tredbox::kExchangeWaitLimit,
           QWidget* parent = nullptr);
  ~formMain() override;

  // Where a language chosen in the menu is remembered (services/language_choice_file.h);
  // empty, as at first: nowhere, and the menu says that it cannot remember the choice.
  void RememberLanguageChoiceIn(const std::filesystem::path& file) { languageFile_ = file; }

  // Describes the record of pedal SelectedPedalNo into that pedal's contents box.
  void WritePedalContents();

  // Event handlers (public so that tests drive them as the events would).
  void formMain_Load();
  void buttonSearch_Click();
  void listboxTredboxes_SelectedIndexChanged();
  void buttonSet1_Click() { SetNumberOfPedals(1); }
  void buttonSet2_Click() { SetNumberOfPedals(2); }
  void buttonSet3_Click() { SetNumberOfPedals(3); }
  // The menu's pedal counts run the Set buttons' flow.
  void SetNumberOfPedals1ToolStripMenuItem_Click() { buttonSet1_Click(); }
  void SetNumberOfPedals2ToolStripMenuItem_Click() { buttonSet2_Click(); }
  void SetNumberOfPedals3ToolStripMenuItem_Click() { buttonSet3_Click(); }
  void InitialStateToolStripMenuItem_Click();
  void timerCheckPedal_Tick();
  void ExitToolStripMenuItem_Click();
  void formMain_FormClosing();
  void buttonSetPedalStandard_Click(QPushButton* clicked);
  void buttonSetPedalAdvanced_Click(QPushButton* clicked);
  // A language picked in the language menu: remembered for the next start, which the
  // window says in the new language (nothing when it is the language shown); when it
  // cannot be remembered, the window says why and the menu checks what it checked before.
  void LanguageToolStripMenuItem_Click(tredbox::Language chosen);

  // The window's state when its foot switches have gone away for good (a replayed
  // recording stopped): no pedal control, no firmware version, no polling; the Set
  // buttons stay enabled and say so when clicked.
  void ForgetDevice();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Whether the poll timer runs again before the success message of a written pedal
  // (so that the pressed indicator is live while it is open) or only once it is closed.
  enum class PollingDuringSuccessMessage { Off, On };
  // The dialog that edits pedal p, created anew or kept from before; it stays with the window.
  using PedalDialogFor = std::function<QDialog&(int p)>;

  void ConnectHandlers();
  // The one flow of both pedal buttons: the dialog edits the pedal's record in the state,
  // and on Program the window describes it and sends it with `chunks`.
  void EditPedal(QPushButton* clicked, const PedalDialogFor& dialogFor, tredbox::AdditionalChunks chunks,
                 PollingDuringSuccessMessage polling);
  // Runs once the session has stored pedal p's record in the state (a read or a reset):
  // p becomes the selected pedal. The pedal's record has changed outside its advanced
  // dialog, so the dialog kept for it is not reused.
  void AfterPedalStored(int p);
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
  // The foot switch of list row `row` as the last search found it, from the state's
  // tables and heldBy_; nullopt when the row names no device of that search.
  std::optional<tredbox::FoundDevice> ListedFootSwitch(int row) const;

  tredbox::TredboxState& state_;
  const tredbox::DiagnosticLog& log_;
  tredbox::UserMessages& messages_;
  tredbox::ExchangeMessageBox exchangeMessageBox_;
  tredbox::DeviceStack devices_;
  tredbox::DeviceSearch& search_;
  tredbox::FootSwitchSession& session_;
  // Who held each device of the last search (by device number), where another program did;
  // the state has no table for it.
  std::vector<std::optional<tredbox::DeviceHolder>> heldBy_;
  bool loaded_ = false;
  std::filesystem::path languageFile_;
  // The language the menu checks: the run's, then the last one remembered.
  tredbox::Language checkedLanguage_;

  std::unique_ptr<formStandardSettingC> formStandardSetting0, formStandardSetting1, formStandardSetting2;
  std::unique_ptr<formAdvancedSettingC> formAdvancedSetting0, formAdvancedSetting1, formAdvancedSetting2;
  std::unique_ptr<formStandardSettingC>& StandardDialogSlot(int p);
  std::unique_ptr<formAdvancedSettingC>& AdvancedDialogSlot(int p);
};
