#pragma once
// The eight modifier check boxes of the Key Output and Modifier plus Click tabs, one per
// bit of the modifier byte, laid out in two columns (left-hand keys left, right-hand
// keys right; rows Ctrl, Shift, Alt, Windows key) and created in bit order, which is
// their focus order.

#include <array>
#include <cstdint>

class QCheckBox;
class QGridLayout;
class QString;
class QWidget;

class ModifierCheckBoxes {
 public:
  static constexpr int kCount = 8;

  // Creates the boxes as children of `parent`, named prefix + "checkboxLeftCtrl" and so on,
  // with their designer texts, and places them in `grid` from `firstRow` on.
  ModifierCheckBoxes(const QString& prefix, QWidget* parent, QGridLayout* grid, int firstRow);

  void SetJapaneseTexts();
  void SetEnabled(bool enabled);
  // The sum of the bit values of the ticked boxes.
  std::uint8_t Ticked() const;
  // Ticks every box whose bit is set; leaves the others as they are.
  void TickBits(std::uint8_t modifierByte);

  QCheckBox* Box(int bit) const { return boxes_[static_cast<std::size_t>(bit)]; }
  QCheckBox* First() const { return boxes_.front(); }
  QCheckBox* Last() const { return boxes_.back(); }

 private:
  std::array<QCheckBox*, kCount> boxes_{};
};
