#include "ui/standard/form_standard_setting.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>
#include <optional>
#include <string>

#include "ui/common/tredbox_state.h"
#include "model/pedal_setting.h"
#include "model/standard_setting.h"
#include "services/diagnostic_log.h"
#include "services/user_messages.h"
#include "ui/common/ui_font.h"

namespace {

constexpr double kFontPointSize = 9.75;
constexpr int kCancelWidth = 120;  // Program is twice as wide

const char* const kOutOfStandardText =
    "このペダルに設定されている内容は，標準設定の範囲を超えています．\r\n"
    "標準の範囲で設定を行う場合は [OK]，何も行わずにメインウィンドウに戻る場合は [キャンセル] "
    "をクリックして下さい．";

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

formStandardSettingC::formStandardSettingC(tredbox::TredboxState& state, const tredbox::DiagnosticLog& log,
                                           tredbox::UserMessages& messages, QWidget* parent)
    : QDialog(parent), state_(state), log_(log), messages_(messages) {
  setObjectName("formStandardSetting");
  // Fixed single border, close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);
  ApplyTredboxFont(this, kFontPointSize);
  BuildControls();
  SetCreationTexts();
  ConnectHandlers();
}

void formStandardSettingC::BuildControls() {
  tabcontrolOutputMode = new QTabWidget(this);
  tabcontrolOutputMode->setObjectName("tabcontrolOutputMode");

  // Keyboard tab.
  tabpageKeyboard = new QWidget;
  tabpageKeyboard->setObjectName("tabpageKeyboard");
  listboxKeys = new QListWidget(tabpageKeyboard);
  listboxKeys->setObjectName("listboxKeys");
  listboxKeys->setSelectionMode(QAbstractItemView::SingleSelection);
  listboxKeys->setMinimumHeight(220);
  labelExplanation = new QLabel(tabpageKeyboard);
  labelExplanation->setObjectName("labelExplanation");
  textboxExplanation = new QPlainTextEdit(tabpageKeyboard);
  textboxExplanation->setObjectName("textboxExplanation");
  textboxExplanation->setReadOnly(true);
  textboxExplanation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textboxExplanation->setFocusPolicy(Qt::ClickFocus);  // not reached with Tab
  textboxExplanation->setFixedHeight(56);
  radiobuttonNoModifiers = new QRadioButton(tabpageKeyboard);
  radiobuttonNoModifiers->setObjectName("radiobuttonNoModifiers");
  radiobuttonWithModifiers = new QRadioButton(tabpageKeyboard);
  radiobuttonWithModifiers->setObjectName("radiobuttonWithModifiers");
  radiobuttonOnlyModifiers = new QRadioButton(tabpageKeyboard);
  radiobuttonOnlyModifiers->setObjectName("radiobuttonOnlyModifiers");
  checkboxCtrl = new QCheckBox(tabpageKeyboard);
  checkboxCtrl->setObjectName("checkboxCtrl");
  checkboxShift = new QCheckBox(tabpageKeyboard);
  checkboxShift->setObjectName("checkboxShift");
  checkboxAlt = new QCheckBox(tabpageKeyboard);
  checkboxAlt->setObjectName("checkboxAlt");
  checkboxWindowsKey = new QCheckBox(tabpageKeyboard);
  checkboxWindowsKey->setObjectName("checkboxWindowsKey");
  for (QCheckBox* box : {checkboxCtrl, checkboxShift, checkboxAlt, checkboxWindowsKey}) box->setEnabled(false);

  auto* keyboardLayout = new QVBoxLayout(tabpageKeyboard);
  keyboardLayout->addWidget(listboxKeys);
  keyboardLayout->addWidget(labelExplanation);
  keyboardLayout->addWidget(textboxExplanation);
  keyboardLayout->addWidget(radiobuttonNoModifiers);
  keyboardLayout->addWidget(radiobuttonWithModifiers);
  keyboardLayout->addWidget(radiobuttonOnlyModifiers);
  auto* modifierRow = new QHBoxLayout;
  for (QCheckBox* box : {checkboxCtrl, checkboxShift, checkboxAlt, checkboxWindowsKey}) modifierRow->addWidget(box);
  modifierRow->addStretch();
  keyboardLayout->addLayout(modifierRow);

  // Mouse tab.
  tabpageMouse = new QWidget;
  tabpageMouse->setObjectName("tabpageMouse");
  radiobuttonLeftClick = new QRadioButton(tabpageMouse);
  radiobuttonLeftClick->setObjectName("radiobuttonLeftClick");
  radiobuttonRightClick = new QRadioButton(tabpageMouse);
  radiobuttonRightClick->setObjectName("radiobuttonRightClick");
  radiobuttonCenterClick = new QRadioButton(tabpageMouse);
  radiobuttonCenterClick->setObjectName("radiobuttonCenterClick");
  radiobuttonDoubleClick = new QRadioButton(tabpageMouse);
  radiobuttonDoubleClick->setObjectName("radiobuttonDoubleClick");
  auto* mouseLayout = new QVBoxLayout(tabpageMouse);
  for (QRadioButton* radio : {radiobuttonLeftClick, radiobuttonRightClick, radiobuttonCenterClick, radiobuttonDoubleClick})
    mouseLayout->addWidget(radio);
  mouseLayout->addStretch();

  tabcontrolOutputMode->addTab(tabpageKeyboard, QString());
  tabcontrolOutputMode->addTab(tabpageMouse, QString());
  tabcontrolOutputMode->setCurrentWidget(tabpageKeyboard);

  // Program on the left, Cancel on the right; neither is a default button.
  buttonProgramTredbox = new QPushButton(this);
  buttonProgramTredbox->setObjectName("buttonProgramTredbox");
  buttonProgramTredbox->setFixedWidth(2 * kCancelWidth);
  buttonProgramTredbox->setEnabled(false);
  buttonCancel = new QPushButton(this);
  buttonCancel->setObjectName("buttonCancel");
  buttonCancel->setFixedWidth(kCancelWidth);
  for (QPushButton* button : {buttonProgramTredbox, buttonCancel}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(buttonProgramTredbox);
  buttonRow->addStretch();
  buttonRow->addWidget(buttonCancel);

  auto* dialogLayout = new QVBoxLayout(this);
  dialogLayout->addWidget(tabcontrolOutputMode);
  dialogLayout->addLayout(buttonRow);
  dialogLayout->setSizeConstraint(QLayout::SetFixedSize);

  // Keyboard tab navigation: the list, the three radio buttons, the check boxes in row order.
  QWidget* order[] = {listboxKeys,  radiobuttonNoModifiers, radiobuttonWithModifiers, radiobuttonOnlyModifiers,
                      checkboxCtrl, checkboxShift,          checkboxAlt,              checkboxWindowsKey};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void formStandardSettingC::SetCreationTexts() {
  setWindowTitle("formStandardSetting");
  tabcontrolOutputMode->setTabText(tabcontrolOutputMode->indexOf(tabpageKeyboard), "Keyboard");
  tabcontrolOutputMode->setTabText(tabcontrolOutputMode->indexOf(tabpageMouse), "Mouse");
  labelExplanation->setText("Explanation");
  radiobuttonNoModifiers->setText("No Ctrl, Shift, Alt, Windows Keys");
  radiobuttonWithModifiers->setText("With Ctrl, Shift, Alt, Windows Keys");
  radiobuttonOnlyModifiers->setText("Only Ctrl, Shift, Alt, Windows Keys");
  checkboxCtrl->setText("Ctrl");
  checkboxShift->setText("Shift");
  checkboxAlt->setText("Alt");
  checkboxWindowsKey->setText("Windows Key");
  radiobuttonLeftClick->setText("Left Button Click");
  radiobuttonRightClick->setText("Right Button Click");
  radiobuttonCenterClick->setText("Center Button Click");
  radiobuttonDoubleClick->setText("Double Click");
  buttonProgramTredbox->setText("Program Tredbox");
  buttonCancel->setText("Cancel");
}

void formStandardSettingC::ConnectHandlers() {
  connect(tabcontrolOutputMode, &QTabWidget::currentChanged, this,
          [this] { tabcontrolOutputMode_SelectedIndexChanged(); });
  connect(listboxKeys, &QListWidget::itemSelectionChanged, this, [this] { listboxKeys_SelectedIndexChanged(); });
  for (QRadioButton* radio : {radiobuttonNoModifiers, radiobuttonWithModifiers, radiobuttonOnlyModifiers})
    connect(radio, &QRadioButton::toggled, this, [this] { radiobuttonNoWithOnly_CheckedChanged(); });
  for (QCheckBox* box : {checkboxCtrl, checkboxShift, checkboxAlt, checkboxWindowsKey})
    connect(box, &QCheckBox::toggled, this, [this] { checkboxModifiers_CheckedChanged(); });
  connect(buttonProgramTredbox, &QPushButton::clicked, this, [this] { buttonProgramTredbox_Click(); });
  connect(buttonCancel, &QPushButton::clicked, this, [this] { buttonCancel_Click(); });
  // The mouse radio buttons are connected by the load, once it has set the mouse flag.
}

void formStandardSettingC::setVisible(bool visible) {
  // The load, with its question about a setting beyond the standard range, comes before
  // the window: the user sees the question alone, and after Cancel no dialog at all.
  if (visible && !loaded_) {
    loaded_ = true;
    formStandardSettingC_Load();
  }
  if (visible && cancelledAtLoad_) return;
  QDialog::setVisible(visible);
}

void formStandardSettingC::keyPressEvent(QKeyEvent* event) {
  // No cancel key: Esc does not close the dialog.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

std::string formStandardSettingC::Title() const {
  const int device = state_.SelectedTredbox;
  const int pedals = tredbox::TredboxState::IsDeviceNumber(device)
                         ? state_.NumberOfPedals[static_cast<std::size_t>(device)]
                         : 0;
  return tredbox::StandardSettingTitle(state_.NumberOfTredboxes, device, pedals, state_.SelectedPedalNo);
}

void formStandardSettingC::formStandardSettingC_Load() {
  // 1. The position-to-usage table.
  IndexToUsageID.fill(0);
  filledPositions_ = 0;

  // 2. Title and Japanese texts.
  setWindowTitle(QString::fromStdString(Title()));
  tabcontrolOutputMode->setTabText(tabcontrolOutputMode->indexOf(tabpageKeyboard), Text("キーボード"));
  tabcontrolOutputMode->setTabText(tabcontrolOutputMode->indexOf(tabpageMouse), Text("マウス"));
  labelExplanation->setText(Text("説明"));
  radiobuttonNoModifiers->setText(Text("Ctrl, Shift, Alt, WindowsKey(GUI) なし"));
  radiobuttonWithModifiers->setText(Text("Ctrl, Shift, Alt, WindowsKey(GUI) あり"));
  radiobuttonOnlyModifiers->setText(Text("Ctrl, Shift, Alt, WindowsKey(GUI) だけ"));
  radiobuttonLeftClick->setText(Text("左ボタンクリック"));
  radiobuttonRightClick->setText(Text("右ボタンクリック"));
  radiobuttonCenterClick->setText(Text("中央ボタンクリック"));
  radiobuttonDoubleClick->setText(Text("ダブルクリック"));
  buttonProgramTredbox->setText(Text("フットスイッチに書き込む"));
  buttonCancel->setText(Text("キャンセル"));

  // 3.
  WithinStandard = false;

  // 4. The standard key list.
  for (int usageId = 0; usageId <= tredbox::kLastUsageId; ++usageId) {
    if (!tredbox::IsStandardKey(usageId)) continue;
    listboxKeys->addItem(QString::fromStdString(tredbox::GetKeyName(usageId)));
    IndexToUsageID[static_cast<std::size_t>(filledPositions_++)] = usageId;
  }
  listboxKeys->clearSelection();

  // 5. and 6. Decode the record into the controls; each change runs its handler.
  const bool hasPedal = tredbox::TredboxState::IsPedalIndex(state_.SelectedPedalNo);
  const tredbox::PedalRecord record = hasPedal ? state_.RecordOf(state_.SelectedPedalNo) : tredbox::PedalRecord{};
  const tredbox::StandardSettingView view = hasPedal ? tredbox::DecodeStandardSetting(record)
                                                     : tredbox::StandardSettingView{};
  bool keyShown = !view.key.has_value();
  if (record.OutputMode == tredbox::KeyOutput) {
    tabcontrolOutputMode->setCurrentWidget(tabpageKeyboard);
    if (view.key) {
      for (int position = 0; position < filledPositions_; ++position) {
        if (IndexToUsageID[static_cast<std::size_t>(position)] == *view.key) {
          listboxKeys->setCurrentRow(position, QItemSelectionModel::ClearAndSelect);
          listboxKeys->scrollToItem(listboxKeys->item(position));
          keyShown = true;
          break;
        }
      }
    }
    checkboxCtrl->setChecked((view.checkedModifiers & 1) != 0);
    checkboxShift->setChecked((view.checkedModifiers & 2) != 0);
    checkboxAlt->setChecked((view.checkedModifiers & 4) != 0);
    checkboxWindowsKey->setChecked((view.checkedModifiers & 8) != 0);
  }
  switch (view.modifierChoice) {
    case tredbox::ModifierChoice::NoModifiers: radiobuttonNoModifiers->setChecked(true); break;
    case tredbox::ModifierChoice::WithModifiers: radiobuttonWithModifiers->setChecked(true); break;
    case tredbox::ModifierChoice::OnlyModifiers: radiobuttonOnlyModifiers->setChecked(true); break;
    case tredbox::ModifierChoice::None: break;
  }
  if (view.mouseTab) tabcontrolOutputMode->setCurrentWidget(tabpageMouse);
  switch (view.mouseChoice) {
    case tredbox::MouseChoice::LeftClick: radiobuttonLeftClick->setChecked(true); break;
    case tredbox::MouseChoice::RightClick: radiobuttonRightClick->setChecked(true); break;
    case tredbox::MouseChoice::CenterClick: radiobuttonCenterClick->setChecked(true); break;
    case tredbox::MouseChoice::DoubleClick: radiobuttonDoubleClick->setChecked(true); break;
    case tredbox::MouseChoice::None: break;  // a button code this dialog cannot show
  }
  WithinStandard = hasPedal && view.withinStandard && keyShown;

  // 7. The mouse tab may program once a click is chosen. Only a Click or DoubleClick
  // record with a button code the dialog cannot show leaves none chosen; Program then
  // waits for the user's choice instead of sending the old setting back unchanged.
  M_buttonProgramTredbox_Enabled = AnyMouseButtonChecked();
  for (QRadioButton* radio : {radiobuttonLeftClick, radiobuttonRightClick, radiobuttonCenterClick, radiobuttonDoubleClick})
    connect(radio, &QRadioButton::toggled, this, [this] { radiobuttonMouse_CheckedChanged(); });
  Change_buttonProgramTredbox_Enabled();

  // 8. A setting beyond the standard range is replaced only with the user's consent.
  if (!WithinStandard) {
    tredbox::UserMessage question;
    question.text = kOutOfStandardText;
    question.caption = Title();
    question.icon = tredbox::MessageIcon::Question;
    question.buttons = tredbox::MessageButtons::OkCancel;
    question.cancelIsDefault = true;
    const std::string pedal = std::to_string(state_.SelectedPedalNo);
    if (messages_.Show(question) == tredbox::MessageResult::Ok) {
      log_.WriteLog("Setting in Pedal " + pedal + " is out of the Standard, but the user selected setting by the Standard.");
    } else {
      log_.WriteLog("Setting in Pedal " + pedal + " is out of the Standard, and the user selected canceling.");
      // Nothing may be programmed, and the window never appears. The load runs before
      // exec() has started its event loop, so the end of the modal run is queued; hiding
      // ends it (a dialog never shown is hidden, not closed, to end it).
      cancelledAtLoad_ = true;
      buttonProgramTredbox->setEnabled(false);
      setResult(QDialog::Rejected);
      QMetaObject::invokeMethod(this, [this] { hide(); }, Qt::QueuedConnection);
    }
  }
}

void formStandardSettingC::tabcontrolOutputMode_SelectedIndexChanged() { Change_buttonProgramTredbox_Enabled(); }

void formStandardSettingC::listboxKeys_SelectedIndexChanged() {
  const int position = SelectedKeyIndex();
  textboxExplanation->setPlainText(
      position >= 0 ? QString::fromStdString(tredbox::GetKeyExplanation(IndexToUsageID[static_cast<std::size_t>(position)]))
                    : QString());
  Change_K_buttonProgramTredbox_Enabled();
}

void formStandardSettingC::radiobuttonNoWithOnly_CheckedChanged() {
  Change_K_Controls_Enabled();
  Change_K_buttonProgramTredbox_Enabled();
}

void formStandardSettingC::checkboxModifiers_CheckedChanged() { Change_K_buttonProgramTredbox_Enabled(); }

void formStandardSettingC::radiobuttonMouse_CheckedChanged() {
  // A click, once chosen, stays chosen (radio buttons cannot be cleared), so the flag
  // is never cleared again.
  if (M_buttonProgramTredbox_Enabled || !AnyMouseButtonChecked()) return;
  M_buttonProgramTredbox_Enabled = true;
  Change_buttonProgramTredbox_Enabled();
}

void formStandardSettingC::Change_K_Controls_Enabled() {
  bool listEnabled = false;
  bool modifiersEnabled = false;
  if (radiobuttonNoModifiers->isChecked()) {
    listEnabled = true;
  } else if (radiobuttonWithModifiers->isChecked()) {
    listEnabled = modifiersEnabled = true;
  } else if (radiobuttonOnlyModifiers->isChecked()) {
    modifiersEnabled = true;
  } else {
    return;
  }
  for (QWidget* control : std::initializer_list<QWidget*>{listboxKeys, labelExplanation, textboxExplanation})
    control->setEnabled(listEnabled);
  for (QCheckBox* box : {checkboxCtrl, checkboxShift, checkboxAlt, checkboxWindowsKey})
    box->setEnabled(modifiersEnabled);  // a disabled box keeps its mark
}

void formStandardSettingC::Change_K_buttonProgramTredbox_Enabled() {
  tredbox::ModifierChoice choice = tredbox::ModifierChoice::None;
  if (radiobuttonNoModifiers->isChecked()) choice = tredbox::ModifierChoice::NoModifiers;
  if (radiobuttonWithModifiers->isChecked()) choice = tredbox::ModifierChoice::WithModifiers;
  if (radiobuttonOnlyModifiers->isChecked()) choice = tredbox::ModifierChoice::OnlyModifiers;
  const std::optional<bool> allowed =
      tredbox::KeyboardProgramAllowed(choice, SelectedKeyIndex() >= 0, AnyModifierChecked());
  if (!allowed) return;
  K_buttonProgramTredbox_Enabled = *allowed;
  buttonProgramTredbox->setEnabled(K_buttonProgramTredbox_Enabled);
}

void formStandardSettingC::Change_buttonProgramTredbox_Enabled() {
  const int index = tabcontrolOutputMode->currentIndex();
  if (index == tabcontrolOutputMode->indexOf(tabpageMouse)) {
    buttonProgramTredbox->setEnabled(M_buttonProgramTredbox_Enabled);
    return;
  }
  if (index != tabcontrolOutputMode->indexOf(tabpageKeyboard)) tabcontrolOutputMode->setCurrentWidget(tabpageKeyboard);
  buttonProgramTredbox->setEnabled(K_buttonProgramTredbox_Enabled);
}

void formStandardSettingC::buttonProgramTredbox_Click() {
  buttonProgramTredbox->setEnabled(false);
  const int pedalNo = state_.SelectedPedalNo;
  if (!tredbox::TredboxState::IsPedalIndex(pedalNo)) {
    Change_buttonProgramTredbox_Enabled();
    return;
  }
  std::optional<tredbox::PedalSetting> setting;
  if (tabcontrolOutputMode->currentWidget() == tabpageKeyboard) {
    tredbox::StandardKeyboardValues values;
    values.choice = radiobuttonNoModifiers->isChecked()     ? tredbox::ModifierChoice::NoModifiers
                    : radiobuttonWithModifiers->isChecked() ? tredbox::ModifierChoice::WithModifiers
                    : radiobuttonOnlyModifiers->isChecked() ? tredbox::ModifierChoice::OnlyModifiers
                                                            : tredbox::ModifierChoice::None;
    values.checkedModifiers = static_cast<std::uint8_t>((checkboxCtrl->isChecked() ? 1 : 0) +
                                                        (checkboxShift->isChecked() ? 2 : 0) +
                                                        (checkboxAlt->isChecked() ? 4 : 0) +
                                                        (checkboxWindowsKey->isChecked() ? 8 : 0));
    const int position = SelectedKeyIndex();
    if (position >= 0) values.key = IndexToUsageID[static_cast<std::size_t>(position)];
    if (const auto key = tredbox::StandardKeyboardSetting(values)) setting = *key;
  } else {
    tredbox::MouseChoice choice = tredbox::MouseChoice::None;
    if (radiobuttonLeftClick->isChecked()) choice = tredbox::MouseChoice::LeftClick;
    if (radiobuttonRightClick->isChecked()) choice = tredbox::MouseChoice::RightClick;
    if (radiobuttonCenterClick->isChecked()) choice = tredbox::MouseChoice::CenterClick;
    if (radiobuttonDoubleClick->isChecked()) choice = tredbox::MouseChoice::DoubleClick;
    setting = tredbox::StandardMouseSetting(choice);
  }
  if (!setting) {
    // Nothing complete to write: stay open rather than report an unchanged setting.
    Change_buttonProgramTredbox_Enabled();
    return;
  }
  tredbox::PedalRecord record = state_.RecordOf(pedalNo);
  tredbox::Encode(record, *setting);
  // Only the mode and the parameter bytes; the extension block is not this dialog's.
  const auto p = static_cast<std::size_t>(pedalNo);
  state_.OutputMode[p] = record.OutputMode;
  state_.CommonData[p] = record.CommonData;

  state_.SettingEnabled = true;
  buttonProgramTredbox->setEnabled(true);
  log_.WriteLog("Program button on Stadard setting for Pedal " + std::to_string(pedalNo) +
                " was clicked and the form is closing.");
  accept();
}

void formStandardSettingC::buttonCancel_Click() {
  log_.WriteLog("Cancel button on Stadard setting for Pedal " + std::to_string(state_.SelectedPedalNo) +
                " was clicked and the form is closing.");
  reject();
}

int formStandardSettingC::SelectedKeyIndex() const {
  const QList<QListWidgetItem*> selected = listboxKeys->selectedItems();
  if (selected.isEmpty()) return -1;
  const int row = listboxKeys->row(selected.front());
  return row < filledPositions_ ? row : -1;
}

bool formStandardSettingC::AnyModifierChecked() const {
  return checkboxCtrl->isChecked() || checkboxShift->isChecked() || checkboxAlt->isChecked() ||
         checkboxWindowsKey->isChecked();
}

bool formStandardSettingC::AnyMouseButtonChecked() const {
  return radiobuttonLeftClick->isChecked() || radiobuttonRightClick->isChecked() ||
         radiobuttonCenterClick->isChecked() || radiobuttonDoubleClick->isChecked();
}
