#pragma once
// The advanced dialog's tab for Wheel rotation (mode 7): direction, repeats, speed and acceleration.

#include "shell/user_messages.h"
#include "ui/advanced/advanced_tab.h"

class WheelRotationTab : public AdvancedTab {
  Q_OBJECT

 public:
  explicit WheelRotationTab(tredbox::UserMessages& messages, QWidget* parent = nullptr);

  void SetJapaneseTexts() override;
  bool ClaimsMode(std::uint8_t mode) const override;
  void Decode(tredbox::PedalRecord& record) override;
  void SetDefaults() override;
  void Encode(tredbox::PedalRecord& record) const override;
  bool ProgramEnabled() const override;
};
