/*
 * Builds eight check boxes from one table and converts between their ticks and a modifier byte,
 * with the table index serving as the bit number throughout. Ticked() reads the boxes into a byte,
 * while TickBits() carries a byte into the boxes. The texts start in English, and
 * SetJapaneseTexts() replaces them through the Qt translator.
 */
#include "ui/advanced/modifier_check_boxes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QString>

namespace {
struct ModifierBoxTexts {
  const char* nameSuffix;
  const char* designerText;
  const char* japaneseText;
};

// Bit 0 to 7 of the modifier byte.
constexpr ModifierBoxTexts kModifierBoxes[ModifierCheckBoxes::kCount] = {
    {"checkboxLeftCtrl", "(Left) Ctrl", QT_TRANSLATE_NOOP("ModifierCheckBoxes", "(左) Ctrl")},
    {"checkboxLeftShift", "(Left) Shift", QT_TRANSLATE_NOOP("ModifierCheckBoxes", "(左) Shift")},
    {"checkboxLeftAlt", "(Left) Alt", QT_TRANSLATE_NOOP("ModifierCheckBoxes", "(左) Alt")},
    {"checkboxLeftWindowsKey", "(Left) Windows Key (GUI)",
     QT_TRANSLATE_NOOP("ModifierCheckBoxes", "(左) Windows Key (GUI)")},
    {"checkboxRightCtrl", "Right Ctrl", QT_TRANSLATE_NOOP("ModifierCheckBoxes", "右 Ctrl")},
    {"checkboxRightShift", "Right Shift", QT_TRANSLATE_NOOP("ModifierCheckBoxes", "右 Shift")},
    {"checkboxRightAlt", "Right Alt", QT_TRANSLATE_NOOP("ModifierCheckBoxes", "右 Alt")},
    {"checkboxRightWindowsKey", "Right Windows Key (GUI)",
     QT_TRANSLATE_NOOP("ModifierCheckBoxes", "右 Windows Key (GUI)")},
};
}  // namespace

ModifierCheckBoxes::ModifierCheckBoxes(const QString& prefix, QWidget* parent, QGridLayout* grid, int firstRow) {
  for (int bit = 0; bit < kCount; ++bit) {
    auto* box = new QCheckBox(QString::fromUtf8(kModifierBoxes[bit].designerText), parent);
    box->setObjectName(prefix + QString::fromLatin1(kModifierBoxes[bit].nameSuffix));
    // Bits 0 to 3 fill column 0 and bits 4 to 7 column 1, so bit 6 (Right Alt) lands in row
    // firstRow + 2, column 1.
    grid->addWidget(box, firstRow + bit % 4, bit / 4);
    boxes_[static_cast<std::size_t>(bit)] = box;
  }
}

void ModifierCheckBoxes::SetJapaneseTexts() {
  for (int bit = 0; bit < kCount; ++bit)
    Box(bit)->setText(QCoreApplication::translate("ModifierCheckBoxes", kModifierBoxes[bit].japaneseText));
}

void ModifierCheckBoxes::SetEnabled(bool enabled) {
  for (QCheckBox* box : boxes_) box->setEnabled(enabled);
}

std::uint8_t ModifierCheckBoxes::Ticked() const {
  std::uint8_t bits = 0;
  // Left Shift (bit 1) and Right Ctrl (bit 4) together give 0x02 | 0x10 = 0x12.
  for (int bit = 0; bit < kCount; ++bit)
    if (Box(bit)->isChecked()) bits = static_cast<std::uint8_t>(bits | (1u << bit));
  return bits;
}

// Each box that changes emits toggled at once, so a connected handler can run while only some of
// the bits are ticked.
void ModifierCheckBoxes::TickBits(std::uint8_t modifierByte) {
  for (int bit = 0; bit < kCount; ++bit)
    if ((modifierByte >> bit) & 1u) Box(bit)->setChecked(true);
}
