/*
 * Edits a list of key outputs, each with up to six keys and its modifiers, together with the times
 * and repeats that apply to the whole list. The tables in outputs_ hold the outputs, while the
 * times, the repeat count and the unit are kept only in their controls. Handlers for outputs, keys
 * and modifiers change the tables and then call PSKO_SetControls(), which redraws the controls
 * from them with PSKO_Changing set. Show() and SetDefaults() load the tables, and Setting()
 * combines tables and controls. FillLists() has to run before a refresh can select a key.
 */
#include "ui/advanced/plural_simultaneous_key_output_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/key_catalogue.h"
#include "model/plural_key_output_setting.h"
#include "model/setting_ranges.h"
#include "model/spoken_key_name.h"
#include "ui/common/accessible_scroll_area.h"
#include "ui/common/key_list_item.h"

namespace {

// Only spokenName goes through tr(). The visible text stays the same in either language, since the
// translated column labels carry the side.
struct ModifierBoxTexts {
  const char* name;
  const char* text;
  const char* spokenName;  // the text with its column's side, as a screen reader says it
};

// Bit 0 to 7 of the modifier byte; the column labels say left or right.
constexpr ModifierBoxTexts kModifierBoxes[8] = {
    {"PSKO_checkboxLeftCtrl", "Ctrl", QT_TRANSLATE_NOOP("PluralSimultaneousKeyOutputTab", "左 Ctrl")},
    {"PSKO_checkboxLeftShift", "Shift", QT_TRANSLATE_NOOP("PluralSimultaneousKeyOutputTab", "左 Shift")},
    {"PSKO_checkboxLeftAlt", "Alt", QT_TRANSLATE_NOOP("PluralSimultaneousKeyOutputTab", "左 Alt")},
    {"PSKO_checkboxLeftWindowsKey", "Windows Key",
     QT_TRANSLATE_NOOP("PluralSimultaneousKeyOutputTab", "左 Windows Key")},
    {"PSKO_checkboxRightCtrl", "Ctrl", QT_TRANSLATE_NOOP("PluralSimultaneousKeyOutputTab", "右 Ctrl")},
    {"PSKO_checkboxRightShift", "Shift", QT_TRANSLATE_NOOP("PluralSimultaneousKeyOutputTab", "右 Shift")},
    {"PSKO_checkboxRightAlt", "Alt", QT_TRANSLATE_NOOP("PluralSimultaneousKeyOutputTab", "右 Alt")},
    {"PSKO_checkboxRightWindowsKey", "Windows Key",
     QT_TRANSLATE_NOOP("PluralSimultaneousKeyOutputTab", "右 Windows Key")},
};

QSpinBox* NewUpDown(const char* name, int minimum, int maximum, int value, QWidget* parent) {
  auto* upDown = new QSpinBox(parent);
  upDown->setObjectName(name);
  // The range has to be set before the value: a new QSpinBox runs from 0 to 99, and setValue()
  // clamps to the range in force at that moment.
  upDown->setRange(minimum, maximum);
  upDown->setSingleStep(1);
  upDown->setValue(value);
  upDown->setAlignment(Qt::AlignRight);
  return upDown;
}

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// Sets PSKO_Changing for a scope, so the tab's own control changes run no handler.
class ChangingScope {
 public:
  // The earlier value is remembered instead of assuming false, so the end of a nested scope does
  // not switch the handlers back on while the outer scope is still changing controls.
  explicit ChangingScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~ChangingScope() { flag_ = before_; }
  // A copy would restore the flag a second time, at a moment of its own.
  ChangingScope(const ChangingScope&) = delete;
  ChangingScope& operator=(const ChangingScope&) = delete;

 private:
  // A reference to the caller's flag, which therefore has to outlive the scope object.
  bool& flag_;
  bool before_;
};

// The row of a single-selection list's selected line, -1 without one. Read from the
// selection, which both a click and the arrow keys have set when the list reports it.
int SelectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

}  // namespace

PluralSimultaneousKeyOutputTab::PluralSimultaneousKeyOutputTab(tredbox::UserMessages& messages, QWidget* parent)
    : AdvancedTab(parent), messages_(messages), outputs_(tredbox::CreatePluralKeyTables()) {
  setObjectName("tabpagePluralSimultaneousKeyOutput");
  BuildControls();
}

// The order matters. The widgets must exist before they are arranged and put into the focus chain,
// and the handlers are connected last so that the initial values and checks set while building run
// none of them.
void PluralSimultaneousKeyOutputTab::BuildControls() {
  BuildOutputList();
  BuildTimes();
  BuildRepeatGroup();
  BuildOutputContents();
  ArrangeControls();
  SetKeyboardOrder();
  ConnectHandlers();
}

int PluralSimultaneousKeyOutputTab::LineHeight() const { return QFontMetrics(font()).lineSpacing(); }

