#include "app/window_program.h"

#include <QApplication>

#include <optional>

#include "app/fixed_size_windows.h"
#include "app/own_title_bars.h"
#include "ui/common/tredbox_state.h"
#include "ui/main/form_main.h"
#include "ui/main/qt_user_messages.h"

int RunWindowProgram(const PlatformMaker& makePlatform, tredbox::UserMessages& messages,
                     const tredbox::DiagnosticLog& log, const WindowProgramSetup& setup) {
  // From the first window on, the "already running" message too.
  std::optional<OwnTitleBars> titleBars;
  if (setup.ownTitleBars) titleBars.emplace();
#if defined(_WIN32)
  const bool anotherCopy = tredbox::AnotherCopyHoldsMark(setup.instanceMark);
#else
  const bool anotherCopy = tredbox::AnotherCopyIsRunning(setup.procRoot);
#endif
  if (anotherCopy) {
    if (setup.beforeRefusal) setup.beforeRefusal();
    messages.Show(tredbox::AlreadyRunningMessage());
    return 0;
  }

  tredbox::HidPlatform* platform = makePlatform();
  if (platform == nullptr) return kPlatformUnusable;
  const FixedSizeWindows fixedSize;
  tredbox::TredboxState state;
  formMain window(state, log, messages, *platform);
  auto* onScreen = dynamic_cast<QtUserMessages*>(&messages);
  if (onScreen != nullptr) onScreen->SetFallbackParent(&window);
  window.setWindowTitle(window.windowTitle() + QString::fromUtf8(setup.captionSuffix));
  window.show();
  if (setup.afterShow) setup.afterShow(window);
  QApplication::exec();
  if (onScreen != nullptr) onScreen->SetFallbackParent(nullptr);
  return 0;
}
