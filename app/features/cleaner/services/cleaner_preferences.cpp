#include "features/cleaner/services/cleaner_preferences.h"

#include "core/preferences/preferences_service.h"
#include "core/providers/app_providers.h"

namespace zt::app::cleaner {

namespace {
constexpr int kDefaultDownloadsOldDays = 7;
}  // namespace

bool StoredCleanerPreferences::deleteToTrash() const { return preferences_.deleteToTrash(); }

bool StoredCleanerPreferences::includeHiddenFiles() const {
  return preferences_.includeHiddenFiles();
}

int StoredCleanerPreferences::downloadsOldDays() const {
  const int days = preferences_.downloadsOldDays();
  return days >= 0 ? days : kDefaultDownloadsOldDays;
}

QStringList StoredCleanerPreferences::excludedCategories() const {
  return preferences_.excludedCategories();
}

void StoredCleanerPreferences::setExcludedCategories(const QStringList& identifiers) {
  preferences_.setExcludedCategories(identifiers);
}

QStringList StoredCleanerPreferences::excludedFiles() const { return preferences_.excludedFiles(); }

void StoredCleanerPreferences::setExcludedFiles(const QStringList& paths) {
  preferences_.setExcludedFiles(paths);
}

QStringList StoredCleanerPreferences::projectRoots() const { return preferences_.projectRoots(); }

const Provider<CleanerPreferences> cleanerPreferencesProvider{
    QStringLiteral("cleanerPreferences"), [](ProviderScope& scope) {
      return std::make_shared<StoredCleanerPreferences>(scope.read(preferencesServiceProvider));
    }};

}  // namespace zt::app::cleaner
