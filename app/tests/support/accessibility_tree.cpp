#include "support/accessibility_tree.h"

namespace zt::test {
namespace {

void collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& out) {
  if (!node || node->state().invisible) return;
  out << node;
  for (int i = 0; i < node->childCount(); ++i) collect(node->child(i), out);
}

}  // namespace

QList<QAccessibleInterface*> accessibleTree(QQuickWindow& window) {
  QList<QAccessibleInterface*> nodes;
  collect(QAccessible::queryAccessibleInterface(&window), nodes);
  return nodes;
}

QList<QAccessibleInterface*> accessibleNodesBelow(QQuickWindow& window, QQuickItem* root) {
  QList<QAccessibleInterface*> below;
  if (!root) return below;
  for (QAccessibleInterface* node : accessibleTree(window)) {
    auto* item = qobject_cast<QQuickItem*>(node->object());
    if (item && (item == root || root->isAncestorOf(item))) below << node;
  }
  return below;
}

QAccessibleInterface* accessibleNodeOf(QQuickWindow& window, QObject* object) {
  for (QAccessibleInterface* node : accessibleTree(window)) {
    if (node->object() == object) return node;
  }
  return nullptr;
}

}  // namespace zt::test
