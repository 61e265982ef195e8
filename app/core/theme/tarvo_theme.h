#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "core/theme/tarvo_surfaces.h"
#include "theme/zm_theme.h"

namespace zt::app {

// The application theme of one brightness and accent: the kit theme with the surface set,
// the kit tokens filled from it, the application typography and the fitted accent. What
// application components read beyond the kit's values lives here.
class TarvoThemeObject : public kit::ZmTheme {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Themes come from TarvoTheme.of")
  // The surface set of the brightness.
  Q_PROPERTY(zt::app::TarvoSurfaces surfaces READ surfaces NOTIFY changed)
  // Status colours of the brightness.
  Q_PROPERTY(QColor statusGood READ statusGood NOTIFY changed)
  Q_PROPERTY(QColor statusCritical READ statusCritical NOTIFY changed)
  Q_PROPERTY(QColor statusInfoColor READ statusInfoColor NOTIFY changed)
  Q_PROPERTY(QColor statusWarningColor READ statusWarningColor NOTIFY changed)
  // Text and marks on a critical fill.
  Q_PROPERTY(QColor onStatusCritical READ onStatusCritical NOTIFY changed)
  // Background of a selected row.
  Q_PROPERTY(QColor selectedWash READ selectedWash NOTIFY changed)
  // Modal barrier colour.
  Q_PROPERTY(QColor scrim READ scrim NOTIFY changed)
  // Shadow colour of floating boxes (offset 0,6, blur 20).
  Q_PROPERTY(QColor float1 READ float1 NOTIFY changed)
  // Line colour of chart grids (`line` at 50 %).
  Q_PROPERTY(QColor chartGrid READ chartGrid NOTIFY changed)
  // Chart axis labels: mono 10, `inkMuted`, line height 1.2.
  Q_PROPERTY(zt::kit::TextStyle chartAxis READ chartAxis NOTIFY changed)

 public:
  TarvoThemeObject(kit::ThemeRef themeData, bool dark, QObject* parent = nullptr);

  TarvoSurfaces surfaces() const { return m_surfaces; }
  QColor statusGood() const { return m_status.good; }
  QColor statusCritical() const { return m_status.critical; }
  QColor statusInfoColor() const { return m_status.info; }
  QColor statusWarningColor() const { return m_status.warning; }
  QColor onStatusCritical() const;
  QColor selectedWash() const { return m_surfaces.well; }
  QColor scrim() const;
  QColor float1() const;
  QColor chartGrid() const;
  kit::TextStyle chartAxis() const;
  // A mono style at a size and colour (line height 1.6 unless given).
  Q_INVOKABLE zt::kit::TextStyle mono(double size, const QColor& colour, double height = 1.6) const;
  StatusColours status() const { return m_status; }

 protected:
  // Shows other data, surfaces and status colours at once (an animated theme's next frame).
  void setAppearance(kit::ThemeRef themeData, const TarvoSurfaces& surfaces,
                     const StatusColours& status);

 private:
  TarvoSurfaces m_surfaces;
  StatusColours m_status;
};

namespace tarvo_theme {
// The application theme for a brightness and accent text; one object per (brightness,
// trimmed accent) for the process.
TarvoThemeObject* of(bool dark, const QString& accentText);
// The theme themeData itself (what `of` wraps), for tests and non-QML readers.
kit::ThemeRef themeDataOf(bool dark, const QString& accentText);
// The accent text of a marker colour: lower-case ARGB hex without leading zeros.
QString accentTextFor(const QColor& marker);
}  // namespace tarvo_theme

}  // namespace zt::app
