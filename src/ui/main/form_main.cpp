#include "ui/main/form_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>

#include "model/setting_description.h"
#include "ui/advanced/form_advanced_setting.h"
#include "ui/common/ui_font.h"
#include "services/main_window_texts.h"
#include "ui/main/pedal_control_name.h"
#include "ui/main/qt_user_messages.h"
#include "ui/standard/form_standard_setting.h"

namespace {

constexpr int kPollIntervalMs = 10;
const QColor kLightGreen(128, 255, 128);
const QColor kPressedRed(255, 0, 0);

// Buttons drawn flat in one colour; an empty sheet gives the themed look back.
QString FlatButtonSheet(const QColor& colour) {
  return QStringLiteral("QPushButton { background-color: %1; border: 1px solid #7a7a7a; padding: 2px; }")
      .arg(colour.name());
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, double pointSize) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setFont(TredboxFont(pointSize));
  button->setAutoDefault(false);
  return button;
}

QLabel* MakeBorderedLabel(QWidget* parent, const char* name, const char* text, double pointSize) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setFont(TredboxFont(pointSize));
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  return label;
}

void PaintLabel(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, colour);
  label->setPalette(palette);
  label->setAutoFillBackground(true);
}

}  // namespace

formMain::formMain(tredbox::TredboxState& state, const tredbox::DiagnosticLog& log, tredbox::UserMessages& messages,
                   tredbox::HidPlatform& platform, std::chrono::milliseconds exchangeWaitLimit, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      log_(log),
      messages_(messages),
      exchangeMessageBox_(messages),
      link_(state, platform, log, exchangeMessageBox_, exchangeWaitLimit),
      operations_(link_),
      search_(operations_),
      session_(operations_) {
  setObjectName(QStringLiteral("formMain"));
  BuildControls();
  ArrangeControls();
  ConnectHandlers();
}

formMain::~formMain() = default;

void formMain::BuildControls() {
  setWindowTitle(QString::fromUtf8(tredbox::kMainWindowCaption));
  setFont(TredboxFont(9));

  menuStrip1 = new QMenuBar(this);
  menuStrip1->setObjectName(QStringLiteral("menuStrip1"));
  setMenuBar(menuStrip1);
  FileToolStripMenuItem = new QMenu(QStringLiteral("File(&F)"), menuStrip1);
  FileToolStripMenuItem->setObjectName(QStringLiteral("FileToolStripMenuItem"));
  ExitToolStripMenuItem = new QAction(QStringLiteral("Exit(&X)"), this);
  ExitToolStripMenuItem->setObjectName(QStringLiteral("ExitToolStripMenuItem"));
  FileToolStripMenuItem->addAction(ExitToolStripMenuItem);
  menuStrip1->addMenu(FileToolStripMenuItem);
  TredboxToolStripMenuItem = new QMenu(QStringLiteral("Tredbox(&S)"), menuStrip1);
  TredboxToolStripMenuItem->setObjectName(QStringLiteral("TredboxToolStripMenuItem"));
  InitialStateToolStripMenuItem = new QAction(QStringLiteral("Make it Return to the Initial State(&I)"), this);
  InitialStateToolStripMenuItem->setObjectName(QStringLiteral("InitialStateToolStripMenuItem"));
  TredboxToolStripMenuItem->addAction(InitialStateToolStripMenuItem);
  menuStrip1->addMenu(TredboxToolStripMenuItem);

  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("formMainClientArea"));
  setCentralWidget(central);

  // Reads as text on the window: no border, the window's colour behind it.
  richtextboxMessage = new QTextEdit(central);
  richtextboxMessage->setObjectName(QStringLiteral("richtextboxMessage"));
  richtextboxMessage->setFrameStyle(QFrame::NoFrame);
  richtextboxMessage->setAcceptRichText(true);
  // Tab moves on through the window's controls instead of typing a tab character.
  richtextboxMessage->setTabChangesFocus(true);
  {
    QPalette palette = richtextboxMessage->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    richtextboxMessage->setPalette(palette);
  }

  buttonSearch = MakeButton(central, "buttonSearch", "Search for Foot Switch(es)", 11.25);

  listboxTredboxes = new QListWidget(central);
  listboxTredboxes->setObjectName(QStringLiteral("listboxTredboxes"));
  listboxTredboxes->setFont(TredboxFont(9.75));
  listboxTredboxes->setAttribute(Qt::WA_InputMethodEnabled, false);
  listboxTredboxes->setSelectionMode(QAbstractItemView::SingleSelection);

  for (int p = 0; p < 3; ++p) {
    const std::string index = std::to_string(p);
    QLabel* name =
        MakeBorderedLabel(central, ("labelPedal" + index + "Name").c_str(), "Name of the Pedal", 12);
    name->setAlignment(Qt::AlignCenter);
    labelPedalName_[static_cast<std::size_t>(p)] = name;

    auto* contents = new QPlainTextEdit(central);
    contents->setObjectName(QString::fromStdString("textboxPedal" + index + "Contents"));
    contents->setFont(TredboxFont(9));
    contents->setReadOnly(true);
    contents->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    contents->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    textboxPedalContents_[static_cast<std::size_t>(p)] = contents;

    buttonSetPedalStandard_[static_cast<std::size_t>(p)] =
        MakeButton(central, ("buttonSetPedal" + index + "Standard").c_str(),
                   ("SetPedal" + index + "Standard").c_str(), 11.25);
    buttonSetPedalAdvanced_[static_cast<std::size_t>(p)] =
        MakeButton(central, ("buttonSetPedal" + index + "Advanced").c_str(),
                   ("SetPedal" + index + "Advanced").c_str(), 9.75);
  }
  labelPedal0Name = labelPedalName_[0];
  labelPedal1Name = labelPedalName_[1];
  labelPedal2Name = labelPedalName_[2];
  textboxPedal0Contents = textboxPedalContents_[0];
  textboxPedal1Contents = textboxPedalContents_[1];
  textboxPedal2Contents = textboxPedalContents_[2];
  buttonSetPedal0Standard = buttonSetPedalStandard_[0];
  buttonSetPedal1Standard = buttonSetPedalStandard_[1];
  buttonSetPedal2Standard = buttonSetPedalStandard_[2];
  buttonSetPedal0Advanced = buttonSetPedalAdvanced_[0];
  buttonSetPedal1Advanced = buttonSetPedalAdvanced_[1];
  buttonSetPedal2Advanced = buttonSetPedalAdvanced_[2];
  defaultLabelPalette_ = labelPedal0Name->palette();
  defaultContentsPalette_ = textboxPedal0Contents->palette();

  labelFirmwareVersion = MakeBorderedLabel(central, "labelFirmwareVersion", "Firmware Version:", 12);
  PaintLabel(labelFirmwareVersion, kLightGreen);
  labelSetNumberOfPedals =
      MakeBorderedLabel(central, "labelSetNumberOfPedals", "Set Number of Pedals for the Selected Tredbox", 12);
  PaintLabel(labelSetNumberOfPedals, kLightGreen);

  buttonSet1 = MakeButton(central, "buttonSet1", "Set 1", 11.25);
  buttonSet2 = MakeButton(central, "buttonSet2", "Set 2", 11.25);
  buttonSet3 = MakeButton(central, "buttonSet3", "Set 3", 11.25);
  for (QPushButton* set : {buttonSet1, buttonSet2, buttonSet3}) {
    set->setStyleSheet(FlatButtonSheet(kLightGreen));
    set->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  }

  timerCheckPedal = new QTimer(this);
  timerCheckPedal->setObjectName(QStringLiteral("timerCheckPedal"));
  timerCheckPedal->setInterval(kPollIntervalMs);
  timerCheckPedal->setTimerType(Qt::PreciseTimer);

  // Keyboard order: search, list, standard buttons left/middle/right, advanced buttons
  // in the same order, the message area last.
  setTabOrder(buttonSearch, listboxTredboxes);
  setTabOrder(listboxTredboxes, buttonSetPedal1Standard);
  setTabOrder(buttonSetPedal1Standard, buttonSetPedal0Standard);
  setTabOrder(buttonSetPedal0Standard, buttonSetPedal2Standard);
  setTabOrder(buttonSetPedal2Standard, buttonSetPedal1Advanced);
  setTabOrder(buttonSetPedal1Advanced, buttonSetPedal0Advanced);
  setTabOrder(buttonSetPedal0Advanced, buttonSetPedal2Advanced);
  setTabOrder(buttonSetPedal2Advanced, richtextboxMessage);
}

