#pragma once
// A window read as a screen reader reads it: Qt's accessibility tree walked from the
// window's interface down (QAccessible::queryAccessibleInterface, child(), role(),
// text(), state()), leaving out what is hidden, as a reader is told nothing of it.
// Window tests only: Qt.

#include <QAccessible>
#include <QString>
#include <string>
#include <vector>

class QObject;
class QWidget;

namespace tredbox::testing {

struct AccessibleNode {
  QAccessible::Role role = QAccessible::NoRole;
  QString name;
  QString description;
  QAccessible::State state;
  // The widget behind the node; nullptr for an item of a list or a tab of a tab bar.
  QObject* object = nullptr;
  // The position of the node's parent in the walk; -1 for the window.
  int parent = -1;
  // Object names (or roles, for unnamed parts) from the window down, for messages.
  std::string path;
};

// Every node under `window` and the window itself, parents before their children, in
// the order of child(). A widget that is not shown is left out with everything below it.
std::vector<AccessibleNode> WalkAccessibleTree(QWidget& window);

// A control the user works: buttons, boxes, radio buttons, spin boxes, scroll bars,
// lists, text fields, combo boxes, tabs and the like. Texts, groups, panes and the items
// of a list are not controls of their own.
bool IsInteractive(QAccessible::Role role);

// The nodes whose parent is node `index` of `tree` (the items of a list, for example).
std::vector<const AccessibleNode*> ChildrenOf(const std::vector<AccessibleNode>& tree, int index);

// The node of the widget with this object name, -1 when the walk did not reach it.
int IndexOfObject(const std::vector<AccessibleNode>& tree, const QString& objectName);

// One line for a message: the path, the role and the name.
std::string Describe(const AccessibleNode& node);

}  // namespace tredbox::testing
