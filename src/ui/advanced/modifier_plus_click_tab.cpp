#include "ui/advanced/modifier_plus_click_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/advanced/modifier_check_boxes.h"

namespace {
struct RadioSpec {
  const char* objectName;
  const char* designerText;
  const char* japaneseText;
};

constexpr RadioSpec kRadios[6] = {
    {"MPC_radiobuttonLeftClick", "Modifier + Left Button Click", "モディファイア + 左ボタン クリック"},
    {"MPC_radiobuttonRightClick", "Modifier + Right Button Click", "モディファイア + 右ボタン クリック"},
    {"MPC_radiobuttonCenterClick", "Modifier + Center Button Click", "モディファイア + 中央ボタン クリック"},
    {"MPC_radiobuttonLeftDoubleClick", "Modifier + Left Button Double Click",
     "モディファイア + (左ボタン) ダブルクリック"},
    {"MPC_radiobuttonRightDoubleClick", "Modifier + Right Button Double Click",
     "モディファイア + 右ボタン ダブルクリック"},
    {"MPC_radiobuttonCenterDoubleClick", "Modifier + Center Button Double Click",
     "モディファイア + 中央ボタン ダブルクリック"},
};
}  // namespace

ModifierPlusClickTab::ModifierPlusClickTab(QWidget* parent)
    : AdvancedTab(parent) {
  auto* layout = new QVBoxLayout(this);
  auto* boxes = new QGridLayout;
  MPC_checkboxModifiers = std::make_unique<ModifierCheckBoxes>("MPC_", this, boxes, 0);
  layout->addLayout(boxes);

  auto* group = new QButtonGroup(this);
  for (std::size_t i = 0; i < MPC_radiobuttons.size(); ++i) {
    auto* radio = new QRadioButton(QString::fromUtf8(kRadios[i].designerText), this);
    radio->setObjectName(kRadios[i].objectName);
    group->addButton(radio);
    layout->addWidget(radio);
    MPC_radiobuttons[i] = radio;
  }
  layout->addStretch(1);

  for (int bit = 0; bit < ModifierCheckBoxes::kCount; ++bit)
    connect(MPC_checkboxModifiers->Box(bit), &QCheckBox::toggled, this,
            [this](bool) { MPC_checkboxModifiers_CheckedChanged(); });
}

ModifierPlusClickTab::~ModifierPlusClickTab() = default;

void ModifierPlusClickTab::SetJapaneseTexts() {
  MPC_checkboxModifiers->SetJapaneseTexts();
  for (std::size_t i = 0; i < MPC_radiobuttons.size(); ++i)
    MPC_radiobuttons[i]->setText(QString::fromUtf8(kRadios[i].japaneseText));
}

bool ModifierPlusClickTab::ClaimsMode(std::uint8_t mode) const {
  return mode == tredbox::ModifierPlusClick || mode == tredbox::ModifierPlusDoubleClick;
}

void ModifierPlusClickTab::Decode(tredbox::PedalRecord& record) {
  const tredbox::ModifierPlusClickValues values = tredbox::DecodeModifierPlusClick(record);
  // The ticks run the Program rule; a repaired record always has a modifier.
  MPC_checkboxModifiers->TickBits(values.ModifierByte);
  RadioOf(values.Choice)->setChecked(true);
}

void ModifierPlusClickTab::SetDefaults() {
  const tredbox::ModifierPlusClickValues values = tredbox::ModifierPlusClickDefaults();
  RadioOf(values.Choice)->setChecked(true);
  MPC_buttonProgramTredbox_Enabled = tredbox::ModifierPlusClickProgramEnabled(values.ModifierByte);
}

void ModifierPlusClickTab::Encode(tredbox::PedalRecord& record) const {
  tredbox::EncodeModifierPlusClick(record, Values());
}

tredbox::ModifierPlusClickValues ModifierPlusClickTab::Values() const {
  tredbox::ModifierPlusClickValues values;
  values.ModifierByte = MPC_checkboxModifiers->Ticked();
  for (std::size_t i = 0; i < MPC_radiobuttons.size(); ++i)
    if (MPC_radiobuttons[i]->isChecked()) values.Choice = static_cast<tredbox::ClickChoice>(i);
  return values;
}

QRadioButton* ModifierPlusClickTab::RadioOf(tredbox::ClickChoice choice) const {
  return MPC_radiobuttons[static_cast<std::size_t>(choice)];
}

void ModifierPlusClickTab::MPC_checkboxModifiers_CheckedChanged() {
  MPC_buttonProgramTredbox_Enabled = tredbox::ModifierPlusClickProgramEnabled(MPC_checkboxModifiers->Ticked());
  emit programEnabledChanged(MPC_buttonProgramTredbox_Enabled);
}
