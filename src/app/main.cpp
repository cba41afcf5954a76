// Program entry: refuses a second copy, then runs the main window until it closes.
// With --simulate the window talks to virtual foot switches instead of real ones.

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <signal.h>
#include <unistd.h>
#endif

#include "app/display_choice.h"
#include "app/launch_options.h"
#include "app/replay_stop_messages.h"
#include "app/replayed_window.h"
#include "app/title_bar_choice.h"
#include "app/window_program.h"
#if !defined(_WIN32)
#include "app/qt_platform_plugins.h"
#endif
#include "services/diagnostic_log.h"
#include "services/language_choice_file.h"
#include "services/program_arguments.h"
#include "simulation/hid_platform_setup.h"
#include "ui/main/form_main.h"
#include "ui/main/qt_user_messages.h"

namespace {

// Exit code of a command line or demo file that cannot be used.
constexpr int kUnusableArguments = kPlatformUnusable;
// Exit code when there is no display for the window.
[[maybe_unused]] constexpr int kNoDisplay = 1;
// Exit code when the recording or the trace could not be written whole.
constexpr int kWriteFailed = 1;

#if !defined(_WIN32)
// Where the window goes, decided before Qt starts (Qt aborts when its platform cannot
// reach a display). Empty when no display answers; the program has then said so.
std::string ChooseWindowPlatform(const tredbox::LaunchOptions& options) {
  tredbox::DisplayProbes probes = tredbox::SystemDisplayProbes();
  probes.platformInstalled = [&options](const std::string& platform) {
    return QtPlatformPluginInstalled(platform, options.qtPlatformPluginPath);
  };
  const tredbox::DisplayChoice choice =
      tredbox::ChooseDisplay(tredbox::DisplaySettingsFromEnvironment(options.qtPlatform, options.qtDisplay), probes);
  if (!choice.Found()) std::cerr << tredbox::NoDisplayMessage(choice);
  return choice.platform;
}

// The command line Qt gets: every -platform names the chosen platform, since Qt would
// take the option over the variable that now names it.
std::vector<char*> ArgumentsForQt(int argc, char** argv, std::string& platform) {
  std::vector<char*> arguments(argv, argv + argc);
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "-platform" || argument == "--platform") arguments[++i] = platform.data();
  }
  arguments.push_back(nullptr);
  return arguments;
}
#endif

// The scripts' helper for a second copy: its "already running" message closes as OK
// closes it, once it is up.
void CloseMessageWhenShown() {
  if (auto* message = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    message->close();
    return;
  }
  QTimer::singleShot(10, &CloseMessageWhenShown);
}

// The scripts' helpers: search once shown, open a pedal's advanced or standard dialog,
// picture and close after a while.
void ScheduleHelpers(const tredbox::LaunchOptions& options, formMain& window) {
  if (options.searchAtStart) QTimer::singleShot(0, &window, [&window] { window.buttonSearch->click(); });
  const auto open = [&window](const std::optional<int>& pedal, const char* dialog) {
    if (!pedal) return;
    const QString name = QStringLiteral("buttonSetPedal%1%2").arg(*pedal).arg(QLatin1String(dialog));
    QTimer::singleShot(0, &window, [&window, name] {
      auto* button = window.findChild<QPushButton*>(name);
      if (button != nullptr && button->isEnabled()) button->click();  // returns when the dialog is left
    });
  };
  open(options.openAdvancedPedal, "Advanced");
  open(options.openStandardPedal, "Standard");
  if (!options.quitAfterMs && options.screenshotFile.empty()) return;
  const int delay = options.quitAfterMs.value_or(500);
  const QString picture = QString::fromStdString(options.screenshotFile);
  QTimer::singleShot(delay, &window, [&window, picture] {
    // The window in front: a dialog the helper opened, else the main window.
    QWidget* dialog = QApplication::activeModalWidget();
    QWidget* pictured = dialog != nullptr ? dialog : &window;
    if (!picture.isEmpty() && !pictured->grab().save(picture))
      std::cerr << "tredbox: cannot save the picture " << picture.toStdString() << "\n";
    if (dialog == nullptr) {
      window.close();
      return;
    }
    // The dialog's modal run ends first; the window closes once its click has returned.
    dialog->close();
    QTimer::singleShot(0, &window, [&window] { window.close(); });
  });
}

#if !defined(_WIN32)
// SIGINT and SIGTERM end the message loop as closing the window does, so that the demo's
// trace still gets each device's final state. The handler only writes to a pipe; the loop
// reads it.
int signalPipe[2] = {-1, -1};

void OnStopSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

