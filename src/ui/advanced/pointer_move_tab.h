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

// The model's functions of the tab's output mode.
struct PointerMoveMode {
  using Values = tredbox::PointerMoveValues;
  static constexpr std::uint8_t kMode = tredbox::PointerMove;
  static Values Decode(tredbox::PedalRecord& record) { return tredbox::DecodePointerMove(record); }
  static Values Defaults() { return tredbox::PointerMoveDefaults(); }
  static void Encode(tredbox::PedalRecord& record, const Values& values) { tredbox::EncodePointerMove(record, values); }
};

class PointerMoveTab : public RateTab<PointerMoveMode> {
  Q_OBJECT

 public:
  explicit PointerMoveTab(QWidget* parent = nullptr);

  void SetJapaneseTexts() override;
  // Every combination of this tab's controls can be written.
  bool ProgramEnabled() const override { return true; }

 private:
  void ShowOwn(const tredbox::PointerMoveValues& values) override;
  void CollectOwn(tredbox::PointerMoveValues& values) const override;

  std::array<QRadioButton*, tredbox::kPointerDirectionCount> directions_{};
  QButtonGroup* directionGroup_ = nullptr;
  QLabel* labelDirection1_ = nullptr;
  QLabel* labelDirection2_ = nullptr;
};
