#pragma once
// The windows' texts in the language of the run. The Japanese texts are the source texts
// of the windows' code (tr() and QCoreApplication::translate); their English forms come
// from translations/tredbox_en.ts, which the build compiles with lrelease and puts among
// the program's resources. Qt's own texts (a text box's context menu, ...) are translated
// too, where the system holds Qt's translation for the language. The texts made outside
// the windows (key names, descriptions, ...) follow TredboxState::DisplayLanguage instead.

#include <memory>

#include <QTranslator>

#include "model/language.h"

class QCoreApplication;

namespace tredbox {

class WindowTranslation {
 public:
  WindowTranslation() = default;
  WindowTranslation(const WindowTranslation&) = delete;
  WindowTranslation& operator=(const WindowTranslation&) = delete;
  ~WindowTranslation();

  // Installs the translations of `language` into `application` (none for Japanese but
  // Qt's own); the ones installed before are taken out first. False when the windows'
  // English is missing from the program's resources (a build fault; the texts stay
  // Japanese).
  bool Install(QCoreApplication& application, Language language);

 private:
  void Remove();

  QCoreApplication* application_ = nullptr;
  std::unique_ptr<QTranslator> windows_;
  std::unique_ptr<QTranslator> qtOwn_;
};

}  // namespace tredbox
