#pragma once

// Driving an offscreen view in tests: letting the event loop run, waiting for a condition
// and finding elements by their key.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QThread>
#include <algorithm>
#include <functional>

namespace zt::test {

// Runs the event loop a few rounds, deleting what asked to be deleted.
inline void pump(int rounds = 10) {
  for (int i = 0; i < rounds; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::msleep(2);
  }
}

// Pumps until `done` holds or `limitMs` pass; answers `done()`.
inline bool pumpUntil(const std::function<bool()>& done, int limitMs = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < limitMs) pump(1);
  return done();
}

// The first element below `item` with the object name, through the visual tree (repeated
// delegates have no object parent); with `shownOnly`, hidden elements and what they hold
// are passed over.
inline QQuickItem* findItem(QQuickItem* item, const QString& name, bool shownOnly = false) {
  if (!item || (shownOnly && !item->isVisible())) return nullptr;
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = findItem(child, name, shownOnly)) return found;
  }
  return nullptr;
}

// The shown elements below `item` with the object name, from the top of the window down.
inline QList<QQuickItem*> shownNamed(QQuickItem* item, const QString& name) {
  QList<QQuickItem*> found;
  const std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
    if (!at->isVisible()) return;
    if (at->objectName() == name) found.append(at);
    for (QQuickItem* child : at->childItems()) walk(child);
  };
  if (item) walk(item);
  std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
    return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
  });
  return found;
}

}  // namespace zt::test