void PluralSimultaneousKeyOutputTab::BuildOutputList() {
  // Upper left: the outputs and the buttons that add, insert and delete them.
  PSKO_listboxOutput = Named(new QListWidget(this), "PSKO_listboxOutput");
  PSKO_listboxOutput->setSelectionMode(QAbstractItemView::SingleSelection);
  PSKO_listboxOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Room for twelve lines plus 8 pixels: a line spacing of 16 gives 16 * 12 + 8 = 200.
  PSKO_listboxOutput->setFixedHeight(LineHeight() * 12 + 8);
  PSKO_listboxOutput->setMinimumWidth(360);
  PSKO_buttonAdd = Named(new QPushButton("Add an Output", this), "PSKO_buttonAdd");
  PSKO_buttonInsert = Named(new QPushButton("Insert an Output before This", this), "PSKO_buttonInsert");
  PSKO_buttonDelete = Named(new QPushButton("Delete This Output", this), "PSKO_buttonDelete");
  // In a QDialog a push button is auto-default from the start, so pressing Enter in another
  // control could otherwise trigger one of these.
  for (QPushButton* button : {PSKO_buttonAdd, PSKO_buttonInsert, PSKO_buttonDelete}) button->setAutoDefault(false);
}

void PluralSimultaneousKeyOutputTab::BuildTimes() {
  // Upper right: the two times, then the repeat group.
  constexpr const tredbox::SettingRange& kOnTime = tredbox::RangeOf(tredbox::SettingNumber::OnTime);
  constexpr const tredbox::SettingRange& kIntervalTime = tredbox::RangeOf(tredbox::SettingNumber::IntervalTime);
  PSKO_labelOnTime = Named(new QLabel("On Time", this), "PSKO_labelOnTime");
  // The limits come from the model's range table. The 10 is only a starting value: Show() replaces
  // it, while SetDefaults() leaves whatever the user has entered.
  PSKO_numericupdownOnTime = NewUpDown("PSKO_numericupdownOnTime", kOnTime.low, kOnTime.high, 10, this);
  PSKO_labelIntervalTime = Named(new QLabel("Interval Time", this), "PSKO_labelIntervalTime");
  PSKO_numericupdownIntervalTime =
      NewUpDown("PSKO_numericupdownIntervalTime", kIntervalTime.low, kIntervalTime.high, 10, this);
  PSKO_labelTimeUnit = Named(new QLabel("[msec]", this), "PSKO_labelTimeUnit");
  // The buddy link also lends the label's text to the up-down as its accessible name, so
  // SetAccessibleTexts() adds just a description for the two times.
  PSKO_labelOnTime->setBuddy(PSKO_numericupdownOnTime);
  PSKO_labelIntervalTime->setBuddy(PSKO_numericupdownIntervalTime);
}

void PluralSimultaneousKeyOutputTab::BuildRepeatGroup() {
  constexpr const tredbox::SettingRange& kRepeats = tredbox::RangeOf(tredbox::SettingNumber::NumberOfRepeats);
  PSKO_groupboxRepeat = Named(new QGroupBox("Repeat", this), "PSKO_groupboxRepeat");
  PSKO_radiobuttonUntilRelease =
      Named(new QRadioButton("Until Release of the Pedal", PSKO_groupboxRepeat), "PSKO_radiobuttonUntilRelease");
  PSKO_radiobuttonSetNumber =
      Named(new QRadioButton("Set Number of Repeats", PSKO_groupboxRepeat), "PSKO_radiobuttonSetNumber");
  PSKO_numericupdownNumberOfRepeats = NewUpDown("PSKO_numericupdownNumberOfRepeats", kRepeats.low, kRepeats.high, 1, PSKO_groupboxRepeat);
  PSKO_groupboxUnit = Named(new QGroupBox("Unit", PSKO_groupboxRepeat), "PSKO_groupboxUnit");
  PSKO_radiobuttonOutput = Named(new QRadioButton("Output", PSKO_groupboxUnit), "PSKO_radiobuttonOutput");
  PSKO_radiobuttonSeries = Named(new QRadioButton("Series", PSKO_groupboxUnit), "PSKO_radiobuttonSeries");
  // Each pair gets a group of its own, so choosing a unit does not uncheck the repeat choice.
  auto* repeatGroup = new QButtonGroup(this);
  repeatGroup->addButton(PSKO_radiobuttonUntilRelease);
  repeatGroup->addButton(PSKO_radiobuttonSetNumber);
  auto* unitGroup = new QButtonGroup(this);
  unitGroup->addButton(PSKO_radiobuttonOutput);
  unitGroup->addButton(PSKO_radiobuttonSeries);
  PSKO_radiobuttonUntilRelease->setChecked(true);
  PSKO_radiobuttonOutput->setChecked(true);
  // No handler is connected yet when until release is checked above, so the count and the unit are
  // disabled by hand to match what PSKO_radiobuttonRepeat_CheckedChanged() would do.
  PSKO_numericupdownNumberOfRepeats->setEnabled(false);
  PSKO_groupboxUnit->setEnabled(false);
}

