#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

#include "features/settings/models/settings_import.h"

namespace zt::app::settings {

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
  // At most `limit` bytes; a longer file is refused unread.
  virtual std::variant<QByteArray, ImportError> read(const QString& path, qint64 limit) = 0;
};

// The desktop's file choosers and the local file system.
class DiskSettingsFiles final : public SettingsFiles {
 public:
  void chooseExportTarget(const QString& prompt, const QString& defaultName,
                          PathAnswer answer) override;
  void chooseImportFile(const QString& prompt, const QString& typeLabel,
                        PathAnswer answer) override;
  QString write(const QString& path, const QByteArray& bytes) override;
  std::variant<QByteArray, ImportError> read(const QString& path, qint64 limit) override;
};

}  // namespace zt::app::settings
