#include "app/own_title_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

OwnTitleBar::OwnTitleBar(QWidget& window, bool minimiseBox) : QWidget(&window), window_(window) {
  setObjectName(QStringLiteral("ownTitleBar"));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Midlight);
  setAccessibleName(window.windowTitle());

  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("ownTitleBarTitle"));
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  title_->setTextFormat(Qt::PlainText);
  // A press on the title is a press on the bar: it moves the window.
  title_->setAttribute(Qt::WA_TransparentForMouseEvents);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 2, 2, 2);
  row->setSpacing(2);
  row->addWidget(title_, 1);
  // The buttons' names, as the window system's own boxes are named.
  if (minimiseBox) {
    minimise_ = AddButton("ownTitleBarMinimise", tr("最小化"), QStyle::SP_TitleBarMinButton);
    row->addWidget(minimise_);
    connect(minimise_, &QToolButton::clicked, this, [this] { window_.showMinimized(); });
  }
  close_ = AddButton("ownTitleBarClose", tr("閉じる"), QStyle::SP_TitleBarCloseButton);
  row->addWidget(close_);
  // As the window system's close box: the window's own close handling decides.
  connect(close_, &QToolButton::clicked, this, [this] { window_.close(); });

  setFixedHeight(std::max(28, fontMetrics().height() + 12));
  window.installEventFilter(this);
  FollowWindow();
  raise();
}

QToolButton* OwnTitleBar::AddButton(const char* objectName, const QString& name, int standardIcon) {
  auto* button = new QToolButton(this);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(standardIcon), nullptr, this));
  button->setAutoRaise(true);
  button->setAccessibleName(name);
  button->setToolTip(name);
  // Reached with Tab as the rest of the window is; a click leaves the focus where it was.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

void OwnTitleBar::FollowWindow() {
  setGeometry(0, 0, window_.width(), height());
  title_->setText(window_.windowTitle());
  setAccessibleName(window_.windowTitle());
}

bool OwnTitleBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && (event->type() == QEvent::Resize || event->type() == QEvent::WindowTitleChange))
    FollowWindow();
  return QWidget::eventFilter(watched, event);
}

void OwnTitleBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // The compositor moves the window (a Wayland client cannot place its windows itself).
  if (QWindow* handle = window_.windowHandle()) handle->startSystemMove();
  event->accept();
}