void PluralSimultaneousKeyOutputTab::BuildOutputContents() {
  // Lower part: the selected output's keys and modifiers.
  PSKO_groupboxContentsOfOutput = Named(
      new QGroupBox("Contents of N-th Output / Up to Six Keys (and Modifier)", this), "PSKO_groupboxContentsOfOutput");
  QWidget* contents = PSKO_groupboxContentsOfOutput;
  PSKO_labelNumberOfKeys = Named(new QLabel("Number of Keys in This Output", contents), "PSKO_labelNumberOfKeys");
  // The lower limit of 1 means an output cannot be set to zero keys here.
  PSKO_numericupdownNumberOfKeys =
      NewUpDown("PSKO_numericupdownNumberOfKeys", 1, tredbox::kKeysPerOutput, 1, contents);
  PSKO_labelNumberOfKeys->setBuddy(PSKO_numericupdownNumberOfKeys);
  BuildModifierBoxes(contents);
  BuildKeyNumbers(contents);
  BuildSelectedKeyGroup(contents);
}

void PluralSimultaneousKeyOutputTab::BuildModifierBoxes(QWidget* contents) {
  PSKO_groupboxModifiers = Named(new QGroupBox("Modifiers of This Output", contents), "PSKO_groupboxModifiers");
  PSKO_labelLeft = Named(new QLabel("Left", PSKO_groupboxModifiers), "PSKO_labelLeft");
  PSKO_labelRight = Named(new QLabel("Right", PSKO_groupboxModifiers), "PSKO_labelRight");
  for (int bit = 0; bit < 8; ++bit)
    PSKO_checkboxModifiers[static_cast<std::size_t>(bit)] =
        Named(new QCheckBox(kModifierBoxes[bit].text, PSKO_groupboxModifiers), kModifierBoxes[bit].name);
}

void PluralSimultaneousKeyOutputTab::BuildKeyNumbers(QWidget* contents) {
  PSKO_labelSelectKey = Named(new QLabel("Select a Key", contents), "PSKO_labelSelectKey");
  auto* keyNumberGroup = new QButtonGroup(this);
  // Key numbers count from 1, as in the tables, where slot 0 of a row holds the modifiers. The
  // array counts from 0, hence k - 1.
  for (int k = 1; k <= tredbox::kKeysPerOutput; ++k) {
    const QString name = QStringLiteral("PSKO_radiobutton%1").arg(k);
    auto* radio = new QRadioButton(QString::number(k), contents);
    radio->setObjectName(name);
    keyNumberGroup->addButton(radio, k);
    PSKO_radiobuttonKeyNumbers[static_cast<std::size_t>(k - 1)] = radio;
  }
  PSKO_radiobuttonKeyNumbers[0]->setChecked(true);
}

void PluralSimultaneousKeyOutputTab::BuildSelectedKeyGroup(QWidget* contents) {
  const int lineHeight = LineHeight();
  PSKO_groupboxContentsOfSelectedKey =
      Named(new QGroupBox("Contents of Selected Key", contents), "PSKO_groupboxContentsOfSelectedKey");
  PSKO_listboxKeys = Named(new QListWidget(PSKO_groupboxContentsOfSelectedKey), "PSKO_listboxKeys");
  PSKO_listboxKeys->setSelectionMode(QAbstractItemView::SingleSelection);
  PSKO_listboxKeys->setFixedHeight(lineHeight * 8 + 8);
  PSKO_textboxExplanation =
      Named(new QPlainTextEdit(PSKO_groupboxContentsOfSelectedKey), "PSKO_textboxExplanation");
  PSKO_textboxExplanation->setReadOnly(true);
  // A scroll bar that is always there keeps the text width, and with it the line breaks, the same
  // for short and long explanations.
  PSKO_textboxExplanation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  PSKO_textboxExplanation->setFixedHeight(lineHeight * 3 + 10);
}

