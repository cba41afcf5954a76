#include "ui/advanced/click_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
struct ControlTexts {
  const char* objectName;
  const char* designerText;
  const char* japaneseText;
};

constexpr ControlTexts kRadios[6] = {
    {"C_radiobuttonLeftClick", "Left Button Click", QT_TRANSLATE_NOOP("ClickTab", "左ボタン クリック")},
    {"C_radiobuttonRightClick", "Right Button Click", QT_TRANSLATE_NOOP("ClickTab", "右ボタン クリック")},
    {"C_radiobuttonCenterClick", "Center Button Click", QT_TRANSLATE_NOOP("ClickTab", "中央ボタン クリック")},
    {"C_radiobuttonLeftDoubleClick", "Left Button Double Click",
     QT_TRANSLATE_NOOP("ClickTab", "(左ボタン) ダブルクリック")},
    {"C_radiobuttonRightDoubleClick", "Right Button Double Click",
     QT_TRANSLATE_NOOP("ClickTab", "右ボタン ダブルクリック")},
    {"C_radiobuttonCenterDoubleClick", "Center Button Double Click",
     QT_TRANSLATE_NOOP("ClickTab", "中央ボタン ダブルクリック")},
};

constexpr ControlTexts kButtonBoxes[3] = {
    {"C_checkboxLeftClick", "Left Button Click", QT_TRANSLATE_NOOP("ClickTab", "左ボタン クリック")},
    {"C_checkboxRightClick", "Right Button Click", QT_TRANSLATE_NOOP("ClickTab", "右ボタン クリック")},
    {"C_checkboxCenterClick", "Center Button Click", QT_TRANSLATE_NOOP("ClickTab", "中央ボタン クリック")},
};
// The button check boxes show the texts of the single-click radio buttons whose place
// they take; a screen reader tells them apart by these names.
constexpr const char* kButtonBoxNames[3] = {QT_TRANSLATE_NOOP("ClickTab", "同時クリック 左ボタン"),
                                            QT_TRANSLATE_NOOP("ClickTab", "同時クリック 右ボタン"),
                                            QT_TRANSLATE_NOOP("ClickTab", "同時クリック 中央ボタン")};

constexpr ControlTexts kPluralBox = {"C_checkboxPluralButtonSimultaneousClick", "Plural Button Simultaneous Click",
                                     QT_TRANSLATE_NOOP("ClickTab", "複数ボタン同時クリック")};

constexpr std::size_t kSingleClicks = 3;
}  // namespace

// Builds the controls but runs no rules, so the program flag is first worked out by Show,
// SetDefaults or a toggled box. Qt gives focus in creation order by default, which is why the
// plural box is made in the middle of the radio loop.
ClickTab::ClickTab(QWidget* parent) : AdvancedTab(parent) {
  auto* grid = new QGridLayout(this);
  auto* group = new QButtonGroup(this);

  // Created in focus order: button boxes, single clicks, plural box, double clicks.
  for (std::size_t i = 0; i < C_checkboxButtons.size(); ++i) {
    auto* box = new QCheckBox(QString::fromUtf8(kButtonBoxes[i].designerText), this);
    box->setObjectName(kButtonBoxes[i].objectName);
    grid->addWidget(box, static_cast<int>(i), 0);
    C_checkboxButtons[i] = box;
  }
  for (std::size_t i = 0; i < C_radiobuttons.size(); ++i) {
    if (i == kSingleClicks) {
      C_checkboxPluralButtonSimultaneousClick = new QCheckBox(QString::fromUtf8(kPluralBox.designerText), this);
      C_checkboxPluralButtonSimultaneousClick->setObjectName(kPluralBox.objectName);
      grid->addWidget(C_checkboxPluralButtonSimultaneousClick, 0, 1);
    }
    auto* radio = new QRadioButton(QString::fromUtf8(kRadios[i].designerText), this);
    radio->setObjectName(kRadios[i].objectName);
    // The group makes the six radio buttons exclusive, so checking one in ShowValues or
    // SetDefaults clears the previous choice.
    group->addButton(radio);
    // A single-click radio button shares its cell with the button check box it replaces.
    grid->addWidget(radio, static_cast<int>(i), 0);
    C_radiobuttons[i] = radio;
  }
  // The button check boxes show only for a simultaneous click.
  for (QCheckBox* box : C_checkboxButtons) box->setVisible(false);
  grid->setRowStretch(static_cast<int>(C_radiobuttons.size()), 1);
  grid->setColumnStretch(2, 1);

  // Connected last, when all controls exist, since the slots touch every one of them. The radio
  // buttons need no connection: the flag depends only on the plural box and the button boxes.
  connect(C_checkboxPluralButtonSimultaneousClick, &QCheckBox::toggled, this,
          [this](bool) { C_checkboxPluralButtonSimultaneousClick_CheckedChanged(); });
  for (QCheckBox* box : C_checkboxButtons)
    connect(box, &QCheckBox::toggled, this, [this](bool) { C_checkboxButtonClick_CheckedChanged(); });
}

