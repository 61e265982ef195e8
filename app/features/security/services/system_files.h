#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace zt::app::security {

// The system files the audit reads, below a root folder ("/" for the running system, a
// fixture tree in tests). Paths are absolute system paths such as "/etc/passwd".
class SystemFiles {
 public:
  explicit SystemFiles(QString root = QStringLiteral("/"));

  bool exists(const QString& path) const;
  // The file's text; absent when it cannot be read (missing, no permission, not a file).
  std::optional<QString> read(const QString& path) const;
  // The names of the files in a folder, in name order; empty when it cannot be listed.
  QStringList entries(const QString& folder) const;
  // When the file was last modified; none when it does not exist.
  std::optional<QDateTime> modified(const QString& path) const;

 private:
  QString resolve(const QString& path) const;
  QString root_;
};

}  // namespace zt::app::security
