#include "shared/utils/path_links.h"

#include <sys/stat.h>

#include <QDir>

#include "shared/utils/path_text.h"

namespace zt::app {

namespace {

bool holds(const QString& folder, const QString& path) {
  return path == folder || path.startsWith(folder == QLatin1String("/") ? folder : folder + u'/');
}

// The longest trusted folder that holds the path, else "/".
QString trustedFolderOf(const QString& path, const QStringList& trusted) {
  QString anchor = QStringLiteral("/");
  for (const QString& folder : trusted) {
    if (!folder.startsWith(u'/')) continue;
    const QString clean = QDir::cleanPath(folder);
    if (clean.size() > anchor.size() && holds(clean, path)) anchor = clean;
  }
  return anchor;
}

}  // namespace

bool runsThroughLink(const QString& path, const QStringList& trusted) {
  if (!path.startsWith(u'/')) return false;
  const QString clean = QDir::cleanPath(path);
  const QString anchor = trustedFolderOf(clean, trusted);
  const QStringList parts = clean.mid(anchor.size()).split(u'/', Qt::SkipEmptyParts);
  QString reached = anchor == QLatin1String("/") ? QString() : anchor;
  for (const QString& part : parts) {
    reached += u'/' + part;
    const std::optional<struct stat> status = entryStatus(reached);
    if (!status) return false;
    if (S_ISLNK(status->st_mode)) return true;
  }
  return false;
}

}  // namespace zt::app
