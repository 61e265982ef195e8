#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace zt::host {

// The saved preferences the window is styled from before App starts.
struct LaunchPreferences {
  std::optional<QString> themeMode;
  std::optional<QString> appLocale;
  std::optional<double> windowWidth;
  std::optional<double> windowHeight;
  std::optional<double> windowX;
  std::optional<double> windowY;
  bool windowMaximized = false;
};

// Raw access to App's preference store (the key is given without the store's prefix).
class PreferenceReader {
 public:
  virtual ~PreferenceReader() = default;
  virtual QVariant value(const QString& key) = 0;
};

// QSettings at App's preference location, keys under the store's prefix.
class SettingsPreferenceReader final : public PreferenceReader {
 public:
  QVariant value(const QString& key) override;
};

// Reads the seven launch keys. The store may hand numbers and booleans back as texts (the
// INI format keeps no types): a text that reads wholly as a number counts as a number,
// "true"/"false" as a boolean; anything else, and a number that is not finite, counts as absent.
LaunchPreferences readLaunchPreferences(PreferenceReader& reader);

}  // namespace zt::host
