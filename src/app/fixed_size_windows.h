#pragma once
// Keeps every fixed-size window of the program (the main window and both settings
// dialogs) from being maximised. Their flags name no maximise box, and where the window
// system draws the frame (X11, Windows, a Wayland compositor that decorates) that is the
// end of it. But on Wayland the frame is often drawn by Qt itself, and Qt 6.4's frame
// draws a maximise box whatever the flags say (there the windows draw their own title bar
// instead, see own_title_bars.h); a click on such a box, or the compositor's own maximise
// request, would blow the fixed layout up to the whole screen. The guard answers
// such a request by putting the window back as it was, as the window system would do for
// a window that cannot be maximised.

#include <QObject>

class QEvent;
class QWidget;

class FixedSizeWindows : public QObject {
 public:
  // Watches every window of the application while it lives.
  FixedSizeWindows();
  ~FixedSizeWindows() override;
  FixedSizeWindows(const FixedSizeWindows&) = delete;
  FixedSizeWindows& operator=(const FixedSizeWindows&) = delete;

  // Whether `widget` is a window whose size cannot change.
  static bool IsFixedSize(const QWidget& widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
