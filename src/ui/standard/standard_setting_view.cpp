#include "ui/standard/standard_setting_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>

#include "ui/common/accessible_scroll_area.h"
#include "ui/common/radio_tab_stops.h"
#include "ui/common/ui_font.h"

namespace {

constexpr double kFontPointSize = 9.75;
constexpr int kCancelWidth = 120;  // Program is twice as wide

}  // namespace

StandardSettingView::StandardSettingView(QWidget* parent) : QDialog(parent) {
  setObjectName("formStandardSetting");
  // Fixed single border, close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // Matters when the dialog is opened with show(), since exec() is modal whatever this property
  // says.
  setModal(true);
  ApplyTredboxFont(this, kFontPointSize);
  // Must run before SetCreationTexts: the widget pointers are null until then.
  BuildControls();
  SetCreationTexts();
}

// Creates each widget without text and sets its object name to the name of its member. The members
// don't own anything: each widget ends up below the dialog in Qt's parent tree and is deleted with
// it. It must run once per dialog, as a second run would overwrite the pointers and leave the
// first set of widgets in place.
void StandardSettingView::BuildControls() {
  tabcontrolOutputMode = new QTabWidget(this);
  tabcontrolOutputMode->setObjectName("tabcontrolOutputMode");

  // Keyboard tab.
  tabpageKeyboard = new QWidget;
  tabpageKeyboard->setObjectName("tabpageKeyboard");
  listboxKeys = new QListWidget(tabpageKeyboard);
  listboxKeys->setObjectName("listboxKeys");
  listboxKeys->setSelectionMode(QAbstractItemView::SingleSelection);
  listboxKeys->setMinimumHeight(220);
  labelExplanation = new QLabel(tabpageKeyboard);
  labelExplanation->setObjectName("labelExplanation");
  textboxExplanation = new QPlainTextEdit(tabpageKeyboard);
  textboxExplanation->setObjectName("textboxExplanation");
  // Read-only still lets the user select and copy the text, which a disabled box would not.
  textboxExplanation->setReadOnly(true);
  textboxExplanation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textboxExplanation->setFocusPolicy(Qt::ClickFocus);  // not reached with Tab
  textboxExplanation->setFixedHeight(56);
  // The buddy link ties the label to the box for assistive tools. It gives no shortcut key,
  // because neither text the label receives contains an ampersand.
  labelExplanation->setBuddy(textboxExplanation);
  // Radio buttons with the same parent exclude each other in Qt, so these three form one group
  // without a QButtonGroup. The four on the mouse page have another parent and form a second
  // group; moving a button to another parent would break its group.
  radiobuttonNoModifiers = new QRadioButton(tabpageKeyboard);
  radiobuttonNoModifiers->setObjectName("radiobuttonNoModifiers");
  radiobuttonWithModifiers = new QRadioButton(tabpageKeyboard);
  radiobuttonWithModifiers->setObjectName("radiobuttonWithModifiers");
  radiobuttonOnlyModifiers = new QRadioButton(tabpageKeyboard);
  radiobuttonOnlyModifiers->setObjectName("radiobuttonOnlyModifiers");
  checkboxCtrl = new QCheckBox(tabpageKeyboard);
  checkboxCtrl->setObjectName("checkboxCtrl");
  checkboxShift = new QCheckBox(tabpageKeyboard);
  checkboxShift->setObjectName("checkboxShift");
  checkboxAlt = new QCheckBox(tabpageKeyboard);
  checkboxAlt->setObjectName("checkboxAlt");
  checkboxWindowsKey = new QCheckBox(tabpageKeyboard);
  checkboxWindowsKey->setObjectName("checkboxWindowsKey");
  // Start disabled, as no modifier choice is checked yet; EnableKeyboardControls switches them
  // later.
  for (QCheckBox* box : {checkboxCtrl, checkboxShift, checkboxAlt, checkboxWindowsKey}) box->setEnabled(false);

  auto* keyboardLayout = new QVBoxLayout(tabpageKeyboard);
  keyboardLayout->addWidget(listboxKeys);
  keyboardLayout->addWidget(labelExplanation);
  keyboardLayout->addWidget(textboxExplanation);
  keyboardLayout->addWidget(radiobuttonNoModifiers);
  keyboardLayout->addWidget(radiobuttonWithModifiers);
  keyboardLayout->addWidget(radiobuttonOnlyModifiers);
  auto* modifierRow = new QHBoxLayout;
  for (QCheckBox* box : {checkboxCtrl, checkboxShift, checkboxAlt, checkboxWindowsKey}) modifierRow->addWidget(box);
  // The stretch takes the spare width, so the boxes stay together at the left.
  modifierRow->addStretch();
  keyboardLayout->addLayout(modifierRow);

  // Mouse tab.
  tabpageMouse = new QWidget;
  tabpageMouse->setObjectName("tabpageMouse");
  radiobuttonLeftClick = new QRadioButton(tabpageMouse);
  radiobuttonLeftClick->setObjectName("radiobuttonLeftClick");
  radiobuttonRightClick = new QRadioButton(tabpageMouse);
  radiobuttonRightClick->setObjectName("radiobuttonRightClick");
  radiobuttonCenterClick = new QRadioButton(tabpageMouse);
  radiobuttonCenterClick->setObjectName("radiobuttonCenterClick");
  radiobuttonDoubleClick = new QRadioButton(tabpageMouse);
  radiobuttonDoubleClick->setObjectName("radiobuttonDoubleClick");
  auto* mouseLayout = new QVBoxLayout(tabpageMouse);
  for (QRadioButton* radio : {radiobuttonLeftClick, radiobuttonRightClick, radiobuttonCenterClick, radiobuttonDoubleClick})
    mouseLayout->addWidget(radio);
  mouseLayout->addStretch();

  // The pages were made without a parent; addTab gives them one, and from here they are freed with
  // the tab widget. The titles stay empty until SetCreationTexts.
  tabcontrolOutputMode->addTab(tabpageKeyboard, QString());
  tabcontrolOutputMode->addTab(tabpageMouse, QString());
  tabcontrolOutputMode->setCurrentWidget(tabpageKeyboard);

  // Program on the left, Cancel on the right; neither is a default button.
  buttonProgramTredbox = new QPushButton(this);
  buttonProgramTredbox->setObjectName("buttonProgramTredbox");
  // 2 * 120 = 240 pixels. The width is fixed, so a longer text in another language does not widen
  // the button.
  buttonProgramTredbox->setFixedWidth(2 * kCancelWidth);
  // Nothing in this class enables the button again, so the code that uses the view has to.
  buttonProgramTredbox->setEnabled(false);
  buttonCancel = new QPushButton(this);
  buttonCancel->setObjectName("buttonCancel");
  buttonCancel->setFixedWidth(kCancelWidth);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
  // one of them even with the focus in the key list. With both flags off, Enter presses neither;
  // Space still works on a focused button.
  for (QPushButton* button : {buttonProgramTredbox, buttonCancel}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(buttonProgramTredbox);
  buttonRow->addStretch();
  buttonRow->addWidget(buttonCancel);

  auto* dialogLayout = new QVBoxLayout(this);
  dialogLayout->addWidget(tabcontrolOutputMode);
  dialogLayout->addLayout(buttonRow);
  // Ties the dialog to the size hint of its layout: the user cannot resize it, and it grows or
  // shrinks by itself when the texts change language.
  dialogLayout->setSizeConstraint(QLayout::SetFixedSize);

  // Keyboard tab navigation: the list, the three radio buttons, the check boxes in row order.
  QWidget* order[] = {listboxKeys,  radiobuttonNoModifiers, radiobuttonWithModifiers, radiobuttonOnlyModifiers,
                      checkboxCtrl, checkboxShift,          checkboxAlt,              checkboxWindowsKey};
  // setTabOrder links just two widgets, so the chain is built pair by pair from front to back:
  // list to first radio button, first to second, and so on, 7 calls for 8 widgets. Starting at 1
  // keeps order[i - 1] inside the array.
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// Needs the finished widgets of BuildControls. The window title is set only here; SetJapaneseTexts
// leaves it alone.
void StandardSettingView::SetCreationTexts() {
  setWindowTitle("formStandardSetting");
  // Looking the page up with indexOf keeps each title with its page even if the tabs are put in
  // another order.
  tabcontrolOutputMode->setTabText(tabcontrolOutputMode->indexOf(tabpageKeyboard), "Keyboard");
  tabcontrolOutputMode->setTabText(tabcontrolOutputMode->indexOf(tabpageMouse), "Mouse");
  labelExplanation->setText("Explanation");
  radiobuttonNoModifiers->setText("No Ctrl, Shift, Alt, Windows Keys");
  radiobuttonWithModifiers->setText("With Ctrl, Shift, Alt, Windows Keys");
  radiobuttonOnlyModifiers->setText("Only Ctrl, Shift, Alt, Windows Keys");
  checkboxCtrl->setText("Ctrl");
  checkboxShift->setText("Shift");
  checkboxAlt->setText("Alt");
  checkboxWindowsKey->setText("Windows Key");
  radiobuttonLeftClick->setText("Left Button Click");
  radiobuttonRightClick->setText("Right Button Click");
  radiobuttonCenterClick->setText("Center Button Click");
  radiobuttonDoubleClick->setText("Double Click");
  buttonProgramTredbox->setText("Program Tredbox");
  buttonCancel->setText("Cancel");
}

void StandardSettingView::SetJapaneseTexts() {
  tabcontrolOutputMode->setTabText(tabcontrolOutputMode->indexOf(tabpageKeyboard), tr("キーボード"));
  tabcontrolOutputMode->setTabText(tabcontrolOutputMode->indexOf(tabpageMouse), tr("マウス"));
  labelExplanation->setText(tr("説明"));
  radiobuttonNoModifiers->setText(tr("Ctrl, Shift, Alt, WindowsKey(GUI) なし"));
  radiobuttonWithModifiers->setText(tr("Ctrl, Shift, Alt, WindowsKey(GUI) あり"));
  radiobuttonOnlyModifiers->setText(tr("Ctrl, Shift, Alt, WindowsKey(GUI) だけ"));
  radiobuttonLeftClick->setText(tr("左ボタンクリック"));
  radiobuttonRightClick->setText(tr("右ボタンクリック"));
  radiobuttonCenterClick->setText(tr("中央ボタンクリック"));
  radiobuttonDoubleClick->setText(tr("ダブルクリック"));
  buttonProgramTredbox->setText(tr("フットスイッチに書き込む"));
  buttonCancel->setText(tr("キャンセル"));
  SetAccessibleTexts();
}

void StandardSettingView::SetAccessibleTexts() {
  // The list has no label on screen; the explanation has "説明" above it, which a screen
  // reader says as its label as well.
  NameScrollArea(*listboxKeys, tr("キーを選択"), tr("ペダルを踏んだときに出力するキー"));
  NameScrollArea(*textboxExplanation, tr("キーの説明"));
  radiobuttonNoModifiers->setAccessibleDescription(tr("選んだキーだけを出力する"));
  radiobuttonWithModifiers->setAccessibleDescription(tr("選んだキーを、チェックした修飾キーと一緒に出力する"));
  radiobuttonOnlyModifiers->setAccessibleDescription(tr("チェックした修飾キーだけを出力する"));
  checkboxCtrl->setAccessibleDescription(tr("左の Ctrl キー"));
  checkboxShift->setAccessibleDescription(tr("左の Shift キー"));
  checkboxAlt->setAccessibleDescription(tr("左の Alt キー"));
  checkboxWindowsKey->setAccessibleDescription(tr("左の Windows キー"));
  buttonProgramTredbox->setAccessibleDescription(tr("この設定をペダルに書き込んで閉じる"));
  buttonCancel->setAccessibleDescription(tr("何も書き込まずに閉じる"));
}

// Qt calls this for Tab with next true and for Shift+Tab with next false. The tab stops are worked
// out again on each call because the checked buttons may have changed since the last one, and this
// has to happen before the base class moves the focus.
bool StandardSettingView::focusNextPrevChild(bool next) {
  MakeCheckedRadiosTheTabStops(*this);
  return QDialog::focusNextPrevChild(next);
}

// QDialog would answer Esc with reject(). Accepting the event here also keeps it from travelling
// on to a parent widget. Other keys keep their normal handling, and the close box does not pass
// through here.
void StandardSettingView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Checking one button unchecks the other two through their shared parent. None leaves the group
// untouched, so it shows as "nothing chosen" only while no button has been checked yet: after
// WithModifiers, a call with None still leaves WithModifiers checked.
void StandardSettingView::ShowModifierChoice(tredbox::ModifierChoice choice) {
  switch (choice) {
    case tredbox::ModifierChoice::NoModifiers: radiobuttonNoModifiers->setChecked(true); break;
    case tredbox::ModifierChoice::WithModifiers: radiobuttonWithModifiers->setChecked(true); break;
    case tredbox::ModifierChoice::OnlyModifiers: radiobuttonOnlyModifiers->setChecked(true); break;
    case tredbox::ModifierChoice::None: break;
  }
}

// Sets each box either way, so marks from an earlier setting disappear. For example 5 is 1 + 4:
// Ctrl and Alt are checked, Shift and Windows key cleared. Bits from 16 upwards are ignored, and
// disabled boxes are changed too.
void StandardSettingView::ShowCheckedModifiers(std::uint8_t bits) {
  checkboxCtrl->setChecked((bits & 1) != 0);
  checkboxShift->setChecked((bits & 2) != 0);
  checkboxAlt->setChecked((bits & 4) != 0);
  checkboxWindowsKey->setChecked((bits & 8) != 0);
}

// Works like ShowModifierChoice on the group of the mouse page, with the same effect of None: an
// earlier click choice stays checked.
void StandardSettingView::ShowMouseChoice(tredbox::MouseChoice choice) {
  switch (choice) {
    case tredbox::MouseChoice::LeftClick: radiobuttonLeftClick->setChecked(true); break;
    case tredbox::MouseChoice::RightClick: radiobuttonRightClick->setChecked(true); break;
    case tredbox::MouseChoice::CenterClick: radiobuttonCenterClick->setChecked(true); break;
    case tredbox::MouseChoice::DoubleClick: radiobuttonDoubleClick->setChecked(true); break;
    case tredbox::MouseChoice::None: break;
  }
}

// The two flags are independent, so the list can be off while the boxes are on, as suits a choice
// of modifiers alone. The radio buttons are left out and stay usable, otherwise the user could not
// change the choice back.
void StandardSettingView::EnableKeyboardControls(bool listEnabled, bool modifiersEnabled) {
  // The element type is spelled out because the three pointers have different types, from which a
  // plain braced list cannot deduce one.
  for (QWidget* control : std::initializer_list<QWidget*>{listboxKeys, labelExplanation, textboxExplanation})
    control->setEnabled(listEnabled);
  for (QCheckBox* box : {checkboxCtrl, checkboxShift, checkboxAlt, checkboxWindowsKey})
    box->setEnabled(modifiersEnabled);
}

// At most one button of the group is checked, so the order of the tests does not affect the
// result. None comes back only when no choice has been made.
tredbox::ModifierChoice StandardSettingView::ModifierChoiceShown() const {
  if (radiobuttonNoModifiers->isChecked()) return tredbox::ModifierChoice::NoModifiers;
  if (radiobuttonWithModifiers->isChecked()) return tredbox::ModifierChoice::WithModifiers;
  if (radiobuttonOnlyModifiers->isChecked()) return tredbox::ModifierChoice::OnlyModifiers;
  return tredbox::ModifierChoice::None;
}

// Reverses ShowCheckedModifiers. Each box adds its own power of two, so the sum is the same as a
// bitwise or: Ctrl and Windows key give 1 + 8 = 9, and the range is 0 to 15. Boxes that are
// disabled but still checked count as well, so a caller must look at ModifierChoiceShown to know
// whether the bits apply.
std::uint8_t StandardSettingView::CheckedModifiersShown() const {
  return static_cast<std::uint8_t>((checkboxCtrl->isChecked() ? 1 : 0) + (checkboxShift->isChecked() ? 2 : 0) +
                                   (checkboxAlt->isChecked() ? 4 : 0) + (checkboxWindowsKey->isChecked() ? 8 : 0));
}

// Reads the group whichever tab is in front, so a click choice on the hidden mouse page is still
// reported.
tredbox::MouseChoice StandardSettingView::MouseChoiceShown() const {
  if (radiobuttonLeftClick->isChecked()) return tredbox::MouseChoice::LeftClick;
  if (radiobuttonRightClick->isChecked()) return tredbox::MouseChoice::RightClick;
  if (radiobuttonCenterClick->isChecked()) return tredbox::MouseChoice::CenterClick;
  if (radiobuttonDoubleClick->isChecked()) return tredbox::MouseChoice::DoubleClick;
  return tredbox::MouseChoice::None;
}

// Also true for a marked box that is disabled, since the bits are read without regard to the
// enabled state.
bool StandardSettingView::AnyModifierChecked() const { return CheckedModifiersShown() != 0; }

bool StandardSettingView::AnyMouseButtonChecked() const {
  return MouseChoiceShown() != tredbox::MouseChoice::None;
}
