#pragma once

#include <QStringList>

#include "core/providers/provider_scope.h"

namespace zt::app {
class PreferencesService;
}

namespace zt::app::cleaner {

// The preferences the cleaner reads and writes, with their defaults when absent:
// delete_to_trash (true), include_hidden_files (false), downloads_old_days (7),
// cleaner_excluded_categories and cleaner_excluded_files (empty), cleaner_project_roots
// (empty).
class CleanerPreferences {
 public:
  virtual ~CleanerPreferences() = default;
  virtual bool deleteToTrash() const = 0;
  virtual bool includeHiddenFiles() const = 0;
  virtual int downloadsOldDays() const = 0;
  virtual QStringList excludedCategories() const = 0;
  virtual void setExcludedCategories(const QStringList& identifiers) = 0;
  virtual QStringList excludedFiles() const = 0;
  virtual void setExcludedFiles(const QStringList& paths) = 0;
  virtual QStringList projectRoots() const = 0;
};

// The cleaner's preferences in the application's one preference service, so the settings
// pages, the import and export and the cleaner see the same values.
class StoredCleanerPreferences : public CleanerPreferences {
 public:
  explicit StoredCleanerPreferences(PreferencesService& preferences) : preferences_(preferences) {}

  bool deleteToTrash() const override;
  bool includeHiddenFiles() const override;
  // A negative stored count reads as the default of 7 days.
  int downloadsOldDays() const override;
  QStringList excludedCategories() const override;
  void setExcludedCategories(const QStringList& identifiers) override;
  QStringList excludedFiles() const override;
  void setExcludedFiles(const QStringList& paths) override;
  QStringList projectRoots() const override;

 private:
  PreferencesService& preferences_;
};

// The cleaner's preferences in the scope's preference service.
extern const Provider<CleanerPreferences> cleanerPreferencesProvider;

}  // namespace zt::app::cleaner
