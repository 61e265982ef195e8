#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantList>

#include "core/theme/tarvo_theme.h"

namespace zt::app {

// `TarvoTheme` for QML: the application themes, the section accents and the chart and status
// helpers every page uses.
class TarvoThemeRegistry : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(TarvoTheme)
  QML_SINGLETON
  // The two monochrome themes of the window outside any section.
  Q_PROPERTY(zt::app::TarvoThemeObject* light READ light CONSTANT)
  Q_PROPERTY(zt::app::TarvoThemeObject* dark READ dark CONSTANT)

 public:
  using QObject::QObject;
  TarvoThemeObject* light() const { return tarvo_theme::of(false, QString()); }
  TarvoThemeObject* dark() const { return tarvo_theme::of(true, QString()); }

  Q_INVOKABLE static zt::app::TarvoThemeObject* of(bool dark, const QString& accentText) {
    return tarvo_theme::of(dark, accentText);
  }
  // The section theme for a navigation marker colour.
  Q_INVOKABLE static zt::app::TarvoThemeObject* forMarker(bool dark, const QColor& marker) {
    return tarvo_theme::of(dark, tarvo_theme::accentTextFor(marker));
  }
  Q_INVOKABLE static QVariantList gridLines(double maximum);
  Q_INVOKABLE static QColor chartLabelOn(const QColor& fill);
  // Status glyph for a status colour of `theme`: critical AlertOctagon, warning AlertTriangle,
  // good CheckCircle2, info Info; 0 for any other colour.
  Q_INVOKABLE static int glyphForStatusColour(zt::app::TarvoThemeObject* theme,
                                              const QColor& colour);
};

}  // namespace zt::app
