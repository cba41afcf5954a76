/*
 * Takes one run from its language to its exit code. The language is settled first, so that the
 * translation and the refusal of a second copy can use it; the guard comes next, and only a copy
 * it lets through makes the platform and the main window. A refused copy returns 0 like a normal
 * end. The locals are destroyed in reverse order, so the window goes before the state, title bars
 * and translation set up ahead of it.
 */
#include "app/window_program.h"

#include <QApplication>

#include <optional>
#include <ostream>

#include "app/fixed_size_windows.h"
#include "app/own_title_bars.h"
#include "services/language_choice_texts.h"
#include "ui/common/tredbox_state.h"
#include "ui/common/window_translation.h"
#include "ui/main/form_main.h"
#include "ui/main/qt_user_messages.h"

tredbox::Language RunLanguage(const std::optional<tredbox::Language>& commandLine,
                              const std::filesystem::path& languageFile, std::ostream* problems) {
  // The file is not even read here, so with a language on the command line an unusable file goes
  // unreported.
  if (commandLine) return *commandLine;
  const tredbox::RememberedLanguage remembered = tredbox::ReadLanguageChoice(languageFile);
  if (remembered.problem.Any() && problems != nullptr)
    *problems << "tredbox: " << tredbox::LanguageChoiceProblemText(remembered.problem, tredbox::Language::English)
              << " The window starts in Japanese.\n";
  return remembered.language.value_or(tredbox::Language::Japanese);
}

int RunWindowProgram(const PlatformMaker& makePlatform, tredbox::UserMessages& messages,
                     const tredbox::DiagnosticLog& log, const WindowProgramSetup& setup) {
  // Every window's texts, and the second copy's message, are in the run's language.
  const tredbox::Language language = RunLanguage(setup.language, setup.languageFile, setup.problems);
  tredbox::WindowTranslation translation;
  if (!translation.Install(*QCoreApplication::instance(), language) && setup.problems != nullptr)
    *setup.problems << "tredbox: the windows' English is missing from the program; they show Japanese\n";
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
    messages.Show(tredbox::AlreadyRunningMessage(language));
    return 0;
  }

  tredbox::HidPlatform* platform = makePlatform();
  if (platform == nullptr) return kPlatformUnusable;
  const FixedSizeWindows fixedSize;
  tredbox::TredboxState state;
  // Set before the window is constructed, so the constructor already finds the run's language in
  // the state.
  state.DisplayLanguage = language;
  formMain window(state, log, messages, *platform);
  window.RememberLanguageChoiceIn(setup.languageFile);
  // The caller may pass another kind of UserMessages; the cast then gives nullptr and both parent
  // calls are skipped.
  auto* onScreen = dynamic_cast<QtUserMessages*>(&messages);
  if (onScreen != nullptr) onScreen->SetFallbackParent(&window);
  window.setWindowTitle(window.windowTitle() + QString::fromUtf8(setup.captionSuffix));
  window.show();
  if (setup.afterShow) setup.afterShow(window);
  QApplication::exec();
  // `messages` belongs to the caller and outlives the window, so it must not keep a pointer to it.
  if (onScreen != nullptr) onScreen->SetFallbackParent(nullptr);
  return 0;
}
