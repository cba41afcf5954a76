#pragma once
// Gives every window of the program (the main window, both settings dialogs, the message
// boxes) a title bar of its own in place of Qt's frame, as each is first shown, while it
// lives. Made only where Qt would draw the frame (WindowsDrawOwnTitleBars).
//
// The window is made frameless; the bar (OwnTitleBar) lies across its top, and the window
// grows by the bar's height: its contents keep their layout and size below the bar. A
// window whose layout sets its size (the dialogs, the message boxes) gets the bar's height
// as a top margin and sizes itself; a window of a fixed size set by hand (the main
// window) gets the margin and its fixed size grown by the bar.

#include <QObject>

class QEvent;
class QWidget;

class OwnTitleBars : public QObject {
 public:
  OwnTitleBars();
  ~OwnTitleBars() override;
  OwnTitleBars(const OwnTitleBars&) = delete;
  OwnTitleBars& operator=(const OwnTitleBars&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static void Add(QWidget& window);
};
