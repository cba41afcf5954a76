#include "ui/standard/form_standard_setting.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "device/tredbox_state.h"
#include "shell/diagnostic_log.h"
#include "shell/user_messages.h"

formStandardSettingC::formStandardSettingC(tredbox::TredboxState& state, const tredbox::DiagnosticLog& log,
                                           tredbox::UserMessages& messages, QWidget* parent)
    : QDialog(parent), state_(state), log_(log), messages_(messages) {
  setWindowTitle("formStandardSetting");
}

void formStandardSettingC::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
void formStandardSettingC::keyPressEvent(QKeyEvent* event) { QDialog::keyPressEvent(event); }
void formStandardSettingC::BuildControls() {}
void formStandardSettingC::SetCreationTexts() {}
void formStandardSettingC::ConnectHandlers() {}
void formStandardSettingC::formStandardSettingC_Load() {}
void formStandardSettingC::tabcontrolOutputMode_SelectedIndexChanged() {}
void formStandardSettingC::listboxKeys_SelectedIndexChanged() {}
void formStandardSettingC::radiobuttonNoWithOnly_CheckedChanged() {}
void formStandardSettingC::checkboxModifiers_CheckedChanged() {}
void formStandardSettingC::radiobuttonMouse_CheckedChanged() {}
void formStandardSettingC::buttonProgramTredbox_Click() {}
void formStandardSettingC::buttonCancel_Click() {}
void formStandardSettingC::Change_K_Controls_Enabled() {}
void formStandardSettingC::Change_K_buttonProgramTredbox_Enabled() {}
void formStandardSettingC::Change_buttonProgramTredbox_Enabled() {}
int formStandardSettingC::SelectedKeyIndex() const { return -1; }
bool formStandardSettingC::AnyModifierChecked() const { return false; }
bool formStandardSettingC::AnyMouseButtonChecked() const { return false; }
std::string formStandardSettingC::Title() const { return {}; }
