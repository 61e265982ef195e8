#include "core/data_folder/migration_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zt::app::migration {
namespace {

QByteArray digest(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw Failure(path + QStringLiteral(": ") + file.errorString());
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) throw Failure(path + QStringLiteral(": could not be read"));
  return hash.result();
}

}  // namespace

bool entryExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

bool removeFolderIfEmpty(const QString& folder, LegacyMigrationReport& report) {
  QDir dir(folder);
  if (!dir.exists()) return false;
  if (!dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
           .isEmpty()) {
    return false;
  }
  if (!QDir().rmdir(folder)) return false;
  report.removedFolders << folder;
  return true;
}

void removeFolderAndLegacyParent(const QString& folder, LegacyMigrationReport& report) {
  if (!removeFolderIfEmpty(folder, report)) return;
  const QFileInfo parent(QFileInfo(folder).absolutePath());
  if (parent.fileName() == QLatin1String("ZelmorTarvo")) {
    removeFolderIfEmpty(parent.filePath(), report);
  }
}

bool sameContent(const QString& a, const QString& b) {
  if (QFileInfo(a).size() != QFileInfo(b).size()) return false;
  return digest(a) == digest(b);
}

QByteArray readBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw Failure(file.errorString());
  return file.readAll();
}

}  // namespace zt::app::migration
