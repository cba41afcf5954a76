// The main window on Qt's offscreen platform, driven as the window's tests drive it: a
// search, a selection, a Program from the right-most pedal's advanced dialog, and Set 2.
// On the real HID stack (hidapi) or, with --simulate=FILE, on the scenario's virtual foot
// switches (with --trace=FILE as the demo writes it), so the two runs can be compared.
// Prints what the window showed, one line each; exit code 0 once the flow went through
// (the pedal programmed, no message but a confirmation).
//   window_on_kernel [--simulate=FILE [--trace=FILE]] [--select=N]

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "device/hidapi_platform.h"
#include "services/diagnostic_log.h"
#include "simulation/demo_options.h"
#include "simulation/request_trace.h"
#include "simulation/scenario.h"
#include "support/recording_messages.h"
#include "ui/advanced/form_advanced_setting.h"
#include "ui/main/form_main.h"

namespace {

using namespace tredbox;

// Clicks `button` of the advanced dialog once it shows (its modal run has begun).
void ProgramWhenTheAdvancedDialogShows(bool& clicked) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, &clicked, tries = 0]() mutable {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<formAdvancedSettingC*>(widget);
      if (dialog == nullptr || !dialog->isVisible()) continue;
      auto* program = dialog->findChild<QPushButton*>("buttonProgramTredbox");
      if (program == nullptr || !program->isEnabled()) continue;
      timer->stop();
      timer->deleteLater();
      clicked = true;
      program->click();
      return;
    }
    if (++tries > 2000) {  // ten seconds: the dialog never came
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start();
}

std::string Line(const QString& text) { return text.toStdString(); }

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::string scenarioFile, traceFile;
  int select = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (auto v = OptionValue(argument, "simulate")) scenarioFile = *v;
    else if (auto v = OptionValue(argument, "trace")) traceFile = *v;
    else if (auto v = OptionValue(argument, "select")) select = std::atoi(v->c_str());
    else {
      std::cerr << "window_on_kernel: unknown argument " << argument << "\n";
      return 2;
    }
  }

  std::unique_ptr<HidPlatform> platform;
  std::optional<RequestTrace> trace;
  VirtualHidPlatform* virtualPlatform = nullptr;
  if (scenarioFile.empty()) {
    platform = std::make_unique<HidapiPlatform>();
  } else {
    auto simulated = std::make_unique<VirtualHidPlatform>();
    PopulatePlatform(*simulated, LoadScenarioFile(scenarioFile));
    virtualPlatform = simulated.get();
    if (!traceFile.empty()) {
      trace.emplace(traceFile);
      trace->Attach(*simulated);
    }
    platform = std::move(simulated);
  }

  TredboxState state;
  DiagnosticLog log{DiagnosticLog::kFileName};
  tredbox::testing::RecordingMessages messages;
  bool programmed = false;
  {
    formMain window(state, log, messages, *platform);
    window.show();
    window.buttonSearch->click();
    std::cout << "search: " << window.listboxTredboxes->count() << " foot switch(es)\n";
    if (window.listboxTredboxes->count() >= select && select > 1) {
      QListWidgetItem* item = window.listboxTredboxes->item(select - 1);
      QTest::mouseClick(window.listboxTredboxes->viewport(), Qt::LeftButton, {},
                        window.listboxTredboxes->visualItemRect(item).center());
    }
    for (int i = 0; i < window.listboxTredboxes->count(); ++i)
      std::cout << "entry: " << Line(window.listboxTredboxes->item(i)->text()) << "\n";
    std::cout << "pedals: " << Line(window.labelPedal0Name->text()) << " / " << Line(window.labelPedal1Name->text())
              << " / " << Line(window.labelPedal2Name->text()) << "\n";
    ProgramWhenTheAdvancedDialogShows(programmed);
    window.buttonSetPedal2Advanced->click();
    std::cout << "programmed from the advanced dialog: " << (programmed ? "yes" : "no") << "\n";
    window.buttonSet2->click();
    std::cout << "pedal 2 contents: " << Line(window.textboxPedal2Contents->toPlainText()).substr(0, 200) << "\n";
    for (const UserMessage& message : messages.shown) std::cout << "message: " << message.text << "\n";
  }
  if (trace) trace->WriteFinalState(*virtualPlatform);
  platform.reset();
  // The flow went through: the dialog programmed the pedal and no message but the
  // programming's own confirmation came up.
  bool onlyConfirmations = true;
  for (const UserMessage& message : messages.shown)
    if (message.icon != MessageIcon::Information) onlyConfirmations = false;
  return programmed && onlyConfirmations ? 0 : 1;
}
