#include "ui/main/form_main.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>

#include "model/setting_description.h"
#include "ui/advanced/form_advanced_setting.h"
#include "ui/common/edited_pedal.h"
#include "services/language_choice_file.h"
#include "services/language_choice_texts.h"
#include "services/main_window_texts.h"
#include "ui/main/pedal_control_name.h"
#include "ui/standard/form_standard_setting.h"

formMain::formMain(tredbox::TredboxState& state, const tredbox::DiagnosticLog& log, tredbox::UserMessages& messages,
                   tredbox::HidPlatform& platform, std::chrono::milliseconds exchangeWaitLimit, QWidget* parent)
    : MainWindowView(state.DisplayLanguage, parent),
      state_(state),
      log_(log),
      messages_(messages),
      exchangeMessageBox_(messages, state.DisplayLanguage),
      devices_({state.Tables, platform, log, exchangeMessageBox_, state, exchangeWaitLimit}),
      search_(devices_.Search()),
      session_(devices_.Session()),
      checkedLanguage_(state.DisplayLanguage) {
  ConnectHandlers();
}

formMain::~formMain() = default;

void formMain::ConnectHandlers() {
  connect(buttonSearch, &QPushButton::clicked, this, [this] { buttonSearch_Click(); });
  // The selection, not the current row: Qt moves the current row without selecting
  // anything when the list takes the focus, and that must not select a device.
  connect(listboxTredboxes, &QListWidget::itemSelectionChanged, this,
          [this] { listboxTredboxes_SelectedIndexChanged(); });
  connect(buttonSet1, &QPushButton::clicked, this, [this] { buttonSet1_Click(); });
  connect(buttonSet2, &QPushButton::clicked, this, [this] { buttonSet2_Click(); });
  connect(buttonSet3, &QPushButton::clicked, this, [this] { buttonSet3_Click(); });
  connect(SetNumberOfPedals1ToolStripMenuItem, &QAction::triggered, this,
          [this] { SetNumberOfPedals1ToolStripMenuItem_Click(); });
  connect(SetNumberOfPedals2ToolStripMenuItem, &QAction::triggered, this,
          [this] { SetNumberOfPedals2ToolStripMenuItem_Click(); });
  connect(SetNumberOfPedals3ToolStripMenuItem, &QAction::triggered, this,
          [this] { SetNumberOfPedals3ToolStripMenuItem_Click(); });
  connect(InitialStateToolStripMenuItem, &QAction::triggered, this, [this] { InitialStateToolStripMenuItem_Click(); });
  connect(ExitToolStripMenuItem, &QAction::triggered, this, [this] { ExitToolStripMenuItem_Click(); });
  connect(JapaneseToolStripMenuItem, &QAction::triggered, this,
          [this] { LanguageToolStripMenuItem_Click(tredbox::Language::Japanese); });
  connect(EnglishToolStripMenuItem, &QAction::triggered, this,
          [this] { LanguageToolStripMenuItem_Click(tredbox::Language::English); });
  connect(timerCheckPedal, &QTimer::timeout, this, [this] { timerCheckPedal_Tick(); });
  for (int p = 0; p < 3; ++p) {
    QPushButton* standard = PedalStandardButton(p);
    connect(standard, &QPushButton::clicked, this, [this, standard] { buttonSetPedalStandard_Click(standard); });
    QPushButton* advanced = PedalAdvancedButton(p);
    connect(advanced, &QPushButton::clicked, this, [this, advanced] { buttonSetPedalAdvanced_Click(advanced); });
  }
}

void formMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!loaded_) {
    loaded_ = true;
    formMain_Load();
  }
}

void formMain::closeEvent(QCloseEvent* event) {
  formMain_FormClosing();
  event->accept();
}

