#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace zt::app {

// When and how the ambient layer behind a page moves: while the window is on screen
// (focused or merely inactive), never while it is hidden or minimised, and never with
// animations off. It turns once every two minutes in steps, each step one frame: the
// scene is drawn only when the orbits have moved, never at the display's rate.
class AmbientMotion : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Milliseconds between two steps of the turn.
  Q_PROPERTY(int stepInterval READ stepInterval CONSTANT)
 public:
  static constexpr int kTurnMilliseconds = 120000;
  // A step of 3 degrees a second: the faint lines drift, and a window at rest draws one
  // frame a second for them (each step repaints most of the page in the software renderer).
  static constexpr int kStepsPerTurn = 120;

  using QObject::QObject;
  // applicationState is a Qt::ApplicationState, visibility a QWindow::Visibility.
  Q_INVOKABLE static bool runs(bool enabled, int applicationState, int visibility,
                               bool animationsDisabled);
  static int stepInterval() { return kTurnMilliseconds / kStepsPerTurn; }
  // The turn (a fraction of a full turn, in [0, 1)) one step on from `turn`, on the grid of
  // steps, so a turn that was left between two steps snaps to the next one.
  Q_INVOKABLE static double nextTurn(double turn);
};

}  // namespace zt::app
