/*
 * Builds the main window's controls once, in the constructor, and afterwards changes what they
 * show. Each pedal column is stored in arrays by pedal index and also under its own member names,
 * so loops and named access reach the same widgets. Text, enabled state and the red pressed
 * highlight are set by separate methods, which share shownPressed_ and refresh the column's
 * accessible texts from what the column shows at that moment. Because of that, a label's text or
 * pressed flag has to be set before the refresh. Focus is handled alongside: it is moved away
 * before controls are switched off, unless a search is holding it in place.
 */
#include "ui/main/main_window_view.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include "model/text_catalogue.h"
#include "services/language_choice_texts.h"
#include "services/main_window_accessible_texts.h"
#include "services/main_window_texts.h"
#include "ui/common/ui_font.h"
#include "ui/main/device_list_box.h"
#include "ui/main/qt_user_messages.h"

namespace {

// At this interval the timer can tick up to 100 times a second, so whatever a tick runs has to be
// short.
constexpr int kPollIntervalMs = 10;
const QColor kLightGreen(128, 255, 128);
const QColor kPressedRed(255, 0, 0);

// The point sizes of the window's fonts.
constexpr double kWindowPoints = 9;
constexpr double kButtonPoints = 11.25;
constexpr double kSmallButtonPoints = 9.75;
constexpr double kLabelPoints = 12;

// Buttons drawn flat in one colour; an empty sheet gives the themed look back.
QString FlatButtonSheet(const QColor& colour) {
  // QColor::name() gives the #rrggbb form that style sheets read: kLightGreen (128, 255, 128)
  // becomes #80ff80 and kPressedRed becomes #ff0000.
  return QStringLiteral("QPushButton { background-color: %1; border: 1px solid #7a7a7a; padding: 2px; }")
      .arg(colour.name());
}

// The parent owns the button. The text is read as UTF-8, and an ampersand in it would mark a
// keyboard shortcut.
QPushButton* MakeButton(QWidget* parent, const std::string& name, const std::string& text, double pointSize) {
  auto* button = new QPushButton(QString::fromStdString(text), parent);
  button->setObjectName(QString::fromStdString(name));
  button->setFont(TredboxFont(pointSize));
  button->setAutoDefault(false);
  return button;
}

QLabel* MakeBorderedLabel(QWidget* parent, const std::string& name, const char* text, double pointSize) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromStdString(name));
  label->setFont(TredboxFont(pointSize));
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  return label;
}

// Sets what assistive technology is told about `widget`; only a change is set, so that
// Qt sends its name or description change event once per change.
void SetAccessibleTexts(QWidget* widget, const std::string& name, const std::string& description = {}) {
  // An omitted description arrives as the empty string, so such a call also removes a description
  // that the widget had before.
  const QString newName = QString::fromStdString(name);
  if (widget->accessibleName() != newName) widget->setAccessibleName(newName);
  const QString newDescription = QString::fromStdString(description);
  if (widget->accessibleDescription() != newDescription) widget->setAccessibleDescription(newDescription);
}

// A label does not fill its own background by default, so the palette colour shows only together
// with setAutoFillBackground. Undoing the paint means reverting both, as ShowPedalPressed does on
// release.
void PaintLabel(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, colour);
  label->setPalette(palette);
  label->setAutoFillBackground(true);
}

}  // namespace

MainWindowView::MainWindowView(QWidget* parent) : MainWindowView(tredbox::Language::Japanese, parent) {}

// The order of the steps matters. The arrays must be filled before their pointers are copied to
// the named members, every control must exist before the tab order and the geometry are set, and
// the accessible texts come last because they read the finished labels. language_ is set in the
// initializer list because the menu and the accessible texts already depend on it.
MainWindowView::MainWindowView(tredbox::Language language, QWidget* parent) : QMainWindow(parent), language_(language) {
  setObjectName(QStringLiteral("formMain"));
  setWindowTitle(QString::fromUtf8(tredbox::kMainWindowCaption));
  // The message area gets no font of its own, so it inherits this one.
  setFont(TredboxFont(kWindowPoints));

  BuildMenu();
  auto* area = new QWidget(this);
  area->setObjectName(QStringLiteral("formMainClientArea"));
  setCentralWidget(area);
  BuildMessageArea(area);
  BuildDeviceList(area);
  for (int p = 0; p < 3; ++p) BuildPedalColumn(area, p);
  NamePedalColumnControls();
  BuildPedalCountBand(area);
  BuildPollTimer();
  SetKeyboardOrder();
  ArrangeControls();
  NameWindowForAssistiveTechnology();
}

