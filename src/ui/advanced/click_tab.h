#pragma once
// The advanced dialog's Click tab (modes 1 and 2): a click or double click of one button,
// or, with the plural check box ticked, a click of two or three buttons together. The
// button check boxes stand where the single-click radio buttons stand; one set shows.

#include <QWidget>
#include <array>

#include "model/click_setting.h"
#include "ui/advanced/advanced_tab.h"

class QCheckBox;
class QRadioButton;

class ClickTab : public AdvancedTab {
  Q_OBJECT

 public:
  explicit ClickTab(QWidget* parent = nullptr);

  void SetJapaneseTexts() override;
  bool ClaimsMode(std::uint8_t mode) const override;
  void Show(const tredbox::PedalSetting& setting) override;
  void SetDefaults() override;
  tredbox::PedalSetting Setting() const override;
  bool ProgramEnabled() const override { return C_buttonProgramTredbox_Enabled; }

  void C_checkboxPluralButtonSimultaneousClick_CheckedChanged();
  void C_checkboxButtonClick_CheckedChanged();
  // Shows the button check boxes or the single-click radio buttons by the plural box.
  void Change_C_control_VisibleEnabled();
  void Change_C_buttonProgramTredbox_Enabled();

 private:
  // What the controls hold.
  tredbox::ClickValues Values() const;
  void ShowValues(const tredbox::ClickValues& values);
  QRadioButton* RadioOf(tredbox::ClickChoice choice) const;
  // Both rules once more, as the end of the load wants them.
  void ApplyRules();

  // In ClickChoice order: left, right, centre click, then the double clicks.
  std::array<QRadioButton*, 6> C_radiobuttons{};
  QCheckBox* C_checkboxPluralButtonSimultaneousClick = nullptr;
  // Left, right, centre: bit values 1, 2, 4.
  std::array<QCheckBox*, 3> C_checkboxButtons{};

  bool C_buttonProgramTredbox_Enabled = false;
};
