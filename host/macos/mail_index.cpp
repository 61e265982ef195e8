#include "macos/mail_index.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>

#include "channels/result_map.h"

namespace zt::host::macos {

namespace {

QString mailDataFolder(const QString& home) {
  for (const char* version : {"V10", "V9", "V8", "V7"}) {
    const QString folder = home + QStringLiteral("/Library/Mail/") + QLatin1String(version);
    if (QFileInfo(folder).isDir()) return folder;
  }
  return QString();
}

QVariantMap removeFailed(const QString& path, const QString& reason) {
  return withArg(
      resultMap(false, QStringLiteral("removeFailed"),
                QStringLiteral("Failed to remove ") + path + QStringLiteral(": ") + reason,
                reason.trimmed()),
      path);
}

}  // namespace

QVariantMap rebuildMailIndex(const QString& home, const std::function<bool()>& mailIsRunning) {
  const QString folder = mailDataFolder(home);
  if (folder.isEmpty()) {
    return resultMap(false, QStringLiteral("mailDataNotFound"),
                     QStringLiteral("Mail data directory not found"));
  }
  if (mailIsRunning()) {
    return resultMap(false, QStringLiteral("mailRunning"),
                     QStringLiteral("Quit Mail before rebuilding its index"));
  }
  const QString base = folder + QStringLiteral("/MailData/Envelope Index");
  QList<QPair<QString, QString>> setAside;  // original path, temporary path
  for (const QString& path : {base, base + QStringLiteral("-shm"), base + QStringLiteral("-wal")}) {
    if (!QFileInfo::exists(path)) continue;
    const QString aside = path + QStringLiteral(".zelmor-removing");
    QFile file(path);
    if (!file.rename(aside)) {
      const QString reason = file.errorString();
      for (const auto& [original, temporary] : setAside) QFile::rename(temporary, original);
      return removeFailed(path, reason);
    }
    setAside.append({path, aside});
  }
  for (const auto& [original, temporary] : setAside) QFile::remove(temporary);
  const qint64 removed = setAside.size();
  if (removed == 0) {
    return resultMap(true, QStringLiteral("mailIndexNotFound"),
                     QStringLiteral("No Mail index files found to rebuild"));
  }
  return withNumber(
      resultMap(true, QStringLiteral("mailIndexRemoved"),
                QStringLiteral("Removed ") + QString::number(removed) +
                    QStringLiteral(" index file(s). Mail will rebuild on next launch.")),
      removed);
}

}  // namespace zt::host::macos
