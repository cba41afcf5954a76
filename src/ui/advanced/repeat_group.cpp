/*
 * Offers a choice between repeating until release and a set count, and keeps the count box enabled
 * to match. Owners fill it through Show and read it back through UntilRelease and Count. RateTab
 * maps a stored 0 to until release and back, so 0 never has to be shown as a count.
 */
#include "ui/advanced/repeat_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSpinBox>

#include "model/setting_ranges.h"

// The title pointer is kept, not copied, so it must outlive the group; a string literal does.
RepeatGroup::RepeatGroup(const QString& prefix, const QString& designerTitle, const char* japaneseTitle,
                         QWidget* parent)
    : QGroupBox(designerTitle, parent), japaneseTitle_(japaneseTitle) {
  setObjectName(prefix + "groupboxRepeat");
  untilRelease_ = new QRadioButton(QStringLiteral("Repeat until Release of the Pedal"), this);
  untilRelease_->setObjectName(prefix + "radiobuttonUntilRelease");
  setNumber_ = new QRadioButton(QStringLiteral("Set Number of Repeats"), this);
  setNumber_->setObjectName(prefix + "radiobuttonSetNumber");
  count_ = new QSpinBox(this);
  count_->setObjectName(prefix + "numericupdownNumberOfRepeats");
  // The range comes before any value because a spin box clamps to the range in force at the time
  // of setValue.
  count_->setRange(tredbox::RangeOf(tredbox::SettingNumber::NumberOfRepeats).low,
                  tredbox::RangeOf(tredbox::SettingNumber::NumberOfRepeats).high);
  count_->setSingleStep(1);
  count_->setValue(1);

  // The two buttons form a group of their own, apart from the tab's other radio buttons.
  auto* buttons = new QButtonGroup(this);
  buttons->setExclusive(true);
  buttons->addButton(untilRelease_);
  buttons->addButton(setNumber_);

  auto* grid = new QGridLayout(this);
  grid->addWidget(untilRelease_, 0, 0, 1, 2);
  grid->addWidget(setNumber_, 1, 0, 1, 2);
  grid->addWidget(count_, 2, 1);
  grid->setColumnMinimumWidth(0, 20);  // the count stands indented under set number

  setTabOrder(untilRelease_, setNumber_);
  setTabOrder(setNumber_, count_);

  // Moving the choice toggles both buttons, so the handler runs twice. It reads the buttons'
  // states instead of the signal's argument, so the order of the two signals does not matter.
  for (QRadioButton* button : {untilRelease_, setNumber_})
    connect(button, &QRadioButton::toggled, this, [this] { radiobuttonRepeat_CheckedChanged(); });
}

void RepeatGroup::SetJapaneseTexts() {
  setTitle(tr(japaneseTitle_));
  untilRelease_->setText(tr("ペダルを離すまで繰り返し"));
  setNumber_->setText(tr("繰り返し数を設定"));
  // The count has no label of its own; a screen reader would give it the group's title.
  count_->setAccessibleName(tr("繰り返し数"));
  count_->setAccessibleDescription(tr("「繰り返し数を設定」を選んだときに繰り返す回数"));
}

void RepeatGroup::radiobuttonRepeat_CheckedChanged() {
  // The count keeps its value while disabled.
  if (untilRelease_->isChecked()) count_->setEnabled(false);
  // With neither button checked, both tests fail and the count stays as it was, which is enabled
  // after construction.
  if (setNumber_->isChecked()) count_->setEnabled(true);
}

// If the wanted button is already checked, no toggle is emitted and the enabled state simply
// stays. The count is set in both cases, so a later switch to a set number starts from it.
void RepeatGroup::Show(bool untilRelease, std::uint16_t count) {
  (untilRelease ? untilRelease_ : setNumber_)->setChecked(true);
  count_->setValue(count);
}

// Testing the other button makes the unchecked starting state count as until release, which
// RateTab::Values stores as 0 repeats.
bool RepeatGroup::UntilRelease() const { return !setNumber_->isChecked(); }

// The value is returned even while the box is disabled, so callers ask UntilRelease first. The
// range's upper limit must fit in 16 bits or the cast would wrap.
std::uint16_t RepeatGroup::Count() const { return static_cast<std::uint16_t>(count_->value()); }
