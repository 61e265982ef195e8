#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zt::host {

// The colours of the window and the splash before App draws.
struct LaunchPalette {
  QColor background;
  QColor foreground;
  QColor secondary;
};

LaunchPalette lightLaunchPalette();
LaunchPalette darkLaunchPalette();

// "light" → light; "system" → the desktop's current scheme (light when it cannot be told);
// anything else, absent included → dark.
LaunchPalette resolveLaunchPalette(const std::optional<QString>& themeMode,
                                   const std::function<std::optional<bool>()>& systemIsDark);

// Whether the desktop prefers a dark scheme, judged from the platform palette.
std::optional<bool> desktopPrefersDark();

// The splash's status line in the saved language, else in the system's first language
// (its first two letters), else English.
QString launchStatusText(const std::optional<QString>& appLocale,
                         const QStringList& systemLanguages);

}  // namespace zt::host
