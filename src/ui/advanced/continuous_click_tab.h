#pragma once
// The advanced dialog's Continuous Click tab (mode 8): the left, right or centre button,
// the repeats, and the speed (clicks per second, one decimal) and acceleration controls.

#include <array>
#include <cstdint>

#include "model/continuous_click_setting.h"
#include "ui/advanced/rate_tab.h"

class QRadioButton;

// The tab's output mode: its setting and its defaults.
struct ContinuousClickMode {
  using Setting = tredbox::ContinuousClickSetting;
  static Setting Defaults() { return tredbox::ContinuousClickDefaults(); }
};

class ContinuousClickTab : public RateTab<ContinuousClickMode> {
  Q_OBJECT

 public:
  explicit ContinuousClickTab(QWidget* parent = nullptr);

  void SetJapaneseTexts() override;
  // Every combination of this tab's controls can be written.
  bool ProgramEnabled() const override { return true; }

 private:
  void ShowOwn(const tredbox::ContinuousClickSetting& values) override;
  void CollectOwn(tredbox::ContinuousClickSetting& values) const override;

  std::array<QRadioButton*, 3> buttons_{};  // left, right, centre
};
