#include "theme/accent_palette.h"

#include <algorithm>

#include "theme/colour_math.h"

namespace zt::kit {

QString ResolvedAccent::toString() const {
  return QStringLiteral("ResolvedAccent(%1 on %2)")
      .arg(accent.name(QColor::HexArgb), foreground.name(QColor::HexArgb));
}

namespace accent_palette {

namespace {

bool isHexDigit(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
         (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
         (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

}  // namespace

std::optional<QColor> parseHex(const QString& text) {
  QString digits = text;
  digits.remove(QLatin1Char('#'));
  digits = digits.trimmed();
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Digits only: the number parser would also take a sign or a "0x" prefix.
  if (!std::all_of(digits.begin(), digits.end(), isHexDigit)) return std::nullopt;
  const quint32 value = digits.toUInt(nullptr, 16);
  return digits.size() == 6 ? argb(0xFF000000u | value) : argb(value);
}

QColor foregroundOn(const QColor& colour) {
  const QColor white(Qt::white);
  const QColor black(Qt::black);
  return contrast(colour, white) >= contrast(colour, black) ? white : black;
}

QColor fitToBackground(const QColor& colour, const QColor& background) {
  if (contrast(colour, background) >= kMinimumContrast) return colour;
  const bool lightBackground = relativeLuminance(background) > 0.5;
  const double step = lightBackground ? -0.02 : 0.02;
  float hue = 0, saturation = 0, lightness = 0, alpha = 0;
  colour.getHslF(&hue, &saturation, &lightness, &alpha);
  hue = std::max(hue, 0.0f);  // achromatic colours report -1
  for (double factor = 1.0 + step; factor > 0.02 && factor < 3.0; factor += step) {
    const double newLightness = std::clamp(lightness * factor, 0.0, 1.0);
    const QColor candidate =
        QColor::fromHslF(hue, saturation, static_cast<float>(newLightness), alpha);
    if (contrast(candidate, background) >= kMinimumContrast) return candidate;
  }
  return lightBackground ? QColor(Qt::black) : QColor(Qt::white);
}

QColor monochrome(bool dark) { return dark ? QColor(Qt::white) : argb(0xFF1E1F22); }

ResolvedAccent resolve(const QString& accentText, bool dark, std::optional<QColor> surface) {
  const QColor background = surface.value_or(dark ? argb(0xFF2B2F36) : QColor(Qt::white));
  const QString trimmed = accentText.trimmed();
  QColor candidate = monochrome(dark);
  if (!trimmed.isEmpty() && trimmed != QLatin1String("mono")) {
    candidate = parseHex(trimmed).value_or(monochrome(dark));
  }
  const QColor accent = fitToBackground(candidate, background);
  return {accent, foregroundOn(accent)};
}

}  // namespace accent_palette
}  // namespace zt::kit
