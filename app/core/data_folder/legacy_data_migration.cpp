#include "core/data_folder/legacy_data_migration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/data_folder/migration_files.h"

namespace zt::app {

using migration::entryExists;
using migration::Failure;

namespace {

QString joined(const QString& folder, const QString& name) {
  return folder + QLatin1Char('/') + name;
}

// Moves one file unless the target exists; answers whether it moved.
bool moveFile(const LegacyDataMigration& migration, const QString& source, const QString& target,
              LegacyMigrationReport& report) {
  if (!QFileInfo(source).isFile()) return false;
  if (entryExists(target)) {
    report.kept << source;
    return false;
  }
  try {
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
      throw Failure(QStringLiteral("could not create ") + QFileInfo(target).absolutePath());
    }
    QString renameError;
    if (!migration.rename(source, target, &renameError)) {
      QFile copy(source);
      if (!copy.copy(target)) throw Failure(copy.errorString());
      if (QFileInfo(target).size() != QFileInfo(source).size()) {
        QFile::remove(target);
        throw Failure(QStringLiteral("copy is incomplete: ") + target);
      }
      if (!QFile::remove(source)) throw Failure(QStringLiteral("could not delete the original"));
    }
    report.moved << source + QStringLiteral(" to ") + target;
    return true;
  } catch (const Failure& failure) {
    report.failed << source + QStringLiteral(": ") + failure.text();
    return false;
  }
}

void moveNamedFiles(const LegacyDataMigration& migration, const QString& folder,
                    const QString& targetFolder,
                    const std::function<bool(const QString&)>& selected,
                    LegacyMigrationReport& report) {
  if (QDir::cleanPath(folder) == QDir::cleanPath(targetFolder) || !QFileInfo(folder).isDir())
    return;
  QDir dir(folder);
  if (!dir.isReadable()) {
    report.failed << folder + QStringLiteral(": the folder cannot be listed");
    return;
  }
  bool anyMoved = false;
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
    if (!selected(name)) continue;
    anyMoved =
        moveFile(migration, joined(folder, name), joined(targetFolder, name), report) || anyMoved;
  }
  if (anyMoved) migration::removeFolderAndLegacyParent(folder, report);
}

void deleteStaleFonts(const QString& dataFolder, LegacyMigrationReport& report) {
  static const QRegularExpression fontName(
      QStringLiteral("^[A-Za-z]+_(regular|italic|[1-9]00(italic)?)_[0-9a-f]{64}\\.(ttf|otf)$"));
  QDir dir(dataFolder);
  if (!dir.exists()) return;
  for (const QFileInfo& entry :
       dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name)) {
    if (!fontName.match(entry.fileName()).hasMatch()) continue;
    if (QFile::remove(entry.filePath())) {
      report.staleFonts << entry.filePath();
    } else {
      report.failed << entry.filePath();
    }
  }
}

}  // namespace

LegacyDataMigration LegacyDataMigration::forPlatform(const QString& dataFolder) {
  LegacyDataMigration migration;
  migration.dataFolder = dataFolder;
  const QString home = qEnvironmentVariable("HOME");
  if (home.isEmpty()) return migration;
  migration.metricsConfigFolders = {home + QStringLiteral("/Library/Application Support/zelmor")};
  migration.logFolders = {home + QStringLiteral("/Library/Logs/ZelmorTarvo")};
  migration.quarantineFolders = {
      home + QStringLiteral("/Library/Application Support/ZelmorTarvo/quarantine")};
  return migration;
}

bool LegacyDataMigration::plainRename(const QString& from, const QString& to, QString* error) {
  if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) {
    return true;
  }
  if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
  return false;
}

LegacyMigrationReport LegacyDataMigration::run() const {
  LegacyMigrationReport report;
  for (const QString& folder : metricsConfigFolders) {
    if (QDir::cleanPath(folder) == QDir::cleanPath(dataFolder)) continue;
    const QString name = QStringLiteral("metrics_config.json");
    if (moveFile(*this, joined(folder, name), joined(dataFolder, name), report)) {
      migration::removeFolderIfEmpty(folder, report);
    }
  }
  const QString logsTarget = joined(dataFolder, QStringLiteral("app_logs"));
  for (const QString& folder : logFolders) {
    moveNamedFiles(
        *this, folder, logsTarget,
        [](const QString& name) {
          return name.startsWith(QStringLiteral("zelmor_tarvo_")) &&
                 name.endsWith(QStringLiteral(".log"));
        },
        report);
  }
  const QString backupsTarget = joined(dataFolder, QStringLiteral("registry_backups"));
  for (const QString& folder : registryBackupFolders) {
    moveNamedFiles(
        *this, folder, backupsTarget,
        [](const QString& name) { return name.toLower().endsWith(QStringLiteral(".reg")); },
        report);
  }
  deleteStaleFonts(dataFolder, report);
  return report;
}

}  // namespace zt::app
