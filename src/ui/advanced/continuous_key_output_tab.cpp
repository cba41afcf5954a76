#include "ui/advanced/continuous_key_output_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/key_catalogue.h"
#include "model/key_output_setting.h"
#include "model/spoken_key_name.h"
#include "ui/advanced/index_control_group.h"
#include "ui/advanced/repeat_group.h"
#include "ui/common/accessible_scroll_area.h"
#include "ui/common/key_list_item.h"
#include "ui/common/one_selection_list.h"

namespace {

struct ModifierBox {
  const char* name;
  const char* designerText;
  const char* japaneseText;
};

// Bit 0 to bit 7 of the modifier byte.
constexpr std::array<ModifierBox, ContinuousKeyOutputTab::kModifierCount> kModifiers = {{
    {"CKO_checkboxLeftCtrl", "(Left) Ctrl", QT_TRANSLATE_NOOP("ContinuousKeyOutputTab", "(左) Ctrl")},
    {"CKO_checkboxLeftShift", "(Left) Shift", QT_TRANSLATE_NOOP("ContinuousKeyOutputTab", "(左) Shift")},
    {"CKO_checkboxLeftAlt", "(Left) Alt", QT_TRANSLATE_NOOP("ContinuousKeyOutputTab", "(左) Alt")},
    {"CKO_checkboxLeftWindowsKey", "(Left) Windows Key",
     QT_TRANSLATE_NOOP("ContinuousKeyOutputTab", "(左) Windows Key (GUI)")},
    {"CKO_checkboxRightCtrl", "Right Ctrl", QT_TRANSLATE_NOOP("ContinuousKeyOutputTab", "右 Ctrl")},
    {"CKO_checkboxRightShift", "Right Shift", QT_TRANSLATE_NOOP("ContinuousKeyOutputTab", "右 Shift")},
    {"CKO_checkboxRightAlt", "Right Alt", QT_TRANSLATE_NOOP("ContinuousKeyOutputTab", "右 Alt")},
    {"CKO_checkboxRightWindowsKey", "Right Windows Key",
     QT_TRANSLATE_NOOP("ContinuousKeyOutputTab", "右 Windows Key (GUI)")},
}};

}  // namespace

ContinuousKeyOutputTab::ContinuousKeyOutputTab(QWidget* parent)
    : RateTab(parent) {
  // Keeps the chosen key through Ctrl+click: Program writes the key the list shows.
  keys_ = new OneSelectionList(this);
  keys_->setObjectName("CKO_listboxKeys");
  keys_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  explanation_ = new QPlainTextEdit(this);
  explanation_->setObjectName("CKO_textboxExplanation");
  explanation_->setReadOnly(true);
  explanation_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  explanation_->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  explanation_->setFixedHeight(explanation_->fontMetrics().lineSpacing() * 3 + 12);

  repeat_ = new RepeatGroup(QStringLiteral("CKO_"), QStringLiteral("Repeat of Output"),
                            QT_TRANSLATE_NOOP("RepeatGroup", "出力の繰り返し"), this);

  modifierGroup_ = new QGroupBox(QStringLiteral("Modifiers"), this);
  modifierGroup_->setObjectName("CKO_groupboxModifiers");
  modifierGroup_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);  // never cut its texts
  noModifiers_ = new QRadioButton(QStringLiteral("No Ctrl, Shift, Alt, WindowsKey(GUI)"), modifierGroup_);
  noModifiers_->setObjectName("CKO_radiobuttonNoModifiers");
  withModifiers_ = new QRadioButton(QStringLiteral("With Ctrl, Shift, Alt, WindowsKey(GUI)"), modifierGroup_);
  withModifiers_->setObjectName("CKO_radiobuttonWithModifiers");
  onlyModifiers_ = new QRadioButton(QStringLiteral("Only Ctrl, Shift, Alt, WindowsKey(GUI)"), modifierGroup_);
  onlyModifiers_->setObjectName("CKO_radiobuttonOnlyModifiers");
  auto* forms = new QButtonGroup(this);
  forms->setExclusive(true);
  auto* modifierLayout = new QGridLayout(modifierGroup_);
  int row = 0;
  for (QRadioButton* button : {noModifiers_, withModifiers_, onlyModifiers_}) {
    forms->addButton(button);
    modifierLayout->addWidget(button, row++, 0, 1, 2);
    connect(button, &QRadioButton::toggled, this, [this] { CKO_radiobuttonNoWithOnly_CheckedChanged(); });
  }
  // Two columns: left-hand keys left, right-hand keys right; rows Ctrl, Shift, Alt, Windows.
  for (std::size_t bit = 0; bit < kModifiers.size(); ++bit) {
    auto* box = new QCheckBox(QString::fromUtf8(kModifiers[bit].designerText), modifierGroup_);
    box->setObjectName(kModifiers[bit].name);
    box->setEnabled(false);
    modifierLayout->addWidget(box, row + static_cast<int>(bit % 4), static_cast<int>(bit / 4));
    connect(box, &QCheckBox::toggled, this, [this] { CKO_checkboxModifiers_CheckedChanged(); });
    modifiers_[bit] = box;
  }
  modifierLayout->setRowStretch(row + 4, 1);  // buttons and boxes stay together at the top

  rate_ = new RateControls(QStringLiteral("CKO_"), tredbox::ContinuousKeyOutput, this);

  auto* left = new QVBoxLayout;
  left->addWidget(keys_, 1);
  left->addWidget(explanation_);
  left->addWidget(repeat_);
  auto* upper = new QHBoxLayout;
  upper->addLayout(left, 1);
  upper->addWidget(modifierGroup_, 0);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(upper);
  layout->addWidget(rate_);

  // The selection, not the current row: focus from the keyboard or a Ctrl+click moves
  // the current row without selecting a key.
  connect(keys_, &QListWidget::itemSelectionChanged, this, [this] { CKO_listboxKeys_SelectedIndexChanged(); });

  setTabOrder(keys_, repeat_->UntilReleaseButton());
  setTabOrder(repeat_->CountUpDown(), noModifiers_);
  setTabOrder(noModifiers_, withModifiers_);
  setTabOrder(withModifiers_, onlyModifiers_);
  setTabOrder(onlyModifiers_, modifiers_.front());
  for (std::size_t bit = 1; bit < modifiers_.size(); ++bit) setTabOrder(modifiers_[bit - 1], modifiers_[bit]);
  setTabOrder(modifiers_.back(), rate_->FirstInFocusChain());
}

