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

// Whether the file took what was written; reading a file that cannot be read counts too.
bool savedToFile(QSettings& settings) {
  settings.sync();
  return settings.status() == QSettings::NoError;
}

const QString kProbeKey = QStringLiteral("store_probe");

}  // namespace

SettingsPreferenceStore::SettingsPreferenceStore() {
  // Written and taken back in one save: the file is rewritten as it was, or found unusable.
  QSettings settings = openSettings();
  settings.setValue(zmkit::prefixedPreferenceKey(kProbeKey), true);
  settings.remove(zmkit::prefixedPreferenceKey(kProbeKey));
  if (!savedToFile(settings)) unsavable_ = settings.fileName();
}

QVariant SettingsPreferenceStore::value(const QString& key) const {
  if (unsaved_.contains(key)) return unsaved_.value(key);
  return openSettings().value(zmkit::prefixedPreferenceKey(key));
}

bool SettingsPreferenceStore::contains(const QString& key) const {
  if (unsaved_.contains(key)) return unsaved_.value(key).isValid();
  return openSettings().contains(zmkit::prefixedPreferenceKey(key));
}

void SettingsPreferenceStore::setValue(const QString& key, const QVariant& value) {
  QSettings settings = openSettings();
  settings.setValue(zmkit::prefixedPreferenceKey(key), value);
  settle(savedToFile(settings), key, value);
}

void SettingsPreferenceStore::remove(const QString& key) {
  QSettings settings = openSettings();
  settings.remove(zmkit::prefixedPreferenceKey(key));
  settle(savedToFile(settings), key, QVariant());
}

void SettingsPreferenceStore::setUnsavableListener(std::function<void()> listener) {
  listener_ = std::move(listener);
}

void SettingsPreferenceStore::settle(bool saved, const QString& key, const QVariant& value) {
  if (saved && !unsavable_) {
    unsaved_.remove(key);
    return;
  }
  unsaved_.insert(key, value);
  if (unsavable_) return;
  unsavable_ = openSettings().fileName();
  if (listener_) listener_();
}

}  // namespace zt::app
