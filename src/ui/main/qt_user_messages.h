#pragma once
// Message boxes on screen: a modal QMessageBox with the caption, buttons, icon and
// default button the message asks for. Closing the box counts as Cancel where there is
// one, as OK otherwise.

#include <QPointer>
#include <QWidget>

#include "services/user_messages.h"

class QtUserMessages : public tredbox::UserMessages {
 public:
  // `fallbackParent` owns the box when no window of the program is active.
  explicit QtUserMessages(QWidget* fallbackParent = nullptr) : fallbackParent_(fallbackParent) {}
  void SetFallbackParent(QWidget* parent) { fallbackParent_ = parent; }

  tredbox::MessageResult Show(const tredbox::UserMessage& message) override;

 private:
  QPointer<QWidget> fallbackParent_;
};

// The text as a Qt widget shows it: CR LF line breaks become LF.
QString ToWidgetText(const std::string& text);
