#include "ui/common/radio_tab_stops.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

namespace {

// The buttons Qt treats as one group: those of a button group, or the auto-exclusive
// buttons of one parent.
std::map<const QObject*, std::vector<QRadioButton*>> RadioGroups(QWidget& window) {
  std::map<const QObject*, std::vector<QRadioButton*>> groups;
  for (QRadioButton* radio : window.findChildren<QRadioButton*>()) {
    if (radio->group() != nullptr)
      groups[radio->group()].push_back(radio);
    else if (radio->autoExclusive())
      groups[radio->parentWidget()].push_back(radio);
  }
  return groups;
}

bool IsTabStop(const QWidget* widget) { return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

}  // namespace

void MakeCheckedRadiosTheTabStops(QWidget& window) {
  for (const auto& [key, buttons] : RadioGroups(window)) {
    if (buttons.size() < 2) continue;
    // Once the focus has been in the group, Qt has made one button its stop: keep it.
    if (!std::all_of(buttons.begin(), buttons.end(), IsTabStop)) continue;
    const auto checked = std::find_if(buttons.begin(), buttons.end(), [](const QRadioButton* b) { return b->isChecked(); });
    if (checked == buttons.end() || !(*checked)->isEnabled() || !(*checked)->isVisibleTo(&window)) continue;
    for (QRadioButton* button : buttons)
      if (button != *checked) button->setFocusPolicy(static_cast<Qt::FocusPolicy>(button->focusPolicy() & ~Qt::TabFocus));
  }
}