void PluralSimultaneousKeyOutputTab::ArrangeControls() {
  auto* upper = new QHBoxLayout;
  // The column functions return layouts without a parent, and addLayout() takes ownership of them.
  // The stretch factors share the width 3 to 2 in favour of the outputs list.
  upper->addLayout(OutputColumn(), 3);
  upper->addLayout(SettingsColumn(), 2);
  // A layout constructed with a widget becomes that widget's layout, so the group box needs no
  // separate setLayout() call. The column functions do the same for the inner group boxes.
  auto* contentsLayout = new QHBoxLayout(PSKO_groupboxContentsOfOutput);
  contentsLayout->addLayout(KeysColumn(), 2);
  contentsLayout->addLayout(SelectKeyColumn(), 3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(upper);
  layout->addWidget(PSKO_groupboxContentsOfOutput);
}

QLayout* PluralSimultaneousKeyOutputTab::OutputColumn() {
  auto* outputButtons = new QHBoxLayout;
  for (QPushButton* button : {PSKO_buttonAdd, PSKO_buttonInsert, PSKO_buttonDelete}) outputButtons->addWidget(button);
  auto* column = new QVBoxLayout;
  column->addWidget(PSKO_listboxOutput);
  column->addLayout(outputButtons);
  return column;
}

QLayout* PluralSimultaneousKeyOutputTab::SettingsColumn() {
  auto* times = new QGridLayout;
  times->addWidget(PSKO_labelOnTime, 0, 0);
  times->addWidget(PSKO_numericupdownOnTime, 1, 0);
  times->addWidget(PSKO_labelIntervalTime, 0, 1);
  times->addWidget(PSKO_numericupdownIntervalTime, 1, 1);
  times->addWidget(PSKO_labelTimeUnit, 1, 2);
  auto* unitLayout = new QHBoxLayout(PSKO_groupboxUnit);
  unitLayout->addWidget(PSKO_radiobuttonOutput);
  unitLayout->addWidget(PSKO_radiobuttonSeries);
  auto* repeatLayout = new QVBoxLayout(PSKO_groupboxRepeat);
  repeatLayout->addWidget(PSKO_radiobuttonUntilRelease);
  repeatLayout->addWidget(PSKO_radiobuttonSetNumber);
  repeatLayout->addWidget(PSKO_numericupdownNumberOfRepeats);
  repeatLayout->addWidget(PSKO_groupboxUnit);
  auto* column = new QVBoxLayout;
  column->addLayout(times);
  column->addWidget(PSKO_groupboxRepeat);
  column->addStretch(1);
  return column;
}

QLayout* PluralSimultaneousKeyOutputTab::KeysColumn() {
  auto* modifierGrid = new QGridLayout(PSKO_groupboxModifiers);
  modifierGrid->addWidget(PSKO_labelLeft, 0, 0);
  modifierGrid->addWidget(PSKO_labelRight, 0, 1);
  // Row 0 is taken by the column labels, so bit 5 (right Shift) goes to row 1 + 5 % 4 = 2, column
  // 5 / 4 = 1.
  for (int bit = 0; bit < 8; ++bit)
    modifierGrid->addWidget(PSKO_checkboxModifiers[static_cast<std::size_t>(bit)], 1 + bit % 4, bit / 4);
  auto* column = new QVBoxLayout;
  column->addWidget(PSKO_labelNumberOfKeys);
  column->addWidget(PSKO_numericupdownNumberOfKeys);
  column->addWidget(PSKO_groupboxModifiers);
  column->addStretch(1);
  return column;
}

QLayout* PluralSimultaneousKeyOutputTab::SelectKeyColumn() {
  auto* keyNumbers = new QHBoxLayout;
  keyNumbers->addWidget(PSKO_labelSelectKey);
  for (QRadioButton* radio : PSKO_radiobuttonKeyNumbers) keyNumbers->addWidget(radio);
  keyNumbers->addStretch(1);
  auto* selectedKeyLayout = new QVBoxLayout(PSKO_groupboxContentsOfSelectedKey);
  selectedKeyLayout->addWidget(PSKO_listboxKeys);
  selectedKeyLayout->addWidget(PSKO_textboxExplanation);
  auto* column = new QVBoxLayout;
  column->addLayout(keyNumbers);
  column->addWidget(PSKO_groupboxContentsOfSelectedKey);
  return column;
}

void PluralSimultaneousKeyOutputTab::SetKeyboardOrder() {
  // Focus: outputs list, Add, Insert, Delete, on time, interval time, repeat group, contents group.
  QWidget* chain[] = {PSKO_listboxOutput,
                      PSKO_buttonAdd,
                      PSKO_buttonInsert,
                      PSKO_buttonDelete,
                      PSKO_numericupdownOnTime,
                      PSKO_numericupdownIntervalTime,
                      PSKO_radiobuttonUntilRelease,
                      PSKO_radiobuttonSetNumber,
                      PSKO_numericupdownNumberOfRepeats,
                      PSKO_radiobuttonOutput,
                      PSKO_radiobuttonSeries,
                      PSKO_numericupdownNumberOfKeys,
                      PSKO_checkboxModifiers[0],
                      PSKO_checkboxModifiers[1],
                      PSKO_checkboxModifiers[2],
                      PSKO_checkboxModifiers[3],
                      PSKO_checkboxModifiers[4],
                      PSKO_checkboxModifiers[5],
                      PSKO_checkboxModifiers[6],
                      PSKO_checkboxModifiers[7],
                      PSKO_radiobuttonKeyNumbers[0],
                      PSKO_radiobuttonKeyNumbers[1],
                      PSKO_radiobuttonKeyNumbers[2],
                      PSKO_radiobuttonKeyNumbers[3],
                      PSKO_radiobuttonKeyNumbers[4],
                      PSKO_radiobuttonKeyNumbers[5],
                      PSKO_listboxKeys,
                      PSKO_textboxExplanation};
  // Each call places the second widget directly after the first, so the pairs have to be linked
  // from front to back. Linking them in another order would break up parts of the chain already
  // made.
  for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void PluralSimultaneousKeyOutputTab::ConnectHandlers() {
  // The lists report a change once their selection is final, so a handler that puts the
  // selection back (a refused key) is not undone by the rest of the click.
  connect(PSKO_listboxOutput, &QListWidget::itemSelectionChanged, this,
          [this] { PSKO_listboxOutput_SelectedIndexChanged(); });
  // Setting the value from code emits this signal too, which is why the handler checks
  // PSKO_Changing first.
  connect(PSKO_numericupdownNumberOfKeys, &QSpinBox::valueChanged, this,
          [this](int) { PSKO_numericupdownNumberOfKeys_ValueChanged(); });
  for (QCheckBox* box : PSKO_checkboxModifiers)
    connect(box, &QCheckBox::toggled, this, [this](bool) { PSKO_checkboxModifiers_CheckedChanged(); });
  // Of the pair of changes a key number click makes, the one that checks a button counts.
  for (QRadioButton* radio : PSKO_radiobuttonKeyNumbers)
    connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) PSKO_radiobuttonKeyNumber_CheckedChanged();
    });
  connect(PSKO_listboxKeys, &QListWidget::itemSelectionChanged, this,
          [this] { PSKO_listboxKeys_SelectedIndexChanged(); });
  connect(PSKO_buttonAdd, &QPushButton::clicked, this, [this] { PSKO_buttonAdd_Click(); });
  connect(PSKO_buttonInsert, &QPushButton::clicked, this, [this] { PSKO_buttonInsert_Click(); });
  connect(PSKO_buttonDelete, &QPushButton::clicked, this, [this] { PSKO_buttonDelete_Click(); });
  // These two are also triggered when Show() or SetDefaults() changes the checked button, and
  // their handler runs then as well.
  for (QRadioButton* radio : {PSKO_radiobuttonUntilRelease, PSKO_radiobuttonSetNumber})
    connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) PSKO_radiobuttonRepeat_CheckedChanged();
    });
}

