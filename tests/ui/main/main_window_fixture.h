#pragma once
// A main window on virtual foot switches, with a log in a temporary directory and the
// message boxes answered by a recorder. Exchanges never wait: the wait limit is zero.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#if defined(_WIN32)
#include <qpa/qwindowsysteminterface.h>
#endif

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/command_set.h"
#include "simulation/virtual_hid_platform.h"
#include "support/link_fixture.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"
#include "ui/main/form_main.h"
#include "ui/main/qt_user_messages.h"

namespace tredbox::testing {

// Clicks a dialog's button as the user does, once it is there and enabled.
template <typename Dialog>
inline void ClickButton(Dialog* dialog, const char* button) {
  auto* found = dialog->template findChild<QPushButton*>(button);
  ASSERT_NE(found, nullptr) << button;
  ASSERT_TRUE(found->isEnabled()) << button;
  found->click();
}

// Gives `window` the focus back, as a click on it would once a message box has closed (a
// window manager does that; the headless platforms do not). True once it is active.
inline bool ActivateAgain(QWidget* window) {
  QApplication::setActiveWindow(window);
  window->activateWindow();
#if defined(_WIN32)
  // The minimal platform's Windows event loop does not hand on queued window-system events.
  QWindowSystemInterface::flushWindowSystemEvents();
#endif
  return QTest::qWaitForWindowActive(window);
}

inline std::string Text(const QString& text) { return text.toStdString(); }
inline QString Widget(const std::string& text) { return ToWidgetText(text); }

// A device config with `pedals` pedals, firmware `major`.1.2 and a click on every pedal.
inline VirtualFootSwitchConfig FootSwitch(std::uint8_t pedals, std::uint8_t major = 1) {
  VirtualFootSwitchConfig config;
  config.pedals = pedals;
  config.firmware = {major, 1, 2};
  for (auto& record : config.records) {
    record.OutputMode = Click;
    record.CommonData[0] = 1;
  }
  return config;
}

// The commands of the requests a device received, in order.
inline std::vector<int> Commands(const VirtualFootSwitch& device) {
  std::vector<int> commands;
  for (const Report& request : device.Requests()) commands.push_back(request[1]);
  return commands;
}

// The colour in the middle of the left edge of a widget as drawn now (inside the border).
inline QColor DrawnColour(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  return image.pixelColor(4, image.height() / 2);
}

// Records and answers message boxes, and whether polling ran while each was shown.
class MessagesSeenByWindow : public RecordingMessages {
 public:
  MessageResult Show(const UserMessage& message) override {
    pollingWhileShown.push_back(timer != nullptr && timer->isActive());
    if (whileShown) whileShown();
    return RecordingMessages::Show(message);
  }
  QTimer* timer = nullptr;
  // Runs while the box is "up", as a modal box's event loop would.
  std::function<void()> whileShown;
  std::vector<bool> pollingWhileShown;
};

// Runs `act` on the first visible dialog of type Dialog once its modal run has begun.
template <typename Dialog, typename Act>
void WhenShown(Act act) {
  auto* timer = new QTimer;
  timer->setInterval(1);
  // Gives up after about two seconds, so a dialog that never comes cannot catch a
  // later test's dialog.
  QObject::connect(timer, &QTimer::timeout, [timer, act, tries = 0]() mutable {
    if (++tries > 2000) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "no dialog was shown";
      return;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<Dialog*>(widget);
      if (dialog != nullptr && dialog->isVisible()) {
        timer->stop();
        timer->deleteLater();
        act(dialog);
        return;
      }
    }
  });
  timer->start();
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<formMain>(state, log, messages, platform, std::chrono::milliseconds(0));
    messages.timer = window->timerCheckPedal;
    window->show();
  }
  void TearDown() override { window.reset(); }

  // Clicks the search button and returns how many messages it showed.
  std::size_t Search() {
    const std::size_t before = messages.shown.size();
    window->buttonSearch->click();
    return messages.shown.size() - before;
  }

  VirtualFootSwitch& Add(const VirtualFootSwitchConfig& config) { return platform.AddFootSwitch(config); }

  std::vector<std::string> Logged() const { return LogMessages(log.File()); }

  QLabel* Name(int p) const { return p == 0 ? window->labelPedal0Name : p == 1 ? window->labelPedal1Name : window->labelPedal2Name; }
  QPlainTextEdit* Contents(int p) const {
    return p == 0 ? window->textboxPedal0Contents : p == 1 ? window->textboxPedal1Contents : window->textboxPedal2Contents;
  }
  QPushButton* Standard(int p) const {
    return p == 0 ? window->buttonSetPedal0Standard : p == 1 ? window->buttonSetPedal1Standard : window->buttonSetPedal2Standard;
  }
  QPushButton* Advanced(int p) const {
    return p == 0 ? window->buttonSetPedal0Advanced : p == 1 ? window->buttonSetPedal1Advanced : window->buttonSetPedal2Advanced;
  }

  // True when every control of the pedal column is enabled (false: every one disabled).
  bool ColumnEnabled(int p) const {
    const bool enabled = Name(p)->isEnabled();
    EXPECT_EQ(Contents(p)->isEnabled(), enabled);
    EXPECT_EQ(Standard(p)->isEnabled(), enabled);
    EXPECT_EQ(Advanced(p)->isEnabled(), enabled);
    return enabled;
  }

  // The no-device look of one pedal column.
  void ExpectColumnInNoDeviceState(int p) const {
    EXPECT_FALSE(ColumnEnabled(p)) << "pedal " << p;
    EXPECT_EQ(Text(Name(p)->text()), "ペダル名称");
    EXPECT_TRUE(Contents(p)->toPlainText().isEmpty());
    EXPECT_TRUE(Standard(p)->text().isEmpty());
    EXPECT_TRUE(Advanced(p)->text().isEmpty());
  }

  TempDir dir;
  TredboxState state;
  VirtualHidPlatform platform;
  DiagnosticLog log{dir.path() / DiagnosticLog::kFileName};
  MessagesSeenByWindow messages;
  std::unique_ptr<formMain> window;
};

}  // namespace tredbox::testing
