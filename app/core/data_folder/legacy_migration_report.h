#pragma once

#include <QStringList>

namespace zt::app {

// What a legacy-data migration did, rendered as log lines.
struct LegacyMigrationReport {
  QStringList moved;   // "source to target", with a suffix for the quarantine cases
  QStringList kept;    // sources left because the data folder already has one
  QStringList failed;  // "path: error", or a bare path
  QStringList removedFolders;
  QStringList staleFonts;

  QStringList lines() const;
};

}  // namespace zt::app