void formMain::ArrangeControls() {
  constexpr int kWidth = 760;
  constexpr int kMargin = 12;
  richtextboxMessage->setGeometry(kMargin, 10, 478, 116);
  buttonSearch->setGeometry(504, 10, 244, 36);
  listboxTredboxes->setGeometry(504, 52, 244, 74);

  // Columns left to right: pedal indices 1, 0, 2.
  constexpr int kColumnWidth = 236;
  constexpr int kColumnGap = 6;
  const std::array<int, 3> columnOfPedal{1, 0, 2};
  for (int p = 0; p < 3; ++p) {
    const auto i = static_cast<std::size_t>(p);
    const int x = kMargin + columnOfPedal[i] * (kColumnWidth + kColumnGap);
    labelPedalName_[i]->setGeometry(x, 138, kColumnWidth, 30);
    textboxPedalContents_[i]->setGeometry(x, 172, kColumnWidth, 252);
    buttonSetPedalStandard_[i]->setGeometry(x, 430, kColumnWidth, 36);
    buttonSetPedalAdvanced_[i]->setGeometry(x + 12, 472, kColumnWidth - 24, 30);
  }

  labelFirmwareVersion->move(kMargin, 514);
  labelFirmwareVersion->adjustSize();
  labelSetNumberOfPedals->move(kMargin, 550);
  labelSetNumberOfPedals->adjustSize();
  const int setTop = 548;
  int setLeft = labelSetNumberOfPedals->geometry().right() + 14;
  for (QPushButton* set : {buttonSet1, buttonSet2, buttonSet3}) {
    set->setGeometry(setLeft, setTop, 72, 30);
    setLeft += 80;
  }

  // Fixed single border: no resizing, no maximize box.
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setFixedSize(kWidth, 590 + menuStrip1->sizeHint().height());
}

