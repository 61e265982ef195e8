#include "core/theme/tarvo_theme.h"

#include <QHash>
#include <QQmlEngine>

#include "core/theme/app_typography.h"
#include "core/theme/tarvo_components.h"
#include "theme/accent_palette.h"
#include "theme/colour_math.h"
#include "theme/zm_fonts.h"

namespace zt::app {

using kit::withAlpha;

namespace {

kit::AppTokens tokensFrom(const TarvoSurfaces& s) {
  kit::AppTokens t;
  t.base = s.canvas;
  t.surface = s.surface;
  t.chrome = s.chrome;
  t.textSecondary = s.inkMuted;
  t.border = s.line;
  t.borderStrong = s.inkMuted;
  t.hoverOverlay = withAlpha(s.ink, 0.08);
  const StatusColours dark = StatusColours::of(true);
  const StatusColours light = StatusColours::of(false);
  t.success = {dark.good, light.good};
  t.warning = {dark.warning, light.warning};
  t.error = {dark.critical, light.critical};
  t.info = {dark.info, light.info};
  t.nestedSurface = s.well;

  kit::AlertStyle alert;
  alert.fill = s.well;
  alert.iconGap = 10;
  alert.iconSize = 18;
  alert.messageStyle.family = kit::ZmFonts::instance()->body();
  alert.messageStyle.size = 13;
  alert.messageStyle.lineHeight = 18.0 / 13;
  alert.paddingH = 14;
  alert.paddingV = 12;
  alert.radius = 4;
  alert.titleStyle.family = kit::ZmFonts::instance()->body();
  alert.titleStyle.size = 14;
  alert.titleStyle.weight = 700;
  alert.titleStyle.lineHeight = 20.0 / 14;
  t.alertStyle = alert;

  kit::BadgeStyle badge;
  badge.fill = s.well;
  badge.labelStyle.family = kit::ZmFonts::instance()->mono();
  badge.labelStyle.size = 10;
  badge.labelStyle.weight = 500;
  badge.labelStyle.letterSpacing = 0.6;
  badge.labelStyle.lineHeight = 1.4;
  badge.paddingH = 6;
  badge.paddingV = 2;
  badge.radius = 2;
  t.badgeStyle = badge;
  return t;
}

kit::ThemeRef build(bool dark, const QString& accent) {
  const TarvoSurfaces s = TarvoSurfaces::of(dark);
  auto themeData = std::make_shared<kit::ThemeData>(*kit::kit_theme::of(dark));
  themeData->tokens = tokensFrom(s);
  themeData->textTheme = app_typography::textTheme(dark);
  themeData->iconColor = s.inkMuted;
  themeData->iconSize = 16;
  themeData->dividerColor = s.line;
  themeData->pageBackground = s.canvas;
  themeData->cardColor = s.surface;
  themeData->dialogBackground = s.raised;
  themeData->popupColor = s.raised;
  kit::ColourScheme& c = themeData->scheme;
  c.surface = s.surface;
  c.onSurface = s.ink;
  c.onSurfaceVariant = s.inkMuted;
  c.surfaceContainerLowest = s.canvas;
  c.surfaceContainerLow = s.panel;
  c.surfaceContainer = s.well;
  c.surfaceContainerHigh = s.raised;
  c.surfaceContainerHighest = s.control;
  c.outline = s.inkMuted;
  c.outlineVariant = s.line;
  themeData->extensions.insert(QStringLiteral("TarvoSurfaces"), QVariant::fromValue(s));

  auto accented = std::make_shared<kit::ThemeData>(*kit::kit_theme::applyAccent(themeData, accent));
  accented->tabSelectedLabel = s.ink;
  accented->tabUnselectedLabel = s.inkMuted;
  accented->tabIndicator = s.ink;
  tarvo_components::apply(*accented, s, StatusColours::of(dark));
  return accented;
}

struct CacheKey {
  bool dark;
  QString accent;
  bool operator==(const CacheKey&) const = default;
};
size_t qHash(const CacheKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.dark, key.accent);
}

QHash<CacheKey, TarvoThemeObject*>& cache() {
  static QHash<CacheKey, TarvoThemeObject*> themes;
  return themes;
}

}  // namespace

TarvoThemeObject::TarvoThemeObject(kit::ThemeRef themeData, bool dark, QObject* parent)
    : kit::ZmTheme(std::move(themeData), parent),
      m_surfaces(TarvoSurfaces::of(dark)),
      m_status(StatusColours::of(dark)) {}

QColor TarvoThemeObject::onStatusCritical() const {
  return kit::accent_palette::foregroundOn(m_status.critical);
}

void TarvoThemeObject::setAppearance(kit::ThemeRef themeData, const TarvoSurfaces& surfaces,
                                     const StatusColours& status) {
  m_surfaces = surfaces;
  m_status = status;
  setThemeData(std::move(themeData));
}

QColor TarvoThemeObject::scrim() const { return themeData().components.barrier; }

QColor TarvoThemeObject::float1() const { return themeData().components.tooltipShadow; }

QColor TarvoThemeObject::chartGrid() const { return withAlpha(m_surfaces.line, 0.5); }

kit::TextStyle TarvoThemeObject::chartAxis() const {
  return app_typography::mono(10, m_surfaces.inkMuted, 1.2);
}

kit::TextStyle TarvoThemeObject::mono(double size, const QColor& colour, double height) const {
  return app_typography::mono(size, colour, height);
}

namespace tarvo_theme {

kit::ThemeRef themeDataOf(bool dark, const QString& accentText) {
  return of(dark, accentText)->ref();
}

TarvoThemeObject* of(bool dark, const QString& accentText) {
  const CacheKey key{dark, accentText.trimmed()};
  TarvoThemeObject*& theme = cache()[key];
  if (!theme) {
    theme = new TarvoThemeObject(build(dark, key.accent), dark);
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
  }
  return theme;
}

QString accentTextFor(const QColor& marker) { return QString::number(marker.rgba(), 16); }

}  // namespace tarvo_theme
}  // namespace zt::app
