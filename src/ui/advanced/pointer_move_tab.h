#pragma once
// The advanced dialog's Pointer Move tab (mode 6): one of eight directions in a rose,
// the repeats, and the speed (dots per second) and acceleration controls.

#include <array>
#include <cstdint>

#include "model/pointer_move_setting.h"
#include "ui/advanced/rate_tab.h"

class QButtonGroup;
class QLabel;
class QRadioButton;

// The tab's output mode: its setting and its defaults.
struct PointerMoveMode {
  using Setting = tredbox::PointerMoveSetting;
  static Setting Defaults() { return tredbox::PointerMoveDefaults(); }
};

class PointerMoveTab : public RateTab<PointerMoveMode> {
  Q_OBJECT

 public:
  explicit PointerMoveTab(QWidget* parent = nullptr);

  void SetJapaneseTexts() override;
  // Every combination of this tab's controls can be written.
  bool ProgramEnabled() const override { return true; }

 private:
  void ShowOwn(const tredbox::PointerMoveSetting& values) override;
  void CollectOwn(tredbox::PointerMoveSetting& values) const override;

  std::array<QRadioButton*, tredbox::kPointerDirectionCount> directions_{};
  QButtonGroup* directionGroup_ = nullptr;
  QLabel* labelDirection1_ = nullptr;
  QLabel* labelDirection2_ = nullptr;
};