void PluralSimultaneousKeyOutputTab::SetJapaneseTexts() {
  PSKO_buttonAdd->setText(tr("出力を追加"));
  PSKO_buttonInsert->setText(tr("この出力の前に挿入"));
  PSKO_buttonDelete->setText(tr("この出力を削除"));
  PSKO_labelOnTime->setText(tr("オンの時間"));
  PSKO_labelIntervalTime->setText(tr("間の時間"));
  PSKO_groupboxRepeat->setTitle(tr("繰り返し"));
  PSKO_radiobuttonUntilRelease->setText(tr("ペダルを離すまで"));
  PSKO_radiobuttonSetNumber->setText(tr("繰り返し数を設定"));
  PSKO_groupboxUnit->setTitle(tr("単位"));
  PSKO_radiobuttonOutput->setText(tr("出力"));
  PSKO_radiobuttonSeries->setText(tr("組"));
  // The N stands only until the next refresh, which writes the title again with the number of the
  // selected output.
  PSKO_groupboxContentsOfOutput->setTitle(tr("N番目の出力の内容 / 6個までのキー(とモディファイア)"));
  PSKO_labelNumberOfKeys->setText(tr("この出力に含まれるキーの数"));
  PSKO_groupboxModifiers->setTitle(tr("この出力のモディファイア"));
  PSKO_labelLeft->setText(tr("左"));
  PSKO_labelRight->setText(tr("右"));
  PSKO_labelSelectKey->setText(tr("キーを選択"));
  PSKO_groupboxContentsOfSelectedKey->setTitle(tr("選択されたキーの内容"));
  // Runs along with the visible texts, so what is shown and what is spoken change language
  // together.
  SetAccessibleTexts();
}

void PluralSimultaneousKeyOutputTab::SetAccessibleTexts() {
  // What a screen reader says where the text on screen does not say it alone.
  NameScrollArea(*PSKO_listboxOutput, tr("出力の一覧"),
                 tr("ペダルを踏むと順に出力する、最大 10 個の出力。選んだ出力の内容を下で設定する"));
  PSKO_numericupdownOnTime->setAccessibleDescription(tr("キーを押している時間、ミリ秒"));
  PSKO_numericupdownIntervalTime->setAccessibleDescription(tr("出力と出力の間の時間、ミリ秒"));
  PSKO_numericupdownNumberOfRepeats->setAccessibleName(tr("繰り返し数"));
  PSKO_numericupdownNumberOfRepeats->setAccessibleDescription(tr("「繰り返し数を設定」を選んだときに繰り返す回数"));
  PSKO_radiobuttonOutput->setAccessibleDescription(tr("繰り返し数を一つ一つの出力で数える"));
  PSKO_radiobuttonSeries->setAccessibleDescription(tr("繰り返し数を出力の一覧全体で数える"));
  PSKO_numericupdownNumberOfKeys->setAccessibleDescription(tr("この出力で同時に押すキーの数、1 から 6"));
  for (int bit = 0; bit < 8; ++bit)
    PSKO_checkboxModifiers[static_cast<std::size_t>(bit)]->setAccessibleName(tr(kModifierBoxes[bit].spokenName));
  for (int k = 1; k <= tredbox::kKeysPerOutput; ++k) {
    QRadioButton* radio = PSKO_radiobuttonKeyNumbers[static_cast<std::size_t>(k - 1)];
    radio->setAccessibleName(tr("同時キー%1").arg(k));
    radio->setAccessibleDescription(tr("この出力の %1 番目のキーを下の一覧で選ぶ").arg(k));
  }
  NameScrollArea(*PSKO_listboxKeys, tr("選択されたキーの内容"), tr("選んだ同時キーに出力するキー"));
  NameScrollArea(*PSKO_textboxExplanation, tr("キーの説明"));
}

