#pragma once
// The standard settings dialog as it looks: every control under its name, with its
// designer and Japanese texts, font, place and keyboard order, and the ways a standard
// setting shows in them (the modifier choice and check boxes, the click chosen) and is
// read back from them. It knows no pedal and runs no flow: formStandardSettingC adds
// those.

#include <QDialog>
#include <cstdint>

#include "model/standard_setting.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

class StandardSettingView : public QDialog {
  Q_OBJECT

 public:
  explicit StandardSettingView(QWidget* parent = nullptr);

 protected:
  // No cancel key: Esc does not close the dialog.
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab enter a group of radio buttons at its checked button.
  bool focusNextPrevChild(bool next) override;

  // The Japanese texts the dialog sets when it loads (every control's; the title is the
  // flow's), with the names and descriptions a screen reader says.
  void SetJapaneseTexts();

  // The modifier radio button of `choice` checked; None checks nothing.
  void ShowModifierChoice(tredbox::ModifierChoice choice);
  // The check boxes of `bits` (1 Ctrl, 2 Shift, 4 Alt, 8 Windows key) checked, the others not.
  void ShowCheckedModifiers(std::uint8_t bits);
  // The click radio button of `choice` checked; None checks nothing.
  void ShowMouseChoice(tredbox::MouseChoice choice);
  // The key list with its explanation, and the modifier check boxes, enabled or not
  // (a disabled box keeps its mark).
  void EnableKeyboardControls(bool listEnabled, bool modifiersEnabled);

  tredbox::ModifierChoice ModifierChoiceShown() const;
  std::uint8_t CheckedModifiersShown() const;
  tredbox::MouseChoice MouseChoiceShown() const;
  bool AnyModifierChecked() const;
  bool AnyMouseButtonChecked() const;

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

 private:
  void BuildControls();
  void SetCreationTexts();
  void SetAccessibleTexts();
};
