#pragma once
// The main window as it looks: every control under its name, with its designer text,
// font, place and keyboard order, and the ways the window's state shows in them (the
// no-device state, the pedal columns' names, a pressed pedal, the message area). It knows
// no device and runs no flow: formMain adds those. Alone it is what a start-up costs at
// least, which the window benchmark measures against.

#include <QMainWindow>
#include <QPalette>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "model/language.h"

class QAction;
class QActionGroup;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QTimer;

class MainWindowView : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindowView(QWidget* parent = nullptr);
  // The window in `language`: the texts it makes itself go through Qt's translation (the
  // application's translators, ui/common/window_translation.h), the ones made outside it
  // are asked for in `language`. Set once; a window does not change its language.
  explicit MainWindowView(tredbox::Language language, QWidget* parent = nullptr);
  ~MainWindowView() override;

  // The no-device state: pedal columns unnamed, empty and disabled, the list disabled,
  // the factory reset off. Leaves the message area, the search button, the firmware label,
  // the Set buttons and the poll timer alone.
  void InitializeControls();
  // The firmware label as at start: no device's version.
  void ClearFirmwareVersion();
  // The texts the window sets when it loads: the search button and the menus (Japanese,
  // as the designer named it, or their translation in an English run).
  void SetJapaneseTexts();
  void SetMessageArea(const std::string& text);

  // Controls under their names, as tests and the flows address them.
  QMenuBar* menuStrip1 = nullptr;
  QMenu* FileToolStripMenuItem = nullptr;
  QAction* ExitToolStripMenuItem = nullptr;
  QMenu* TredboxToolStripMenuItem = nullptr;
  QAction* InitialStateToolStripMenuItem = nullptr;
  // The pedal count from the keyboard: the same flow as Set 1, Set 2 and Set 3.
  QMenu* SetNumberOfPedalsToolStripMenuItem = nullptr;
  QAction* SetNumberOfPedals1ToolStripMenuItem = nullptr;
  QAction* SetNumberOfPedals2ToolStripMenuItem = nullptr;
  QAction* SetNumberOfPedals3ToolStripMenuItem = nullptr;
  // The display language: the same bilingual title in every language, one checkable
  // entry per language, the run's language checked.
  QMenu* LanguageToolStripMenuItem = nullptr;
  QAction* JapaneseToolStripMenuItem = nullptr;
  QAction* EnglishToolStripMenuItem = nullptr;
  QTextEdit* richtextboxMessage = nullptr;
  QPushButton* buttonSearch = nullptr;
  QListWidget* listboxTredboxes = nullptr;
  QLabel* labelPedal0Name = nullptr;
  QLabel* labelPedal1Name = nullptr;
  QLabel* labelPedal2Name = nullptr;
  QPlainTextEdit* textboxPedal0Contents = nullptr;
  QPlainTextEdit* textboxPedal1Contents = nullptr;
  QPlainTextEdit* textboxPedal2Contents = nullptr;
  QPushButton* buttonSetPedal0Standard = nullptr;
  QPushButton* buttonSetPedal1Standard = nullptr;
  QPushButton* buttonSetPedal2Standard = nullptr;
  QPushButton* buttonSetPedal0Advanced = nullptr;
  QPushButton* buttonSetPedal1Advanced = nullptr;
  QPushButton* buttonSetPedal2Advanced = nullptr;
  QLabel* labelFirmwareVersion = nullptr;
  QLabel* labelSetNumberOfPedals = nullptr;
  QPushButton* buttonSet1 = nullptr;
  QPushButton* buttonSet2 = nullptr;
  QPushButton* buttonSet3 = nullptr;
  // Built here with its interval; what a tick does is the window's.
  QTimer* timerCheckPedal = nullptr;

 protected:
  tredbox::Language DisplayLanguage() const { return language_; }
  // The entry of `language` in the language menu.
  QAction* LanguageEntry(tredbox::Language language) const;

  // The pedal column of pedal index p (0..2).
  QLabel* PedalNameLabel(int p) const { return labelPedalName_[Slot(p)]; }
  QPlainTextEdit* PedalContentsBox(int p) const { return textboxPedalContents_[Slot(p)]; }
  QPushButton* PedalStandardButton(int p) const { return buttonSetPedalStandard_[Slot(p)]; }
  QPushButton* PedalAdvancedButton(int p) const { return buttonSetPedalAdvanced_[Slot(p)]; }

  // Names the columns for a foot switch of `pedalCount` pedals; a count without names
  // (not 1 to 3) clears them instead, so no column keeps the last device's.
  void NamePedals(std::uint8_t pedalCount);
  void EnablePedalColumn(int p, bool enabled);
  void ShowPedalDescription(int p, const std::string& description);
  // Paints the column of pedal p red while it is pressed, and tells assistive technology
  // (the name label's accessible name, the buttons' descriptions); only a change is shown.
  void ShowPedalPressed(int p, bool pressed);
  // While a search runs the focus stays where it is, also on a control the search switches
  // off, instead of running on from one control to the next as each is switched off. When
  // the search has ended it goes once to where the result is, so that a screen reader says
  // it: the message area when the search wrote its result there, otherwise the search
  // button (a message box has said what happened).
  void HoldFocusDuringSearch();
  void FocusSearchResult(bool inMessageArea);
  bool focusNextPrevChild(bool next) override;

 private:
  static std::size_t Slot(int p) { return static_cast<std::size_t>(p); }

  void BuildMenu();
  void BuildLanguageMenu();
  void BuildMessageArea(QWidget* area);
  void BuildDeviceList(QWidget* area);
  void BuildPedalColumn(QWidget* area, int p);
  void NamePedalColumnControls();
  void BuildPedalCountBand(QWidget* area);
  void BuildPollTimer();
  void SetKeyboardOrder();
  void ArrangeControls();
  void ArrangePedalColumns(int left);
  void ArrangePedalCountBand(int left);
  void ClearPedalColumns();
  void NameWindowForAssistiveTechnology();
  // The accessible names and descriptions of pedal p's column, from what it shows now.
  void UpdatePedalColumnAccessibleTexts(int p);
  // A focused control about to be switched off would hand the focus on to the next in the
  // chain, which may be switched off in turn: the focus goes once, straight to the message
  // area, which stays on and says what happened.
  void MoveFocusOffControls(std::initializer_list<QWidget*> controls);

  // Per pedal index, for the loops over the three columns.
  std::array<QLabel*, 3> labelPedalName_{};
  std::array<QPlainTextEdit*, 3> textboxPedalContents_{};
  std::array<QPushButton*, 3> buttonSetPedalStandard_{};
  std::array<QPushButton*, 3> buttonSetPedalAdvanced_{};
  const tredbox::Language language_ = tredbox::Language::Japanese;
  QActionGroup* languageEntries_ = nullptr;
  // True while a search holds the focus where it is.
  bool holdingFocus_ = false;
  // What each column shows now: pressed (red) or not.
  std::array<bool, 3> shownPressed_{};
  QPalette defaultLabelPalette_;
  QPalette defaultContentsPalette_;
};
