#include "ui/advanced/continuous_click_tab.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/advanced/index_control_group.h"
#include "ui/advanced/repeat_group.h"

namespace {

struct ButtonChoice {
  const char* name;
  const char* designerText;
  const char* japaneseText;
  std::uint8_t buttonCode;
};

constexpr std::array<ButtonChoice, 3> kButtons = {{
    {"CC_radiobuttonLeftClick", "Left Button Click", "左ボタン クリック", 1},
    {"CC_radiobuttonRightClick", "Right Button Click", "右ボタン クリック", 2},
    {"CC_radiobuttonCenterClick", "Center Button Click", "中央ボタン クリック", 4},
}};

}  // namespace

ContinuousClickTab::ContinuousClickTab(tredbox::UserMessages& /*messages*/, QWidget* parent) : AdvancedTab(parent) {
  auto* group = new QButtonGroup(this);
  group->setExclusive(true);
  auto* column = new QVBoxLayout;
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    auto* button = new QRadioButton(QString::fromUtf8(kButtons[i].designerText), this);
    button->setObjectName(kButtons[i].name);
    group->addButton(button);
    column->addWidget(button);
    buttons_[i] = button;
  }
  column->addStretch(1);

  repeat_ = new RepeatGroup(QStringLiteral("CC_"), QStringLiteral("Repeat of Output"),
                            QStringLiteral("出力の繰り返し"), this);
  rate_ = new RateControls(QStringLiteral("CC_"), tredbox::ContinuousClick, this);

  auto* upper = new QHBoxLayout;
  upper->addLayout(column);
  upper->addSpacing(24);
  upper->addWidget(repeat_, 0, Qt::AlignTop);
  upper->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(upper);
  layout->addWidget(rate_);
  layout->addStretch(1);

  setTabOrder(buttons_[0], buttons_[1]);
  setTabOrder(buttons_[1], buttons_[2]);
  setTabOrder(buttons_[2], repeat_->UntilReleaseButton());
  setTabOrder(repeat_->CountUpDown(), rate_->FirstInFocusChain());
}

void ContinuousClickTab::SetJapaneseTexts() {
  for (std::size_t i = 0; i < kButtons.size(); ++i) buttons_[i]->setText(QString::fromUtf8(kButtons[i].japaneseText));
  repeat_->SetJapaneseTexts();
  rate_->SetJapaneseTexts();
}

bool ContinuousClickTab::ClaimsMode(std::uint8_t mode) const { return mode == tredbox::ContinuousClick; }

void ContinuousClickTab::Decode(tredbox::PedalRecord& record) {
  rate_->Prepare();
  Show(tredbox::DecodeContinuousClick(record));
}

void ContinuousClickTab::SetDefaults() {
  rate_->Prepare();
  Show(tredbox::ContinuousClickDefaults());
}

void ContinuousClickTab::Show(const tredbox::ContinuousClickValues& values) {
  for (std::size_t i = 0; i < kButtons.size(); ++i)
    if (kButtons[i].buttonCode == values.ButtonCode) buttons_[i]->setChecked(true);
  repeat_->Show(values.Rate.UntilRelease, values.Rate.RepeatCount);
  rate_->Show(values.Rate.SpeedIndex, values.Rate.AccelerationIndex, values.Rate.Accelerated);
}

tredbox::ContinuousClickValues ContinuousClickTab::Values() const {
  tredbox::ContinuousClickValues values;
  for (std::size_t i = 0; i < kButtons.size(); ++i)
    if (buttons_[i]->isChecked()) values.ButtonCode = kButtons[i].buttonCode;
  rate_->Collect(values.Rate);
  values.Rate.UntilRelease = repeat_->UntilRelease();
  values.Rate.RepeatCount = repeat_->Count();
  return values;
}

void ContinuousClickTab::Encode(tredbox::PedalRecord& record) const {
  tredbox::EncodeContinuousClick(record, Values());
}

std::uint16_t ContinuousClickTab::CC_SpeedIndex() const { return rate_->SpeedGroup()->Index(); }
std::uint16_t ContinuousClickTab::CC_AccelerationIndex() const { return rate_->AccelerationGroup()->Index(); }
