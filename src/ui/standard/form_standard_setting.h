#pragma once
// The standard settings dialog: the simple editor for one pedal (a standard key with
// left-hand modifiers, or a single click / left double click). Created for one use:
// it loads the selected pedal's record when first shown, and on Program writes the
// record in place, sets SettingEnabled and closes.

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

#include "model/key_catalogue.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace tredbox {
struct TredboxState;
class DiagnosticLog;
class UserMessages;
}  // namespace tredbox

class formStandardSettingC : public QDialog {
  Q_OBJECT

 public:
  formStandardSettingC(tredbox::TredboxState& state, const tredbox::DiagnosticLog& log,
                       tredbox::UserMessages& messages, QWidget* parent = nullptr);

  // What the load found and decided, for the caller's and the tests' inspection.
  const std::array<std::int32_t, tredbox::kUsageIdCount>& IndexToUsageIDTable() const { return IndexToUsageID; }
  bool IsWithinStandard() const { return WithinStandard; }
  bool KeyboardProgramAllowed() const { return K_buttonProgramTredbox_Enabled; }
  bool MouseProgramAllowed() const { return M_buttonProgramTredbox_Enabled; }

  // Runs the load on the first showing, before the window appears.
  void setVisible(bool visible) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void SetCreationTexts();
  void ConnectHandlers();

  // Event handlers.
  void formStandardSettingC_Load();
  void tabcontrolOutputMode_SelectedIndexChanged();
  void listboxKeys_SelectedIndexChanged();
  void radiobuttonNoWithOnly_CheckedChanged();
  void checkboxModifiers_CheckedChanged();
  void radiobuttonMouse_CheckedChanged();
  void buttonProgramTredbox_Click();
  void buttonCancel_Click();

  // Enable rules.
  void Change_K_Controls_Enabled();
  void Change_K_buttonProgramTredbox_Enabled();
  void Change_buttonProgramTredbox_Enabled();

  // Position of the selected key in listboxKeys, or -1 when none is selected.
  int SelectedKeyIndex() const;
  bool AnyModifierChecked() const;
  bool AnyMouseButtonChecked() const;
  std::string Title() const;

  tredbox::TredboxState& state_;
  const tredbox::DiagnosticLog& log_;
  tredbox::UserMessages& messages_;
  bool loaded_ = false;
  // The user cancelled at the load's question: the dialog is never shown.
  bool cancelledAtLoad_ = false;

  std::array<std::int32_t, tredbox::kUsageIdCount> IndexToUsageID{};
  int filledPositions_ = 0;
  bool WithinStandard = false;
  bool K_buttonProgramTredbox_Enabled = false;
  bool M_buttonProgramTredbox_Enabled = false;

  QTabWidget* tabcontrolOutputMode = nullptr;
  QWidget* tabpageKeyboard = nullptr;
  QWidget* tabpageMouse = nullptr;
  QListWidget* listboxKeys = nullptr;
  QLabel* labelExplanation = nullptr;
  QPlainTextEdit* textboxExplanation = nullptr;
  QRadioButton* radiobuttonNoModifiers = nullptr;
  QRadioButton* radiobuttonWithModifiers = nullptr;
  QRadioButton* radiobuttonOnlyModifiers = nullptr;
  QCheckBox* checkboxCtrl = nullptr;
  QCheckBox* checkboxShift = nullptr;
  QCheckBox* checkboxAlt = nullptr;
  QCheckBox* checkboxWindowsKey = nullptr;
  QRadioButton* radiobuttonLeftClick = nullptr;
  QRadioButton* radiobuttonRightClick = nullptr;
  QRadioButton* radiobuttonCenterClick = nullptr;
  QRadioButton* radiobuttonDoubleClick = nullptr;
  QPushButton* buttonProgramTredbox = nullptr;
  QPushButton* buttonCancel = nullptr;
};
