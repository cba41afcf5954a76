#pragma once
// The title bar a window draws itself where Qt would otherwise draw its frame (see
// title_bar_choice.h): across the top of the window, its title and the boxes the window
// has on other systems, close always and minimise where the window's flags ask for it.
// Dragging the bar moves the window through the window system. The buttons are named for
// screen readers and reached with Tab like the window's other controls.

#include <QWidget>

class QLabel;
class QToolButton;

class OwnTitleBar : public QWidget {
  Q_OBJECT

 public:
  // Lays itself across the top of `window`, as its child, and follows its width and title.
  OwnTitleBar(QWidget& window, bool minimiseBox);

  QToolButton* CloseButton() const { return close_; }
  // nullptr when the window has no minimise box.
  QToolButton* MinimiseButton() const { return minimise_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QToolButton* AddButton(const char* objectName, const QString& name, int standardIcon);
  void FollowWindow();

  QWidget& window_;
  QLabel* title_ = nullptr;
  QToolButton* minimise_ = nullptr;
  QToolButton* close_ = nullptr;
};
