#pragma once
// The advanced dialog's tab for Continuous click (mode 8): button, repeats, speed and acceleration.

#include "shell/user_messages.h"
#include "ui/advanced/advanced_tab.h"

class ContinuousClickTab : public AdvancedTab {
  Q_OBJECT

 public:
  explicit ContinuousClickTab(tredbox::UserMessages& messages, QWidget* parent = nullptr);

  void SetJapaneseTexts() override;
  bool ClaimsMode(std::uint8_t mode) const override;
  void Decode(tredbox::PedalRecord& record) override;
  void SetDefaults() override;
  void Encode(tredbox::PedalRecord& record) const override;
  bool ProgramEnabled() const override;
};
