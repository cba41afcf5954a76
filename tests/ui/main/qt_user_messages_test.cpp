// The message boxes on screen: caption, text, icon, buttons and the preselected one.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

#include "ui/main/qt_user_messages.h"

namespace tredbox {
namespace {

// Puts real message boxes on screen and checks what they show and which result comes back.
// ShowAndAnswer queues a callback, then opens the box through QtUserMessages; the box's own event
// loop runs the callback, which copies the visible state into a SeenBox and answers by click or
// key. When one SeenBox serves several calls, its single values are replaced while the button
// texts pile up.
struct SeenBox {
  QString caption, text, defaultButton;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
};

// Shows `message`, lets `answer` act on the box once it is up, and says what was seen.
MessageResult ShowAndAnswer(const UserMessage& message, SeenBox& seen, std::function<void(QMessageBox*)> answer) {
  // Queued before Show because Show blocks until the box closes: the zero timer fires inside the
  // modal loop, when the box is the active modal widget. `seen` can be captured by reference since
  // this function has not returned by then.
  QTimer::singleShot(0, [&seen, answer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
    answer(box);
  });
  QtUserMessages messages;
  return messages.Show(message);
}

TEST(QtUserMessages, AConfirmationPreselectsCancelAndTellsWhichWasChosen) {
  UserMessage question;
  question.text = "一行目\r\n二行目";
  question.icon = MessageIcon::Question;
  question.buttons = MessageButtons::OkCancel;
  question.cancelIsDefault = true;

  SeenBox seen;
  const auto clickOk = [](QMessageBox* box) {
    for (QAbstractButton* button : box->buttons())
      if (button->text() == "OK") button->click();
  };
  EXPECT_EQ(ShowAndAnswer(question, seen, clickOk), MessageResult::Ok);
  EXPECT_EQ(seen.caption.toStdString(), "VELKIN Tredbox");
  EXPECT_EQ(seen.text.toStdString(), "一行目\n二行目");
  EXPECT_EQ(seen.icon, QMessageBox::Question);
  // Has to be checked after the first box: ShowAndAnswer appends to the list, so a second box
  // would make it four.
  EXPECT_EQ(seen.buttons.size(), 2);
  EXPECT_EQ(seen.defaultButton.toStdString(), "キャンセル");

  // Enter takes the preselected button; Escape (the close box) counts as Cancel too.
  const auto pressEnter = [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); };
  EXPECT_EQ(ShowAndAnswer(question, seen, pressEnter), MessageResult::Cancel);
  const auto pressEscape = [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); };
  EXPECT_EQ(ShowAndAnswer(question, seen, pressEscape), MessageResult::Cancel);
}

TEST(QtUserMessages, AWarningHasOneOkButton) {
  UserMessage warning;
  warning.text = "x";
  SeenBox seen;
  // Escape gives Ok here, not Cancel: the box has a single button, and Qt lets Escape press it.
  EXPECT_EQ(ShowAndAnswer(warning, seen, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }),
            MessageResult::Ok);
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
  EXPECT_EQ(seen.buttons, QStringList{"OK"});

  UserMessage information;
  information.icon = MessageIcon::Information;
  EXPECT_EQ(ShowAndAnswer(information, seen, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }),
            MessageResult::Ok);
  EXPECT_EQ(seen.icon, QMessageBox::Information);
}

}  // namespace
}  // namespace tredbox
