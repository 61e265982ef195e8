#include "core/preferences/preference_store.h"

#include <QSettings>

#include "services/preference_store_location.h"

namespace zt::app {
namespace {

QSettings openSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                   QString::fromLatin1(zmkit::kPreferenceOrganization),
                   QString::fromLatin1(zmkit::kPreferenceApplication));
}

}  // namespace

QVariant SettingsPreferenceStore::value(const QString& key) const {
  return openSettings().value(zmkit::prefixedPreferenceKey(key));
}

bool SettingsPreferenceStore::contains(const QString& key) const {
  return openSettings().contains(zmkit::prefixedPreferenceKey(key));
}

void SettingsPreferenceStore::setValue(const QString& key, const QVariant& value) {
  QSettings settings = openSettings();
  settings.setValue(zmkit::prefixedPreferenceKey(key), value);
  settings.sync();
}

void SettingsPreferenceStore::remove(const QString& key) {
  QSettings settings = openSettings();
  settings.remove(zmkit::prefixedPreferenceKey(key));
  settings.sync();
}

}  // namespace zt::app