void ClickTab::SetJapaneseTexts() {
  for (std::size_t i = 0; i < C_radiobuttons.size(); ++i) C_radiobuttons[i]->setText(tr(kRadios[i].japaneseText));
  for (std::size_t i = 0; i < C_checkboxButtons.size(); ++i) {
    C_checkboxButtons[i]->setText(tr(kButtonBoxes[i].japaneseText));
    C_checkboxButtons[i]->setAccessibleName(tr(kButtonBoxNames[i]));
  }
  C_checkboxPluralButtonSimultaneousClick->setText(tr(kPluralBox.japaneseText));
  C_checkboxPluralButtonSimultaneousClick->setAccessibleDescription(
      tr("チェックすると、選んだ二つか三つのボタンを同時にクリックする"));
}

bool ClickTab::ClaimsMode(std::uint8_t mode) const { return mode == tredbox::Click || mode == tredbox::DoubleClick; }

// A setting of any other kind matches neither branch and leaves the controls as they are.
void ClickTab::Show(const tredbox::PedalSetting& setting) {
  if (const auto* click = std::get_if<tredbox::ClickSetting>(&setting))
    ShowValues(tredbox::ClickValuesOf(*click));
  else if (const auto* doubleClick = std::get_if<tredbox::DoubleClickSetting>(&setting))
    ShowValues(tredbox::ClickValuesOf(*doubleClick));
}

void ClickTab::ShowValues(const tredbox::ClickValues& values) {
  // The choice is used as an index without a check, so it must be one of the six radio positions.
  RadioOf(values.Choice)->setChecked(true);
  for (std::size_t i = 0; i < C_checkboxButtons.size(); ++i)
    if ((values.Buttons >> i) & 1u) C_checkboxButtons[i]->setChecked(true);
  C_checkboxPluralButtonSimultaneousClick->setChecked(values.Plural);
  // Called outright because toggled fires only when a box really changes. If the plural box
  // already had the wanted state, no slot would have run and the flag could be out of date. When
  // it did change, the rules simply run again.
  ApplyRules();
}

void ClickTab::SetDefaults() {
  const tredbox::ClickValues values = tredbox::ClickDefaults();
  C_checkboxPluralButtonSimultaneousClick->setChecked(values.Plural);
  RadioOf(values.Choice)->setChecked(true);
  ApplyRules();
}

void ClickTab::ApplyRules() {
  Change_C_control_VisibleEnabled();
  Change_C_buttonProgramTredbox_Enabled();
}

tredbox::PedalSetting ClickTab::Setting() const { return tredbox::AsPedalSetting(tredbox::ClickSettingOf(Values())); }

// Reads hidden and disabled controls as well, so Buttons and Choice are both filled in either
// mode, with Plural beside them. Left and center checked give 1 + 4 = 5 in Buttons. If no radio
// button is checked, Choice keeps its initial value.
tredbox::ClickValues ClickTab::Values() const {
  tredbox::ClickValues values;
  values.Plural = C_checkboxPluralButtonSimultaneousClick->isChecked();
  for (std::size_t i = 0; i < C_checkboxButtons.size(); ++i)
    if (C_checkboxButtons[i]->isChecked()) values.Buttons = static_cast<std::uint8_t>(values.Buttons | (1u << i));
  for (std::size_t i = 0; i < C_radiobuttons.size(); ++i)
    if (C_radiobuttons[i]->isChecked()) values.Choice = static_cast<tredbox::ClickChoice>(i);
  return values;
}

QRadioButton* ClickTab::RadioOf(tredbox::ClickChoice choice) const {
  return C_radiobuttons[static_cast<std::size_t>(choice)];
}

void ClickTab::C_checkboxPluralButtonSimultaneousClick_CheckedChanged() {
  Change_C_control_VisibleEnabled();
  Change_C_buttonProgramTredbox_Enabled();
}

void ClickTab::C_checkboxButtonClick_CheckedChanged() { Change_C_buttonProgramTredbox_Enabled(); }

// Single-click radio buttons are hidden because the button boxes need their cells. The
// double-click ones have rows of their own, so they stay in sight and are only disabled.
void ClickTab::Change_C_control_VisibleEnabled() {
  const bool plural = C_checkboxPluralButtonSimultaneousClick->isChecked();
  // Hidden and disabled controls keep their checked state.
  for (QCheckBox* box : C_checkboxButtons) box->setVisible(plural);
  for (std::size_t i = 0; i < C_radiobuttons.size(); ++i) {
    if (i < kSingleClicks)
      C_radiobuttons[i]->setVisible(!plural);
    else
      C_radiobuttons[i]->setEnabled(!plural);
  }
}

// Stores the flag before emitting, so a receiver that looks at the tab finds the new value. The
// signal goes out even when the flag has not changed.
void ClickTab::Change_C_buttonProgramTredbox_Enabled() {
  tredbox::ClickValues values = Values();
  C_buttonProgramTredbox_Enabled = tredbox::ClickProgramEnabled(values.Plural, values.Buttons);
  emit programEnabledChanged(C_buttonProgramTredbox_Enabled);
}
