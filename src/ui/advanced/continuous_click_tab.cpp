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
    {"CC_radiobuttonLeftClick", "Left Button Click", QT_TRANSLATE_NOOP("ContinuousClickTab", "左ボタン クリック"), 1},
    {"CC_radiobuttonRightClick", "Right Button Click", QT_TRANSLATE_NOOP("ContinuousClickTab", "右ボタン クリック"), 2},
    {"CC_radiobuttonCenterClick", "Center Button Click", QT_TRANSLATE_NOOP("ContinuousClickTab", "中央ボタン クリック"),
     4},
}};

}  // namespace

ContinuousClickTab::ContinuousClickTab(QWidget* parent) : RateTab(parent) {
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
                            QT_TRANSLATE_NOOP("RepeatGroup", "出力の繰り返し"), this);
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
  for (std::size_t i = 0; i < kButtons.size(); ++i) buttons_[i]->setText(tr(kButtons[i].japaneseText));
  repeat_->SetJapaneseTexts();
  rate_->SetJapaneseTexts();
}

// Code 2 checks buttons_[1]. A code with no row, such as 3, leaves the radio buttons as they were.
void ContinuousClickTab::ShowOwn(const tredbox::ContinuousClickSetting& values) {
  for (std::size_t i = 0; i < kButtons.size(); ++i)
    if (kButtons[i].buttonCode == values.ButtonCode) buttons_[i]->setChecked(true);
}

// With no radio button checked, ButtonCode keeps the value the caller passed in.
void ContinuousClickTab::CollectOwn(tredbox::ContinuousClickSetting& values) const {
  for (std::size_t i = 0; i < kButtons.size(); ++i)
    if (buttons_[i]->isChecked()) values.ButtonCode = kButtons[i].buttonCode;
}
