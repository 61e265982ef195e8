#include "window/launch_palette.h"

#include <QGuiApplication>
#include <QPalette>

namespace zt::host {

LaunchPalette lightLaunchPalette() {
  return {QColor(247, 248, 250), QColor(30, 31, 34), QColor(92, 99, 112)};
}

LaunchPalette darkLaunchPalette() {
  return {QColor(30, 33, 38), QColor(223, 225, 229), QColor(154, 160, 169)};
}

LaunchPalette resolveLaunchPalette(const std::optional<QString>& themeMode,
                                   const std::function<std::optional<bool>()>& systemIsDark) {
  const QString mode = themeMode.value_or(QStringLiteral("dark"));
  if (mode == QLatin1String("light")) return lightLaunchPalette();
  if (mode == QLatin1String("system")) {
    return systemIsDark().value_or(false) ? darkLaunchPalette() : lightLaunchPalette();
  }
  return darkLaunchPalette();
}

std::optional<bool> desktopPrefersDark() {
  if (!QGuiApplication::instance()) return std::nullopt;
  const QPalette palette = QGuiApplication::palette();
  return palette.color(QPalette::Window).lightness() <
         palette.color(QPalette::WindowText).lightness();
}

QString launchStatusText(const std::optional<QString>& appLocale,
                         const QStringList& systemLanguages) {
  QString language;
  if (appLocale && !appLocale->isEmpty()) {
    language = *appLocale;
  } else if (!systemLanguages.isEmpty()) {
    language = systemLanguages.first().left(2);
  } else {
    language = QStringLiteral("en");
  }
  if (language == QLatin1String("de")) return QStringLiteral("Wird gestartet…");
  if (language == QLatin1String("es")) return QStringLiteral("Iniciando…");
  if (language == QLatin1String("fr")) return QStringLiteral("Démarrage…");
  if (language == QLatin1String("nl")) return QStringLiteral("Wordt gestart…");
  if (language == QLatin1String("pt")) return QStringLiteral("A iniciar…");
  return QStringLiteral("Starting up…");
}

}  // namespace zt::host