bool PluralSimultaneousKeyOutputTab::ClaimsMode(std::uint8_t mode) const {
  return mode == tredbox::PluralSimultaneousKeyOutput;
}

// Replaces the tables without touching the controls, which go on showing the former outputs until
// a call that ends in PSKO_SetControls().
void PluralSimultaneousKeyOutputTab::CreateTables() { outputs_ = tredbox::CreatePluralKeyTables(); }

void PluralSimultaneousKeyOutputTab::FillLists() {
  // Clearing a list with a selected line reports a selection change, which would otherwise reach
  // the handler for choosing a key.
  ChangingScope changing(PSKO_Changing);
  PSKO_listboxKeys->clear();
  // Every usage ID from 0 to kLastUsageId gets a line, without gaps, so the row number is the
  // usage ID. Both the key handler and the refresh rely on this, so a line left out or sorted
  // elsewhere would select the wrong key. The texts are fixed in the language DisplayLanguage()
  // returns now, so a change of language needs another call.
  for (int usageId = 0; usageId <= tredbox::kLastUsageId; ++usageId)
    AddKeyListItem(*PSKO_listboxKeys, QString::fromStdString(tredbox::AdvancedKeyListEntry(usageId, DisplayLanguage())),
                   QString::fromStdString(tredbox::SpokenAdvancedKeyListEntry(usageId, DisplayLanguage())));
}

// A setting of any other type is ignored and leaves both tables and controls as they were.
void PluralSimultaneousKeyOutputTab::Show(const tredbox::PedalSetting& setting) {
  const auto* keys = std::get_if<tredbox::PluralKeyOutputSetting>(&setting);
  if (keys == nullptr) return;
  // The tables are loaded before a radio button is touched, because checking a repeat button runs
  // its handler, and that handler refreshes the tab from outputs_.
  tredbox::LoadOutputs(outputs_, keys->Outputs);

  PSKO_numericupdownOnTime->setValue(keys->OnTime);
  PSKO_numericupdownIntervalTime->setValue(keys->IntervalTime);
  // Until release shows the count a set number would start from, and the unit Output.
  const bool untilRelease = keys->NumberOfRepeats == 0;
  (untilRelease ? PSKO_radiobuttonUntilRelease : PSKO_radiobuttonSetNumber)->setChecked(true);
  // A stored 0 marks until release and is no count, so the up-down gets the default instead. A
  // stored 5 with Series set shows 5 and checks Series.
  PSKO_numericupdownNumberOfRepeats->setValue(untilRelease ? tredbox::kPluralKeyDefaultRepeats : keys->NumberOfRepeats);
  (!untilRelease && keys->Series ? PSKO_radiobuttonSeries : PSKO_radiobuttonOutput)->setChecked(true);
  // Needed even if a handler has already refreshed the tab, since a button that was checked before
  // emits nothing. It may also override the unit just set: with a single output it checks Output
  // even where Series was stored.
  PSKO_SetControls();
}

void PluralSimultaneousKeyOutputTab::SetDefaults() {
  // Comes first for the same reason as the loading in Show(): the repeat handler may refresh from
  // the tables during the next step.
  tredbox::SetPluralKeyDefaults(outputs_);
  // The times keep what the up-downs hold.
  PSKO_radiobuttonUntilRelease->setChecked(true);
  PSKO_numericupdownNumberOfRepeats->setValue(tredbox::kPluralKeyDefaultRepeats);
  PSKO_radiobuttonOutput->setChecked(true);
  PSKO_SetControls();
}

// Moves the selection to the first output, whichever one the tables had selected, and sets the
// flag that ProgramEnabled() returns. The flag is set directly, without emitting
// programEnabledChanged.
void PluralSimultaneousKeyOutputTab::SelectFirstOutputAndRefresh() {
  tredbox::SelectOutput(outputs_, 0);
  PSKO_SetControls();
  PSKO_buttonProgramTredbox_Enabled = true;
}

// The times, repeat count and unit are read from the controls because the tables do not carry
// them. The outputs come from the tables, which the handlers have updated with each change.
tredbox::PedalSetting PluralSimultaneousKeyOutputTab::Setting() const {
  tredbox::PluralKeyOutputSetting setting;
  setting.OnTime = static_cast<std::uint16_t>(PSKO_numericupdownOnTime->value());
  setting.IntervalTime = static_cast<std::uint16_t>(PSKO_numericupdownIntervalTime->value());
  // Until release is stored as 0 whatever number the disabled up-down shows, and Show() reads 0
  // back the same way.
  setting.NumberOfRepeats = PSKO_radiobuttonUntilRelease->isChecked()
                                ? std::uint16_t{0}
                                : static_cast<std::uint16_t>(PSKO_numericupdownNumberOfRepeats->value());
  // The unit is written as checked, also under until release.
  setting.Series = PSKO_radiobuttonSeries->isChecked();
  setting.Outputs = tredbox::OutputEntriesOf(outputs_);
  return setting;
}

