#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace zt::app {

// When the ambient layer behind a page moves: while the window is on screen (focused or
// merely inactive), never while it is hidden or minimised, and never with animations off.
class AmbientMotion : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  // applicationState is a Qt::ApplicationState, visibility a QWindow::Visibility.
  Q_INVOKABLE static bool runs(bool enabled, int applicationState, int visibility,
                               bool animationsDisabled);
};

}  // namespace zt::app
