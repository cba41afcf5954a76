#include "ui/advanced/index_control_group.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/pedal_record.h"
#include "model/rate_index.h"

namespace {

constexpr int kSmallChange = 1;
// In positions, not in index units: 100 positions on the thousand-log scale multiply the index by
// 10^0.1, about 1.26, wherever the thumb stands.
constexpr int kLargeChange = 100;

// Scale marks: the left end, thousand-log 1000, 2000 and 3000, and the right end.
constexpr std::array<const char*, IndexControlGroup::kScaleLabelCount> kWholeScale = {"1", "10", "100", "1000",
                                                                                      "10000"};
// The texts are the index divided by ten: position 1000 is index 10 and reads "1", and the right
// end, index 5000, reads "500".
constexpr std::array<const char*, IndexControlGroup::kScaleLabelCount> kTenthsScale = {"0.1", "1", "10", "100",
                                                                                       "500"};

// The row under a scroll bar that centres each scale label under its position.
class ScaleRow : public QWidget {
 public:
  ScaleRow(QScrollBar* bar, QWidget* parent) : QWidget(parent), bar_(bar) {}

  // Makes the label a child of the row. The row has no layout to ask its children for their size,
  // so its minimum height is raised here to that of the tallest label.
  void AddLabel(QLabel* label, int position) {
    label->setParent(this);
    marks_.push_back({label, position});
    setMinimumHeight(std::max(minimumHeight(), label->sizeHint().height()));
  }

 protected:
  // The label places depend on the row's width, so they are worked out again on each resize.
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // The track lies between the two arrow buttons, each about as wide as the bar is tall.
    const int arrow = bar_->sizeHint().height();
    const int track = std::max(1, width() - 2 * arrow);
    // At least 1, because it is the divisor below.
    const int maximum = std::max(1, bar_->maximum());
    for (const Mark& mark : marks_) {
      const QSize size = mark.label->sizeHint();
      // With a track of 400 pixels and a maximum of 4000, position 1000 is centred 100 pixels to
      // the right of the left arrow button.
      const int centre = arrow + track * mark.position / maximum;
      // The clamp keeps the two end labels inside the row instead of cutting them in half. The
      // inner max keeps the upper bound from going below 0 when the row is narrower than the
      // label, since std::clamp needs ordered bounds.
      const int x = std::clamp(centre - size.width() / 2, 0, std::max(0, width() - size.width()));
      mark.label->setGeometry(x, 0, size.width(), size.height());
    }
  }

 private:
  struct Mark {
    QLabel* label;
    int position;
  };
  // Not owned; it is read again on every resize, so the bar has to live as long as the row can be
  // laid out.
  QScrollBar* bar_;
  std::vector<Mark> marks_;
};

}  // namespace

