#include "ui/advanced/key_output_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/key_catalogue.h"
#include "model/spoken_key_name.h"
#include "ui/advanced/modifier_check_boxes.h"
#include "ui/common/accessible_scroll_area.h"
#include "ui/common/key_list_item.h"
#include "ui/common/one_selection_list.h"

// The signals are connected last, so no handler runs during construction. No radio button is
// checked yet, the modifier boxes are disabled and the Program flag is false until Show,
// SetDefaults or the user makes a choice.
KeyOutputTab::KeyOutputTab(QWidget* parent) : AdvancedTab(parent) {
  auto* layout = new QVBoxLayout(this);

  KO_labelSelectKey = new QLabel("Select a Key", this);
  KO_labelSelectKey->setObjectName("KO_labelSelectKey");
  // Keeps the chosen key through Ctrl+click: Program writes the key the list shows.
  KO_listboxKeys = new OneSelectionList(this);
  KO_listboxKeys->setObjectName("KO_listboxKeys");
  KO_listboxKeys->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  const int lineHeight = QFontMetrics(font()).lineSpacing();
  KO_listboxKeys->setFixedHeight(lineHeight * 7 + 8);
  KO_labelSelectKey->setBuddy(KO_listboxKeys);

  KO_labelExplanation = new QLabel("Explanation", this);
  KO_labelExplanation->setObjectName("KO_labelExplanation");
  KO_textboxExplanation = new QPlainTextEdit(this);
  KO_textboxExplanation->setObjectName("KO_textboxExplanation");
  KO_textboxExplanation->setReadOnly(true);
  KO_textboxExplanation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Keeps the read-only explanation out of the Tab order, while a click can still focus it to
  // scroll or copy the text.
  KO_textboxExplanation->setFocusPolicy(Qt::ClickFocus);
  KO_textboxExplanation->setFixedHeight(lineHeight * 3 + 10);
  KO_labelExplanation->setBuddy(KO_textboxExplanation);

  KO_radiobuttonNoModifiers = new QRadioButton("No Ctrl, Shift, Alt, WindowsKey(GUI)", this);
  KO_radiobuttonNoModifiers->setObjectName("KO_radiobuttonNoModifiers");
  KO_radiobuttonWithModifiers = new QRadioButton("With Ctrl, Shift, Alt, WindowsKey(GUI)", this);
  KO_radiobuttonWithModifiers->setObjectName("KO_radiobuttonWithModifiers");
  KO_radiobuttonOnlyModifiers = new QRadioButton("Only Ctrl, Shift, Alt, WindowsKey(GUI)", this);
  KO_radiobuttonOnlyModifiers->setObjectName("KO_radiobuttonOnlyModifiers");
  // The group is exclusive, so choosing a button unchecks the previous one and toggled comes from
  // both. The handlers read the buttons' states instead of the signal's argument, so the second
  // run gives the same result.
  auto* group = new QButtonGroup(this);
  for (QRadioButton* radio : {KO_radiobuttonNoModifiers, KO_radiobuttonWithModifiers, KO_radiobuttonOnlyModifiers})
    group->addButton(radio);

  auto* boxes = new QGridLayout;
  // The boxes themselves are children of the tab; the unique_ptr owns only the object that holds
  // the pointers to them.
  KO_checkboxModifiers = std::make_unique<ModifierCheckBoxes>("KO_", this, boxes, 0);
  KO_checkboxModifiers->SetEnabled(false);

  layout->addWidget(KO_labelSelectKey);
  layout->addWidget(KO_listboxKeys);
  layout->addWidget(KO_labelExplanation);
  layout->addWidget(KO_textboxExplanation);
  layout->addWidget(KO_radiobuttonNoModifiers);
  layout->addWidget(KO_radiobuttonWithModifiers);
  layout->addWidget(KO_radiobuttonOnlyModifiers);
  layout->addLayout(boxes);
  layout->addStretch(1);

  connect(KO_listboxKeys, &QListWidget::itemSelectionChanged, this, [this] { KO_listboxKeys_SelectedIndexChanged(); });
  for (QRadioButton* radio : {KO_radiobuttonNoModifiers, KO_radiobuttonWithModifiers, KO_radiobuttonOnlyModifiers})
    connect(radio, &QRadioButton::toggled, this, [this](bool) { KO_radiobuttonNoWithOnly_CheckedChanged(); });
  for (int bit = 0; bit < ModifierCheckBoxes::kCount; ++bit)
    connect(KO_checkboxModifiers->Box(bit), &QCheckBox::toggled, this,
            [this](bool) { KO_checkboxModifiers_CheckedChanged(); });
}

