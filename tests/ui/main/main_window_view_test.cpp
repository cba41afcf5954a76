// The main window's view alone, as the start-up benchmark shows it: without a device, a
// log or a flow it must look exactly as the window looks when it opens, or the benchmark
// measures something else than the window's floor.
#include <QImage>
#include <QMenuBar>
#include <QWidget>

#include "services/main_window_texts.h"
#include "ui/main/main_window_view.h"
#include "main_window_fixture.h"

namespace tredbox::testing {
namespace {

// The view as the benchmark's program shows it.
std::unique_ptr<MainWindowView> ViewAsAtStart() {
  auto view = std::make_unique<MainWindowView>();
  view->InitializeControls();
  view->SetMessageArea(StartGuidance());
  view->SetJapaneseTexts();
  view->show();
  return view;
}

// One line per named widget and action: what it is, where, and what it shows.
std::vector<std::string> Described(const QWidget& window) {
  std::vector<std::string> lines;
  lines.push_back("window " + Text(window.windowTitle()) + " " + std::to_string(window.width()) + "x" +
                  std::to_string(window.height()) + " flags " + std::to_string(window.windowFlags().toInt()));
  for (const QObject* child : window.findChildren<QObject*>()) {
    if (child->objectName().isEmpty()) continue;
    std::string line = Text(child->objectName()) + " " + child->metaObject()->className();
    if (const auto* widget = qobject_cast<const QWidget*>(child)) {
      const QRect at = widget->geometry();
      line += " at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " " + std::to_string(at.width()) + "x" +
              std::to_string(at.height()) + (widget->isEnabled() ? " enabled" : " disabled") + " font " +
              Text(widget->font().toString()) + " focus " + std::to_string(widget->focusPolicy()) + " next " +
              Text(widget->nextInFocusChain()->objectName());
    }
    for (const char* property : {"text", "title", "plainText", "interval", "styleSheet"}) {
      const QVariant value = child->property(property);
      if (value.isValid()) line += std::string(" ") + property + "=" + Text(value.toString());
    }
    lines.push_back(line);
  }
  return lines;
}

TEST_F(MainWindowTest, TheViewAloneLooksAsTheWindowDoesWhenItOpens) {
  const auto view = ViewAsAtStart();
  EXPECT_EQ(Described(*view), Described(*window));
  // Each drawn as the active window, as a window is when it opens (the default button's
  // frame shows it).
  ASSERT_TRUE(ActivateAgain(view.get()));
  const QImage drawn = view->grab().toImage();
  ASSERT_TRUE(ActivateAgain(window.get()));
  EXPECT_TRUE(drawn == window->grab().toImage()) << "the two are drawn differently";
}

}  // namespace
}  // namespace tredbox::testing
