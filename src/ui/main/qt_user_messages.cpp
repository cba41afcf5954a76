#include "ui/main/qt_user_messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/common/ui_font.h"

QString ToWidgetText(const std::string& text) {
  QString widgetText = QString::fromStdString(text);
  // Only the pair is replaced: "A\r\nB" becomes "A\nB", and a lone CR or LF stays.
  widgetText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return widgetText;
}

tredbox::MessageResult QtUserMessages::Show(const tredbox::UserMessage& message) {
  // Over the window in front (a settings dialog may be open), else over the main window.
  QWidget* parent = QApplication::activeModalWidget();
  if (parent == nullptr) parent = QApplication::activeWindow();
  if (parent == nullptr) parent = fallbackParent_;

  QMessageBox::Icon icon = QMessageBox::Warning;
  switch (message.icon) {
    case tredbox::MessageIcon::Warning:
      icon = QMessageBox::Warning;
      break;
    case tredbox::MessageIcon::Information:
      icon = QMessageBox::Information;
      break;
    case tredbox::MessageIcon::Question:
      icon = QMessageBox::Question;
      break;
  }

  QMessageBox box(icon, QString::fromStdString(message.caption), ToWidgetText(message.text), QMessageBox::NoButton,
                  parent);
  box.setFont(TredboxFont(9));
  box.setWindowModality(Qt::ApplicationModal);
  // The buttons in the run's language (the application's translators).
  QPushButton* ok = box.addButton(QCoreApplication::translate("QtUserMessages", "OK"), QMessageBox::AcceptRole);
  QPushButton* cancel = nullptr;
  if (message.buttons == tredbox::MessageButtons::OkCancel) {
    // The confirmation texts name the button [キャンセル].
    cancel = box.addButton(QCoreApplication::translate("QtUserMessages", "キャンセル"), QMessageBox::RejectRole);
    box.setEscapeButton(cancel);
    box.setDefaultButton(message.cancelIsDefault ? cancel : ok);
  } else {
    box.setEscapeButton(ok);
    box.setDefaultButton(ok);
  }
  box.exec();
  if (cancel != nullptr && box.clickedButton() != ok) return tredbox::MessageResult::Cancel;
  return tredbox::MessageResult::Ok;
}