// Defined here because the header only declares ModifierCheckBoxes, and unique_ptr needs the
// complete type to delete it.
KeyOutputTab::~KeyOutputTab() = default;

void KeyOutputTab::SetJapaneseTexts() {
  KO_labelSelectKey->setText(tr("キーを選択"));
  KO_labelExplanation->setText(tr("説明"));
  KO_radiobuttonNoModifiers->setText(tr("Ctrl, Shift, Alt, WindowsKey(GUI) なし"));
  KO_radiobuttonWithModifiers->setText(tr("Ctrl, Shift, Alt, WindowsKey(GUI) あり"));
  KO_radiobuttonOnlyModifiers->setText(tr("Ctrl, Shift, Alt, WindowsKey(GUI) だけ"));
  KO_checkboxModifiers->SetJapaneseTexts();
  // Names beyond the labels: what a screen reader says of the controls.
  // An item view takes no name from its label: the list says the label's text itself.
  NameScrollArea(*KO_listboxKeys, tr("キーを選択"), tr("ペダルを踏んだときに出力するキー"));
  NameScrollArea(*KO_textboxExplanation, tr("キーの説明"));
  KO_radiobuttonNoModifiers->setAccessibleDescription(tr("選んだキーだけを出力する"));
  KO_radiobuttonWithModifiers->setAccessibleDescription(tr("選んだキーを、チェックした修飾キーと一緒に出力する"));
  KO_radiobuttonOnlyModifiers->setAccessibleDescription(tr("チェックした修飾キーだけを出力する"));
}

bool KeyOutputTab::ClaimsMode(std::uint8_t mode) const { return mode == tredbox::KeyOutput; }

void KeyOutputTab::FillLists() {
  // Position p stands for usage ID p + 1; every catalogue key is offered.
  for (int usageId = 1; usageId <= tredbox::kLastUsageId; ++usageId)
    AddKeyListItem(*KO_listboxKeys, QString::fromStdString(tredbox::AdvancedKeyListEntry(usageId, DisplayLanguage())),
                   QString::fromStdString(tredbox::SpokenAdvancedKeyListEntry(usageId, DisplayLanguage())));
}

// Leaves the controls alone when the setting is of another kind. Modifier byte 5 with usage ID 0
// ticks left Ctrl and left Alt and checks Only; modifier byte 2 with usage ID 4 ticks left Shift,
// selects row 3 and checks With.
void KeyOutputTab::Show(const tredbox::PedalSetting& setting) {
  const auto* key = std::get_if<tredbox::KeyOutputSetting>(&setting);
  if (key == nullptr) return;
  // The checks run the tab's handlers, which set the enabling and the Program flag.
  if (key->ModifierByte == 0)
    KO_radiobuttonNoModifiers->setChecked(true);
  else
    KO_checkboxModifiers->TickBits(key->ModifierByte);
  // Comes after the modifier test on purpose: when both values are 0, No is checked first and Only
  // then replaces it.
  if (key->UsageID == 0)
    KO_radiobuttonOnlyModifiers->setChecked(true);
  else
    KO_listboxKeys->setCurrentRow(key->UsageID - 1);
  // With a key and modifiers both present, neither branch above has checked a radio button, so it
  // is done here.
  if (key->ModifierByte != 0 && key->UsageID != 0) KO_radiobuttonWithModifiers->setChecked(true);
}

