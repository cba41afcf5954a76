#include "ui/advanced/form_advanced_setting.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>

#include "services/advanced_dialog_caption.h"
#include "services/diagnostic_log.h"
#include "ui/advanced/advanced_tab.h"
#include "ui/advanced/click_tab.h"
#include "ui/advanced/continuous_click_tab.h"
#include "ui/advanced/continuous_key_output_tab.h"
#include "ui/advanced/key_output_tab.h"
#include "ui/advanced/modifier_plus_click_tab.h"
#include "ui/advanced/plural_simultaneous_key_output_tab.h"
#include "ui/advanced/pointer_move_tab.h"
#include "ui/advanced/wheel_rotation_tab.h"
#include "ui/common/radio_tab_stops.h"
#include "ui/common/ui_font.h"

namespace {

struct TabPageTexts {
  const char* objectName;
  const char* designerText;
  const char* japaneseText;
};

constexpr TabPageTexts kTabPages[formAdvancedSettingC::kTabCount] = {
    {"tabpageKeyOutput", "Key Output", QT_TRANSLATE_NOOP("formAdvancedSettingC", "キー出力")},
    {"tabpageClick", "Click", QT_TRANSLATE_NOOP("formAdvancedSettingC", "クリック")},
    {"tabpagePointerMove", "Mouse Pointer Move", QT_TRANSLATE_NOOP("formAdvancedSettingC", "マウスポインタ移動")},
    {"tabpageWheelRotation", "Wheel Rotation", QT_TRANSLATE_NOOP("formAdvancedSettingC", "ホイール回転")},
    {"tabpageModifierPlusClick", "Modifier plus Click",
     QT_TRANSLATE_NOOP("formAdvancedSettingC", "モディファイアとクリック")},
    {"tabpageContinuousKeyOutput", "Continuous Key Output", QT_TRANSLATE_NOOP("formAdvancedSettingC", "連続キー出力")},
    {"tabpageContinuousClick", "Continuous Click", QT_TRANSLATE_NOOP("formAdvancedSettingC", "連続クリック")},
    {"tabpagePluralSimultaneousKeyOutput", "Plural (Simultaneous) Key Output",
     QT_TRANSLATE_NOOP("formAdvancedSettingC", "複数（同時）キー出力")},
};

}  // namespace

formAdvancedSettingC::formAdvancedSettingC(tredbox::EditedPedal pedal, const tredbox::DiagnosticLog& log,
                                           tredbox::UserMessages& messages, QWidget* parent)
    : QDialog(parent), pedal_(pedal), log_(log), messages_(messages) {
  BuildWindow();
}