void ContinuousKeyOutputTab::SetJapaneseTexts() {
  repeat_->SetJapaneseTexts();
  modifierGroup_->setTitle(tr("モディファイア"));
  noModifiers_->setText(tr("Ctrl, Shift, Alt, WindowsKey(GUI) なし"));
  withModifiers_->setText(tr("Ctrl, Shift, Alt, WindowsKey(GUI) あり"));
  onlyModifiers_->setText(tr("Ctrl, Shift, Alt, WindowsKey(GUI) だけ"));
  for (std::size_t bit = 0; bit < kModifiers.size(); ++bit) modifiers_[bit]->setText(tr(kModifiers[bit].japaneseText));
  rate_->SetJapaneseTexts();
  // The list and the explanation have no label on screen: their names say what they are.
  NameScrollArea(*keys_, tr("キーを選択"), tr("ペダルを踏んでいる間、繰り返し出力するキー"));
  NameScrollArea(*explanation_, tr("キーの説明"));
  noModifiers_->setAccessibleDescription(tr("選んだキーだけを出力する"));
  withModifiers_->setAccessibleDescription(tr("選んだキーを、チェックした修飾キーと一緒に出力する"));
  onlyModifiers_->setAccessibleDescription(tr("チェックした修飾キーだけを出力する"));
}

void ContinuousKeyOutputTab::FillLists() {
  // Once per dialog instance: a second call must not double the list.
  if (keys_->count() != 0) return;
  for (int usageId = 1; usageId <= tredbox::kLastUsageId; ++usageId)
    AddKeyListItem(*keys_, QString::fromStdString(tredbox::AdvancedKeyListEntry(usageId, DisplayLanguage())),
                   QString::fromStdString(tredbox::SpokenAdvancedKeyListEntry(usageId, DisplayLanguage())));
}

// Works out the form from which of the two values are zero. Modifier byte 5 with usage ID 4 ticks
// boxes 0 and 2, selects row 3 and ends on With. If both are 0, No is checked first and Only then
// replaces it. Boxes are ticked but not cleared here, so they are expected to start clear.
void ContinuousKeyOutputTab::ShowOwn(const tredbox::ContinuousKeyOutputSetting& values) {
  if (values.ModifierByte == 0) {
    noModifiers_->setChecked(true);
  } else {
    // The boxes may still be disabled at this point; setChecked works on them all the same, and
    // the radio button checked further down enables them.
    for (std::size_t bit = 0; bit < modifiers_.size(); ++bit)
      if ((values.ModifierByte >> bit) & 1) modifiers_[bit]->setChecked(true);
  }
  if (values.UsageID == 0) {
    onlyModifiers_->setChecked(true);  // the list keeps no selection
  } else {
    // Needs a filled list and an ID from 1 to kLastUsageId, the range FillLists adds.
    keys_->setCurrentRow(values.UsageID - 1);
    keys_->scrollToItem(keys_->currentItem(), QAbstractItemView::PositionAtCenter);
  }
  if (values.ModifierByte != 0 && values.UsageID != 0) withModifiers_->setChecked(true);

}

