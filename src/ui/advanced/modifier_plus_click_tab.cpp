/*
 * Turns a combination of modifier keys and a mouse click into a pedal setting and back. Setting()
 * joins the ticked bits with the position of the checked radio button, and Show() takes the same
 * two values out of either of two setting types. The Program flag follows the modifiers alone:
 * each toggled box recomputes it and reports it through programEnabledChanged.
 */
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

// The position in this table is the ClickChoice value: Setting() casts the index to the enum and
// RadioOf() casts it back, so reordering the rows would change which click is stored.
constexpr RadioSpec kRadios[6] = {
    {"MPC_radiobuttonLeftClick", "Modifier + Left Button Click",
     QT_TRANSLATE_NOOP("ModifierPlusClickTab", "モディファイア + 左ボタン クリック")},
    {"MPC_radiobuttonRightClick", "Modifier + Right Button Click",
     QT_TRANSLATE_NOOP("ModifierPlusClickTab", "モディファイア + 右ボタン クリック")},
    {"MPC_radiobuttonCenterClick", "Modifier + Center Button Click",
     QT_TRANSLATE_NOOP("ModifierPlusClickTab", "モディファイア + 中央ボタン クリック")},
    {"MPC_radiobuttonLeftDoubleClick", "Modifier + Left Button Double Click",
     QT_TRANSLATE_NOOP("ModifierPlusClickTab", "モディファイア + (左ボタン) ダブルクリック")},
    {"MPC_radiobuttonRightDoubleClick", "Modifier + Right Button Double Click",
     QT_TRANSLATE_NOOP("ModifierPlusClickTab", "モディファイア + 右ボタン ダブルクリック")},
    {"MPC_radiobuttonCenterDoubleClick", "Modifier + Center Button Double Click",
     QT_TRANSLATE_NOOP("ModifierPlusClickTab", "モディファイア + 中央ボタン ダブルクリック")},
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

  // The radio buttons get no handler because the Program rule looks only at the modifier byte.
  for (int bit = 0; bit < ModifierCheckBoxes::kCount; ++bit)
    connect(MPC_checkboxModifiers->Box(bit), &QCheckBox::toggled, this,
            [this](bool) { MPC_checkboxModifiers_CheckedChanged(); });
}

// Defined here, where ModifierCheckBoxes is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
ModifierPlusClickTab::~ModifierPlusClickTab() = default;

void ModifierPlusClickTab::SetJapaneseTexts() {
  MPC_checkboxModifiers->SetJapaneseTexts();
  for (std::size_t i = 0; i < MPC_radiobuttons.size(); ++i) MPC_radiobuttons[i]->setText(tr(kRadios[i].japaneseText));
}

bool ModifierPlusClickTab::ClaimsMode(std::uint8_t mode) const {
  return mode == tredbox::ModifierPlusClick || mode == tredbox::ModifierPlusDoubleClick;
}

// A setting of another type matches neither branch and leaves the tab unchanged.
void ModifierPlusClickTab::Show(const tredbox::PedalSetting& setting) {
  if (const auto* click = std::get_if<tredbox::ModifierPlusClickSetting>(&setting))
    ShowChoice(click->ModifierByte, tredbox::ClickChoiceOf(*click));
  else if (const auto* doubleClick = std::get_if<tredbox::ModifierPlusDoubleClickSetting>(&setting))
    ShowChoice(doubleClick->ModifierByte, tredbox::ClickChoiceOf(*doubleClick));
}

void ModifierPlusClickTab::ShowChoice(std::uint8_t modifierByte, tredbox::ClickChoice choice) {
  // The ticks run the Program rule; a repaired record always has a modifier.
  MPC_checkboxModifiers->TickBits(modifierByte);
  RadioOf(choice)->setChecked(true);
}

// The flag is computed from the default byte and set directly, so no signal is emitted unless a
// box is toggled; the boxes themselves are not touched.
void ModifierPlusClickTab::SetDefaults() {
  const tredbox::ModifierPlusClickSetting defaults = tredbox::ModifierPlusClickDefaults();
  RadioOf(tredbox::ClickChoiceOf(defaults))->setChecked(true);
  MPC_buttonProgramTredbox_Enabled = tredbox::ModifierPlusClickProgramEnabled(defaults.ModifierByte);
}

// Left Ctrl ticked and the fourth radio button checked give byte 0x01 and choice 3, the first
// double click. LeftClick stands in if no button is checked.
tredbox::PedalSetting ModifierPlusClickTab::Setting() const {
  tredbox::ClickChoice choice = tredbox::ClickChoice::LeftClick;
  for (std::size_t i = 0; i < MPC_radiobuttons.size(); ++i)
    if (MPC_radiobuttons[i]->isChecked()) choice = static_cast<tredbox::ClickChoice>(i);
  return tredbox::AsPedalSetting(tredbox::ModifierPlusClickOf(MPC_checkboxModifiers->Ticked(), choice));
}

QRadioButton* ModifierPlusClickTab::RadioOf(tredbox::ClickChoice choice) const {
  return MPC_radiobuttons[static_cast<std::size_t>(choice)];
}

void ModifierPlusClickTab::MPC_checkboxModifiers_CheckedChanged() {
  MPC_buttonProgramTredbox_Enabled = tredbox::ModifierPlusClickProgramEnabled(MPC_checkboxModifiers->Ticked());
  emit programEnabledChanged(MPC_buttonProgramTredbox_Enabled);
}
