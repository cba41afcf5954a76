#pragma once
// The advanced dialog's Modifier plus Click tab (modes 3 and 4): the eight modifier check
// boxes, always enabled, and six radio buttons for a click or double click of one button.

#include <QWidget>
#include <array>
#include <memory>

#include "model/modifier_plus_click_setting.h"
#include "ui/advanced/advanced_tab.h"

class QRadioButton;
class ModifierCheckBoxes;

class ModifierPlusClickTab : public AdvancedTab {
  Q_OBJECT

 public:
  explicit ModifierPlusClickTab(QWidget* parent = nullptr);
  ~ModifierPlusClickTab() override;

  void SetJapaneseTexts() override;
  bool ClaimsMode(std::uint8_t mode) const override;
  void Show(const tredbox::PedalSetting& setting) override;
  void SetDefaults() override;
  tredbox::PedalSetting Setting() const override;
  bool ProgramEnabled() const override { return MPC_buttonProgramTredbox_Enabled; }

  // The Program rule: at least one modifier ticked.
  void MPC_checkboxModifiers_CheckedChanged();

 private:
  // Ticks the modifiers (running the Program rule) and checks the radio button.
  void ShowChoice(std::uint8_t modifierByte, tredbox::ClickChoice choice);
  QRadioButton* RadioOf(tredbox::ClickChoice choice) const;

  std::unique_ptr<ModifierCheckBoxes> MPC_checkboxModifiers;
  // In ClickChoice order: left, right, centre click, then the double clicks.
  std::array<QRadioButton*, 6> MPC_radiobuttons{};

  bool MPC_buttonProgramTredbox_Enabled = false;
};
