#include "ui/common/window_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace tredbox {

namespace {

// Qt's own translation of `language` (qtbase_LANG.qm where the system installed Qt's
// translations: Debian's qt6-translations-l10n); English is the language Qt is written in.
// The Windows build links a static Qt that has no translations folder: there Qt's own
// texts stay English in both languages.
std::unique_ptr<QTranslator> QtOwnTranslation(Language language) {
  if (language == Language::English) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  return translator;
}

}  // namespace

WindowTranslation::~WindowTranslation() { Remove(); }

void WindowTranslation::Remove() {
  if (application_ == nullptr) return;
  if (windows_) QCoreApplication::removeTranslator(windows_.get());
  if (qtOwn_) QCoreApplication::removeTranslator(qtOwn_.get());
  windows_.reset();
  qtOwn_.reset();
  application_ = nullptr;
}

bool WindowTranslation::Install(QCoreApplication& application, Language language) {
  Remove();
  application_ = &application;
  bool whole = true;
  if (language == Language::English) {
    windows_ = std::make_unique<QTranslator>();
    if (windows_->load(QStringLiteral(":/translations/tredbox_en.qm")) && !windows_->isEmpty()) {
      QCoreApplication::installTranslator(windows_.get());
    } else {
      windows_.reset();
      whole = false;
    }
  }
  qtOwn_ = QtOwnTranslation(language);
  if (qtOwn_) QCoreApplication::installTranslator(qtOwn_.get());
  return whole;
}

}  // namespace tredbox
