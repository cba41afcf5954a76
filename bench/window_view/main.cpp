// The floor of the window program's start-up: the main window's view alone, shown as the
// window first shows itself (the no-device state, the start guidance, the Japanese
// texts), with no device, log, single-instance guard or trace. bench/gui_perf.sh starts
// it beside the window program. --quit-after=MS closes it MS ms after it is shown, as
// the window program's option does.

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "services/main_window_texts.h"
#include "ui/main/main_window_view.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int quitAfter = -1;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--quit-after=", 13) == 0) quitAfter = std::atoi(argv[i] + 13);

  MainWindowView view;
  view.InitializeControls();
  view.SetMessageArea(tredbox::StartGuidance());
  view.SetJapaneseTexts();
  view.show();
  if (quitAfter >= 0) QTimer::singleShot(quitAfter, &view, [&view] { view.close(); });
  return QApplication::exec();
}
