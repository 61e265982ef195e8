#include "features/security/services/system_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zt::app::security {

SystemFiles::SystemFiles(QString root) : root_(std::move(root)) {}

QString SystemFiles::resolve(const QString& path) const {
  return QDir(root_).filePath(path.startsWith(u'/') ? path.mid(1) : path);
}

bool SystemFiles::exists(const QString& path) const { return QFileInfo::exists(resolve(path)); }

std::optional<QString> SystemFiles::read(const QString& path) const {
  QFile file(resolve(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Pseudo-files report size 0, so read to the end rather than by size.
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return QString::fromUtf8(bytes);
}

std::optional<QDateTime> SystemFiles::modified(const QString& path) const {
  const QFileInfo info(resolve(path));
  if (!info.exists()) return std::nullopt;
  return info.lastModified();
}

QStringList SystemFiles::entries(const QString& folder) const {
  return QDir(resolve(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace zt::app::security
