#include "features/monitor/services/system_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zt::app::monitor {

QString SystemFiles::at(const QString& path) const {
  if (root_ == QLatin1String("/")) return path;
  return root_ + path;
}

std::optional<QString> SystemFiles::read(const QString& path) const {
  QFile file(at(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Kernel files report no size: read to the end, never more than 4 MiB.
  const QByteArray bytes = file.read(4 << 20);
  return QString::fromUtf8(bytes);
}

std::optional<QString> SystemFiles::value(const QString& path) const {
  const std::optional<QString> text = read(path);
  if (!text) return std::nullopt;
  return text->trimmed();
}

std::optional<qint64> SystemFiles::number(const QString& path) const {
  const std::optional<QString> text = value(path);
  if (!text) return std::nullopt;
  bool ok = false;
  const qint64 parsed = text->toLongLong(&ok);
  return ok ? std::optional<qint64>(parsed) : std::nullopt;
}

QStringList SystemFiles::entries(const QString& folder) const {
  return QDir(at(folder))
      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

bool SystemFiles::exists(const QString& path) const { return QFileInfo::exists(at(path)); }

bool isDrmCard(const QString& name) {
  if (!name.startsWith(QLatin1String("card")) || name.size() == 4) return false;
  for (qsizetype i = 4; i < name.size(); ++i) {
    if (!name[i].isDigit()) return false;
  }
  return true;
}

}  // namespace zt::app::monitor