void formMain::formMain_Load() {
  log_.StartLog();
  // Handles of an earlier search of this window are closed; every entry is invalid.
  search_.CloseHandles();
  state_.AdvancedSettingExisting0 = false;
  state_.AdvancedSettingExisting1 = false;
  state_.AdvancedSettingExisting2 = false;
  InitializeControls();
  SetMessageArea(tredbox::StartGuidance(state_.DisplayLanguage));
  SetJapaneseTexts();
}

void formMain::WritePedalContents() {
  const int p = state_.SelectedPedalNo;
  if (!tredbox::TredboxState::IsPedalIndex(p)) return;
  const std::string separator = QLocale().decimalPoint().toStdString();
  const std::string description = tredbox::DescribeSetting(state_.RecordOf(p), state_.DisplayLanguage, separator);
  ShowPedalDescription(p, description);
}

void formMain::buttonSearch_Click() {
  HoldFocusDuringSearch();
  buttonSearch->setEnabled(false);
  timerCheckPedal->stop();
  InitialStateToolStripMenuItem->setEnabled(false);
  InitializeControls();

  const tredbox::SearchResult result = search_.Search();
  // The search's result fills the window's tables of the devices it numbered.
  heldBy_.clear();
  for (const tredbox::FoundDevice& device : result.devices) {
    const auto n = static_cast<std::size_t>(device.number);
    if (heldBy_.size() <= n) heldBy_.resize(n + 1);
    heldBy_[n] = device.inUseBy;
    state_.VersionNumberMajor[n] = device.firmware.major;
    state_.VersionNumberMinor[n] = device.firmware.minor;
    state_.VersionNumberRevision[n] = device.firmware.revision;
    state_.NumberOfPedals[n] = device.pedals;
  }
  // The devices of an earlier search are gone (their handles are closed), so their
  // entries go whether or not this search gets as far as presenting its result. Emptying
  // the list is not the user taking the selection away.
  {
    const QSignalBlocker quiet(listboxTredboxes);
    listboxTredboxes->clear();
  }
  if (result.outcome != tredbox::SearchOutcome::Completed) {
    buttonSearch->setEnabled(true);
    FocusSearchResult(false);
    return;
  }

  const int found = state_.Tables.NumberOfTredboxes;
  if (found == 0) {
    messages_.Show(tredbox::NoDeviceFoundMessage(state_.DisplayLanguage));
  } else if (found == 1) {
    SetMessageArea(tredbox::OneDeviceFoundText(state_.DisplayLanguage));
    listboxTredboxes->addItem(QString::fromStdString(ListEntry(result.devices.front())));
    // Selecting the one entry selects the device; the list stays disabled.
    listboxTredboxes->setCurrentRow(0);
  } else {
    SetMessageArea(tredbox::SeveralDevicesFoundText(found, state_.DisplayLanguage));
    for (const tredbox::FoundDevice& device : result.devices)
      listboxTredboxes->addItem(QString::fromStdString(ListEntry(device)));
    listboxTredboxes->setEnabled(true);
  }
  buttonSearch->setEnabled(true);
  // The result is heard: the focus comes to where it is shown, once.
  FocusSearchResult(found > 0);
}

std::string formMain::ListEntry(const tredbox::FoundDevice& device) const {
  if (device.InUse()) return tredbox::DeviceInUseListEntry(device.number, *device.inUseBy, state_.DisplayLanguage);
  return tredbox::DeviceListEntry(device.number, state_.NumberOfPedals[static_cast<std::size_t>(device.number)],
                                  state_.DisplayLanguage);
}

int formMain::SelectedListRow() const {
  const QList<QListWidgetItem*> selected = listboxTredboxes->selectedItems();
  return selected.isEmpty() ? -1 : listboxTredboxes->row(selected.front());
}

std::optional<tredbox::FoundDevice> formMain::ListedFootSwitch(int row) const {
  // The list holds the devices of the last search that presented its result, device n in
  // row n - 1; the search filled the tables of exactly those.
  if (row < 0 || row >= state_.Tables.NumberOfTredboxes) return std::nullopt;
  const int number = row + 1;
  const auto n = static_cast<std::size_t>(number);
  tredbox::FoundDevice device;
  device.number = number;
  device.pedals = state_.NumberOfPedals[n];
  device.firmware = {state_.VersionNumberMajor[n], state_.VersionNumberMinor[n], state_.VersionNumberRevision[n]};
  if (n < heldBy_.size()) device.inUseBy = heldBy_[n];
  return device;
}

