#pragma once
// The advanced dialog's Continuous Click tab (mode 8): the left, right or centre button,
// the repeats, and the speed (clicks per second, one decimal) and acceleration controls.

#include <array>
#include <cstdint>

#include "model/continuous_click_setting.h"
#include "ui/advanced/rate_tab.h"

class QRadioButton;

// The model's functions of the tab's output mode.
struct ContinuousClickMode {
  using Values = tredbox::ContinuousClickValues;
  static constexpr std::uint8_t kMode = tredbox::ContinuousClick;
  static Values Decode(tredbox::PedalRecord& record) { return tredbox::DecodeContinuousClick(record); }
  static Values Defaults() { return tredbox::ContinuousClickDefaults(); }
  static void Encode(tredbox::PedalRecord& record, const Values& values) { tredbox::EncodeContinuousClick(record, values); }
};

class ContinuousClickTab : public RateTab<ContinuousClickMode> {
  Q_OBJECT

 public:
  explicit ContinuousClickTab(QWidget* parent = nullptr);

  void SetJapaneseTexts() override;
  // Every combination of this tab's controls can be written.
  bool ProgramEnabled() const override { return true; }

 private:
  void ShowOwn(const tredbox::ContinuousClickValues& values) override;
  void CollectOwn(tredbox::ContinuousClickValues& values) const override;

  std::array<QRadioButton*, 3> buttons_{};  // left, right, centre
};