// Builds the controls first and connects the scroll bar last, so that setting the range and the
// start value does not count as a scroll.
IndexControlGroup::IndexControlGroup(const Names& names, tredbox::SettingNumber number,
                                     const QString& designerTitle, QWidget* leading, QWidget* parent)
    : QWidget(parent),
      tenths_(number == tredbox::SettingNumber::ContinuousSpeedIndex),
      range_(tredbox::RangeOf(number)) {
  const bool tenths = tenths_;
  const tredbox::SettingRange& range = tredbox::RangeOf(number);
  const int maxIndex = range.high;
  const int highestPosition = tredbox::HighestPosition(maxIndex);

  title_ = new QLabel(designerTitle, this);
  title_->setObjectName(names.prefix + "label" + names.quantity);

  textbox_ = new QLineEdit(QStringLiteral("0"), this);
  textbox_->setObjectName(names.prefix + "textboxThousandLog" + names.quantity + "Index");
  textbox_->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  textbox_->setMaximumWidth(60);

  scrollbar_ = new QScrollBar(Qt::Horizontal, this);
  scrollbar_->setObjectName(names.prefix + "hscrollbarThousandLog" + names.quantity + "Index");
  // The range is what the user can reach: positions whose nearest index the up-down holds.
  scrollbar_->setRange(0, highestPosition);
  scrollbar_->setSingleStep(kSmallChange);
  scrollbar_->setPageStep(kLargeChange);
  scrollbar_->setValue(0);
  scrollbar_->setFocusPolicy(Qt::StrongFocus);
  scrollbar_->setMinimumWidth(400);

  const QString upDownName = names.prefix + "numericupdown" + names.quantity + "Index";
  QWidget* upDown = nullptr;
  if (tenths) {
    tenthsUpDown_ = new QDoubleSpinBox(this);
    tenthsUpDown_->setObjectName(upDownName + "Divided");
    tenthsUpDown_->setDecimals(1);
    tenthsUpDown_->setRange(range.low / 10.0, maxIndex / 10.0);
    tenthsUpDown_->setSingleStep(0.1);
    // 0.1 stands for index 1, the value index_ starts with. The handler is connected only
    // afterwards and does not run for this start value, so the two have to agree here; the same
    // holds for the whole-number up-down below.
    tenthsUpDown_->setValue(0.1);
    connect(tenthsUpDown_, &QDoubleSpinBox::valueChanged, this, [this] { numericupdownIndex_ValueChanged(); });
    upDown = tenthsUpDown_;
  } else {
    wholeUpDown_ = new QSpinBox(this);
    wholeUpDown_->setObjectName(upDownName);
    wholeUpDown_->setRange(range.low, maxIndex);
    wholeUpDown_->setSingleStep(1);
    wholeUpDown_->setValue(1);
    connect(wholeUpDown_, &QSpinBox::valueChanged, this, [this] { numericupdownIndex_ValueChanged(); });
    upDown = wholeUpDown_;
  }
  upDown->setMinimumWidth(80);

  auto* scale = new ScaleRow(scrollbar_, this);
  const auto& texts = tenths ? kTenthsScale : kWholeScale;
  // The inner marks stand for the indexes 10, 100 and 1000. The last one takes the computed end
  // because the highest index need not be a power of ten: 5000 lies near position 3699.
  const std::array<int, kScaleLabelCount> positions = {0, 1000, 2000, 3000, highestPosition};
  for (int i = 0; i < kScaleLabelCount; ++i) {
    auto* label = new QLabel(QString::fromUtf8(texts[static_cast<std::size_t>(i)]));
    label->setObjectName(names.prefix + "label" + names.scaleLetter + QString::number(i + 1));
    scale->AddLabel(label, positions[static_cast<std::size_t>(i)]);
    scaleLabels_[static_cast<std::size_t>(i)] = label;
  }

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(2);
  // The leading widget, the title and the text box share one grid cell and are kept apart only by
  // their left, centre and right alignment.
  if (leading != nullptr) {
    leading->setParent(this);
    grid->addWidget(leading, 0, 0, Qt::AlignLeft);
  }
  grid->addWidget(title_, 0, 0, Qt::AlignHCenter);
  grid->addWidget(textbox_, 0, 0, Qt::AlignRight);
  grid->addWidget(scrollbar_, 1, 0);
  grid->addWidget(upDown, 1, 1);
  grid->addWidget(scale, 2, 0);
  grid->setColumnStretch(0, 1);

  // Every change of the bar that the program did not make is the user's scroll.
  connect(scrollbar_, &QScrollBar::valueChanged, this, [this](int position) {
    if (!movingScrollBar_) hscrollbarThousandLogIndex_Scroll(position);
  });
}

// Just one of the two up-downs is created, by tenths_; the pointer to the other stays null, so
// code that works for both goes through here.
QWidget* IndexControlGroup::UpDown() const {
  return tenths_ ? static_cast<QWidget*>(tenthsUpDown_) : static_cast<QWidget*>(wholeUpDown_);
}

void IndexControlGroup::SetTitle(const QString& title) { title_->setText(title); }