bool PluralSimultaneousKeyOutputTab::ProgramEnabled() const { return PSKO_buttonProgramTredbox_Enabled; }

// None returns without a message, so handlers can pass the result of a table change straight in.
// They refresh afterwards, so the controls show what the tables hold whether or not the change was
// accepted.
void PluralSimultaneousKeyOutputTab::ShowWarning(tredbox::PluralKeyWarning warning) {
  if (warning == tredbox::PluralKeyWarning::None) return;
  tredbox::UserMessage message;
  message.text = tredbox::PluralKeyWarningText(warning, DisplayLanguage());
  message.icon = tredbox::MessageIcon::Warning;
  message.buttons = tredbox::MessageButtons::Ok;
  messages_.Show(message);
}

void PluralSimultaneousKeyOutputTab::PSKO_listboxOutput_SelectedIndexChanged() {
  if (PSKO_Changing) return;
  // The row is -1 when the line was deselected with Ctrl. The refresh then selects the line that
  // PSKO_SelectedOutput names.
  tredbox::SelectOutput(outputs_, SelectedRow(PSKO_listboxOutput));
  PSKO_SetControls();
}

void PluralSimultaneousKeyOutputTab::PSKO_numericupdownNumberOfKeys_ValueChanged() {
  if (PSKO_Changing) return;
  // The table change comes before the refresh, which writes the number held in the tables back
  // into the up-down.
  ShowWarning(tredbox::ChangeNumberOfKeys(outputs_, PSKO_numericupdownNumberOfKeys->value()));
  PSKO_SetControls();
}

void PluralSimultaneousKeyOutputTab::PSKO_checkboxModifiers_CheckedChanged() {
  if (PSKO_Changing) return;
  // The byte is rebuilt from all eight boxes instead of flipping the one that changed: left Ctrl
  // (bit 0) and right Alt (bit 6) give 0x01 | 0x40 = 0x41.
  std::uint8_t modifiers = 0;
  for (int bit = 0; bit < 8; ++bit)
    if (PSKO_checkboxModifiers[static_cast<std::size_t>(bit)]->isChecked())
      modifiers = static_cast<std::uint8_t>(modifiers | (1u << bit));
  tredbox::SetModifiers(outputs_, modifiers);
  PSKO_SetControls();
}

void PluralSimultaneousKeyOutputTab::PSKO_radiobuttonKeyNumber_CheckedChanged() {
  if (PSKO_Changing) return;
  // The handler is not told which button was checked, so it looks for it. The button group leaves
  // just one checked, so ChooseKeyNumber() runs once.
  for (int k = 1; k <= tredbox::kKeysPerOutput; ++k)
    if (PSKO_radiobuttonKeyNumbers[static_cast<std::size_t>(k - 1)]->isChecked()) tredbox::ChooseKeyNumber(outputs_, k);
  PSKO_SetControls();
}

void PluralSimultaneousKeyOutputTab::PSKO_listboxKeys_SelectedIndexChanged() {
  if (PSKO_Changing) return;
  // The entry at position p stands for usage ID p.
  // A line deselected with Ctrl changes nothing; the refresh selects the key again.
  const int usageId = SelectedRow(PSKO_listboxKeys);
  if (usageId >= 0) ShowWarning(tredbox::ChooseKey(outputs_, usageId));
  PSKO_SetControls();
}

// Adding, inserting and deleting make no limit check here, because the refresh disables the
// buttons whose action would pass a limit.
void PluralSimultaneousKeyOutputTab::PSKO_buttonAdd_Click() {
  tredbox::AddOutput(outputs_);
  PSKO_SetControls();
}

void PluralSimultaneousKeyOutputTab::PSKO_buttonInsert_Click() {
  tredbox::InsertOutput(outputs_);
  PSKO_SetControls();
}

void PluralSimultaneousKeyOutputTab::PSKO_buttonDelete_Click() {
  tredbox::DeleteOutput(outputs_);
  PSKO_SetControls();
}

// Has no PSKO_Changing check, so the enabled states also follow when Show() or SetDefaults()
// switches the button. This cannot loop, because PSKO_SetControls() leaves the two repeat buttons
// alone.
void PluralSimultaneousKeyOutputTab::PSKO_radiobuttonRepeat_CheckedChanged() {
  const bool setNumber = PSKO_radiobuttonSetNumber->isChecked();
  PSKO_numericupdownNumberOfRepeats->setEnabled(setNumber);
  PSKO_groupboxUnit->setEnabled(setNumber);
  PSKO_SetControls();
}