void formMain::listboxTredboxes_SelectedIndexChanged() {
  const int row = SelectedListRow();
  if (row < 0) {
    // The user took the selection away (Ctrl+click): no foot switch is picked any more.
    if (listboxTredboxes->count() > 0) ShowNoFootSwitchPicked();
    return;
  }
  const std::optional<tredbox::FoundDevice> listed = ListedFootSwitch(row);
  if (!listed) return;
  const tredbox::FoundDevice& chosen = *listed;

  timerCheckPedal->stop();
  session_.Pick(chosen);

  if (chosen.InUse()) {
    ShowDeviceInUse(*chosen.inUseBy);
    return;
  }
  const std::uint8_t pedalCount = chosen.pedals;
  if (!tredbox::PedalCountHandled(pedalCount)) {
    ShowUnhandledPedalCount(pedalCount);
    return;
  }

  if (!session_.CheckVersion().accepted) {
    InitializeControls();
    richtextboxMessage->clear();
    messages_.Show(tredbox::UnsupportedDeviceMessage(state_.DisplayLanguage));
    SetMessageArea(tredbox::RejectedVersionGuidance(state_.Tables.NumberOfTredboxes, state_.DisplayLanguage));
    listboxTredboxes->setEnabled(true);
    timerCheckPedal->start();
    return;
  }

  NamePedals(pedalCount);
  if (const auto guidance =
          tredbox::SelectedDeviceGuidance(state_.Tables.NumberOfTredboxes, pedalCount, state_.DisplayLanguage))
    SetMessageArea(*guidance);

  // The read stores into the state; a read changes only the bytes it reads. Each pedal is
  // shown as soon as it is read; the pedal whose chunk read failed keeps what was read of
  // it, unshown.
  const tredbox::PedalsReading reading =
      session_.ReadPedals(tredbox::ReadFailurePolicy::GoOnAfterFailedSettingRead, [this](int p, bool complete) {
        AfterPedalStored(p);
        if (complete) AfterPedalRead(p);
      });
  if (reading.stopped.Failed()) {
    InitializeControls();
    return;
  }
  // The loop leaves the pedal count behind, as the dialogs' readers expect nothing else.
  state_.SelectedPedalNo = tredbox::PedalLoopCount(pedalCount);

  state_.AdvancedSettingExisting0 = false;
  state_.AdvancedSettingExisting1 = false;
  state_.AdvancedSettingExisting2 = false;
  labelFirmwareVersion->setText(QString::fromStdString(tredbox::FirmwareVersionText(session_.Firmware())));
  labelFirmwareVersion->adjustSize();
  InitialStateToolStripMenuItem->setEnabled(true);
  timerCheckPedal->start();
}

void formMain::ShowNoFootSwitchPicked() {
  // As the search leaves several foot switches listed and none picked: no control
  // addresses a foot switch until the user picks one.
  timerCheckPedal->stop();
  InitializeControls();
  SetMessageArea(tredbox::SeveralDevicesFoundText(state_.Tables.NumberOfTredboxes, state_.DisplayLanguage));
  listboxTredboxes->setEnabled(true);
}

void formMain::ShowUnhandledPedalCount(std::uint8_t pedalCount) {
  // The window has columns for 1 to 3 pedals only; a foot switch that reports another
  // count is told nothing: no version check, no reading, no polling, no writing.
  InitializeControls();
  SetMessageArea(
      tredbox::UnhandledPedalCountText(state_.Tables.NumberOfTredboxes, pedalCount, state_.DisplayLanguage));
  // With several listed the user may pick another; a single one stays as the search left it.
  listboxTredboxes->setEnabled(listboxTredboxes->count() >= 2);
}

