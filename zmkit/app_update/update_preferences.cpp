#include "app_update/update_preferences.h"

namespace zt::kit {

bool UpdatePreferences::readFlag(const QString& key, bool fallback) const {
  const QVariant value = store_->value(key);
  if (!value.isValid()) return fallback;
  if (value.metaType().id() == QMetaType::Bool) return value.toBool();
  const QString text = value.toString();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return fallback;
}

std::optional<QString> UpdatePreferences::readText(const QString& key) const {
  const QVariant value = store_->value(key);
  if (!value.isValid() || value.toString().isEmpty()) return std::nullopt;
  return value.toString();
}

bool UpdatePreferences::readAutoCheck() const { return readFlag(kAutoCheck, true); }

void UpdatePreferences::writeAutoCheck(bool enabled) { store_->setValue(kAutoCheck, enabled); }

std::optional<QString> UpdatePreferences::readSkippedVersion() const {
  return readText(kDismissedVersion);
}

void UpdatePreferences::writeSkippedVersion(const std::optional<QString>& version) {
  if (version) {
    store_->setValue(kDismissedVersion, *version);
  } else {
    store_->remove(kDismissedVersion);
  }
}

bool UpdatePreferences::readIncludePreRelease() const {
  return readFlag(kIncludePreRelease, false);
}

std::optional<QDateTime> UpdatePreferences::readLastChecked() const {
  bool ok = false;
  const qint64 milliseconds = store_->value(kLastCheck).toLongLong(&ok);
  if (!ok) return std::nullopt;
  return QDateTime::fromMSecsSinceEpoch(milliseconds);
}

void UpdatePreferences::writeLastChecked(const QDateTime& time) {
  store_->setValue(kLastCheck, time.toMSecsSinceEpoch());
}

std::optional<QString> UpdatePreferences::readDownloadFolder() const {
  return readText(kDownloadFolder);
}

void UpdatePreferences::writeDownloadFolder(const QString& folder) {
  store_->setValue(kDownloadFolder, folder);
}

std::optional<QString> UpdatePreferences::readDownloadFormat() const {
  return readText(kDownloadFormat);
}

void UpdatePreferences::writeDownloadFormat(const QString& key) {
  store_->setValue(kDownloadFormat, key);
}

std::optional<QString> UpdatePreferences::readLastNotifiedVersion() const {
  return readText(kLastNotifiedVersion);
}

void UpdatePreferences::writeLastNotifiedVersion(const QString& version) {
  store_->setValue(kLastNotifiedVersion, version);
}

}  // namespace zt::kit
