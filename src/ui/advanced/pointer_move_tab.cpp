/*
 * Builds the eight direction buttons from one table, and turns a checked button into a stored
 * direction pair and back. The table index links everything: it is the button's place in
 * directions_, its id in directionGroup_ and the numeric value of PointerDirection. RateTab drives
 * the tab: showing a setting or the defaults reaches ShowOwn before the repeat and rate controls
 * are filled, and collecting one starts with CollectOwn. The constructor must therefore set
 * repeat_ and rate_, which RateTab uses without a null check.
 */
#include "ui/advanced/pointer_move_tab.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/advanced/index_control_group.h"
#include "ui/advanced/repeat_group.h"

namespace {

// One row of the table that the constructor and SetJapaneseTexts both walk by index. The Japanese
// text is only marked for translation here and is looked up when SetJapaneseTexts runs, so its
// context must stay the class name.
struct DirectionButton {
  const char* name;
  const char* designerText;
  const char* japaneseText;
  int row, column;   // place in the rose
  bool textOnLeft;   // the left-hand buttons show their mark towards the centre
};

// In the order of PointerDirection, which is also the keyboard order.
constexpr std::array<DirectionButton, tredbox::kPointerDirectionCount> kDirections = {{
    {"PM_radiobuttonRight", "Right", QT_TRANSLATE_NOOP("PointerMoveTab", "右"), 2, 2, false},
    {"PM_radiobuttonUpperRight", "Upper Right", QT_TRANSLATE_NOOP("PointerMoveTab", "右上"), 0, 2, false},
    {"PM_radiobuttonUp", "Up", QT_TRANSLATE_NOOP("PointerMoveTab", "上"), 0, 1, false},
    {"PM_radiobuttonUpperLeft", "Upper Left", QT_TRANSLATE_NOOP("PointerMoveTab", "左上"), 0, 0, true},
    {"PM_radiobuttonLeft", "Left", QT_TRANSLATE_NOOP("PointerMoveTab", "左"), 2, 0, true},
    {"PM_radiobuttonLowerLeft", "Lower Left", QT_TRANSLATE_NOOP("PointerMoveTab", "左下"), 4, 0, true},
    {"PM_radiobuttonDown", "Down", QT_TRANSLATE_NOOP("PointerMoveTab", "下"), 4, 1, false},
    {"PM_radiobuttonLowerRight", "Lower Right", QT_TRANSLATE_NOOP("PointerMoveTab", "右下"), 4, 2, false},
}};

}  // namespace

PointerMoveTab::PointerMoveTab(QWidget* parent) : RateTab(parent) {
  auto* rose = new QGridLayout;
  directionGroup_ = new QButtonGroup(this);
  directionGroup_->setExclusive(true);
  for (std::size_t i = 0; i < kDirections.size(); ++i) {
    const DirectionButton& direction = kDirections[i];
    auto* button = new QRadioButton(QString::fromUtf8(direction.designerText), this);
    button->setObjectName(direction.name);
    if (direction.textOnLeft) button->setLayoutDirection(Qt::RightToLeft);
    Qt::Alignment alignment = Qt::AlignVCenter;
    // Outer columns lean towards the middle: column 0 aligns right and column 2 aligns left, which
    // keeps the rose compact whatever the text widths.
    alignment |= direction.column == 0 ? Qt::AlignRight : direction.column == 2 ? Qt::AlignLeft : Qt::AlignHCenter;
    // Left and Right stand level with the two stacked centre labels.
    if (direction.row == 2)
      rose->addWidget(button, 1, direction.column, 3, 1, alignment);
    else
      rose->addWidget(button, direction.row, direction.column, alignment);
    // The id is the table index, which CollectOwn casts straight back to PointerDirection. Down,
    // for example, is entry 6, so its id is 6. Reordering the table without the enumeration would
    // store wrong directions.
    directionGroup_->addButton(button, static_cast<int>(i));
    directions_[i] = button;
  }
  labelDirection1_ = new QLabel(QStringLiteral("Direction of"), this);
  labelDirection1_->setObjectName("PM_labelDirection1");
  labelDirection2_ = new QLabel(QStringLiteral("Mouse Pointer Move"), this);
  labelDirection2_->setObjectName("PM_labelDirection2");
  // The labels take rows 1 and 3 of the centre column and leave row 2 empty. Left and Right,
  // listed with row 2, are placed at row 1 with a span of three, so they centre on the gap between
  // the labels.
  rose->addWidget(labelDirection1_, 1, 1, Qt::AlignHCenter | Qt::AlignBottom);
  rose->addWidget(labelDirection2_, 3, 1, Qt::AlignHCenter | Qt::AlignTop);

  repeat_ = new RepeatGroup(QStringLiteral("PM_"), QStringLiteral("Repeat of Move"),
                            QT_TRANSLATE_NOOP("RepeatGroup", "移動の繰り返し"), this);
  rate_ = new RateControls(QStringLiteral("PM_"), tredbox::PointerMove, this);

  auto* upper = new QHBoxLayout;
  upper->addLayout(rose);
  upper->addSpacing(24);
  upper->addWidget(repeat_, 0, Qt::AlignTop);
  upper->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(upper);
  layout->addWidget(rate_);
  layout->addStretch(1);

  // Each call links one pair, so the chain has to be built from front to back. RepeatGroup has
  // already chained its own three controls, so only its first and last are joined to the
  // neighbours here.
  for (std::size_t i = 1; i < directions_.size(); ++i) setTabOrder(directions_[i - 1], directions_[i]);
  setTabOrder(directions_.back(), repeat_->UntilReleaseButton());
  setTabOrder(repeat_->CountUpDown(), rate_->FirstInFocusChain());
}

void PointerMoveTab::SetJapaneseTexts() {
  for (std::size_t i = 0; i < kDirections.size(); ++i) {
    directions_[i]->setText(tr(kDirections[i].japaneseText));
    directions_[i]->setAccessibleDescription(tr("マウスポインタの移動方向"));
  }
  // The two labels read as one phrase split over two lines. Japanese word order puts the pointer
  // first and the direction second, the reverse of the designer texts.
  labelDirection1_->setText(tr("マウスポインタ"));
  labelDirection2_->setText(tr("移動方向"));
  repeat_->SetJapaneseTexts();
  rate_->SetJapaneseTexts();
}

void PointerMoveTab::ShowOwn(const tredbox::PointerMoveSetting& values) {
  // A loaded pair has been repaired to a direction; right stands in for any other.
  const auto direction = tredbox::PointerDirectionOf(values.Direction).value_or(tredbox::PointerDirection::Right);
  // Checking one button unchecks the previous one through the exclusive group, so no clearing is
  // needed.
  directions_[static_cast<std::size_t>(direction)]->setChecked(true);
}

void PointerMoveTab::CollectOwn(tredbox::PointerMoveSetting& values) const {
  // One direction is always checked once the tab has been initialised.
  const int checked = directionGroup_->checkedId();
  // checkedId() gives -1 while no button is checked, which is the state after construction. The
  // test keeps that value out of the cast and yields Right, the same fallback as ShowOwn.
  values.Direction = tredbox::DirectionPairOf(checked < 0 ? tredbox::PointerDirection::Right
                                                          : static_cast<tredbox::PointerDirection>(checked));
}