void formMain::ForgetDevice() {
  timerCheckPedal->stop();
  InitializeControls();
  ClearFirmwareVersion();
}

void formMain::ShowDeviceInUse(const tredbox::DeviceHolder& holder) {
  // Another program exchanges reports with it: anything sent would cross its replies.
  InitializeControls();
  ClearFirmwareVersion();
  SetMessageArea(tredbox::DeviceInUseText(state_.Tables.NumberOfTredboxes, holder, state_.DisplayLanguage));
  messages_.Show(tredbox::DeviceInUseMessage(holder, state_.DisplayLanguage));
  listboxTredboxes->setEnabled(listboxTredboxes->count() >= 2);
}

void formMain::AfterPedalStored(int p) {
  state_.SelectedPedalNo = p;
  // The pedal's kept advanced dialog still shows the record as it was: shown again, its
  // Program would write that back. The next opening builds a dialog on the record as it is.
  state_.AdvancedSettingExisting(p) = false;
}

void formMain::AfterPedalRead(int p) {
  WritePedalContents();
  EnablePedalColumn(p, true);
  if (p == 0) {
    for (int other : {1, 2}) {
      EnablePedalColumn(other, false);
      PedalContentsBox(other)->clear();
    }
  }
}

bool formMain::PickedFootSwitchHandled() const {
  if (SelectedListRow() < 0) return false;
  return tredbox::PedalCountHandled(state_.NumberOfPedals[static_cast<std::size_t>(session_.Number())]);
}

void formMain::SetNumberOfPedals(int n) {
  // Once a search has numbered foot switches, only the one picked in the list is "the
  // selected one", and only if the window can handle it: not the last one found while
  // several are listed and none is picked, not one a failed search numbered but never
  // listed, not one that reports a pedal count the window has no columns for. Before any
  // search (or after one that found none) no foot switch is open, and the exchange says so.
  if (state_.Tables.NumberOfTredboxes > 0 && !PickedFootSwitchHandled()) {
    // Nothing is sent; a foot switch another program holds says so again.
    const std::optional<tredbox::FoundDevice> picked = ListedFootSwitch(SelectedListRow());
    if (picked && picked->InUse()) ShowDeviceInUse(*picked->inUseBy);
    return;
  }
  const bool failed = session_.SetPedalCount(n).Failed();
  // A new count gives the pedal indices other pedals (and the device may have changed
  // their settings with it): no kept advanced dialog is shown again.
  for (int p = 0; p < tredbox::kPedalSlots; ++p) state_.AdvancedSettingExisting(p) = false;
  if (failed) InitializeControls();
}

void formMain::InitialStateToolStripMenuItem_Click() {
  if (messages_.Show(tredbox::FactoryResetConfirmation(state_.DisplayLanguage)) != tredbox::MessageResult::Ok) return;
  log_.WriteLog(tredbox::kFactoryResetLogLine);
  timerCheckPedal->stop();
  // The factory setting changes a byte or two of each record; the rest is sent as the
  // state holds it. Each failed send has shown its message; the loop goes on.
  session_.Reset(
      [this](int p) {
        AfterPedalStored(p);
        WritePedalContents();
      },
      [this](int) { InitializeControls(); });
  state_.SelectedPedalNo = tredbox::PedalLoopCount(session_.PedalCount());
  timerCheckPedal->start();
}

void formMain::timerCheckPedal_Tick() {
  timerCheckPedal->stop();
  const tredbox::PollResult poll = session_.Poll();
  if (poll.failure.Failed()) {
    InitializeControls();
    return;
  }
  for (int p = 0; p < 3; ++p) ShowPedalPressed(p, (poll.pressed >> p) & 1);
  timerCheckPedal->start();
}

void formMain::ExitToolStripMenuItem_Click() {
  // Closing the only window ends the message loop; the closing handler stops polling.
  close();
}

void formMain::formMain_FormClosing() { timerCheckPedal->stop(); }