// The controls have Qt parents, which delete them, so nothing is released by hand here.
MainWindowView::~MainWindowView() = default;

// addMenu does not take ownership of a menu, so each one is given its parent when it is created.
// The English titles of the File and Tredbox menus and their entries stay only until
// SetJapaneseTexts replaces them; the pedal count digits are not replaced.
void MainWindowView::BuildMenu() {
  menuStrip1 = new QMenuBar(this);
  menuStrip1->setObjectName(QStringLiteral("menuStrip1"));
  setMenuBar(menuStrip1);
  FileToolStripMenuItem = new QMenu(QStringLiteral("File(&F)"), menuStrip1);
  FileToolStripMenuItem->setObjectName(QStringLiteral("FileToolStripMenuItem"));
  ExitToolStripMenuItem = new QAction(QStringLiteral("Exit(&X)"), this);
  ExitToolStripMenuItem->setObjectName(QStringLiteral("ExitToolStripMenuItem"));
  FileToolStripMenuItem->addAction(ExitToolStripMenuItem);
  menuStrip1->addMenu(FileToolStripMenuItem);
  TredboxToolStripMenuItem = new QMenu(QStringLiteral("Tredbox(&S)"), menuStrip1);
  TredboxToolStripMenuItem->setObjectName(QStringLiteral("TredboxToolStripMenuItem"));
  InitialStateToolStripMenuItem = new QAction(QStringLiteral("Make it Return to the Initial State(&I)"), this);
  InitialStateToolStripMenuItem->setObjectName(QStringLiteral("InitialStateToolStripMenuItem"));
  TredboxToolStripMenuItem->addAction(InitialStateToolStripMenuItem);
  SetNumberOfPedalsToolStripMenuItem = new QMenu(QStringLiteral("Set Number of Pedals(&P)"), TredboxToolStripMenuItem);
  SetNumberOfPedalsToolStripMenuItem->setObjectName(QStringLiteral("SetNumberOfPedalsToolStripMenuItem"));
  // Holds the addresses of the member pointers, so that the loop can fill the members themselves.
  // For n = 2 the entry reads "&2", is named SetNumberOfPedals2ToolStripMenuItem and is stored
  // through counts[1].
  QAction** counts[] = {&SetNumberOfPedals1ToolStripMenuItem, &SetNumberOfPedals2ToolStripMenuItem,
                        &SetNumberOfPedals3ToolStripMenuItem};
  for (int n = 1; n <= 3; ++n) {
    const QString digit = QString::number(n);
    auto* count = new QAction(QStringLiteral("&") + digit, this);
    count->setObjectName(QStringLiteral("SetNumberOfPedals%1ToolStripMenuItem").arg(digit));
    SetNumberOfPedalsToolStripMenuItem->addAction(count);
    *counts[n - 1] = count;
  }
  TredboxToolStripMenuItem->addMenu(SetNumberOfPedalsToolStripMenuItem);
  menuStrip1->addMenu(TredboxToolStripMenuItem);
  BuildLanguageMenu();
}

