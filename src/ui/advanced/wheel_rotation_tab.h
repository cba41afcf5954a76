#pragma once
// The advanced dialog's Wheel Rotation tab (mode 7): forward or backward, the repeats,
// and the speed (wheel outputs per second) and acceleration controls.

#include <cstdint>

#include "model/wheel_rotation_setting.h"
#include "ui/advanced/rate_tab.h"

class QLabel;
class QRadioButton;

// The tab's output mode: its setting and its defaults.
struct WheelRotationMode {
  using Setting = tredbox::WheelRotationSetting;
  static Setting Defaults() { return tredbox::WheelRotationDefaults(); }
};

class WheelRotationTab : public RateTab<WheelRotationMode> {
  Q_OBJECT

 public:
  explicit WheelRotationTab(QWidget* parent = nullptr);

  void SetJapaneseTexts() override;
  // Every combination of this tab's controls can be written.
  bool ProgramEnabled() const override { return true; }

 private:
  void ShowOwn(const tredbox::WheelRotationSetting& values) override;
  void CollectOwn(tredbox::WheelRotationSetting& values) const override;

  QRadioButton* forward_ = nullptr;
  QRadioButton* backward_ = nullptr;
  QLabel* labelDirection1_ = nullptr;
  QLabel* labelDirection2_ = nullptr;
};
