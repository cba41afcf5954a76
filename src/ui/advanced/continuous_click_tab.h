#pragma once
// The advanced dialog's Continuous Click tab (mode 8): the left, right or centre button,
// the repeats, and the speed (clicks per second, one decimal) and acceleration controls.

#include <array>
#include <cstdint>

#include "model/continuous_click_setting.h"
#include "services/user_messages.h"
#include "ui/advanced/advanced_tab.h"

class QRadioButton;
class RateControls;
class RepeatGroup;

class ContinuousClickTab : public AdvancedTab {
  Q_OBJECT

 public:
  explicit ContinuousClickTab(tredbox::UserMessages& messages, QWidget* parent = nullptr);

  void SetJapaneseTexts() override;
  bool ClaimsMode(std::uint8_t mode) const override;
  void Decode(tredbox::PedalRecord& record) override;
  void SetDefaults() override;
  void Encode(tredbox::PedalRecord& record) const override;
  // Every combination of this tab's controls can be written.
  bool ProgramEnabled() const override { return true; }

  tredbox::ContinuousClickValues Values() const;

  std::uint16_t CC_SpeedIndex() const;
  std::uint16_t CC_AccelerationIndex() const;

 private:
  void Show(const tredbox::ContinuousClickValues& values);

  std::array<QRadioButton*, 3> buttons_{};  // left, right, centre
  RepeatGroup* repeat_ = nullptr;
  RateControls* rate_ = nullptr;
};
