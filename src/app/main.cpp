// Program entry: refuses a second copy, then runs the main window until it closes.
// With --simulate the window talks to virtual foot switches instead of real ones.

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/launch_options.h"
#include "app/window_program.h"
#include "services/diagnostic_log.h"
#include "simulation/program_platform.h"
#include "ui/main/form_main.h"
#include "ui/main/qt_user_messages.h"

namespace {

// Exit code of a command line or demo file that cannot be used.
constexpr int kUnusableArguments = 2;

// The scripts' helpers: search once shown, picture and close after a while.
void ScheduleHelpers(const tredbox::LaunchOptions& options, formMain& window) {
  if (options.searchAtStart) QTimer::singleShot(0, &window, [&window] { window.buttonSearch->click(); });
  if (!options.quitAfterMs && options.screenshotFile.empty()) return;
  const int delay = options.quitAfterMs.value_or(500);
  const QString picture = QString::fromStdString(options.screenshotFile);
  QTimer::singleShot(delay, &window, [&window, picture] {
    if (!picture.isEmpty() && !window.grab().save(picture))
      std::cerr << "tredbox: cannot save the picture " << picture.toStdString() << "\n";
    window.close();
  });
}

}  // namespace

int main(int argc, char** argv) {
  const tredbox::ParsedLaunchOptions parsed = tredbox::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "tredbox: " << parsed.error << "\n";
    return kUnusableArguments;
  }
  const tredbox::LaunchOptions& options = parsed.options;

  // A demo file that cannot be used is refused before any window opens.
  std::unique_ptr<tredbox::ProgramPlatform> platform;
  try {
    platform = std::make_unique<tredbox::ProgramPlatform>(options);
  } catch (const std::exception& error) {
    std::cerr << "tredbox: " << error.what() << "\n";
    return kUnusableArguments;
  }

  QApplication app(argc, argv);
  QtUserMessages messages;
  const tredbox::DiagnosticLog log;
  WindowProgramSetup setup;
  setup.afterShow = [&options](formMain& window) { ScheduleHelpers(options, window); };
  if (options.Demo()) setup.captionSuffix = tredbox::kDemoCaptionSuffix;
  const int exitCode = RunWindowProgram(platform->Platform(), messages, log, setup);
  platform->Finish();
  return exitCode;
}