void formMain::ConnectHandlers() {
  connect(buttonSearch, &QPushButton::clicked, this, [this] { buttonSearch_Click(); });
  // The selection, not the current row: Qt moves the current row without selecting
  // anything when the list takes the focus, and that must not select a device.
  connect(listboxTredboxes, &QListWidget::itemSelectionChanged, this,
          [this] { listboxTredboxes_SelectedIndexChanged(); });
  connect(buttonSet1, &QPushButton::clicked, this, [this] { buttonSet1_Click(); });
  connect(buttonSet2, &QPushButton::clicked, this, [this] { buttonSet2_Click(); });
  connect(buttonSet3, &QPushButton::clicked, this, [this] { buttonSet3_Click(); });
  connect(InitialStateToolStripMenuItem, &QAction::triggered, this, [this] { InitialStateToolStripMenuItem_Click(); });
  connect(ExitToolStripMenuItem, &QAction::triggered, this, [this] { ExitToolStripMenuItem_Click(); });
  connect(timerCheckPedal, &QTimer::timeout, this, [this] { timerCheckPedal_Tick(); });
  for (QPushButton* button : buttonSetPedalStandard_)
    connect(button, &QPushButton::clicked, this, [this, button] { buttonSetPedalStandard_Click(button); });
  for (QPushButton* button : buttonSetPedalAdvanced_)
    connect(button, &QPushButton::clicked, this, [this, button] { buttonSetPedalAdvanced_Click(button); });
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
  SetMessageArea(tredbox::StartGuidance());
  buttonSearch->setText(QString::fromUtf8(tredbox::kSearchButtonText));
  FileToolStripMenuItem->setTitle(QStringLiteral("ファイル(&F)"));
  ExitToolStripMenuItem->setText(QStringLiteral("終了(&X)"));
  TredboxToolStripMenuItem->setTitle(QStringLiteral("フットスイッチ(&S)"));
  InitialStateToolStripMenuItem->setText(QStringLiteral("工場出荷状態に戻す(&I)"));
}

