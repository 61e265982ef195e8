#include "core/data_folder/legacy_migration_report.h"

namespace zt::app {

QStringList LegacyMigrationReport::lines() const {
  QStringList result;
  for (const QString& entry : moved) result << QStringLiteral("moved ") + entry;
  for (const QString& entry : kept) {
    result << QStringLiteral("kept ") + entry +
                  QStringLiteral(" (the data folder already has one)");
  }
  for (const QString& entry : failed) result << QStringLiteral("could not move ") + entry;
  for (const QString& entry : removedFolders) {
    result << QStringLiteral("removed the empty folder ") + entry;
  }
  for (const QString& entry : staleFonts) {
    result << QStringLiteral("removed the stale font download ") + entry;
  }
  return result;
}

}  // namespace zt::app
