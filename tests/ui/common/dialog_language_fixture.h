#pragma once
// The settings dialogs in the language of a run: for English the run's language is set and
// the windows' English installed for the test's length, as the program's start does; for
// Japanese nothing is installed. WalkPages clicks every page of the dialog shown last, as a
// user looks through them, and gathers what the fit checks find on each page.
// Window tests only: Qt.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <functional>

#include "model/language.h"
#include "support/dialog_fixture.h"
#include "support/user_input.h"
#include "ui/common/text_fit.h"
#include "ui/common/window_translation.h"

namespace tredbox::testing {

class DialogLanguageFixture : public DialogFixture {
 public:
  explicit DialogLanguageFixture(Language language) {
    state.DisplayLanguage = language;
    if (language == Language::English) {
      EXPECT_TRUE(translation.Install(*QCoreApplication::instance(), language));
    }
  }

  // Every page of the shown dialog clicked in turn; `onPage` acts on the page first (a
  // control that only a choice shows). The clipped texts of all pages, each line led by
  // its page's title.
  QStringList WalkPages(const std::function<void(int page)>& onPage = {}) const {
    QStringList clipped;
    const int pages = Tabs()->count();
    for (int page = 0; page < pages; ++page) {
      ClickTab(*shown, page);
      QApplication::processEvents();
      EXPECT_EQ(SelectedTab(), page) << "the click on page " << page << "'s title did not show it";
      if (onPage) onPage(page);
      QApplication::processEvents();
      for (const QString& line : test::ClippedTexts(*shown))
        clipped << Tabs()->tabText(page) + QStringLiteral(": ") + line;
    }
    return clipped;
  }

  // Whether every title of the dialog's tab strip is whole and in sight, the strip inside
  // the dialog: one line per fault.
  QStringList StripFaults() const {
    QStringList faults;
    const QTabBar* bar = Tabs()->tabBar();
    if (bar->sizeHint().width() > bar->width())
      faults << QStringLiteral("the strip needs %1 px, has %2").arg(bar->sizeHint().width()).arg(bar->width());
    for (int i = 0; i < bar->count(); ++i) {
      const QRect title = bar->tabRect(i);
      if (!bar->rect().contains(title)) faults << QStringLiteral("title %1 lies outside the strip").arg(i);
      if (title.width() <= bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
        faults << QStringLiteral("title %1 \"%2\" is cut").arg(i).arg(bar->tabText(i));
    }
    if (bar->mapTo(shown, QPoint(bar->width(), 0)).x() > shown->width())
      faults << QStringLiteral("the strip runs past the dialog");
    return faults;
  }

  WindowTranslation translation;
};

// Runs `act` on the first visible message box once its modal run has begun; gives up after
// about two seconds.
inline void WhenMessageBoxShown(std::function<void(QMessageBox*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(1);
  QObject::connect(timer, &QTimer::timeout, [timer, act, tries = 0]() mutable {
    if (++tries > 2000) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "no message box was shown";
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(box);
  });
  timer->start();
}

inline std::string Lines(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

}  // namespace tredbox::testing
