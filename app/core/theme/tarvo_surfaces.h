#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <optional>

namespace zt::app {

// The application's graphite surface set, thirteen steps per brightness.
struct TarvoSurfaces {
  Q_GADGET
  Q_PROPERTY(QColor chrome MEMBER chrome)
  Q_PROPERTY(QColor canvas MEMBER canvas)
  Q_PROPERTY(QColor panel MEMBER panel)
  Q_PROPERTY(QColor surface MEMBER surface)
  Q_PROPERTY(QColor well MEMBER well)
  Q_PROPERTY(QColor control MEMBER control)
  Q_PROPERTY(QColor controlHover MEMBER controlHover)
  Q_PROPERTY(QColor controlPressed MEMBER controlPressed)
  Q_PROPERTY(QColor raised MEMBER raised)
  Q_PROPERTY(QColor line MEMBER line)
  Q_PROPERTY(QColor ink MEMBER ink)
  Q_PROPERTY(QColor inkMuted MEMBER inkMuted)
  Q_PROPERTY(QColor onAccent MEMBER onAccent)
  // Washes laid over pressed and hovered controls.
  Q_PROPERTY(QColor statePressed READ statePressed)
  Q_PROPERTY(QColor stateHover READ stateHover)

 public:
  QColor chrome, canvas, panel, surface, well, control, controlHover, controlPressed, raised, line,
      ink, inkMuted, onAccent;

  static TarvoSurfaces dark();
  static TarvoSurfaces light();
  static TarvoSurfaces of(bool isDark) { return isDark ? dark() : light(); }

  QColor statePressed() const;
  QColor stateHover() const;
  // Every colour interpolated by t; without `other` the receiver.
  TarvoSurfaces lerp(const std::optional<TarvoSurfaces>& other, double t) const;
  bool operator==(const TarvoSurfaces&) const = default;
};

// Status colours: good, warning, critical and info for a brightness.
struct StatusColours {
  QColor good, warning, critical, info;
  static StatusColours of(bool isDark);
  StatusColours lerp(const StatusColours& other, double t) const;
  bool operator==(const StatusColours&) const = default;
};

}  // namespace zt::app
