#include "app/own_title_bars.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QWidget>
#include <QWindow>

#include "app/own_title_bar.h"

OwnTitleBars::OwnTitleBars() { QApplication::instance()->installEventFilter(this); }

OwnTitleBars::~OwnTitleBars() {
  if (QCoreApplication* app = QApplication::instance()) app->removeEventFilter(this);
}

bool OwnTitleBars::eventFilter(QObject* watched, QEvent* event) {
  // Before the window reaches the screen and before its own show handling (a message box
  // sizes itself there), once.
  if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  const Qt::WindowType type = widget->windowType();
  if (!widget->isWindow() || (type != Qt::Window && type != Qt::Dialog)) return false;
  if (widget->findChild<OwnTitleBar*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) Add(*widget);
  return false;
}

void OwnTitleBars::Add(QWidget& window) {
  const Qt::WindowFlags flags = window.windowFlags();
  // Qt's frame goes; the window keeps every other flag. The native window exists by now.
  window.overrideWindowFlags(flags | Qt::FramelessWindowHint);
  if (QWindow* handle = window.windowHandle()) handle->setFlags(window.windowFlags());

  auto* bar = new OwnTitleBar(window, flags.testFlag(Qt::WindowMinimizeButtonHint));
  // The window shows its children before this event: the bar, made now, shows itself.
  bar->show();
  const int height = bar->height();
  QMargins margins = window.contentsMargins();
  margins.setTop(margins.top() + height);
  const bool fixedByHand = window.minimumSize() == window.maximumSize() &&
                           (window.layout() == nullptr || window.layout()->sizeConstraint() != QLayout::SetFixedSize);
  const QSize fixedSize = window.minimumSize();
  window.setContentsMargins(margins);
  if (window.layout() == nullptr) {
    // Laid out by hand: every control moves down by the bar.
    for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (child != bar && !child->isWindow()) child->move(child->pos() + QPoint(0, height));
  }
  if (fixedByHand) window.setFixedSize(fixedSize + QSize(0, height));
  // Laid out now, so that the window reaches the screen at its new size.
  if (window.layout() != nullptr) window.layout()->activate();
}