void IndexControlGroup::SetAccessibleTexts(const QString& quantity, const QString& value) {
  const auto shown = [this](int index) { return tenths_ ? QString::number(index / 10.0, 'f', 1) : QString::number(index); };
  QStringList scale;
  for (const QLabel* label : scaleLabels_) scale << label->text();
  UpDown()->setAccessibleName(tr("%1 指数").arg(quantity));
  UpDown()->setAccessibleDescription(tr("%1、%2 から %3").arg(value, shown(range_.low), shown(range_.high)));
  scrollbar_->setAccessibleName(tr("%1 対数目盛").arg(quantity));
  scrollbar_->setAccessibleDescription(
      tr("%1の指数を対数目盛で選ぶ (目盛 %2)").arg(quantity, scale.join(QStringLiteral(", "))));
  textbox_->setAccessibleName(tr("%1 目盛位置").arg(quantity));
  textbox_->setAccessibleDescription(tr("対数目盛の位置 (指数の常用対数の 1000 倍)"));
}

void IndexControlGroup::SetControlsEnabled(bool enabled) {
  title_->setEnabled(enabled);
  textbox_->setEnabled(enabled);
  scrollbar_->setEnabled(enabled);
  UpDown()->setEnabled(enabled);
  for (QLabel* label : scaleLabels_) label->setEnabled(enabled);
}

void IndexControlGroup::ShowIndex(int index) { SetUpDownFromIndex(index); }

// On the low part of the scale many positions share one index. Position 200 is 10^0.2, about 1.58,
// so the nearest index is 2; if the up-down held 1, it changes and the thumb jumps to 301, the
// position of 2. Position 100 is about 1.26, so the index is 1; an up-down already at 1 sends no
// signal and the thumb stays at 100.
void IndexControlGroup::hscrollbarThousandLogIndex_Scroll(int position) {
  textbox_->setText(QString::number(position));
  const int index = tredbox::IndexAtPosition(position);
  index_ = static_cast<std::uint16_t>(index);
  // When the up-down changes, its handling snaps the thumb to the index; when it already
  // held the index, the bar and the text box keep the scrolled position.
  SetUpDownFromIndex(index);
}

// Typing, stepping, scrolling and ShowIndex all end here when they change the value, so the index,
// the bar and the text box are brought into line in one place.
void IndexControlGroup::numericupdownIndex_ValueChanged() {
  // The divided up-down holds a value of one decimal as the nearest double; ten times it is
  // the index up to the double's last bit, so round rather than cut off.
  const int index = tenths_ ? static_cast<int>(std::lround(tenthsUpDown_->value() * 10.0)) : wholeUpDown_->value();
  index_ = static_cast<std::uint16_t>(index);
  MoveScrollBar(tredbox::ThousandLogPosition(index));
}

void IndexControlGroup::MoveScrollBar(int position) {
  // setValue emits valueChanged before it returns, so the flag has to be set around exactly this
  // call. Without it the move would run the scroll handler, which would set the up-down again.
  movingScrollBar_ = true;
  scrollbar_->setValue(position);
  movingScrollBar_ = false;
  // Reads the position back from the bar, so the text shows where the thumb really is after the
  // bar has applied its own limits.
  textbox_->setText(QString::number(scrollbar_->value()));
}

// Index 20 is shown as 2.0 in tenths and as 20 otherwise. The up-down limits the value to its
// range and signals only a real change; setting the value it already holds leaves the bar and the
// text box as they are.
void IndexControlGroup::SetUpDownFromIndex(int index) {
  if (tenths_)
    tenthsUpDown_->setValue(index / 10.0);
  else
    wholeUpDown_->setValue(index);
}

// ---- RateControls ------------------------------------------------------------------