// Brings the controls for outputs, keys and modifiers in line with the tables, which it only
// reads. It needs at least one output and a valid selected one, since the selection is used as an
// index right away.
void PluralSimultaneousKeyOutputTab::PSKO_SetControls() {
  // Nearly every step below emits a change signal. Without the flag, the handlers would write
  // half-refreshed controls back into the tables and call this method again.
  ChangingScope changing(PSKO_Changing);
  const tredbox::PluralKeyOutputs& m = outputs_;
  const std::size_t o = m.Selected();
  const int count = m.PSKO_NumberOfKeys[o];
  const tredbox::KeyDataRow& row = m.PSKO_KeyData[o];

  // One line per output, rewritten in place: the refresh may run inside the list's own
  // click handling, which must not lose the items it is working on.
  while (PSKO_listboxOutput->count() > m.PSKO_NumberOfOutput) delete PSKO_listboxOutput->takeItem(PSKO_listboxOutput->count() - 1);
  while (PSKO_listboxOutput->count() < m.PSKO_NumberOfOutput) PSKO_listboxOutput->addItem(QString());
  // All lines are rewritten, not just the selected one, because inserting or deleting an output
  // shifts those after it.
  for (int r = 0; r < m.PSKO_NumberOfOutput; ++r) {
    const auto i = static_cast<std::size_t>(r);
    QListWidgetItem* item = PSKO_listboxOutput->item(r);
    item->setText(
        QString::fromStdString(tredbox::OutputLine(m.PSKO_KeyData[i], m.PSKO_NumberOfKeys[i], DisplayLanguage())));
    item->setData(Qt::AccessibleTextRole, QString::fromStdString(tredbox::SpokenOutputLine(
                                              m.PSKO_KeyData[i], m.PSKO_NumberOfKeys[i], DisplayLanguage())));
  }
  // Also selects the line, so one that was deselected with Ctrl is highlighted again.
  PSKO_listboxOutput->setCurrentRow(m.PSKO_SelectedOutput);

  PSKO_buttonAdd->setEnabled(m.PSKO_NumberOfOutput < tredbox::kMaxOutputs);
  PSKO_buttonInsert->setEnabled(m.PSKO_NumberOfOutput < tredbox::kMaxOutputs);
  // The last output cannot be deleted, which keeps the selected index above valid.
  PSKO_buttonDelete->setEnabled(m.PSKO_NumberOfOutput > 1);

  // A series of one output is the output itself.
  if (m.PSKO_NumberOfOutput == 1) {
    // Output is checked as well, because disabling Series alone would leave it checked and
    // Setting() would still store it.
    PSKO_radiobuttonSeries->setEnabled(false);
    PSKO_radiobuttonOutput->setChecked(true);
  } else {
    // Only makes the button available again: a Series choice dropped while there was one output
    // does not come back when a second is added.
    PSKO_radiobuttonSeries->setEnabled(true);
  }

  // The selection counts from 0 and the title from 1, so the first output is shown as number 1.
  PSKO_groupboxContentsOfOutput->setTitle(
      tr("%1番目の出力の内容 / 6個までのキー(とモディファイア)").arg(m.PSKO_SelectedOutput + 1));
  PSKO_numericupdownNumberOfKeys->setValue(count);
  for (int bit = 0; bit < 8; ++bit)
    PSKO_checkboxModifiers[static_cast<std::size_t>(bit)]->setChecked(((row[0] >> bit) & 1u) != 0);

  PSKO_labelSelectKey->setEnabled(count >= 2);
  // Key 1 can be chosen whatever the count, the others only up to it: with 3 keys, buttons 1 to 3
  // are enabled and 4 to 6 are not.
  for (int k = 1; k <= tredbox::kKeysPerOutput; ++k)
    PSKO_radiobuttonKeyNumbers[static_cast<std::size_t>(k - 1)]->setEnabled(k == 1 || k <= count);
  const int selectedKey = m.PSKO_SelectedKey[o];
  // A selected key outside 1 to 6 leaves the checked button as it is, and below it counts as usage
  // ID 0 instead of being used as an index into the row.
  if (selectedKey >= 1 && selectedKey <= tredbox::kKeysPerOutput)
    PSKO_radiobuttonKeyNumbers[static_cast<std::size_t>(selectedKey - 1)]->setChecked(true);

  const int usageId = selectedKey >= 1 && selectedKey <= tredbox::kKeysPerOutput ? row[static_cast<std::size_t>(selectedKey)] : 0;
  // A usage ID beyond the end of the list clears the current line. This covers a refresh before
  // FillLists(), when the list is empty and even ID 0 has no line.
  PSKO_listboxKeys->setCurrentRow(usageId < PSKO_listboxKeys->count() ? usageId : -1);
  // The explanation is looked up by usage ID and not taken from the list, so it is filled in even
  // when no line could be selected.
  PSKO_textboxExplanation->setPlainText(QString::fromStdString(tredbox::GetKeyExplanation(usageId, DisplayLanguage())));
}
