#include "platform/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zt::host {

namespace {

// Removes one entry without following symbolic links: a link is removed as a link, its
// target stays untouched.
bool removeEntry(const QFileInfo& entry) {
  if (entry.isDir() && !entry.isSymLink()) return QDir(entry.filePath()).removeRecursively();
  return QFile::remove(entry.filePath());
}

QString emptyFolder(const QString& path) {
  QDir folder(path);
  if (!folder.exists()) return QString();
  const auto entries =
      folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& entry : entries) {
    if (!removeEntry(entry)) return QStringLiteral("Could not remove ") + entry.filePath();
  }
  return QString();
}

}  // namespace

QString XdgTrash::defaultFolder() {
  QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome)) {
    dataHome = QDir::homePath() + QStringLiteral("/.local/share");
  }
  return dataHome + QStringLiteral("/Trash");
}

QString XdgTrash::empty() {
  // Files before their info entries: a leftover info entry without its file is ignored
  // by Trash viewers, while a file without its info entry would linger unseen.
  for (const char* part : {"files", "info", "expunged"}) {
    const QString error = emptyFolder(folder_ + QLatin1Char('/') + QLatin1String(part));
    if (!error.isEmpty()) return error;
  }
  const QString sizes = folder_ + QStringLiteral("/directorysizes");
  if (QFileInfo::exists(sizes) && !QFile::remove(sizes)) {
    return QStringLiteral("Could not remove ") + sizes;
  }
  return QString();
}

}  // namespace zt::host
