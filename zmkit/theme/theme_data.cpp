#include "theme/theme_data.h"

#include <map>
#include <mutex>

#include "theme/accent_palette.h"
#include "theme/colour_math.h"

namespace zt::kit {

namespace kit_theme {

namespace {

constexpr quint32 kAmber = 0xFFF4A62A;

TextStyle style(double size, int weight, double spacing, double height, QColor colour,
                bool tabular) {
  TextStyle s;
  s.size = size;
  s.weight = weight;
  s.letterSpacing = spacing;
  s.lineHeight = height;
  s.color = colour;
  s.tabular = tabular;
  return s;
}

ThemeRef build(bool dark) {
  auto t = std::make_shared<ThemeData>();
  ColourScheme& c = t->scheme;
  c.dark = dark;
  c.primary = argb(kAmber);
  c.onPrimary = Qt::white;
  c.secondary = argb(0xFFFFD27A);
  c.onSecondary = Qt::black;
  c.primaryContainer = withAlpha(c.primary, 0.25);
  c.secondaryContainer = withAlpha(c.secondary, 0.25);
  c.error = dark ? argb(0xFFCF9683) : argb(0xFF854633);
  c.onError = dark ? QColor(Qt::black) : QColor(Qt::white);
  c.surface = dark ? argb(0xFF2B2F36) : QColor(Qt::white);
  c.onSurface = dark ? argb(0xFFDFE1E5) : argb(0xFF1E1F22);
  c.onPrimaryContainer = c.onSurface;
  c.onSecondaryContainer = c.onSurface;
  c.background = dark ? argb(0xFF121212) : QColor(Qt::white);
  c.onBackground = dark ? QColor(Qt::white) : QColor(Qt::black);
  const QColor muted = dark ? argb(0xFF9AA0A9) : argb(0xFF5C6370);
  c.outline = muted;
  c.outlineVariant = dark ? argb(0xFF3A3F47) : argb(0xFFD8DAE0);
  c.surfaceContainerLowest = c.surfaceContainerLow = c.surfaceContainer = c.surface;
  c.surfaceContainerHigh = c.surfaceContainerHighest = c.surface;
  t->pageBackground = dark ? argb(0xFF1E2126) : argb(0xFFF7F8FA);
  t->cardColor = c.surface;
  t->dividerColor = dark ? argb(0xFF3A3F47) : argb(0xFFD8DAE0);
  t->dialogBackground = c.surface;
  t->popupColor = c.surface;
  t->tabSelectedLabel = c.primary;
  t->tabUnselectedLabel = muted;
  t->tabIndicator = c.primary;
  t->chipSelected = withAlpha(c.primary, 0.22);
  t->chipCheckmark = c.onSurface;
  t->inputFocusedBorder = c.primary;
  t->scrollbarThumb = withAlpha(c.primary, 0.45);
  t->scrollbarThumbHovered = withAlpha(c.primary, 0.80);
  t->scrollbarThumbDragged = c.primary;
  t->textTheme = textTheme(dark);
  t->components = component_styles::kit(*t);
  return t;
}

struct AccentKey {
  const ThemeData* theme;
  QString accent;
  bool operator<(const AccentKey& o) const {
    return theme != o.theme ? theme < o.theme : accent < o.accent;
  }
};

struct AccentEntry {
  std::weak_ptr<const ThemeData> origin;
  ThemeRef result;
};

}  // namespace

std::array<TextStyle, kTextRoleCount> textTheme(bool dark) {
  const QColor text = dark ? argb(0xFFDFE1E5) : argb(0xFF1E1F22);
  const QColor muted = dark ? argb(0xFF9AA0A9) : argb(0xFF5C6370);
  return {
      style(28, 600, -0.4, 1.2, text, true),  style(24, 600, -0.3, 1.2, text, true),
      style(22, 600, -0.2, 1.2, text, true),  style(18, 600, -0.2, 1.2, text, false),
      style(16, 600, -0.1, 1.2, text, false), style(14, 600, 0, 1.2, text, false),
      style(16, 600, -0.1, 1.2, text, false), style(14, 500, 0, 1.2, text, false),
      style(13, 500, 0, 1.2, text, false),    style(14, 400, 0, 1.45, text, false),
      style(13, 400, 0, 1.45, text, false),   style(12, 400, 0, 1.45, muted, false),
      style(13, 500, 0, 1.2, text, false),    style(12, 500, 0, 1.2, text, false),
      style(11, 500, 0.4, 1.2, muted, false),
  };
}

ThemeRef light() {
  static const ThemeRef theme = build(false);
  return theme;
}

ThemeRef dark() {
  static const ThemeRef theme = build(true);
  return theme;
}

ThemeRef applyAccent(const ThemeRef& theme, const QString& accentText) {
  static std::mutex mutex;
  static std::map<AccentKey, AccentEntry> cache;
  const std::lock_guard lock(mutex);
  const AccentKey key{theme.get(), accentText};
  if (auto it = cache.find(key); it != cache.end()) {
    if (!it->second.origin.expired()) return it->second.result;
    cache.erase(it);
  }
  std::erase_if(cache, [](const auto& entry) { return entry.second.origin.expired(); });

  const std::optional<QColor> background =
      theme->tokens ? std::optional<QColor>(theme->tokens->surface) : std::nullopt;
  const ResolvedAccent resolved =
      accent_palette::resolve(accentText, theme->scheme.dark, background);
  auto copy = std::make_shared<ThemeData>(*theme);
  ColourScheme& c = copy->scheme;
  c.primary = c.secondary = resolved.accent;
  c.onPrimary = resolved.foreground;
  c.primaryContainer = c.secondaryContainer = withAlpha(resolved.accent, 0.25);
  c.onPrimaryContainer = c.onSecondaryContainer = c.onSurface;
  copy->chipCheckmark = resolved.accent;
  copy->chipSelected = withAlpha(resolved.accent, 0.22);
  copy->tabSelectedLabel = resolved.accent;
  copy->inputFocusedBorder = resolved.accent;
  copy->scrollbarThumbDragged = resolved.accent;
  copy->scrollbarThumbHovered = withAlpha(resolved.accent, 0.80);
  copy->scrollbarThumb = withAlpha(resolved.accent, 0.45);
  copy->components = component_styles::kit(*copy);
  ThemeRef result = copy;
  cache[key] = {theme, result};
  return result;
}

}  // namespace kit_theme

namespace theme_colours {

namespace {
QColor byBrightness(const ThemeData& t, quint32 dark, quint32 light) {
  return argb(t.scheme.dark ? dark : light);
}
}  // namespace

QColor textPrimary(const ThemeData& t) { return t.scheme.onSurface; }
QColor textSecondary(const ThemeData& t) {
  return t.tokens ? t.tokens->textSecondary : byBrightness(t, 0xFF9AA0A9, 0xFF5C6370);
}
QColor textHint(const ThemeData& t) { return withAlpha(textSecondary(t), 0.6); }
QColor borderColor(const ThemeData& t) {
  return t.tokens ? t.tokens->border : byBrightness(t, 0xFF3A3F47, 0xFFD8DAE0);
}
QColor borderColorStrong(const ThemeData& t) {
  return t.tokens ? t.tokens->borderStrong : byBrightness(t, 0xFF4B515B, 0xFFBFC3CC);
}
QColor hoverOverlay(const ThemeData& t) {
  return t.tokens ? t.tokens->hoverOverlay : app_colours::hoverOverlay(t.scheme.dark);
}
QColor statusError(const ThemeData& t) {
  return t.tokens ? t.tokens->error.pick(t.scheme.dark) : byBrightness(t, 0xFFCF9683, 0xFF854633);
}
QColor statusWarning(const ThemeData& t) {
  return t.tokens ? t.tokens->warning.pick(t.scheme.dark) : byBrightness(t, 0xFFAB955F, 0xFF7B5519);
}
QColor statusSuccess(const ThemeData& t) {
  return t.tokens ? t.tokens->success.pick(t.scheme.dark) : byBrightness(t, 0xFF81A16D, 0xFF4B6D39);
}
QColor statusInfo(const ThemeData& t) {
  return t.tokens ? t.tokens->info.pick(t.scheme.dark) : byBrightness(t, 0xFF65AECF, 0xFF2C6D86);
}
QColor baseOf(const ThemeData& t) {
  return t.tokens ? t.tokens->base : byBrightness(t, 0xFF1E2126, 0xFFF7F8FA);
}
QColor surfaceOf(const ThemeData& t) {
  return t.tokens ? t.tokens->surface : byBrightness(t, 0xFF2B2F36, 0xFFFFFFFF);
}
QColor chromeOf(const ThemeData& t) {
  return t.tokens ? t.tokens->chrome : byBrightness(t, 0xFF191B1F, 0xFFF0F1F3);
}
QColor nestedSurfaceOf(const ThemeData& t) {
  return t.tokens ? t.tokens->nestedSurface : baseOf(t);
}

}  // namespace theme_colours

namespace app_colours {
QColor hoverOverlay(bool dark) {
  return dark ? withAlpha(Qt::white, 0.08) : withAlpha(Qt::black, 0.04);
}
QColor pressOverlay(bool dark) {
  return dark ? withAlpha(Qt::white, 0.12) : withAlpha(Qt::black, 0.08);
}
QColor selectedOverlay(bool dark) { return withAlpha(argb(0xFFF4A62A), dark ? 0.18 : 0.12); }
}  // namespace app_colours

}  // namespace zt::kit