void formMain::LanguageToolStripMenuItem_Click(tredbox::Language chosen) {
  const tredbox::LanguageChoiceProblem problem = tredbox::RememberLanguageChoice(languageFile_, chosen);
  if (problem.Any()) {
    // The menu goes on checking what is remembered, or the language shown.
    LanguageEntry(checkedLanguage_)->setChecked(true);
    messages_.Show(tredbox::LanguageNotRememberedMessage(problem, chosen));
    return;
  }
  checkedLanguage_ = chosen;
  LanguageEntry(chosen)->setChecked(true);
  // The windows set their texts once, as each is made: the new language shows from the
  // next start, which is said in it. The language shown needs no word.
  if (chosen != state_.DisplayLanguage) messages_.Show(tredbox::LanguageChangedMessage(chosen));
}

std::unique_ptr<formStandardSettingC>& formMain::StandardDialogSlot(int p) {
  return p == 1 ? formStandardSetting1 : p == 2 ? formStandardSetting2 : formStandardSetting0;
}

std::unique_ptr<formAdvancedSettingC>& formMain::AdvancedDialogSlot(int p) {
  return p == 1 ? formAdvancedSetting1 : p == 2 ? formAdvancedSetting2 : formAdvancedSetting0;
}

void formMain::buttonSetPedalStandard_Click(QPushButton* clicked) {
  EditPedal(
      clicked,
      [this](int p) -> QDialog& {
        // The standard dialog may change the record; the advanced dialog kept for the
        // pedal would show it as it was, so the next one is built anew.
        state_.AdvancedSettingExisting(p) = false;
        StandardDialogSlot(p) =
            std::make_unique<formStandardSettingC>(tredbox::EditedPedal(state_), log_, messages_, this);
        return *StandardDialogSlot(p);
      },
      tredbox::AdditionalChunks::Keep, PollingDuringSuccessMessage::Off);
}

void formMain::buttonSetPedalAdvanced_Click(QPushButton* clicked) {
  EditPedal(
      clicked,
      [this](int p) -> QDialog& {
        // Shown again as the user left it, unless something changed the record since.
        std::unique_ptr<formAdvancedSettingC>& dialog = AdvancedDialogSlot(p);
        if (!state_.AdvancedSettingExisting(p) || !dialog)
          dialog = std::make_unique<formAdvancedSettingC>(tredbox::EditedPedal(state_), log_, messages_, this);
        return *dialog;
      },
      tredbox::AdditionalChunks::Write, PollingDuringSuccessMessage::On);
}

void formMain::EditPedal(QPushButton* clicked, const PedalDialogFor& dialogFor, tredbox::AdditionalChunks chunks,
                         PollingDuringSuccessMessage polling) {
  const auto pedal = tredbox::PedalIndexOfControlName(clicked->objectName().toStdString());
  if (!pedal) return;
  const int p = *pedal;
  clicked->setEnabled(false);
  state_.SelectedPedalNo = p;
  state_.SettingEnabled = false;
  QDialog& dialog = dialogFor(p);
  clicked->setEnabled(true);
  const std::string pedalName = PedalNameLabel(p)->text().toStdString();

  dialog.exec();
  activateWindow();
  raise();
  if (!state_.SettingEnabled) return;

  // The dialog leaves SelectedPedalNo on its pedal; it is set again in case a nested
  // flow changed it meanwhile.
  state_.SelectedPedalNo = p;
  WritePedalContents();
  timerCheckPedal->stop();
  // The dialog stored the pedal's record in the state, which the session sends.
  if (session_.ProgramPedal(p, chunks).Failed()) {
    InitializeControls();
    timerCheckPedal->start();
    return;
  }
  if (polling == PollingDuringSuccessMessage::On) timerCheckPedal->start();
  messages_.Show(tredbox::PedalProgrammedMessage(pedalName, state_.DisplayLanguage));
  if (polling == PollingDuringSuccessMessage::Off) timerCheckPedal->start();
}
