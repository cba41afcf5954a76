/*
 * Reads a window through Qt's accessibility interfaces, as a screen reader would, into a flat list
 * that tests can search. The walk goes depth first, so a parent stands before its children and is
 * referred to by its index in the list. Hidden widgets are left out with all that lies below them,
 * so a window that is not shown gives an empty list. The remaining functions work on the finished
 * list or on a role alone.
 */
#include "ui/common/accessible_tree.h"

#include <QAccessibleInterface>
#include <QMetaEnum>
#include <QObject>
#include <QWidget>

namespace tredbox::testing {

namespace {

// Deeper than any window of ours; stops a tree that loops.
constexpr int kMaxDepth = 40;

// A role without a name in Qt's enum is given as its number, so the result is not empty.
std::string RoleName(QAccessible::Role role) {
  const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
  return key != nullptr ? key : std::to_string(static_cast<int>(role));
}

// Prefers the object name, which tells siblings of one role apart; items without an object or a
// name fall back to the role.
std::string PartName(const QAccessibleInterface& iface) {
  const QObject* object = iface.object();
  if (object != nullptr && !object->objectName().isEmpty()) return object->objectName().toStdString();
  return RoleName(iface.role());
}

// A widget the user cannot see: neither it nor anything below it is read.
bool HiddenWidget(const QAccessibleInterface& iface) {
  // Parts that are no widget, or have no object, give a null cast and count as visible.
  const auto* widget = qobject_cast<const QWidget*>(iface.object());
  return widget != nullptr && !widget->isVisible();
}

void Walk(QAccessibleInterface& iface, int parent, const std::string& parentPath, int depth,
          std::vector<AccessibleNode>& tree) {
  if (depth > kMaxDepth || HiddenWidget(iface)) return;
  AccessibleNode node;
  node.role = iface.role();
  node.name = iface.text(QAccessible::Name);
  node.description = iface.text(QAccessible::Description);
  node.state = iface.state();
  node.object = iface.object();
  node.parent = parent;
  node.path = parentPath.empty() ? PartName(iface) : parentPath + "/" + PartName(iface);
  tree.push_back(node);
  // Kept as an index because the vector may move its nodes as the children are added.
  const int index = static_cast<int>(tree.size()) - 1;
  const std::string path = node.path;
  for (int i = 0; i < iface.childCount(); ++i)
    if (QAccessibleInterface* child = iface.child(i)) Walk(*child, index, path, depth + 1, tree);
}

}  // namespace

std::vector<AccessibleNode> WalkAccessibleTree(QWidget& window) {
  std::vector<AccessibleNode> tree;
  // The window itself gets parent -1, so ChildrenOf with -1 returns it.
  if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window)) Walk(*root, -1, {}, 0, tree);
  return tree;
}

bool IsInteractive(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::SpinBox:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::PageTab:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropGrid:
    case QAccessible::Link:
      return true;
    default:
      return false;
  }
}

// The pointers lead into the caller's list and hold only as long as that list lives unchanged; do
// not pass a temporary.
std::vector<const AccessibleNode*> ChildrenOf(const std::vector<AccessibleNode>& tree, int index) {
  std::vector<const AccessibleNode*> children;
  for (const AccessibleNode& node : tree)
    if (node.parent == index) children.push_back(&node);
  return children;
}

// Gives the first match in walk order, or -1, which must be checked before it is used as an index.
int IndexOfObject(const std::vector<AccessibleNode>& tree, const QString& objectName) {
  for (std::size_t i = 0; i < tree.size(); ++i)
    if (tree[i].object != nullptr && tree[i].object->objectName() == objectName) return static_cast<int>(i);
  return -1;
}

std::string Describe(const AccessibleNode& node) {
  return node.path + " (" + RoleName(node.role) + ") \"" + node.name.toStdString() + "\"";
}

}  // namespace tredbox::testing