void formAdvancedSettingC::BuildWindow() {
  setObjectName("formAdvancedSettingC");
  setWindowTitle("formAdvancedSettingC");
  // Fixed single border: a title and a close box, no maximise, minimise or help box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setSizeGripEnabled(false);
  ApplyTredboxFont(this, 9);

  tabcontrolOutputMode = new QTabWidget(this);
  tabcontrolOutputMode->setObjectName("tabcontrolOutputMode");
  // Every tab title stays whole and in sight: no scroll arrows, no shortened titles. The
  // strip then needs the width of all eight titles, and the dialog, which takes the size
  // its layout asks for, opens that wide; the pages keep their arrangement.
  tabcontrolOutputMode->setUsesScrollButtons(false);
  tabcontrolOutputMode->setElideMode(Qt::ElideNone);

  pluralTab_ = new PluralSimultaneousKeyOutputTab(messages_);
  tabs_ = {
      new KeyOutputTab(),        new ClickTab(),
      new PointerMoveTab(),      new WheelRotationTab(),
      new ModifierPlusClickTab(), new ContinuousKeyOutputTab(),
      new ContinuousClickTab(),  pluralTab_,
  };
  for (int i = 0; i < kTabCount; ++i) {
    AdvancedTab* tab = tabs_[static_cast<std::size_t>(i)];
    tab->setObjectName(kTabPages[i].objectName);
    tab->SetDisplayLanguage(pedal_.DisplayLanguage());
    tabcontrolOutputMode->addTab(tab, QString::fromUtf8(kTabPages[i].designerText));
    // A tab's rule procedure sets the Program button directly, as well as its own flag.
    connect(tab, &AdvancedTab::programEnabledChanged, this,
            [this](bool enabled) { buttonProgramTredbox->setEnabled(enabled); });
  }

  buttonProgramTredbox = new QPushButton("Program Tredbox", this);
  buttonProgramTredbox->setObjectName("buttonProgramTredbox");
  buttonCancel = new QPushButton("Cancel", this);
  buttonCancel->setObjectName("buttonCancel");
  // Neither button answers Enter: the dialog has no default button.
  for (QPushButton* button : {buttonProgramTredbox, buttonCancel}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  buttonProgramTredbox->setMinimumWidth(260);
  buttonCancel->setMinimumWidth(120);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(buttonProgramTredbox, 2);
  buttons->addStretch(1);
  buttons->addWidget(buttonCancel, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabcontrolOutputMode);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Focus order is creation order: the tab control with its pages' controls, Program, Cancel.

  connect(tabcontrolOutputMode, &QTabWidget::currentChanged, this,
          [this](int) { tabcontrolOutputMode_SelectedIndexChanged(); });
  connect(buttonProgramTredbox, &QPushButton::clicked, this, [this] { buttonProgramTredbox_Click(); });
  connect(buttonCancel, &QPushButton::clicked, this, [this] { buttonCancel_Click(); });
}

// show() and exec() both come through here. Loading before the base call means the window first
// appears already filled. The flag is set before the load starts, so a nested call cannot start it
// again.
void formAdvancedSettingC::setVisible(bool visible) {
  if (visible && !loadRaised_) {
    loadRaised_ = true;
    formAdvancedSettingC_Load();
  }
  QDialog::setVisible(visible);
}

void formAdvancedSettingC::formAdvancedSettingC_Load() {
  const bool pedalValid = pedal_.HasRecord();

  // A kept instance shows exactly what it held when it was hidden.
  if (pedalValid) {
    // A reference, so setting it below marks the pedal itself and not a local copy.
    bool& existing = pedal_.Reused();
    if (existing) return;
    existing = true;
  }

  pluralTab_->CreateTables();
  setWindowTitle(Caption());
  SetJapaneseTexts();

  // An invalid pedal index has no record: every tab shows its defaults and nothing is
  // written back.
  tredbox::PedalRecord record = pedal_.Record();
  for (int i = 0; i < kTabCount; ++i) {
    AdvancedTab* tab = tabs_[static_cast<std::size_t>(i)];
    // Lists are filled before decoding because a page may select a row from the record's values.
    tab->FillLists();
    // A record in mode 8, Continuous Click, brings page 6 to the front and is decoded there. If no
    // page claims the mode, each one takes its defaults and the current tab stays as it was.
    if (pedalValid && tab->ClaimsMode(record.OutputMode)) {
      tabcontrolOutputMode->setCurrentIndex(i);
      tab->Decode(record);
    } else {
      tab->SetDefaults();
    }
  }
  // The decoding's repairs go into the record now, whether or not the user programs.
  pedal_.Store(record);

  pluralTab_->SelectFirstOutputAndRefresh();
  // Pages can emit while loading, even those not on show, and each signal sets the button
  // directly. This last call brings the button back in line with the current page.
  Change_buttonProgramTredbox_Enabled();
}

QString formAdvancedSettingC::Caption() const {
  const tredbox::PedalTitleInputs& title = pedal_.Title();
  return QString::fromStdString(tredbox::AdvancedDialogCaption(title.numberOfTredboxes, title.selectedTredbox,
                                                               title.pedalCount, title.selectedPedalNo,
                                                               pedal_.DisplayLanguage()));
}

void formAdvancedSettingC::SetJapaneseTexts() {
  for (int i = 0; i < kTabCount; ++i) tabcontrolOutputMode->setTabText(i, tr(kTabPages[i].japaneseText));
  buttonProgramTredbox->setText(tr("フットスイッチに書き込む"));
  buttonCancel->setText(tr("キャンセル"));
  buttonProgramTredbox->setAccessibleDescription(tr("表示しているタブの設定をペダルに書き込んで閉じる"));
  buttonCancel->setAccessibleDescription(tr("何も書き込まずに閉じる"));
  for (AdvancedTab* tab : tabs_) tab->SetJapaneseTexts();
}

void formAdvancedSettingC::tabcontrolOutputMode_SelectedIndexChanged() { Change_buttonProgramTredbox_Enabled(); }

// A page emits when its own controls change, not when it comes to the front, so its stored flag
// has to be read again here.
void formAdvancedSettingC::Change_buttonProgramTredbox_Enabled() {
  buttonProgramTredbox->setEnabled(ProgramEnabledOf(tabcontrolOutputMode->currentIndex()));
}

// Takes a fresh copy of the record, lets the current page encode into it and stores it back.
// Without a record nothing is written, yet the dialog still ends as accepted and the click is
// logged.
void formAdvancedSettingC::buttonProgramTredbox_Click() {
  const std::int32_t pedal = pedal_.Index();
  buttonProgramTredbox->setEnabled(false);
  if (pedal_.HasRecord()) {
    // Only the selected tab writes, and only its mode and its own bytes.
    tredbox::PedalRecord record = pedal_.Record();
    // Tab() gives null when no page is current; the record is then stored back unchanged.
    if (AdvancedTab* tab = Tab(tabcontrolOutputMode->currentIndex())) tab->Encode(record);
    pedal_.Store(record);
    pedal_.MarkProgrammed();
  }
  // Enabling it without a check restores the earlier state, because a disabled button cannot be
  // clicked.
  buttonProgramTredbox->setEnabled(true);
  // Set before hide(), because hiding ends a running exec(), which then returns this result.
  setResult(QDialog::Accepted);
  hide();
  WriteLog("Program button on Advanced setting for Pedal " + std::to_string(pedal) +
           " was clicked and the form is hiding.");
}

// The record is not touched, but the controls are not rolled back either: the load does not run
// again for this instance, so the next show displays the edits left in them.
void formAdvancedSettingC::buttonCancel_Click() {
  setResult(QDialog::Rejected);
  hide();
  WriteLog("Cancel button on Advanced setting for Pedal " + std::to_string(pedal_.Index()) +
           " was clicked and the form is hiding.");
}

void formAdvancedSettingC::WriteLog(std::string_view LogMessage) const { log_.WriteLog(LogMessage); }

void formAdvancedSettingC::closeEvent(QCloseEvent* event) {
  // Hide, never close: the main window shows this same instance again.
  event->ignore();
  // Ends with the same result as Cancel, but writes no log line.
  setResult(QDialog::Rejected);
  hide();
}

void formAdvancedSettingC::keyPressEvent(QKeyEvent* event) {
  // QDialog would treat Escape as reject(). Accepting the event here keeps the dialog open and
  // stops the key from travelling on to the parent.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Qt calls this when Tab or Shift+Tab moves the focus. Updating the tab stops at that moment takes
// in whatever radio buttons have been checked since the last move.
bool formAdvancedSettingC::focusNextPrevChild(bool next) {
  MakeCheckedRadiosTheTabStops(*this);
  return QDialog::focusNextPrevChild(next);
}

AdvancedTab* formAdvancedSettingC::Tab(int index) const {
  // QTabWidget reports -1 when no page is current. The check has to come before the cast, which
  // would turn -1 into a huge index.
  if (index < 0 || index >= kTabCount) return nullptr;
  return tabs_[static_cast<std::size_t>(index)];
}

// An index without a page counts as not programmable, so the Program button is disabled for it.
bool formAdvancedSettingC::ProgramEnabledOf(int index) const {
  const AdvancedTab* tab = Tab(index);
  return tab != nullptr && tab->ProgramEnabled();
}

// These getters read a page's own flag whichever tab is current, so a result can differ from the
// state of the Program button, which follows the current page after a tab change.
bool formAdvancedSettingC::KO_buttonProgramTredbox_Enabled() const { return ProgramEnabledOf(kKeyOutputTab); }
bool formAdvancedSettingC::C_buttonProgramTredbox_Enabled() const { return ProgramEnabledOf(kClickTab); }
bool formAdvancedSettingC::PM_buttonProgramTredbox_Enabled() const { return ProgramEnabledOf(kPointerMoveTab); }
bool formAdvancedSettingC::WR_buttonProgramTredbox_Enabled() const { return ProgramEnabledOf(kWheelRotationTab); }
bool formAdvancedSettingC::MPC_buttonProgramTredbox_Enabled() const {
  return ProgramEnabledOf(kModifierPlusClickTab);
}
bool formAdvancedSettingC::CKO_buttonProgramTredbox_Enabled() const {
  return ProgramEnabledOf(kContinuousKeyOutputTab);
}
bool formAdvancedSettingC::CC_buttonProgramTredbox_Enabled() const { return ProgramEnabledOf(kContinuousClickTab); }
bool formAdvancedSettingC::PSKO_buttonProgramTredbox_Enabled() const {
  return ProgramEnabledOf(kPluralSimultaneousKeyOutputTab);
}
