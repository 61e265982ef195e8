#include "window/launch_preferences.h"

#include <QLocale>
#include <QSettings>
#include <cmath>

#include "services/preference_store_location.h"

namespace zt::host {

namespace {

std::optional<QString> textValue(const QVariant& value) {
  if (value.metaType().id() != QMetaType::QString) return std::nullopt;
  return value.toString();
}

std::optional<double> anyNumberValue(const QVariant& value) {
  switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
      return value.toDouble();
    case QMetaType::QString: {
      bool ok = false;
      const double number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
      if (ok) return number;
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

// A size or position that is no finite number (nan, inf, a stored double gone wrong) would
// place the window nowhere: it counts as absent.
std::optional<double> numberValue(const QVariant& value) {
  const std::optional<double> number = anyNumberValue(value);
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return number;
}

bool boolValue(const QVariant& value) {
  if (value.metaType().id() == QMetaType::Bool) return value.toBool();
  return value.metaType().id() == QMetaType::QString && value.toString() == QLatin1String("true");
}

}  // namespace

QVariant SettingsPreferenceReader::value(const QString& key) {
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromLatin1(zmkit::kPreferenceOrganization),
                     QString::fromLatin1(zmkit::kPreferenceApplication));
  return settings.value(zmkit::prefixedPreferenceKey(key));
}

LaunchPreferences readLaunchPreferences(PreferenceReader& reader) {
  LaunchPreferences preferences;
  preferences.themeMode = textValue(reader.value(QStringLiteral("theme_mode")));
  preferences.appLocale = textValue(reader.value(QStringLiteral("app_locale")));
  preferences.windowWidth = numberValue(reader.value(QStringLiteral("window_width")));
  preferences.windowHeight = numberValue(reader.value(QStringLiteral("window_height")));
  preferences.windowX = numberValue(reader.value(QStringLiteral("window_x")));
  preferences.windowY = numberValue(reader.value(QStringLiteral("window_y")));
  preferences.windowMaximized = boolValue(reader.value(QStringLiteral("window_maximized")));
  return preferences;
}

}  // namespace zt::host