// The default usage ID has to be at least 1, since row -1 would leave the list without a
// selection.
void KeyOutputTab::SetDefaults() {
  const tredbox::KeyOutputSetting defaults = tredbox::KeyOutputDefaults();
  KO_radiobuttonNoModifiers->setChecked(true);
  KO_listboxKeys->setCurrentRow(defaults.UsageID - 1);
}

// If no radio button is checked, the form stays NoModifiers. The ticks and the key are passed on
// with every form, even from disabled controls, so it is up to KeyOutputOf to weigh them by the
// form. Row 3 gives usage ID 4, and no selection gives 0.
tredbox::PedalSetting KeyOutputTab::Setting() const {
  tredbox::ModifierForm form = tredbox::ModifierForm::NoModifiers;
  if (KO_radiobuttonWithModifiers->isChecked())
    form = tredbox::ModifierForm::WithModifiers;
  else if (KO_radiobuttonOnlyModifiers->isChecked())
    form = tredbox::ModifierForm::OnlyModifiers;
  const int index = SelectedIndex();
  return tredbox::KeyOutputOf(form, KO_checkboxModifiers->Ticked(),
                              index < 0 ? std::uint8_t{0} : static_cast<std::uint8_t>(index + 1));
}

int KeyOutputTab::SelectedIndex() const {
  // Asks for the selection and not for the current row, because an item view can have a current
  // row that is not selected.
  const QList<QListWidgetItem*> selected = KO_listboxKeys->selectedItems();
  return selected.isEmpty() ? -1 : KO_listboxKeys->row(selected.front());
}

void KeyOutputTab::KO_listboxKeys_SelectedIndexChanged() {
  KO_textboxExplanation->setPlainText(
      QString::fromStdString(tredbox::GetKeyExplanation(SelectedIndex() + 1, DisplayLanguage())));
}

void KeyOutputTab::KO_radiobuttonNoWithOnly_CheckedChanged() {
  Change_KO_Controls_Enabled();
  Change_KO_buttonProgramTredbox_Enabled();
}

// Ticks do not change which controls are enabled, so only the Program flag is worked out again.
void KeyOutputTab::KO_checkboxModifiers_CheckedChanged() { Change_KO_buttonProgramTredbox_Enabled(); }

// No enables the key group, Only enables the modifier boxes and With enables both.
void KeyOutputTab::Change_KO_Controls_Enabled() {
  bool keyGroupEnabled = false;
  bool boxesEnabled = false;
  if (KO_radiobuttonNoModifiers->isChecked()) {
    keyGroupEnabled = true;
  } else if (KO_radiobuttonWithModifiers->isChecked()) {
    keyGroupEnabled = true;
    boxesEnabled = true;
  } else if (KO_radiobuttonOnlyModifiers->isChecked()) {
    boxesEnabled = true;
  } else {
    return;  // nothing chosen yet
  }
  for (QWidget* widget : {static_cast<QWidget*>(KO_labelSelectKey), static_cast<QWidget*>(KO_listboxKeys),
                          static_cast<QWidget*>(KO_labelExplanation), static_cast<QWidget*>(KO_textboxExplanation)})
    widget->setEnabled(keyGroupEnabled);
  // Disabling keeps the ticks: they reappear when With or Only is chosen again.
  KO_checkboxModifiers->SetEnabled(boxesEnabled);
}

// The flag depends on the No button and the ticks, not on the selected key. It is stored before
// the signal goes out, so a receiver that calls ProgramEnabled gets the new value. The signal is
// sent on each call, even if the flag has not changed.
void KeyOutputTab::Change_KO_buttonProgramTredbox_Enabled() {
  KO_buttonProgramTredbox_Enabled =
      tredbox::KeyOutputProgramEnabled(KO_radiobuttonNoModifiers->isChecked(), KO_checkboxModifiers->Ticked());
  emit programEnabledChanged(KO_buttonProgramTredbox_Enabled);
}