RateControls::RateControls(const QString& prefix, std::uint8_t mode, QWidget* parent)
    : QWidget(parent), dotsPerSecond_(mode == tredbox::PointerMove) {
  const bool tenths = tredbox::IsContinuousRateMode(mode);
  const QString speedTitle =
      dotsPerSecond_ ? QStringLiteral("Speed (Dots / Sec)") : QStringLiteral("Speed (Output Times / Sec)");

  // The three names are put together into object names: with the prefix "PM_" the bar is called
  // "PM_hscrollbarThousandLogSpeedIndex".
  speed_ = new IndexControlGroup({prefix, QStringLiteral("Speed"), QStringLiteral("S")},
                                 tenths ? tredbox::SettingNumber::ContinuousSpeedIndex : tredbox::SettingNumber::SpeedIndex,
                                 speedTitle, nullptr, this);

  // Created without a parent; the acceleration group takes it over as its leading widget.
  accelerated_ = new QCheckBox(QStringLiteral("Accelerated"));
  accelerated_->setObjectName(prefix + "checkboxAccelerated");
  acceleration_ = new IndexControlGroup({prefix, QStringLiteral("Acceleration"), QStringLiteral("A")},
                                        tredbox::SettingNumber::AccelerationIndex, QStringLiteral("Acceleration"),
                                        accelerated_, this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(speed_);
  layout->addWidget(acceleration_);

  // At creation the check box is unchecked and the acceleration group disabled.
  accelerated_->setChecked(false);
  // Done by hand, because an unchecked box that is set to unchecked emits no toggled signal, and
  // the handler is not connected yet.
  acceleration_->SetControlsEnabled(false);
  connect(accelerated_, &QCheckBox::toggled, this, [this] { checkboxAccelerated_CheckedChanged(); });

  // Sets the keyboard order: speed bar, speed up-down, check box, acceleration bar, acceleration
  // up-down. The text boxes are left out because they take the focus by click only. setTabOrder
  // needs its widgets in one window, so this comes after all of them have been placed under this
  // widget.
  setTabOrder(speed_->ScrollBar(), speed_->UpDown());
  setTabOrder(speed_->UpDown(), accelerated_);
  setTabOrder(accelerated_, acceleration_->ScrollBar());
  setTabOrder(acceleration_->ScrollBar(), acceleration_->UpDown());
}

void RateControls::SetJapaneseTexts() {
  const QString speedTitle = dotsPerSecond_ ? tr("速度 (ドット / 秒)") : tr("速度 (出力回数 / 秒)");
  speed_->SetTitle(speedTitle);
  acceleration_->SetTitle(tr("加速度"));
  accelerated_->setText(tr("加速あり"));
  speed_->SetAccessibleTexts(tr("速度"), speedTitle);
  acceleration_->SetAccessibleTexts(tr("加速度"), tr("ペダルを踏み続けたときの加速度"));
  accelerated_->setAccessibleDescription(tr("チェックすると、ペダルを踏み続ける間に速度が上がる"));
}

void RateControls::checkboxAccelerated_CheckedChanged() {
  // The acceleration index keeps its value while its controls are disabled.
  acceleration_->SetControlsEnabled(accelerated_->isChecked());
}

// An up-down that held 1 while its bar was scrolled to 100 goes to 2 here, so a following Show of
// 1 is a real change and moves the bar back to 0.
void RateControls::Prepare() {
  // Both up-downs show the value 2 (the divided one 2.0, that is index 20).
  speed_->ShowIndex(speed_->InTenths() ? 20 : 2);
  acceleration_->ShowIndex(2);
  accelerated_->setChecked(true);
}

// Both indexes are given as stored, so 20 appears as 2.0 on a tab in tenths. The acceleration
// index is set even when accelerated is false, because a disabled up-down still takes values.
void RateControls::Show(std::uint16_t speedIndex, std::uint16_t accelerationIndex, bool accelerated) {
  accelerated_->setChecked(accelerated);
  speed_->ShowIndex(speedIndex);
  acceleration_->ShowIndex(accelerationIndex);
}

// The acceleration index is written even when the box is unchecked, so it is kept beside the
// cleared flag. Speeds in tenths are handed over as whole indexes: 2.0 gives 20.
void RateControls::Collect(tredbox::RateSetting& values) const {
  values.SpeedIndex = speed_->Index();
  values.AccelerationIndex = acceleration_->Index();
  values.Accelerated = accelerated_->isChecked();
}

// These two have to match the ends of the tab order set in the constructor.
QWidget* RateControls::FirstInFocusChain() const { return speed_->ScrollBar(); }
QWidget* RateControls::LastInFocusChain() const { return acceleration_->UpDown(); }