void formMain::InitializeControls() {
  for (int p = 0; p < 3; ++p) {
    const auto i = static_cast<std::size_t>(p);
    labelPedalName_[i]->setText(QString::fromUtf8(tredbox::kPedalNamePlaceholder));
    labelPedalName_[i]->setEnabled(false);
    textboxPedalContents_[i]->setEnabled(false);
    textboxPedalContents_[i]->clear();
    buttonSetPedalStandard_[i]->setEnabled(false);
    buttonSetPedalStandard_[i]->setText(QString());
    buttonSetPedalAdvanced_[i]->setEnabled(false);
    buttonSetPedalAdvanced_[i]->setText(QString());
    // Ends any pressed highlight.
    shownPressed_[i] = true;
    ShowPedalPressed(p, false);
  }
  listboxTredboxes->setEnabled(false);
  InitialStateToolStripMenuItem->setEnabled(false);
}

void formMain::SetMessageArea(const std::string& text) { richtextboxMessage->setPlainText(ToWidgetText(text)); }

void formMain::WritePedalContents() {
  const int p = state_.SelectedPedalNo;
  if (!tredbox::TredboxState::IsPedalIndex(p)) return;
  const std::string separator = QLocale().decimalPoint().toStdString();
  const std::string description = tredbox::DescribeSetting(state_.RecordOf(p), separator);
  textboxPedalContents_[static_cast<std::size_t>(p)]->setPlainText(ToWidgetText(description));
}

