#pragma once
// The speed and acceleration controls of the four rate tabs.
//
// IndexControlGroup edits one index (1..10000, or 1..5000 shown in tenths) in three
// linked controls: a scroll bar on the thousand-log scale, a numeric up-down showing the
// index, and a text box showing the scroll position; scale labels lie under the bar.
// RateControls puts a speed group, the Accelerated check box and an acceleration group
// together as every rate tab carries them.

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "model/rate_setting.h"
#include "model/setting_ranges.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QSpinBox;

class IndexControlGroup : public QWidget {
  Q_OBJECT

 public:
  struct Names {
    QString prefix;    // the tab's control prefix, "PM_"
    QString quantity;  // "Speed" or "Acceleration"
    QString scaleLetter;  // "S" or "A": the scale labels are prefix + "label" + letter + 1..5
  };
  static constexpr int kScaleLabelCount = 5;

  // `number` is the setting number the group sets; its row of the range table gives the
  // up-down's limits. The continuous speed index is shown in tenths: the up-down (named
  // ...IndexDivided) shows it divided by ten with one decimal. `leading` (optional) stands
  // left of the title and is not one of the group's controls: SetControlsEnabled leaves it
  // alone.
  IndexControlGroup(const Names& names, tredbox::SettingNumber number, const QString& designerTitle,
                    QWidget* leading, QWidget* parent = nullptr);

  bool InTenths() const { return tenths_; }
  // The index field: always what the up-down shows.
  std::uint16_t Index() const { return index_; }
  // Sets the up-down to the index (tenths: index / 10); its change handling follows.
  void ShowIndex(int index);
  // The title, the text box, the scroll bar, the up-down and the scale labels.
  void SetControlsEnabled(bool enabled);
  void SetTitle(const QString& title);
  // What a screen reader says of the three controls: `quantity` ("速度", "加速度") and
  // each control's role; `value` (the quantity with its unit) describes the up-down.
  void SetAccessibleTexts(const QString& quantity, const QString& value);

  // The user moved the scroll bar to `position`.
  void hscrollbarThousandLogIndex_Scroll(int position);
  // The up-down's value changed, by the user or by the program.
  void numericupdownIndex_ValueChanged();

  QScrollBar* ScrollBar() const { return scrollbar_; }
  QWidget* UpDown() const;
  QLineEdit* TextBox() const { return textbox_; }

 private:
  void MoveScrollBar(int position);
  void SetUpDownFromIndex(int index);

  bool tenths_;
  tredbox::SettingRange range_;
  std::uint16_t index_ = 1;
  bool movingScrollBar_ = false;  // set while the program moves the bar: not a user scroll
  QLabel* title_ = nullptr;
  QLineEdit* textbox_ = nullptr;
  QScrollBar* scrollbar_ = nullptr;
  QSpinBox* wholeUpDown_ = nullptr;
  QDoubleSpinBox* tenthsUpDown_ = nullptr;
  std::array<QLabel*, kScaleLabelCount> scaleLabels_{};
};

class RateControls : public QWidget {
  Q_OBJECT

 public:
  // `mode` is the tab's output mode (5..8): it decides the speed unit and scale.
  RateControls(const QString& prefix, std::uint8_t mode, QWidget* parent = nullptr);

  void SetJapaneseTexts();
  // Before a record is looked at: speed and acceleration 2 (divided: 2.0) and Accelerated
  // checked, so that the values shown next leave every group consistent.
  void Prepare();
  // Accelerated state, then both up-downs; their change handling does the rest.
  void Show(std::uint16_t speedIndex, std::uint16_t accelerationIndex, bool accelerated);
  // Speed, acceleration and Accelerated into `values` (the repeats are not touched).
  void Collect(tredbox::RateSetting& values) const;

  void checkboxAccelerated_CheckedChanged();

  // First and last controls in keyboard order.
  QWidget* FirstInFocusChain() const;
  QWidget* LastInFocusChain() const;

 private:
  bool dotsPerSecond_;  // pointer move; the other tabs count outputs per second
  QCheckBox* accelerated_ = nullptr;
  IndexControlGroup* speed_ = nullptr;
  IndexControlGroup* acceleration_ = nullptr;
};
