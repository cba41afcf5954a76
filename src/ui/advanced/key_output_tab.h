#pragma once
// The advanced dialog's Key Output tab (mode 0): a key list with the key's explanation,
// the choice No / With / Only modifiers, and the eight modifier check boxes.

#include <QWidget>
#include <memory>

#include "model/key_output_setting.h"
#include "ui/advanced/advanced_tab.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class ModifierCheckBoxes;

class KeyOutputTab : public AdvancedTab {
  Q_OBJECT

 public:
  explicit KeyOutputTab(QWidget* parent = nullptr);
  ~KeyOutputTab() override;

  void SetJapaneseTexts() override;
  bool ClaimsMode(std::uint8_t mode) const override;
  void FillLists() override;
  void Show(const tredbox::PedalSetting& setting) override;
  void SetDefaults() override;
  tredbox::PedalSetting Setting() const override;
  bool ProgramEnabled() const override { return KO_buttonProgramTredbox_Enabled; }

  void KO_listboxKeys_SelectedIndexChanged();
  void KO_radiobuttonNoWithOnly_CheckedChanged();
  void KO_checkboxModifiers_CheckedChanged();
  // Key list group and check boxes by the checked radio button.
  void Change_KO_Controls_Enabled();
  void Change_KO_buttonProgramTredbox_Enabled();

 private:
  // The selected list position, -1 when no entry is selected.
  int SelectedIndex() const;

  QLabel* KO_labelSelectKey = nullptr;
  QListWidget* KO_listboxKeys = nullptr;
  QLabel* KO_labelExplanation = nullptr;
  QPlainTextEdit* KO_textboxExplanation = nullptr;
  QRadioButton* KO_radiobuttonNoModifiers = nullptr;
  QRadioButton* KO_radiobuttonWithModifiers = nullptr;
  QRadioButton* KO_radiobuttonOnlyModifiers = nullptr;
  std::unique_ptr<ModifierCheckBoxes> KO_checkboxModifiers;

  bool KO_buttonProgramTredbox_Enabled = false;
};