void formMain::buttonSearch_Click() {
  buttonSearch->setEnabled(false);
  timerCheckPedal->stop();
  InitialStateToolStripMenuItem->setEnabled(false);
  InitializeControls();

  const tredbox::SearchResult result = search_.Search();
  // The search's result fills the window's tables of the devices it numbered.
  for (const tredbox::FoundDevice& device : result.devices) {
    const auto n = static_cast<std::size_t>(device.number);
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
  found_.clear();
  if (result.outcome != tredbox::SearchOutcome::Completed) {
    buttonSearch->setEnabled(true);
    return;
  }
  found_ = result.devices;

  const int found = state_.NumberOfTredboxes;
  if (found == 0) {
    messages_.Show(tredbox::NoDeviceFoundMessage());
  } else if (found == 1) {
    SetMessageArea(tredbox::OneDeviceFoundText());
    listboxTredboxes->addItem(QString::fromStdString(ListEntry(result.devices.front())));
    // Selecting the one entry selects the device; the list stays disabled.
    listboxTredboxes->setCurrentRow(0);
  } else {
    SetMessageArea(tredbox::SeveralDevicesFoundText(found));
    for (const tredbox::FoundDevice& device : result.devices)
      listboxTredboxes->addItem(QString::fromStdString(ListEntry(device)));
    listboxTredboxes->setEnabled(true);
  }
  buttonSearch->setEnabled(true);
}

std::string formMain::ListEntry(const tredbox::FoundDevice& device) const {
  if (device.InUse()) return tredbox::DeviceInUseListEntry(device.number, *device.inUseBy);
  return tredbox::DeviceListEntry(device.number, state_.NumberOfPedals[static_cast<std::size_t>(device.number)]);
}

int formMain::SelectedListRow() const {
  const QList<QListWidgetItem*> selected = listboxTredboxes->selectedItems();
  return selected.isEmpty() ? -1 : listboxTredboxes->row(selected.front());
}

void formMain::listboxTredboxes_SelectedIndexChanged() {
  const int row = SelectedListRow();
  if (row < 0) {
    // The user took the selection away (Ctrl+click): no foot switch is picked any more.
    if (listboxTredboxes->count() > 0) ShowNoFootSwitchPicked();
    return;
  }
  if (static_cast<std::size_t>(row) >= found_.size()) return;
  const tredbox::FoundDevice& chosen = found_[static_cast<std::size_t>(row)];

  timerCheckPedal->stop();
  state_.SelectedTredbox = chosen.number;

  if (chosen.InUse()) {
    ShowDeviceInUse(*chosen.inUseBy);
    return;
  }
  const std::uint8_t pedalCount = chosen.pedals;
  if (!tredbox::PedalCountHandled(pedalCount)) {
    ShowUnhandledPedalCount(pedalCount);
    return;
  }

  // A read changes only the bytes it reads; the rest keep what the state holds.
  session_.UseRecords(StateRecords());
  if (!session_.Select(chosen).accepted) {
    InitializeControls();
    richtextboxMessage->clear();
    messages_.Show(tredbox::UnsupportedDeviceMessage());
    SetMessageArea(tredbox::RejectedVersionGuidance(state_.NumberOfTredboxes));
    listboxTredboxes->setEnabled(true);
    timerCheckPedal->start();
    return;
  }

  NamePedals(pedalCount);
  if (const auto guidance = tredbox::SelectedDeviceGuidance(state_.NumberOfTredboxes, pedalCount))
    SetMessageArea(*guidance);

  // Each pedal is shown as soon as it is read; the pedal whose chunk read failed keeps
  // what was read of it, unshown.
  const tredbox::PedalsReading reading =
      session_.ReadPedals(tredbox::ReadFailurePolicy::GoOnAfterFailedSettingRead, [this](int p, bool complete) {
        CopyPedalIntoState(p);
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
  SetMessageArea(tredbox::SeveralDevicesFoundText(state_.NumberOfTredboxes));
  listboxTredboxes->setEnabled(true);
}

void formMain::ShowUnhandledPedalCount(std::uint8_t pedalCount) {
  // The window has columns for 1 to 3 pedals only; a foot switch that reports another
  // count is told nothing: no version check, no reading, no polling, no writing.
  InitializeControls();
  SetMessageArea(tredbox::UnhandledPedalCountText(state_.NumberOfTredboxes, pedalCount));
  // With several listed the user may pick another; a single one stays as the search left it.
  listboxTredboxes->setEnabled(listboxTredboxes->count() >= 2);
}

void formMain::ShowDeviceInUse(const tredbox::DeviceHolder& holder) {
  // Another program exchanges reports with it: anything sent would cross its replies.
  InitializeControls();
  SetMessageArea(tredbox::DeviceInUseText(state_.NumberOfTredboxes, holder));
  messages_.Show(tredbox::DeviceInUseMessage(holder));
  listboxTredboxes->setEnabled(listboxTredboxes->count() >= 2);
}

void formMain::NamePedals(std::uint8_t pedalCount) {
  const auto texts = tredbox::PedalColumnTextsFor(pedalCount);
  if (!texts) {
    // Nothing to name; the columns must not keep the names and descriptions of the
    // device selected before.
    ClearPedalColumns();
    return;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    labelPedalName_[i]->setText(QString::fromStdString((*texts)[i].name));
    buttonSetPedalStandard_[i]->setText(QString::fromStdString((*texts)[i].standardButton));
    buttonSetPedalAdvanced_[i]->setText(QString::fromStdString((*texts)[i].advancedButton));
  }
}

void formMain::ClearPedalColumns() {
  for (int p = 0; p < 3; ++p) {
    const auto i = static_cast<std::size_t>(p);
    labelPedalName_[i]->setText(QString::fromUtf8(tredbox::kPedalNamePlaceholder));
    buttonSetPedalStandard_[i]->setText(QString());
    buttonSetPedalAdvanced_[i]->setText(QString());
    textboxPedalContents_[i]->clear();
    EnablePedalColumn(p, false);
  }
}

void formMain::EnablePedalColumn(int p, bool enabled) {
  const auto i = static_cast<std::size_t>(p);
  labelPedalName_[i]->setEnabled(enabled);
  textboxPedalContents_[i]->setEnabled(enabled);
  buttonSetPedalStandard_[i]->setEnabled(enabled);
  buttonSetPedalAdvanced_[i]->setEnabled(enabled);
}

void formMain::CopyPedalIntoState(int p) {
  state_.SelectedPedalNo = p;
  state_.StoreRecord(p, session_.Record(p));
  // The pedal's kept advanced dialog still shows the record as it was: shown again, its
  // Program would write that back. The next opening builds a dialog on the record as it is.
  state_.AdvancedSettingExisting(p) = false;
}

tredbox::PedalRecords formMain::StateRecords() const {
  return {state_.RecordOf(0), state_.RecordOf(1), state_.RecordOf(2)};
}

void formMain::AfterPedalRead(int p) {
  WritePedalContents();
  EnablePedalColumn(p, true);
  if (p == 0) {
    for (int other : {1, 2}) {
      EnablePedalColumn(other, false);
      textboxPedalContents_[static_cast<std::size_t>(other)]->clear();
    }
  }
}

bool formMain::PickedFootSwitchHandled() const {
  if (SelectedListRow() < 0) return false;
  return tredbox::PedalCountHandled(state_.NumberOfPedals[static_cast<std::size_t>(state_.SelectedTredbox)]);
}

void formMain::SetNumberOfPedals(int n) {
  // Once a search has numbered foot switches, only the one picked in the list is "the
  // selected one", and only if the window can handle it: not the last one found while
  // several are listed and none is picked, not one a failed search numbered but never
  // listed, not one that reports a pedal count the window has no columns for. Before any
  // search (or after one that found none) no foot switch is open, and the exchange says so.
  if (state_.NumberOfTredboxes > 0 && !PickedFootSwitchHandled()) return;
  const bool failed = session_.SetPedalCount(n).Failed();
  // A new count gives the pedal indices other pedals (and the device may have changed
  // their settings with it): no kept advanced dialog is shown again.
  for (int p = 0; p < tredbox::kPedalSlots; ++p) state_.AdvancedSettingExisting(p) = false;
  if (failed) InitializeControls();
}

void formMain::InitialStateToolStripMenuItem_Click() {
  if (messages_.Show(tredbox::FactoryResetConfirmation()) != tredbox::MessageResult::Ok) return;
  log_.WriteLog(tredbox::kFactoryResetLogLine);
  timerCheckPedal->stop();
  // The factory setting changes a byte or two of each record; the rest is sent as the
  // state holds it. Each failed send has shown its message; the loop goes on.
  session_.UseRecords(StateRecords());
  session_.Reset(
      [this](int p) {
        CopyPedalIntoState(p);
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

void formMain::ShowPedalPressed(int p, bool pressed) {
  const auto i = static_cast<std::size_t>(p);
  if (shownPressed_[i] == pressed) return;
  shownPressed_[i] = pressed;
  if (pressed) {
    PaintLabel(labelPedalName_[i], kPressedRed);
    QPalette contents = defaultContentsPalette_;
    contents.setColor(QPalette::Base, kPressedRed);
    textboxPedalContents_[i]->setPalette(contents);
    buttonSetPedalStandard_[i]->setStyleSheet(FlatButtonSheet(kPressedRed));
    buttonSetPedalAdvanced_[i]->setStyleSheet(FlatButtonSheet(kPressedRed));
  } else {
    labelPedalName_[i]->setAutoFillBackground(false);
    labelPedalName_[i]->setPalette(defaultLabelPalette_);
    textboxPedalContents_[i]->setPalette(defaultContentsPalette_);
    buttonSetPedalStandard_[i]->setStyleSheet(QString());
    buttonSetPedalAdvanced_[i]->setStyleSheet(QString());
  }
}

void formMain::ExitToolStripMenuItem_Click() {
  // Closing the only window ends the message loop; the closing handler stops polling.
  close();
}

void formMain::formMain_FormClosing() { timerCheckPedal->stop(); }

std::unique_ptr<formStandardSettingC>& formMain::StandardDialogSlot(int p) {
  return p == 1 ? formStandardSetting1 : p == 2 ? formStandardSetting2 : formStandardSetting0;
}

std::unique_ptr<formAdvancedSettingC>& formMain::AdvancedDialogSlot(int p) {
  return p == 1 ? formAdvancedSetting1 : p == 2 ? formAdvancedSetting2 : formAdvancedSetting0;
}

void formMain::buttonSetPedalStandard_Click(QPushButton* clicked) {
  const auto pedal = tredbox::PedalIndexOfControlName(clicked->objectName().toStdString());
  if (!pedal) return;
  const int p = *pedal;
  clicked->setEnabled(false);
  state_.SelectedPedalNo = p;
  state_.SettingEnabled = false;
  state_.AdvancedSettingExisting(p) = false;
  StandardDialogSlot(p) = std::make_unique<formStandardSettingC>(state_, log_, messages_, this);
  clicked->setEnabled(true);
  const std::string pedalName = labelPedalName_[static_cast<std::size_t>(p)]->text().toStdString();

  StandardDialogSlot(p)->exec();
  activateWindow();
  raise();
  if (!state_.SettingEnabled) return;

  // The dialog leaves SelectedPedalNo on its pedal; it is set again in case a nested
  // flow changed it meanwhile.
  state_.SelectedPedalNo = p;
  WritePedalContents();
  timerCheckPedal->stop();
  if (session_.ProgramPedal(p, state_.RecordOf(p), tredbox::AdditionalChunks::Keep).Failed()) {
    InitializeControls();
  } else {
    messages_.Show(tredbox::PedalProgrammedMessage(pedalName));
  }
  timerCheckPedal->start();
}

void formMain::buttonSetPedalAdvanced_Click(QPushButton* clicked) {
  const auto pedal = tredbox::PedalIndexOfControlName(clicked->objectName().toStdString());
  if (!pedal) return;
  const int p = *pedal;
  clicked->setEnabled(false);
  state_.SelectedPedalNo = p;
  state_.SettingEnabled = false;
  std::unique_ptr<formAdvancedSettingC>& dialog = AdvancedDialogSlot(p);
  if (!state_.AdvancedSettingExisting(p) || !dialog)
    dialog = std::make_unique<formAdvancedSettingC>(state_, log_, messages_, this);
  clicked->setEnabled(true);
  const std::string pedalName = labelPedalName_[static_cast<std::size_t>(p)]->text().toStdString();

  dialog->exec();
  activateWindow();
  raise();
  if (!state_.SettingEnabled) return;

  state_.SelectedPedalNo = p;
  WritePedalContents();
  timerCheckPedal->stop();
  if (session_.ProgramPedal(p, state_.RecordOf(p), tredbox::AdditionalChunks::Write).Failed()) {
    InitializeControls();
    timerCheckPedal->start();
  } else {
    timerCheckPedal->start();
    messages_.Show(tredbox::PedalProgrammedMessage(pedalName));
  }
}
