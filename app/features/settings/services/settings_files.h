#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

#include "features/settings/models/settings_import.h"

namespace zt::app::settings {

// The bytes of a settings file, or why there are none.
using SettingsFileRead = std::variant<QByteArray, ImportError>;

// The settings file on disk: where the user wants it, and reading and writing it.
class SettingsFiles {
 public:
  using PathAnswer = std::function<void(std::optional<QString>)>;
  virtual ~SettingsFiles() = default;
  // Each answers once: the chosen path, or nothing when the user cancelled.
  virtual void chooseExportTarget(const QString& prompt, const QString& defaultName,
                                  PathAnswer answer) = 0;
  virtual void chooseImportFile(const QString& prompt, const QString& typeLabel,
                                PathAnswer answer) = 0;
  // Replaces the file whole; answers the error text, empty on success.
  virtual QString write(const QString& path, const QByteArray& bytes) = 0;
  // At most `limit` bytes of a regular file, read off the event loop; a longer file is
  // refused unread, and so is anything that is not a regular file (a pipe, a device).
  virtual QFuture<SettingsFileRead> read(const QString& path, qint64 limit) = 0;
};

// The desktop's file choosers and the local file system.
class DiskSettingsFiles final : public SettingsFiles {
 public:
  void chooseExportTarget(const QString& prompt, const QString& defaultName,
                          PathAnswer answer) override;
  void chooseImportFile(const QString& prompt, const QString& typeLabel,
                        PathAnswer answer) override;
  QString write(const QString& path, const QByteArray& bytes) override;
  QFuture<SettingsFileRead> read(const QString& path, qint64 limit) override;
};

// The reading itself, on the calling thread. A pipe or a device is refused without waiting
// for a writer.
SettingsFileRead readSettingsFile(const QString& path, qint64 limit);

}  // namespace zt::app::settings
