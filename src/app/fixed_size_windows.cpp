/*
 * An application-wide event filter that takes the maximised state back off windows whose minimum
 * and maximum sizes are equal.
 */
#include "app/fixed_size_windows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

FixedSizeWindows::FixedSizeWindows() { QApplication::instance()->installEventFilter(this); }

FixedSizeWindows::~FixedSizeWindows() {
  // The application object may be destroyed first; instance() is then null.
  if (QCoreApplication* app = QApplication::instance()) app->removeEventFilter(this);
}

bool FixedSizeWindows::IsFixedSize(const QWidget& widget) {
  return widget.isWindow() && widget.minimumSize() == widget.maximumSize();
}

bool FixedSizeWindows::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (!IsFixedSize(*widget) || !widget->windowState().testFlag(Qt::WindowMaximized)) return false;
  // Put back once the change has gone through: the window system is still busy with it.
  QPointer<QWidget> window(widget);
  // With the widget as context, the timer is dropped if the window is destroyed before it fires.
  // Clearing just the maximised bit keeps other states, such as minimised.
  QTimer::singleShot(0, widget, [window] {
    if (window && window->windowState().testFlag(Qt::WindowMaximized))
      window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
  });
  return false;
}
