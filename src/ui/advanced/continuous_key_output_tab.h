#pragma once
// The advanced dialog's Continuous Key Output tab (mode 5): a key with or without
// modifiers, or modifiers alone, output again and again; the repeats; the speed (outputs
// per second, one decimal) and acceleration controls.

#include <array>
#include <cstdint>

#include "model/continuous_key_output_setting.h"
#include "ui/advanced/rate_tab.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;

// The tab's output mode: its setting and its defaults.
struct ContinuousKeyOutputMode {
  using Setting = tredbox::ContinuousKeyOutputSetting;
  static Setting Defaults() { return tredbox::ContinuousKeyOutputDefaults(); }
};

class ContinuousKeyOutputTab : public RateTab<ContinuousKeyOutputMode> {
  Q_OBJECT

 public:
  static constexpr int kModifierCount = 8;

  explicit ContinuousKeyOutputTab(QWidget* parent = nullptr);

  void SetJapaneseTexts() override;
  // The key list: usage IDs 1..231, position p standing for usage ID p + 1.
  void FillLists() override;
  bool ProgramEnabled() const override { return CKO_buttonProgramTredbox_Enabled; }

  // Handlers and rule procedures.
  void CKO_listboxKeys_SelectedIndexChanged();
  void CKO_radiobuttonNoWithOnly_CheckedChanged();
  void CKO_checkboxModifiers_CheckedChanged();
  void Change_CKO_Controls_Enabled();
  void Change_CKO_buttonProgramTredbox_Enabled();

 private:
  void ShowOwn(const tredbox::ContinuousKeyOutputSetting& values) override;
  void CollectOwn(tredbox::ContinuousKeyOutputSetting& values) const override;
  // The selected key list position; -1 when no key is selected.
  int SelectedKeyPosition() const;
  std::uint8_t TickedModifiers() const;

  bool CKO_buttonProgramTredbox_Enabled = false;
  QListWidget* keys_ = nullptr;
  QPlainTextEdit* explanation_ = nullptr;
  QGroupBox* modifierGroup_ = nullptr;
  QRadioButton* noModifiers_ = nullptr;
  QRadioButton* withModifiers_ = nullptr;
  QRadioButton* onlyModifiers_ = nullptr;
  std::array<QCheckBox*, kModifierCount> modifiers_{};  // bit order
};
