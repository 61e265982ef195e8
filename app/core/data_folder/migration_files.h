#pragma once

#include <QString>
#include <stdexcept>

#include "core/data_folder/legacy_migration_report.h"

namespace zt::app::migration {

// A failure of one file or pair; its text goes into the report's failed list.
struct Failure : std::runtime_error {
  explicit Failure(const QString& text) : std::runtime_error(text.toStdString()) {}
  QString text() const { return QString::fromStdString(what()); }
};

// Whether anything, a dangling link included, is at the path.
bool entryExists(const QString& path);
// Deletes an existing empty folder and reports it; false when not removed.
bool removeFolderIfEmpty(const QString& folder, LegacyMigrationReport& report);
// Removes the folder if empty and then its parent when that is named "ZelmorTarvo".
void removeFolderAndLegacyParent(const QString& folder, LegacyMigrationReport& report);
// Equal length and equal SHA-256 digests, whatever the size.
bool sameContent(const QString& a, const QString& b);
QByteArray readBytes(const QString& path);  // throws Failure

}  // namespace zt::app::migration
