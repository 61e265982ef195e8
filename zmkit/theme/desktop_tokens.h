#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QObject>

namespace zt::kit {

// One drop shadow: its colour, how far it falls and how far it blurs.
struct ZmShadowSpec {
  Q_GADGET
  QML_VALUE_TYPE(zmShadowSpec)
  Q_PROPERTY(QColor colour MEMBER colour)
  Q_PROPERTY(double offsetX MEMBER offsetX)
  Q_PROPERTY(double offsetY MEMBER offsetY)
  Q_PROPERTY(double blur MEMBER blur)
 public:
  QColor colour;
  double offsetX = 0;
  double offsetY = 0;
  double blur = 0;
  bool operator==(const ZmShadowSpec&) const = default;
};

// The kit's corner radii, the same on every corner and in both brightnesses.
class DesktopTokens : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(double borderRadiusXs READ borderRadiusXs CONSTANT)
  Q_PROPERTY(double borderRadiusSm READ borderRadiusSm CONSTANT)
  Q_PROPERTY(double borderRadiusMd READ borderRadiusMd CONSTANT)

 public:
  using QObject::QObject;
  static constexpr double borderRadiusXs() { return 2; }
  static constexpr double borderRadiusSm() { return 4; }
  static constexpr double borderRadiusMd() { return 6; }
};

// The kit's shadows, each a list drawn in order: `popover` under toasts and menus, `modal`
// under dialogs.
class AppShadows : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QList<zt::kit::ZmShadowSpec> popover READ popover CONSTANT)
  Q_PROPERTY(QList<zt::kit::ZmShadowSpec> modal READ modal CONSTANT)

 public:
  using QObject::QObject;
  static QList<ZmShadowSpec> popover();
  static QList<ZmShadowSpec> modal();
};

}  // namespace zt::kit
