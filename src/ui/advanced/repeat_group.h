#pragma once
// The repeat group box of the four rate tabs: repeat until the pedal is released, or a
// set number of repeats in a count up-down that is enabled only while it counts.

#include <QGroupBox>
#include <QString>
#include <cstdint>

class QRadioButton;
class QSpinBox;

class RepeatGroup : public QGroupBox {
  Q_OBJECT

 public:
  // Controls are named prefix + "groupboxRepeat", "radiobuttonUntilRelease",
  // "radiobuttonSetNumber" and "numericupdownNumberOfRepeats". Neither radio button is
  // checked at creation; the count is 1. `japaneseTitle` is a text marked for the
  // context "RepeatGroup" (QT_TRANSLATE_NOOP), shown translated by SetJapaneseTexts.
  RepeatGroup(const QString& prefix, const QString& designerTitle, const char* japaneseTitle,
              QWidget* parent = nullptr);

  void SetJapaneseTexts();
  // Checks one of the two radio buttons (its change handling runs) and sets the count.
  void Show(bool untilRelease, std::uint16_t count);
  // Until release unless set number is checked.
  bool UntilRelease() const;
  std::uint16_t Count() const;

  // Shared by both radio buttons: the count is enabled exactly while set number is checked.
  void radiobuttonRepeat_CheckedChanged();

  QRadioButton* UntilReleaseButton() const { return untilRelease_; }
  QRadioButton* SetNumberButton() const { return setNumber_; }
  QSpinBox* CountUpDown() const { return count_; }

 private:
  const char* japaneseTitle_;
  QRadioButton* untilRelease_ = nullptr;
  QRadioButton* setNumber_ = nullptr;
  QSpinBox* count_ = nullptr;
};
