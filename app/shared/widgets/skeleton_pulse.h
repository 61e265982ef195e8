#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace zt::app {

// The placeholder's pulse: opacity 1 at the start and end of a cycle, 0.55 in its middle.
class SkeletonPulse : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  Q_INVOKABLE static double opacityAt(double t);
};

}  // namespace zt::app
