#include "core/theme/key_value_store.h"

#include <QSettings>

namespace zt::app {

std::optional<QString> SettingsKeyValueStore::string(const QString& key) const {
  const QVariant value = QSettings().value(key);
  if (!value.isValid()) return std::nullopt;
  return value.toString();
}

void SettingsKeyValueStore::setString(const QString& key, const QString& value) {
  QSettings settings;
  settings.setValue(key, value);
  settings.sync();
}

void SettingsKeyValueStore::remove(const QString& key) {
  QSettings settings;
  settings.remove(key);
  settings.sync();
}

}  // namespace zt::app
