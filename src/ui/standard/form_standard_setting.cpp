#include "ui/standard/form_standard_setting.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <optional>
#include <string>

#include "model/pedal_setting.h"
#include "model/spoken_key_name.h"
#include "model/standard_setting.h"
#include "services/diagnostic_log.h"
#include "services/user_messages.h"
#include "ui/common/key_list_item.h"

namespace {

// The question before a setting beyond the standard range is replaced; a text of the
// dialog's view, translated with its other texts.
const char* const kOutOfStandardText =
    QT_TRANSLATE_NOOP("StandardSettingView",
                      "このペダルに設定されている内容は，標準設定の範囲を超えています．\r\n"
                      "標準の範囲で設定を行う場合は [OK]，何も行わずにメインウィンドウに戻る場合は [キャンセル] "
                      "をクリックして下さい．");

}  // namespace

formStandardSettingC::formStandardSettingC(tredbox::EditedPedal pedal, const tredbox::DiagnosticLog& log,
                                           tredbox::UserMessages& messages, QWidget* parent)
    : StandardSettingView(parent), pedal_(pedal), log_(log), messages_(messages) {
  ConnectHandlers();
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

std::string formStandardSettingC::Title() const {
  const tredbox::PedalTitleInputs& title = pedal_.Title();
  return tredbox::StandardSettingTitle(title.numberOfTredboxes, title.selectedTredbox, title.pedalCount,
                                       title.selectedPedalNo, pedal_.DisplayLanguage());
}

void formStandardSettingC::formStandardSettingC_Load() {
  // 1. The position-to-usage table.
  IndexToUsageID.fill(0);
  filledPositions_ = 0;

  // 2. Title and Japanese texts.
  setWindowTitle(QString::fromStdString(Title()));
  SetJapaneseTexts();

  // 3.
  WithinStandard = false;

  // 4. The standard key list.
  for (int usageId = 0; usageId <= tredbox::kLastUsageId; ++usageId) {
    if (!tredbox::IsStandardKey(usageId)) continue;
    AddKeyListItem(*listboxKeys, QString::fromStdString(tredbox::GetKeyName(usageId, pedal_.DisplayLanguage())),
                   QString::fromStdString(tredbox::SpokenKeyName(usageId, pedal_.DisplayLanguage())));
    IndexToUsageID[static_cast<std::size_t>(filledPositions_++)] = usageId;
  }
  listboxKeys->clearSelection();

  // 5. and 6. Decode the record into the controls; each change runs its handler.
  const bool hasPedal = pedal_.HasRecord();
  const tredbox::PedalRecord record = pedal_.Record();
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
    ShowCheckedModifiers(view.checkedModifiers);
  }
  ShowModifierChoice(view.modifierChoice);
  if (view.mouseTab) tabcontrolOutputMode->setCurrentWidget(tabpageMouse);
  ShowMouseChoice(view.mouseChoice);  // None: a button code this dialog cannot show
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
    question.text = QCoreApplication::translate("StandardSettingView", kOutOfStandardText).toStdString();
    question.caption = Title();
    question.icon = tredbox::MessageIcon::Question;
    question.buttons = tredbox::MessageButtons::OkCancel;
    question.cancelIsDefault = true;
    const std::string pedal = std::to_string(pedal_.Index());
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
      position >= 0 ? QString::fromStdString(tredbox::GetKeyExplanation(
                          IndexToUsageID[static_cast<std::size_t>(position)], pedal_.DisplayLanguage()))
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
  // The key list with its explanation, and the modifier check boxes, as the choice allows.
  switch (ModifierChoiceShown()) {
    case tredbox::ModifierChoice::NoModifiers: EnableKeyboardControls(true, false); break;
    case tredbox::ModifierChoice::WithModifiers: EnableKeyboardControls(true, true); break;
    case tredbox::ModifierChoice::OnlyModifiers: EnableKeyboardControls(false, true); break;
    case tredbox::ModifierChoice::None: break;
  }
}

void formStandardSettingC::Change_K_buttonProgramTredbox_Enabled() {
  const std::optional<bool> allowed =
      tredbox::KeyboardProgramAllowed(ModifierChoiceShown(), SelectedKeyIndex() >= 0, AnyModifierChecked());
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
  const int pedalNo = pedal_.Index();
  if (!pedal_.HasRecord()) {
    Change_buttonProgramTredbox_Enabled();
    return;
  }
  std::optional<tredbox::PedalSetting> setting;
  if (tabcontrolOutputMode->currentWidget() == tabpageKeyboard) {
    tredbox::StandardKeyboardValues values;
    values.choice = ModifierChoiceShown();
    values.checkedModifiers = CheckedModifiersShown();
    const int position = SelectedKeyIndex();
    if (position >= 0) values.key = IndexToUsageID[static_cast<std::size_t>(position)];
    if (const auto key = tredbox::StandardKeyboardSetting(values)) setting = *key;
  } else {
    setting = tredbox::StandardMouseSetting(MouseChoiceShown());
  }
  if (!setting) {
    // Nothing complete to write: stay open rather than report an unchanged setting.
    Change_buttonProgramTredbox_Enabled();
    return;
  }
  // The setting's mode and parameter bytes; the extension block is not this dialog's
  // and keeps what the record held.
  tredbox::PedalRecord record = pedal_.Record();
  tredbox::Encode(record, *setting);
  pedal_.Store(record);
  pedal_.MarkProgrammed();
  buttonProgramTredbox->setEnabled(true);
  log_.WriteLog("Program button on Stadard setting for Pedal " + std::to_string(pedalNo) +
                " was clicked and the form is closing.");
  accept();
}

void formStandardSettingC::buttonCancel_Click() {
  log_.WriteLog("Cancel button on Stadard setting for Pedal " + std::to_string(pedal_.Index()) +
                " was clicked and the form is closing.");
  reject();
}

int formStandardSettingC::SelectedKeyIndex() const {
  const QList<QListWidgetItem*> selected = listboxKeys->selectedItems();
  if (selected.isEmpty()) return -1;
  const int row = listboxKeys->row(selected.front());
  return row < filledPositions_ ? row : -1;
}