void QuitOnStopSignals(QApplication& app) {
  if (::pipe(signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
    QApplication::quit();
  });
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  // Read as UTF-8 whatever the system's code page, so that --simulate= and --trace= name
  // files in any language.
  const tredbox::ParsedLaunchOptions parsed = tredbox::ParseLaunchOptions(tredbox::ProgramArguments(argc, argv));
  if (!parsed.error.empty()) {
    std::cerr << "tredbox: " << parsed.error << "\n";
    return kUnusableArguments;
  }
  const tredbox::LaunchOptions& options = parsed.options;
  if (options.help) {
    std::cout << tredbox::LaunchHelpText();
    return 0;
  }
  if (options.version) {
    std::cout << "tredbox " << TREDBOX_VERSION << "\n";
    return 0;
  }
  // The run's files are checked first, with or without a display: a recording that would
  // replace a file, or a scenario or recording that cannot be used, ends the run here.
  try {
    tredbox::CheckDemoFiles(options);
  } catch (const std::exception& error) {
    std::cerr << "tredbox: " << error.what() << "\n";
    return kUnusableArguments;
  }
#if defined(_WIN32)
  QApplication app(argc, argv);
#else
  std::string windowPlatform = ChooseWindowPlatform(options);
  if (windowPlatform.empty()) return kNoDisplay;
  ::setenv("QT_QPA_PLATFORM", windowPlatform.c_str(), 1);
  // Asked before Qt connects, over a connection of the program's own.
  const bool ownTitleBars = tredbox::WindowsDrawOwnTitleBars(windowPlatform, &tredbox::SessionWaylandGlobals);
  std::vector<char*> qtArguments = ArgumentsForQt(argc, argv, windowPlatform);
  int qtArgumentCount = argc;
  QApplication app(qtArgumentCount, qtArguments.data());
#endif
  // The window's app ID under Wayland: the menu entry's name, so that the desktop shows
  // the entry's icon and name for it.
  QGuiApplication::setDesktopFileName(QStringLiteral(TREDBOX_APP_ID));
  QtUserMessages boxes;
  // A replayed recording that stops says why in the window's first message after the stop.
  ReplayStopMessages messages(boxes);
  const tredbox::DiagnosticLog log;
  // Set up only once the single-instance guard has let this copy through: a refused copy
  // must not truncate the running copy's trace. A demo file that cannot be used is still
  // refused before any window opens.
  std::unique_ptr<tredbox::HidPlatformSetup> platform;
  const PlatformMaker makePlatform = [&options, &platform, &boxes]() -> tredbox::HidPlatform* {
    try {
      platform = std::make_unique<tredbox::HidPlatformSetup>(options);
    } catch (const std::exception& error) {
      std::cerr << "tredbox: " << error.what() << "\n";
      return nullptr;
    }
    // Said once per file, as soon as the window's loop runs, not inside the exchange that
    // met it.
    platform->OnWriteFailure([&boxes](const std::string& problem) {
      QTimer::singleShot(0, [&boxes, problem] {
        tredbox::UserMessage message;
        message.text = problem;
        boxes.Show(message);
      });
    });
    return &platform->Platform();
  };
  WindowProgramSetup setup;
#if !defined(_WIN32)
  setup.ownTitleBars = ownTitleBars;
#endif
  setup.beforeRefusal = [&options] {
    if (options.quitAfterMs) QTimer::singleShot(*options.quitAfterMs, &CloseMessageWhenShown);
  };
  setup.afterShow = [&options, &app, &platform, &messages](formMain& window) {
    if (tredbox::SessionReplay* replay = platform->Replay()) FollowReplay(window, *replay, messages, std::cerr);
    ScheduleHelpers(options, window);
#if !defined(_WIN32)
    // Only once the window is up: before it (the "already running" message, say) a signal
    // ends the program the usual way.
    if (options.Demo() && !options.traceFile.empty()) QuitOnStopSignals(app);
#else
    (void)app;
#endif
  };
  if (options.Demo()) setup.captionSuffix = tredbox::kDemoCaptionSuffix;
  setup.language = options.language;
  setup.languageFile = tredbox::LanguageChoiceFile();
  setup.problems = &std::cerr;
  int exitCode = RunWindowProgram(makePlatform, messages, log, setup);
  if (platform) {
    platform->Finish();
    // The window has said so; a script that started it learns it too.
    for (const std::string& problem : platform->WriteProblems()) {
      std::cerr << "tredbox: " << problem << "\n";
      if (exitCode == 0) exitCode = kWriteFailed;
    }
  }
  return exitCode;
}
