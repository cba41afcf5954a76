// A long run of the main window against virtual foot switches that misbehave at random
// (not a test; bench/README.md says how to run it). It searches, selects, programs pedals
// through both settings dialogs, sets the pedal count, resets and polls, while every kind
// of fault the virtual foot switch knows comes at random exchanges. After every step it
// checks that
//   - a device's records changed only through a Program, Set or reset, and to what the
//     operation sent (a successful one must have stored it; a failed one may have stored
//     what reached the device before the failure, nothing else);
//   - every failed exchange showed exactly one message, and no message came without one;
//   - a reply was never taken for the answer to another request;
// and it watches the resident memory. Seeded: the seed is printed, --seed=N repeats a run.

#include <QApplication>
#include <QPixmapCache>

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include <unistd.h>

#include "address_sanitizer.h"
#include "services/diagnostic_log.h"
#include "soak_options.h"
#include "soak_run.h"

#ifdef TREDBOX_SOAK_ASAN
// A small quarantine: the default one (256 MiB) fills up over the whole run and would pass
// for a leak. ASAN_OPTIONS still overrides it.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=8"; }
#endif

namespace {

using namespace tredbox;
using namespace tredbox::soak;

// The offscreen platform says, for every dialog, that it cannot raise windows or pass on
// size hints; that is not news.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (!options.seedGiven) options.seed = std::random_device{}();
  std::printf("seed %llu (repeat with --seed=%llu)\n", static_cast<unsigned long long>(options.seed),
              static_cast<unsigned long long>(options.seed));
  std::fflush(stdout);

  // Headless unless told otherwise.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietOffscreenNotes);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  // Qt's style keeps painted pieces in its pixmap cache (up to 10 MiB), and the run paints
  // the windows in ever new states; with a smaller limit the cache's keys still add up. Off,
  // so that what grows is the program's own.
  QPixmapCache::setCacheLimit(0);

  char folderTemplate[] = "/tmp/tredbox-soak-XXXXXX";
  if (mkdtemp(folderTemplate) == nullptr) {
    std::perror("mkdtemp");
    return 2;
  }
  const std::filesystem::path folder = folderTemplate;
  int result = 0;
  {
    Soak soak(options, folder);
    result = soak.Run();
  }
  if (options.keepLog || result != 0) {
    std::printf("log kept in %s\n", (folder / DiagnosticLog::kFileName).c_str());
  } else {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  return result;
}
