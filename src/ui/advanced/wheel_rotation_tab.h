#pragma once
// The advanced dialog's Wheel Rotation tab (mode 7): forward or backward, the repeats,
// and the speed (wheel outputs per second) and acceleration controls.

#include <cstdint>

#include "model/wheel_rotation_setting.h"
#include "ui/advanced/rate_tab.h"

class QLabel;
class QRadioButton;

// The model's functions of the tab's output mode.
struct WheelRotationMode {
  using Values = tredbox::WheelRotationValues;
  static constexpr std::uint8_t kMode = tredbox::WheelRotation;
  static Values Decode(tredbox::PedalRecord& record) { return tredbox::DecodeWheelRotation(record); }
  static Values Defaults() { return tredbox::WheelRotationDefaults(); }
  static void Encode(tredbox::PedalRecord& record, const Values& values) { tredbox::EncodeWheelRotation(record, values); }
};

class WheelRotationTab : public RateTab<WheelRotationMode> {
  Q_OBJECT

 public:
  explicit WheelRotationTab(QWidget* parent = nullptr);

  void SetJapaneseTexts() override;
  // Every combination of this tab's controls can be written.
  bool ProgramEnabled() const override { return true; }

 private:
  void ShowOwn(const tredbox::WheelRotationValues& values) override;
  void CollectOwn(tredbox::WheelRotationValues& values) const override;

  QRadioButton* forward_ = nullptr;
  QRadioButton* backward_ = nullptr;
  QLabel* labelDirection1_ = nullptr;
  QLabel* labelDirection2_ = nullptr;
};
