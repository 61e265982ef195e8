#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/data_folder/legacy_migration_report.h"

namespace zt::app {

// Moves what earlier versions left outside the data folder into it: metrics settings and
// logs at start, quarantined files with their records once the window is ready; deletes
// stale font downloads. Never overwrites, verifies every copy, and is safe to repeat.
struct LegacyDataMigration {
  // Renames a file into place; false (with the reason) when the file system refuses, for
  // example across devices, in which case the file is copied instead.
  using RenameStep = std::function<bool(const QString& from, const QString& to, QString* error)>;

  QString dataFolder;
  QStringList metricsConfigFolders;
  QStringList logFolders;
  QStringList registryBackupFolders;
  QStringList quarantineFolders;
  RenameStep rename = plainRename;

  // The folders earlier versions used below HOME; none when HOME is empty.
  static LegacyDataMigration forPlatform(const QString& dataFolder);
  static bool plainRename(const QString& from, const QString& to, QString* error);

  LegacyMigrationReport run() const;
  LegacyMigrationReport moveQuarantine() const;
};

}  // namespace zt::app
