// The Japanese run installs Qt's own Japanese translation (qtbase_ja, where the system has
// it): the main window must look and read exactly as it does without it, at the start and
// once a foot switch is read, so that the window tests, which run without it, still show
// the window a user sees.
#include <QImage>

#include "main_window_fixture.h"
#include "ui/common/window_translation.h"

namespace tredbox::testing {
namespace {

// Every named control's texts, and the window drawn as the active window.
struct Look {
  std::vector<std::string> texts;
  QImage picture;
};

Look LookOf(formMain& window) {
  Look look;
  for (const QObject* child : window.findChildren<QObject*>()) {
    if (child->objectName().isEmpty()) continue;
    std::string line = child->objectName().toStdString();
    for (const char* property : {"text", "title", "plainText", "accessibleName", "accessibleDescription"}) {
      const QVariant value = child->property(property);
      if (value.isValid()) line += std::string(" ") + property + "=" + value.toString().toStdString();
    }
    look.texts.push_back(line);
  }
  EXPECT_TRUE(ActivateAgain(&window));
  look.picture = window.grab().toImage();
  return look;
}

class JapaneseWithQtsTranslation : public ::testing::Test {
 protected:
  // A window on a foot switch of three pedals; searched when `search` says so.
  Look WindowLook(bool search) {
    TempDir dir;
    TredboxState state;
    VirtualHidPlatform platform;
    platform.AddFootSwitch(FootSwitch(3));
    DiagnosticLog log{dir.path() / DiagnosticLog::kFileName};
    RecordingMessages messages;
    formMain window(state, log, messages, platform, std::chrono::milliseconds(0));
    window.show();
    if (search) window.buttonSearch->click();
    window.timerCheckPedal->stop();
    return LookOf(window);
  }
};

TEST_F(JapaneseWithQtsTranslation, ChangesNothingTheWindowShows) {
  for (const bool search : {false, true}) {
    SCOPED_TRACE(search ? "searched" : "at the start");
    const Look without = WindowLook(search);
    WindowTranslation translation;
    ASSERT_TRUE(translation.Install(*QCoreApplication::instance(), Language::Japanese));
    const Look with = WindowLook(search);
    EXPECT_EQ(with.texts, without.texts);
    EXPECT_TRUE(with.picture == without.picture) << "drawn differently with Qt's Japanese translation";
  }
}

}  // namespace
}  // namespace tredbox::testing
