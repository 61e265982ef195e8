#include "features/cleaner/services/cleaner_preferences.h"

#include <QSettings>

namespace zt::app::cleaner {

namespace {

QVariant read(const char* key, const QVariant& fallback) {
  return QSettings().value(QLatin1String(key), fallback);
}

}  // namespace

bool SettingsCleanerPreferences::deleteToTrash() const {
  return read("delete_to_trash", true).toBool();
}

bool SettingsCleanerPreferences::includeHiddenFiles() const {
  return read("include_hidden_files", false).toBool();
}

int SettingsCleanerPreferences::downloadsOldDays() const {
  bool ok = false;
  const int days = read("downloads_old_days", 7).toInt(&ok);
  return ok && days >= 0 ? days : 7;
}

QStringList SettingsCleanerPreferences::excludedCategories() const {
  return read("cleaner_excluded_categories", QStringList()).toStringList();
}

void SettingsCleanerPreferences::setExcludedCategories(const QStringList& identifiers) {
  QSettings().setValue(QStringLiteral("cleaner_excluded_categories"), identifiers);
}

QStringList SettingsCleanerPreferences::excludedFiles() const {
  return read("cleaner_excluded_files", QStringList()).toStringList();
}

void SettingsCleanerPreferences::setExcludedFiles(const QStringList& paths) {
  QSettings().setValue(QStringLiteral("cleaner_excluded_files"), paths);
}

QStringList SettingsCleanerPreferences::projectRoots() const {
  return read("cleaner_project_roots", QStringList()).toStringList();
}

}  // namespace zt::app::cleaner
