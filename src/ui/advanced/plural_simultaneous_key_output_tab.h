#pragma once
// The advanced dialog's tab for mode 9 (plural simultaneous key output): a list of one
// to ten outputs, each pressing up to six keys at once with modifiers, the on and
// interval times, and the repeat group. The outputs themselves and every rule on them
// live in model/plural_key_outputs.h; this tab shows them and turns user actions into
// those operations, showing the warnings the operations report.
//
// Frame hooks, in the order of the dialog's one-time initialisation:
//   1. CreateTables()                 - before any tab's lists are filled: new tables.
//   2. FillLists(), then Decode() or SetDefaults() - as for every tab.
//   3. SelectFirstOutputAndRefresh()  - after every tab: selects output 1, refreshes the
//                                       controls and sets this tab's Program flag true.

#include <array>

#include "model/plural_key_outputs.h"
#include "services/user_messages.h"
#include "ui/advanced/advanced_tab.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class PluralSimultaneousKeyOutputTab : public AdvancedTab {
  Q_OBJECT

 public:
  explicit PluralSimultaneousKeyOutputTab(tredbox::UserMessages& messages, QWidget* parent = nullptr);

  void SetJapaneseTexts() override;
  bool ClaimsMode(std::uint8_t mode) const override;
  void FillLists() override;
  void Show(const tredbox::PedalSetting& setting) override;
  void SetDefaults() override;
  tredbox::PedalSetting Setting() const override;
  bool ProgramEnabled() const override;

  // Initialisation hook: new tables (all rows empty, counters at their start values).
  void CreateTables();
  // Initialisation hook: selects output 1, refreshes and allows Program on this tab.
  void SelectFirstOutputAndRefresh();

  // The outputs as the tab holds them.
  const tredbox::PluralKeyOutputs& Outputs() const { return outputs_; }

  // Handlers; the first five ignore the changes the tab makes itself (PSKO_Changing).
  void PSKO_listboxOutput_SelectedIndexChanged();
  void PSKO_numericupdownNumberOfKeys_ValueChanged();
  void PSKO_checkboxModifiers_CheckedChanged();
  void PSKO_radiobuttonKeyNumber_CheckedChanged();
  void PSKO_listboxKeys_SelectedIndexChanged();
  void PSKO_buttonAdd_Click();
  void PSKO_buttonInsert_Click();
  void PSKO_buttonDelete_Click();
  void PSKO_radiobuttonRepeat_CheckedChanged();
  // Shows the outputs and the selected output in every control.
  void PSKO_SetControls();

 private:
  void BuildControls();
  int LineHeight() const;
  void BuildOutputList();
  void BuildTimes();
  void BuildRepeatGroup();
  void BuildOutputContents();
  void BuildModifierBoxes(QWidget* contents);
  void BuildKeyNumbers(QWidget* contents);
  void BuildSelectedKeyGroup(QWidget* contents);
  void ArrangeControls();
  // The four columns of the tab, laid out: the outputs with their buttons and the times
  // with the repeat group above; the key count with the modifiers and the key choice below.
  QLayout* OutputColumn();
  QLayout* SettingsColumn();
  QLayout* KeysColumn();
  QLayout* SelectKeyColumn();
  void SetKeyboardOrder();
  void ConnectHandlers();
  void SetAccessibleTexts();
  void ShowWarning(tredbox::PluralKeyWarning warning);

  tredbox::UserMessages& messages_;
  tredbox::PluralKeyOutputs outputs_;
  bool PSKO_Changing = false;
  bool PSKO_buttonProgramTredbox_Enabled = false;

  QListWidget* PSKO_listboxOutput = nullptr;
  QPushButton* PSKO_buttonAdd = nullptr;
  QPushButton* PSKO_buttonInsert = nullptr;
  QPushButton* PSKO_buttonDelete = nullptr;
  QLabel* PSKO_labelOnTime = nullptr;
  QSpinBox* PSKO_numericupdownOnTime = nullptr;
  QLabel* PSKO_labelIntervalTime = nullptr;
  QSpinBox* PSKO_numericupdownIntervalTime = nullptr;
  QLabel* PSKO_labelTimeUnit = nullptr;
  QGroupBox* PSKO_groupboxRepeat = nullptr;
  QRadioButton* PSKO_radiobuttonUntilRelease = nullptr;
  QRadioButton* PSKO_radiobuttonSetNumber = nullptr;
  QSpinBox* PSKO_numericupdownNumberOfRepeats = nullptr;
  QGroupBox* PSKO_groupboxUnit = nullptr;
  QRadioButton* PSKO_radiobuttonOutput = nullptr;
  QRadioButton* PSKO_radiobuttonSeries = nullptr;
  QGroupBox* PSKO_groupboxContentsOfOutput = nullptr;
  QLabel* PSKO_labelNumberOfKeys = nullptr;
  QSpinBox* PSKO_numericupdownNumberOfKeys = nullptr;
  QGroupBox* PSKO_groupboxModifiers = nullptr;
  QLabel* PSKO_labelLeft = nullptr;
  QLabel* PSKO_labelRight = nullptr;
  std::array<QCheckBox*, 8> PSKO_checkboxModifiers{};  // bit 0..7 of the modifier byte
  QLabel* PSKO_labelSelectKey = nullptr;
  std::array<QRadioButton*, tredbox::kKeysPerOutput> PSKO_radiobuttonKeyNumbers{};  // key 1..6
  QGroupBox* PSKO_groupboxContentsOfSelectedKey = nullptr;
  QListWidget* PSKO_listboxKeys = nullptr;
  QPlainTextEdit* PSKO_textboxExplanation = nullptr;
};
