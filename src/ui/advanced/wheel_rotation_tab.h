#pragma once
// The advanced dialog's Wheel Rotation tab (mode 7): forward or backward, the repeats,
// and the speed (wheel outputs per second) and acceleration controls.

#include <cstdint>

#include "model/wheel_rotation_setting.h"
#include "services/user_messages.h"
#include "ui/advanced/advanced_tab.h"

class QLabel;
class QRadioButton;
class RateControls;
class RepeatGroup;

class WheelRotationTab : public AdvancedTab {
  Q_OBJECT

 public:
  explicit WheelRotationTab(tredbox::UserMessages& messages, QWidget* parent = nullptr);

  void SetJapaneseTexts() override;
  bool ClaimsMode(std::uint8_t mode) const override;
  void Decode(tredbox::PedalRecord& record) override;
  void SetDefaults() override;
  void Encode(tredbox::PedalRecord& record) const override;
  // Every combination of this tab's controls can be written.
  bool ProgramEnabled() const override { return true; }

  tredbox::WheelRotationValues Values() const;

  std::uint16_t WR_SpeedIndex() const;
  std::uint16_t WR_AccelerationIndex() const;

 private:
  void Show(const tredbox::WheelRotationValues& values);

  QRadioButton* forward_ = nullptr;
  QRadioButton* backward_ = nullptr;
  QLabel* labelDirection1_ = nullptr;
  QLabel* labelDirection2_ = nullptr;
  RepeatGroup* repeat_ = nullptr;
  RateControls* rate_ = nullptr;
};
