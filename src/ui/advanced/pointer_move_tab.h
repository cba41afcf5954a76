#pragma once
// The advanced dialog's Pointer Move tab (mode 6): one of eight directions in a rose,
// the repeats, and the speed (dots per second) and acceleration controls.

#include <array>
#include <cstdint>

#include "model/pointer_move_setting.h"
#include "services/user_messages.h"
#include "ui/advanced/advanced_tab.h"

class QButtonGroup;
class QLabel;
class QRadioButton;
class RateControls;
class RepeatGroup;

class PointerMoveTab : public AdvancedTab {
  Q_OBJECT

 public:
  explicit PointerMoveTab(tredbox::UserMessages& messages, QWidget* parent = nullptr);

  void SetJapaneseTexts() override;
  bool ClaimsMode(std::uint8_t mode) const override;
  void Decode(tredbox::PedalRecord& record) override;
  void SetDefaults() override;
  void Encode(tredbox::PedalRecord& record) const override;
  // Every combination of this tab's controls can be written.
  bool ProgramEnabled() const override { return true; }

  // What the controls show, as the model's values.
  tredbox::PointerMoveValues Values() const;

  std::uint16_t PM_SpeedIndex() const;
  std::uint16_t PM_AccelerationIndex() const;

 private:
  void Show(const tredbox::PointerMoveValues& values);

  std::array<QRadioButton*, tredbox::kPointerDirectionCount> directions_{};
  QButtonGroup* directionGroup_ = nullptr;
  QLabel* labelDirection1_ = nullptr;
  QLabel* labelDirection2_ = nullptr;
  RepeatGroup* repeat_ = nullptr;
  RateControls* rate_ = nullptr;
};