// Reads the selection because the current row can sit on an entry that is not selected. Callers
// add 1 to get the usage ID, so -1 turns into 0, no key.
int ContinuousKeyOutputTab::SelectedKeyPosition() const {
  const QList<QListWidgetItem*> selected = keys_->selectedItems();
  return selected.isEmpty() ? -1 : keys_->row(selected.front());
}

void ContinuousKeyOutputTab::CKO_listboxKeys_SelectedIndexChanged() {
  const int position = SelectedKeyPosition();
  explanation_->setPlainText(
      position < 0 ? QString() : QString::fromStdString(tredbox::GetKeyExplanation(position + 1, DisplayLanguage())));
}

// Neither call depends on the other: enabling or disabling the boxes leaves their ticks alone, and
// the second call looks at the ticks and the No button.
void ContinuousKeyOutputTab::CKO_radiobuttonNoWithOnly_CheckedChanged() {
  Change_CKO_Controls_Enabled();
  Change_CKO_buttonProgramTredbox_Enabled();
}

void ContinuousKeyOutputTab::CKO_checkboxModifiers_CheckedChanged() { Change_CKO_buttonProgramTredbox_Enabled(); }

// No enables the key list and its explanation, Only enables the modifier boxes, and With enables
// both.
void ContinuousKeyOutputTab::Change_CKO_Controls_Enabled() {
  // With no radio button checked yet nothing changes. Disabling a box keeps its tick.
  bool keyEnabled = false;
  bool modifiersEnabled = false;
  if (noModifiers_->isChecked()) {
    keyEnabled = true;
  } else if (withModifiers_->isChecked()) {
    keyEnabled = modifiersEnabled = true;
  } else if (onlyModifiers_->isChecked()) {
    modifiersEnabled = true;
  } else {
    return;
  }
  keys_->setEnabled(keyEnabled);
  explanation_->setEnabled(keyEnabled);
  for (QCheckBox* box : modifiers_) box->setEnabled(modifiersEnabled);
}

// Ticks count even on disabled boxes, which is why the state of No is passed along with them. With
// and Only are judged alike, and the key selection takes no part. The signal goes out even if the
// answer is the same as before.
void ContinuousKeyOutputTab::Change_CKO_buttonProgramTredbox_Enabled() {
  CKO_buttonProgramTredbox_Enabled =
      tredbox::KeyOutputProgramEnabled(noModifiers_->isChecked(), TickedModifiers());
  emit programEnabledChanged(CKO_buttonProgramTredbox_Enabled);
}

// Left Shift (bit 1) and Right Ctrl (bit 4) give 2 + 16 = 18. A disabled box that is still ticked
// is included, so callers must take the form into account.
std::uint8_t ContinuousKeyOutputTab::TickedModifiers() const {
  std::uint8_t sum = 0;
  for (std::size_t bit = 0; bit < modifiers_.size(); ++bit)
    if (modifiers_[bit]->isChecked()) sum = static_cast<std::uint8_t>(sum | (1u << bit));
  return sum;
}

// The raw ticks and list position go to KeyOutputOf together with the form, because a control
// disabled under that form still holds its old value. With, Left Ctrl ticked and row 3 selected
// are passed as modifiers 1 and usage ID 4. The last row, 230, gives 231, which still fits the
// byte.
void ContinuousKeyOutputTab::CollectOwn(tredbox::ContinuousKeyOutputSetting& values) const {
  // Before any radio button is checked, both the boxes and the key count, as under With.
  tredbox::ModifierForm form = tredbox::ModifierForm::WithModifiers;
  if (noModifiers_->isChecked())
    form = tredbox::ModifierForm::NoModifiers;
  else if (onlyModifiers_->isChecked())
    form = tredbox::ModifierForm::OnlyModifiers;
  // 0 with no entry selected.
  const tredbox::KeyOutputSetting key =
      tredbox::KeyOutputOf(form, TickedModifiers(), static_cast<std::uint8_t>(SelectedKeyPosition() + 1));
  values.ModifierByte = key.ModifierByte;
  values.UsageID = key.UsageID;
}