void MainWindowView::BuildLanguageMenu() {
  // Its title reads the same in both languages, so that a reader of either finds it; each
  // entry is its language's own name.
  LanguageToolStripMenuItem =
      new QMenu(QString::fromUtf8(tredbox::kLanguageMenuTitle) + QStringLiteral("(&L)"), menuStrip1);
  LanguageToolStripMenuItem->setObjectName(QStringLiteral("LanguageToolStripMenuItem"));
  LanguageToolStripMenuItem->setAccessibleName(QString::fromUtf8(tredbox::kLanguageMenuTitle));
  // tr() looks the text up at this moment, so a translator has to be installed before the window
  // is constructed to take effect here.
  LanguageToolStripMenuItem->setAccessibleDescription(
      tr("ウィンドウの表示言語．選んだ言語は記憶され，次回の起動から表示されます"));
  // In an exclusive group, checking one entry unchecks the other, and clicking the checked entry
  // leaves it checked. The group must exist before the entries are made, since the lambda below
  // adds each one to it.
  languageEntries_ = new QActionGroup(this);
  languageEntries_->setExclusive(true);
  const auto entry = [this](const char* name, const char* text) {
    auto* action = new QAction(QString::fromUtf8(text), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    languageEntries_->addAction(action);
    LanguageToolStripMenuItem->addAction(action);
    return action;
  };
  JapaneseToolStripMenuItem = entry("JapaneseToolStripMenuItem", "日本語(&J)");
  EnglishToolStripMenuItem = entry("EnglishToolStripMenuItem", "&English");
  // Both entries must exist by now, because LanguageEntry hands back one of the two members.
  LanguageEntry(language_)->setChecked(true);
  menuStrip1->addMenu(LanguageToolStripMenuItem);
}

QAction* MainWindowView::LanguageEntry(tredbox::Language language) const {
  // A language other than English falls back to the Japanese entry, so the result is one of the
  // two entries once the menu is built.
  return language == tredbox::Language::English ? EnglishToolStripMenuItem : JapaneseToolStripMenuItem;
}

void MainWindowView::BuildMessageArea(QWidget* area) {
  // Reads as text on the window: no border, the window's colour behind it.
  richtextboxMessage = new QTextEdit(area);
  richtextboxMessage->setObjectName(QStringLiteral("richtextboxMessage"));
  richtextboxMessage->setFrameStyle(QFrame::NoFrame);
  richtextboxMessage->setAcceptRichText(true);
  // Tab moves on through the window's controls instead of typing a tab character.
  richtextboxMessage->setTabChangesFocus(true);
  // A text edit paints its background with the Base role, so the Window colour is copied into that
  // role.
  QPalette palette = richtextboxMessage->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  richtextboxMessage->setPalette(palette);
}

void MainWindowView::BuildDeviceList(QWidget* area) {
  buttonSearch = MakeButton(area, "buttonSearch", "Search for Foot Switch(es)", kButtonPoints);
  listboxTredboxes = new DeviceListBox(area);
  listboxTredboxes->setObjectName(QStringLiteral("listboxTredboxes"));
  listboxTredboxes->setFont(TredboxFont(kSmallButtonPoints));
  // Without an input method, keys typed while the list has the focus reach it as plain key presses
  // instead of starting a text composition.
  listboxTredboxes->setAttribute(Qt::WA_InputMethodEnabled, false);
  listboxTredboxes->setSelectionMode(QAbstractItemView::SingleSelection);
}

// The index goes into the object names: p = 1 gives labelPedal1Name, textboxPedal1Contents and
// buttonSetPedal1Standard. p must be 0 to 2, as Slot does not check it. The texts given here are
// placeholders until the column is named or cleared.
void MainWindowView::BuildPedalColumn(QWidget* area, int p) {
  const std::string index = std::to_string(p);
  QLabel* name = MakeBorderedLabel(area, "labelPedal" + index + "Name", "Name of the Pedal", kLabelPoints);
  name->setAlignment(Qt::AlignCenter);
  labelPedalName_[Slot(p)] = name;

  auto* contents = new QPlainTextEdit(area);
  contents->setObjectName(QString::fromStdString("textboxPedal" + index + "Contents"));
  contents->setFont(TredboxFont(kWindowPoints));
  contents->setReadOnly(true);
  // A scroll bar that is always there keeps the width for wrapped lines the same for short and
  // long texts.
  contents->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  contents->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  textboxPedalContents_[Slot(p)] = contents;

  buttonSetPedalStandard_[Slot(p)] =
      MakeButton(area, "buttonSetPedal" + index + "Standard", "SetPedal" + index + "Standard", kButtonPoints);
  buttonSetPedalAdvanced_[Slot(p)] =
      MakeButton(area, "buttonSetPedal" + index + "Advanced", "SetPedal" + index + "Advanced", kSmallButtonPoints);
}

// Copies pointers, not widgets, so a change through either name shows in the other. Column 0
// supplies the default palettes for all three columns, which works because they are built alike;
// they must be taken before any column is painted red, or a release would bring the red back.
void MainWindowView::NamePedalColumnControls() {
  labelPedal0Name = labelPedalName_[0];
  labelPedal1Name = labelPedalName_[1];
  labelPedal2Name = labelPedalName_[2];
  textboxPedal0Contents = textboxPedalContents_[0];
  textboxPedal1Contents = textboxPedalContents_[1];
  textboxPedal2Contents = textboxPedalContents_[2];
  buttonSetPedal0Standard = buttonSetPedalStandard_[0];
  buttonSetPedal1Standard = buttonSetPedalStandard_[1];
  buttonSetPedal2Standard = buttonSetPedalStandard_[2];
  buttonSetPedal0Advanced = buttonSetPedalAdvanced_[0];
  buttonSetPedal1Advanced = buttonSetPedalAdvanced_[1];
  buttonSetPedal2Advanced = buttonSetPedalAdvanced_[2];
  // What a column goes back to once its pedal is released.
  defaultLabelPalette_ = labelPedal0Name->palette();
  defaultContentsPalette_ = textboxPedal0Contents->palette();
}

void MainWindowView::BuildPedalCountBand(QWidget* area) {
  labelFirmwareVersion = MakeBorderedLabel(area, "labelFirmwareVersion", "Firmware Version:", kLabelPoints);
  PaintLabel(labelFirmwareVersion, kLightGreen);
  labelSetNumberOfPedals = MakeBorderedLabel(area, "labelSetNumberOfPedals",
                                             "Set Number of Pedals for the Selected Tredbox", kLabelPoints);
  PaintLabel(labelSetNumberOfPedals, kLightGreen);

  buttonSet1 = MakeButton(area, "buttonSet1", "Set 1", kButtonPoints);
  buttonSet2 = MakeButton(area, "buttonSet2", "Set 2", kButtonPoints);
  buttonSet3 = MakeButton(area, "buttonSet3", "Set 3", kButtonPoints);
  for (QPushButton* set : {buttonSet1, buttonSet2, buttonSet3}) {
    set->setStyleSheet(FlatButtonSheet(kLightGreen));
    set->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  }
}

void MainWindowView::NameWindowForAssistiveTechnology() {
  // Picks the text for the window's language and copies it into a string, the form
  // SetAccessibleTexts takes.
  const auto in = [this](const tredbox::MarkedText& text) { return std::string(tredbox::TextIn(language_, text)); };
  SetAccessibleTexts(richtextboxMessage, in(tredbox::kMessageAreaName), in(tredbox::kMessageAreaDescription));
  SetAccessibleTexts(listboxTredboxes, in(tredbox::kDeviceListName), in(tredbox::kDeviceListDescription));
  for (int p = 0; p < 3; ++p) {
    // The name label names the contents box under it (a labelled-by relation).
    PedalNameLabel(p)->setBuddy(PedalContentsBox(p));
    UpdatePedalColumnAccessibleTexts(p);
  }
  // n counts along with the buttons, so buttonSet1 to buttonSet3 get the descriptions for 1, 2 and
  // 3 pedals. Adding or reordering buttons in the loop shifts these numbers.
  int n = 1;
  for (QPushButton* set : {buttonSet1, buttonSet2, buttonSet3})
    set->setAccessibleDescription(QString::fromStdString(tredbox::SetPedalCountDescription(n++, language_)));
}

// Derives the texts from the name label's current text and from shownPressed_, so a caller has to
// update those first. A call that changes nothing is cheap, as SetAccessibleTexts skips equal
// values.
void MainWindowView::UpdatePedalColumnAccessibleTexts(int p) {
  const tredbox::PedalColumnAccessibleTexts texts =
      tredbox::PedalColumnAccessibleTextsFor(p, PedalNameLabel(p)->text().toStdString(), shownPressed_[Slot(p)],
                                             language_);
  SetAccessibleTexts(PedalNameLabel(p), texts.nameLabel);
  SetAccessibleTexts(PedalContentsBox(p), texts.contentsBox);
  SetAccessibleTexts(PedalContentsBox(p)->verticalScrollBar(), texts.contentsScrollBar);
  SetAccessibleTexts(PedalStandardButton(p), texts.standardButton, texts.standardDescription);
  SetAccessibleTexts(PedalAdvancedButton(p), texts.advancedButton, texts.advancedDescription);
}

void MainWindowView::MoveFocusOffControls(std::initializer_list<QWidget*> controls) {
  // focusWidget() is the window's own record of its focused child, so this also works while
  // another window is active. The check has to run before the controls are disabled, because Qt
  // moves the focus on as soon as a focused control is switched off.
  QWidget* focused = focusWidget();
  if (focused == nullptr || holdingFocus_) return;
  for (QWidget* control : controls) {
    // The focus may sit on an inner part of a control, so descendants count as the control itself.
    if (control == focused || control->isAncestorOf(focused)) {
      richtextboxMessage->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

// From here on neither the Tab key nor a control being disabled moves the focus, until
// FocusSearchResult ends the hold. Each call therefore needs that counterpart, also when the
// search fails.
void MainWindowView::HoldFocusDuringSearch() { holdingFocus_ = true; }

// setFocus does nothing on a disabled widget, so the chosen target must be enabled again before
// this is called.
void MainWindowView::FocusSearchResult(bool inMessageArea) {
  holdingFocus_ = false;
  (inMessageArea ? static_cast<QWidget*>(richtextboxMessage) : buttonSearch)->setFocus(Qt::OtherFocusReason);
}

bool MainWindowView::focusNextPrevChild(bool next) {
  // A control switched off while the focus is held keeps it: Qt would otherwise hand it to
  // the next control, which the search may switch off in turn.
  if (holdingFocus_) return true;
  // Outside a search the usual tab chain applies, as set by SetKeyboardOrder.
  return QMainWindow::focusNextPrevChild(next);
}

// The timer repeats and is not started here. The precise type asks Qt for millisecond accuracy,
// which the default coarse type does not promise.
void MainWindowView::BuildPollTimer() {
  timerCheckPedal = new QTimer(this);
  timerCheckPedal->setObjectName(QStringLiteral("timerCheckPedal"));
  timerCheckPedal->setInterval(kPollIntervalMs);
  timerCheckPedal->setTimerType(Qt::PreciseTimer);
}

void MainWindowView::SetKeyboardOrder() {
  // Search, list, standard buttons left/middle/right, advanced buttons in the same order,
  // the message area last.
  QWidget* chain[] = {buttonSearch,         listboxTredboxes,        buttonSetPedal1Standard,
                      buttonSetPedal0Standard, buttonSetPedal2Standard, buttonSetPedal1Advanced,
                      buttonSetPedal0Advanced, buttonSetPedal2Advanced, richtextboxMessage};
  // Links neighbours pair by pair from the front, since each call places the second widget
  // directly after the first. With nine widgets, i runs from 1 to 8, and the last call puts the
  // message area after the right column's advanced button.
  for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);
}

// Positions are fixed pixels inside the central area, with no layout to correct them. The top row
// adds up by hand: the search button and the list end at 504 + 244 = 748, which leaves the 12
// pixel margin of 760, and the list ends at 52 + 74 = 126, level with the message area at 10 +
// 116. Moving one control means redoing such sums.
void MainWindowView::ArrangeControls() {
  constexpr int kWidth = 760;
  constexpr int kMargin = 12;
  richtextboxMessage->setGeometry(kMargin, 10, 478, 116);
  buttonSearch->setGeometry(504, 10, 244, 36);
  listboxTredboxes->setGeometry(504, 52, 244, 74);
  ArrangePedalColumns(kMargin);
  ArrangePedalCountBand(kMargin);

  // Fixed single border: no resizing, no maximize box. The hints are named one by one: a
  // window without CustomizeWindowHint gets every default box back, and where the window
  // draws its own frame (Wayland) the maximize box would show despite the fixed size.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // The controls are placed relative to the area under the menu bar, so the bar's height is added
  // on top. The Set buttons end at 548 + 30 = 578, which leaves 12 pixels below them.
  setFixedSize(kWidth, 590 + menuStrip1->sizeHint().height());
}

void MainWindowView::ArrangePedalColumns(int left) {
  // Columns left to right: pedal indices 1, 0, 2.
  constexpr int kColumnWidth = 236;
  // A column and its gap take 242 pixels. With left = 12, pedal 1 starts at 12, pedal 0 at 254 and
  // pedal 2 at 496, where the last column ends at 732.
  constexpr int kColumnGap = 6;
  constexpr std::array<int, 3> kColumnOfPedal{1, 0, 2};
  for (int p = 0; p < 3; ++p) {
    const int x = left + kColumnOfPedal[Slot(p)] * (kColumnWidth + kColumnGap);
    PedalNameLabel(p)->setGeometry(x, 138, kColumnWidth, 30);
    PedalContentsBox(p)->setGeometry(x, 172, kColumnWidth, 252);
    PedalStandardButton(p)->setGeometry(x, 430, kColumnWidth, 36);
    // Inset by 12 pixels on both sides, which is why the width shrinks by 24, to 212.
    PedalAdvancedButton(p)->setGeometry(x + 12, 472, kColumnWidth - 24, 30);
  }
}

void MainWindowView::ArrangePedalCountBand(int left) {
  labelFirmwareVersion->move(left, 514);
  labelFirmwareVersion->adjustSize();
  labelSetNumberOfPedals->move(left, 550);
  // The label must have its final size before its right edge is read for the buttons, so their
  // place follows the width of its text and font.
  labelSetNumberOfPedals->adjustSize();
  // The Set buttons to the right of their label.
  int setLeft = labelSetNumberOfPedals->geometry().right() + 14;
  for (QPushButton* set : {buttonSet1, buttonSet2, buttonSet3}) {
    set->setGeometry(setLeft, 548, 72, 30);
    // Each button is 72 wide and a step is 80, which leaves 8 pixels between them. QRect::right()
    // is the last pixel inside, so for a label 400 wide at x = 12 it is 411 and the buttons start
    // at 425, 505 and 585.
    setLeft += 80;
  }
}

void MainWindowView::InitializeControls() {
  // Done before anything is disabled, so that the focus moves at most once. While a search holds
  // the focus this has no effect, and the focus stays where it was.
  MoveFocusOffControls({listboxTredboxes, labelPedal0Name, labelPedal1Name, labelPedal2Name, textboxPedal0Contents,
                        textboxPedal1Contents, textboxPedal2Contents, buttonSetPedal0Standard,
                        buttonSetPedal1Standard, buttonSetPedal2Standard, buttonSetPedal0Advanced,
                        buttonSetPedal1Advanced, buttonSetPedal2Advanced});
  for (int p = 0; p < 3; ++p) {
    PedalNameLabel(p)->setText(QString::fromStdString(tredbox::PedalNamePlaceholder(language_)));
    PedalNameLabel(p)->setEnabled(false);
    PedalContentsBox(p)->setEnabled(false);
    PedalContentsBox(p)->clear();
    PedalStandardButton(p)->setEnabled(false);
    PedalStandardButton(p)->setText(QString());
    PedalAdvancedButton(p)->setEnabled(false);
    PedalAdvancedButton(p)->setText(QString());
    // Ends any pressed highlight.
    shownPressed_[Slot(p)] = true;
    // ShowPedalPressed returns early when the state is unchanged, so the flag was first forced to
    // true to make this call restore the default colours in any case. The call also refreshes the
    // accessible texts, which is why it comes after the name label has got its placeholder.
    ShowPedalPressed(p, false);
  }
  // The list is only switched off; its rows stay as they are.
  listboxTredboxes->setEnabled(false);
  InitialStateToolStripMenuItem->setEnabled(false);
}

void MainWindowView::ClearFirmwareVersion() {
  labelFirmwareVersion->setText(QStringLiteral("Firmware Version:"));
  // No layout manages this label, so it has to be resized by hand whenever its text changes, or it
  // would be cut off or keep the old width.
  labelFirmwareVersion->adjustSize();
}

// The Japanese strings are the lookup keys for tr(), so editing one also breaks its link to the
// translation until that is updated. The search button and the pedal count menu take their texts
// from outside the window, chosen by language_.
void MainWindowView::SetJapaneseTexts() {
  buttonSearch->setText(QString::fromStdString(tredbox::SearchButtonText(language_)));
  FileToolStripMenuItem->setTitle(tr("ファイル(&F)"));
  ExitToolStripMenuItem->setText(tr("終了(&X)"));
  TredboxToolStripMenuItem->setTitle(tr("フットスイッチ(&S)"));
  InitialStateToolStripMenuItem->setText(tr("工場出荷状態に戻す(&I)"));
  const std::string_view pedalCount = tredbox::TextIn(language_, tredbox::kPedalCountMenu);
  // A string_view need not end in a null character, so its length is passed along.
  SetNumberOfPedalsToolStripMenuItem->setTitle(
      QString::fromUtf8(pedalCount.data(), static_cast<qsizetype>(pedalCount.size())));
}

void MainWindowView::SetMessageArea(const std::string& text) {
  // Set as plain text, so markup characters in a message appear as typed. The previous message is
  // replaced, not added to.
  richtextboxMessage->setPlainText(ToWidgetText(text));
}

// Names all three columns for a count that has texts, but enables none of them; that takes
// EnablePedalColumn. For a count such as 0 or 4 no texts come back, and the columns end up cleared
// and disabled.
void MainWindowView::NamePedals(std::uint8_t pedalCount) {
  const auto texts = tredbox::PedalColumnTextsFor(pedalCount, language_);
  if (!texts) {
    // Nothing to name; the columns must not keep the names and descriptions of the
    // device selected before.
    ClearPedalColumns();
    return;
  }
  for (int p = 0; p < 3; ++p) {
    const tredbox::PedalColumnTexts& column = (*texts)[Slot(p)];
    PedalNameLabel(p)->setText(QString::fromStdString(column.name));
    PedalStandardButton(p)->setText(QString::fromStdString(column.standardButton));
    PedalAdvancedButton(p)->setText(QString::fromStdString(column.advancedButton));
    UpdatePedalColumnAccessibleTexts(p);
  }
}

// Narrower than InitializeControls: the device list, the factory reset entry and a pressed
// highlight are left as they are.
void MainWindowView::ClearPedalColumns() {
  for (int p = 0; p < 3; ++p) {
    PedalNameLabel(p)->setText(QString::fromStdString(tredbox::PedalNamePlaceholder(language_)));
    PedalStandardButton(p)->setText(QString());
    PedalAdvancedButton(p)->setText(QString());
    PedalContentsBox(p)->clear();
    EnablePedalColumn(p, false);
    UpdatePedalColumnAccessibleTexts(p);
  }
}

void MainWindowView::EnablePedalColumn(int p, bool enabled) {
  // The focus has to leave while the column is still enabled; enabling a column does not touch it.
  if (!enabled)
    MoveFocusOffControls({PedalNameLabel(p), PedalContentsBox(p), PedalStandardButton(p), PedalAdvancedButton(p)});
  PedalNameLabel(p)->setEnabled(enabled);
  PedalContentsBox(p)->setEnabled(enabled);
  PedalStandardButton(p)->setEnabled(enabled);
  PedalAdvancedButton(p)->setEnabled(enabled);
}

void MainWindowView::ShowPedalDescription(int p, const std::string& description) {
  PedalContentsBox(p)->setPlainText(ToWidgetText(description));
}

void MainWindowView::ShowPedalPressed(int p, bool pressed) {
  // Repeated calls with the same state end here, which matters when a held pedal is reported again
  // and again: setting palettes and style sheets makes Qt restyle and repaint the widgets.
  if (shownPressed_[Slot(p)] == pressed) return;
  shownPressed_[Slot(p)] = pressed;
  if (pressed) {
    PaintLabel(PedalNameLabel(p), kPressedRed);
    // Starts from the default palette, so Base is the one role that differs and the text colours
    // stay.
    QPalette contents = defaultContentsPalette_;
    contents.setColor(QPalette::Base, kPressedRed);
    PedalContentsBox(p)->setPalette(contents);
    // The buttons are coloured by style sheet because a native style may ignore a button's
    // palette.
    PedalStandardButton(p)->setStyleSheet(FlatButtonSheet(kPressedRed));
    PedalAdvancedButton(p)->setStyleSheet(FlatButtonSheet(kPressedRed));
  } else {
    // Reverses both halves of PaintLabel: the fill is switched off and the palette put back.
    PedalNameLabel(p)->setAutoFillBackground(false);
    PedalNameLabel(p)->setPalette(defaultLabelPalette_);
    PedalContentsBox(p)->setPalette(defaultContentsPalette_);
    PedalStandardButton(p)->setStyleSheet(QString());
    PedalAdvancedButton(p)->setStyleSheet(QString());
  }
  // Comes after shownPressed_ has changed, since the texts are made from that flag.
  UpdatePedalColumnAccessibleTexts(p);
}
