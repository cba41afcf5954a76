/*
 * Offers forward or backward wheel rotation beside the shared repeat and rate controls. RateTab
 * calls ShowOwn when a setting or the defaults are shown and CollectOwn when the setting is read,
 * and handles repeats, speed and acceleration itself through repeat_ and rate_. Both must be
 * created in the constructor, before any of those calls.
 */
#include "ui/advanced/wheel_rotation_tab.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/advanced/index_control_group.h"
#include "ui/advanced/repeat_group.h"

WheelRotationTab::WheelRotationTab(QWidget* parent) : RateTab(parent) {
  forward_ = new QRadioButton(QStringLiteral("Forward"), this);
  forward_->setObjectName("WR_radiobuttonForward");
  backward_ = new QRadioButton(QStringLiteral("Backward"), this);
  backward_->setObjectName("WR_radiobuttonBackward");
  // The group needs no member: the tab owns it as its parent, and the direction is read from the
  // buttons themselves.
  auto* directions = new QButtonGroup(this);
  directions->setExclusive(true);
  directions->addButton(forward_);
  directions->addButton(backward_);
  // One direction is checked from the start, so the tab shows a valid choice even before ShowOwn
  // first runs.
  forward_->setChecked(true);

  labelDirection1_ = new QLabel(QStringLiteral("Direction of"), this);
  labelDirection1_->setObjectName("WR_labelDirection1");
  labelDirection2_ = new QLabel(QStringLiteral("Wheel Rotation"), this);
  labelDirection2_->setObjectName("WR_labelDirection2");

  repeat_ = new RepeatGroup(QStringLiteral("WR_"), QStringLiteral("Repeat of Output"),
                            QT_TRANSLATE_NOOP("RepeatGroup", "出力の繰り返し"), this);
  rate_ = new RateControls(QStringLiteral("WR_"), tredbox::WheelRotation, this);

  auto* column = new QVBoxLayout;
  // The buttons stand above and below the two label lines, so their places mirror the directions
  // they select.
  column->addWidget(forward_, 0, Qt::AlignHCenter);
  column->addWidget(labelDirection1_, 0, Qt::AlignHCenter);
  column->addWidget(labelDirection2_, 0, Qt::AlignHCenter);
  column->addWidget(backward_, 0, Qt::AlignHCenter);
  auto* upper = new QHBoxLayout;
  upper->addLayout(column);
  upper->addSpacing(24);
  upper->addWidget(repeat_, 0, Qt::AlignTop);
  upper->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(upper);
  layout->addWidget(rate_);
  layout->addStretch(1);

  setTabOrder(forward_, backward_);
  // Focus passes from the directions into the repeat group, whose constructor has already linked
  // its own controls, and leaves it from the count box to the rate controls.
  setTabOrder(backward_, repeat_->UntilReleaseButton());
  setTabOrder(repeat_->CountUpDown(), rate_->FirstInFocusChain());
}

void WheelRotationTab::SetJapaneseTexts() {
  forward_->setText(tr("前方"));
  backward_->setText(tr("後方"));
  for (QRadioButton* direction : {forward_, backward_}) direction->setAccessibleDescription(tr("ホイールの回転方向"));
  // The phrase is split the other way round from the designer texts: the wheel comes first, then
  // the direction of rotation.
  labelDirection1_->setText(tr("ホイール"));
  labelDirection2_->setText(tr("回転方向"));
  repeat_->SetJapaneseTexts();
  rate_->SetJapaneseTexts();
}

void WheelRotationTab::ShowOwn(const tredbox::WheelRotationSetting& values) {
  (values.Backward() ? backward_ : forward_)->setChecked(true);
}

void WheelRotationTab::CollectOwn(tredbox::WheelRotationSetting& values) const {
  // Only the backward button is tested, so anything else is stored as forward. This matches
  // ShowOwn, where every value that is not Backward() checks forward.
  values.WheelDirection = backward_->isChecked() ? tredbox::kWheelBackward : tredbox::kWheelForward;
}
