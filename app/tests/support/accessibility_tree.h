#pragma once

#include <QAccessible>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>

namespace zt::test {

// The tree a screen reader walks in the window: its visible nodes, depth first.
QList<QAccessibleInterface*> accessibleTree(QQuickWindow& window);
// The visible nodes of that tree that stand for `root` or an item below it.
QList<QAccessibleInterface*> accessibleNodesBelow(QQuickWindow& window, QQuickItem* root);
// The node of `object` in that tree, or null when the tree does not hold it.
QAccessibleInterface* accessibleNodeOf(QQuickWindow& window, QObject* object);

}  // namespace zt::test
