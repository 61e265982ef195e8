#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace zt::kit {

// An accent fitted to its background and the colour of marks drawn on it.
struct ResolvedAccent {
  QColor accent;
  QColor foreground;
  bool operator==(const ResolvedAccent& other) const {
    return accent == other.accent && foreground == other.foreground;
  }
  QString toString() const;
};

namespace accent_palette {

inline constexpr double kMinimumContrast = 4.5;

// "#RRGGBB", "RRGGBB" or "AARRGGBB" (every '#' removed, blanks trimmed): exactly six or
// eight hex digits; nothing otherwise.
std::optional<QColor> parseHex(const QString& text);

// White or black, whichever contrasts more with `colour` (a tie gives white).
QColor foregroundOn(const QColor& colour);

// `colour` unchanged when it reaches 4.5:1 on `background`, else lightened or darkened in
// HSL lightness until it does; black or white when no step gets there.
QColor fitToBackground(const QColor& colour, const QColor& background);

// The accent text ("", "mono" or a hex colour) fitted to `surface` (or the theme default).
ResolvedAccent resolve(const QString& accentText, bool dark, std::optional<QColor> surface);

// The monochrome accent of a brightness.
QColor monochrome(bool dark);

}  // namespace accent_palette
}  // namespace zt::kit
