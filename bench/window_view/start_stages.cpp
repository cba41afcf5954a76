// The window program's start, stage by stage, in one process: prints one line per stage,
// "stage milliseconds", in the order the program goes through them (src/app/main.cpp and
// RunWindowProgram). bench/gui_perf.sh runs it several times and gives the medians, to
// show where the program's start-up differs from its view's.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "app/single_instance.h"
#include "services/diagnostic_log.h"
#include "simulation/hid_platform_setup.h"
#include "ui/common/tredbox_state.h"
#include "ui/main/form_main.h"
#include "ui/main/qt_user_messages.h"

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  const auto stage = [&clock](const char* name) {
    std::printf("%s %.3f\n", name, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    clock.restart();
  };
  QApplication app(argc, argv);
  stage("application");
  QtUserMessages messages;
  const tredbox::DiagnosticLog log;  // in the working directory, as the program's
  stage("messages-and-log-objects");
  const bool refused = tredbox::AnotherCopyIsRunning();
  stage("single-instance-guard");
  tredbox::HidPlatformSetup platform{tredbox::DemoOptions{}};
  stage("platform-setup");
  tredbox::TredboxState state;
  formMain window(state, log, messages, platform.Platform());
  stage("window-built");
  window.show();  // the load: log banner, handles, no-device state, texts
  stage("window-shown");
  QTimer::singleShot(0, &window, [&] {
    stage("first-loop-turn");
    window.close();
  });
  QApplication::exec();
  return refused ? 1 : 0;
}
