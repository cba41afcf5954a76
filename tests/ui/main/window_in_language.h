#pragma once
// The main window opened in one language, as the program opens it: the windows' translation
// installed, the run's language in the state, the language menu's choices remembered in a
// file of the test's own, message boxes on screen (QtUserMessages). And a user answering
// each message box a step shows.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "main_window_fixture.h"
#include "ui/common/window_translation.h"
#include "ui/main/qt_user_messages.h"

namespace tredbox::testing {

class WindowInLanguage {
 protected:
  void Open(Language language) {
    ASSERT_TRUE(translation.Install(*QCoreApplication::instance(), language));
    state.DisplayLanguage = language;
    window = std::make_unique<formMain>(state, log, messages, platform, std::chrono::milliseconds(0));
    window->RememberLanguageChoiceIn(languageFile);
    messages.SetFallbackParent(window.get());
    window->show();
    ASSERT_TRUE(ActivateAgain(window.get()));
  }
  void Close() { window.reset(); }

  // Runs `act`; each message box it shows is seen by `look`, then answered with `key`.
  // Ends once no box or menu is open any more, the window active again.
  void AnsweringEachBox(const std::function<void()>& act, const std::function<void(QMessageBox&)>& look,
                        Qt::Key key = Qt::Key_Return) {
    QTimer answerer;
    answerer.setInterval(1);
    QObject::connect(&answerer, &QTimer::timeout, [&look, key] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      look(*box);
      QTest::keyClick(box, key);
    });
    answerer.start();
    act();
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return QApplication::activePopupWidget() == nullptr && QApplication::activeModalWidget() == nullptr; },
        2000));
    answerer.stop();
    EXPECT_TRUE(ActivateAgain(window.get()));
  }

  TempDir dir;
  TempDir config;
  std::filesystem::path languageFile = config.path() / "tredbox" / "language";
  WindowTranslation translation;
  TredboxState state;
  VirtualHidPlatform platform;
  DiagnosticLog log{dir.path() / DiagnosticLog::kFileName};
  QtUserMessages messages;
  std::unique_ptr<formMain> window;
};

}  // namespace tredbox::testing
