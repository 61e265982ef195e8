#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/log/log.h"

namespace zt::app {

// The one logger of App behind `Log`: every entry, with personal data redacted, goes to the
// standard output, to Qt's message output under "ZelmorTarvo.<LEVEL>" and, once
// initialised, to the day's file zelmor_tarvo_<yyyy-MM-dd>.log in the log folder.
class LogService {
 public:
  using Clock = std::function<QDateTime()>;

  static constexpr qint64 kRotationBytes = 10485760;
  static constexpr int kFilesKept = 5;

  explicit LogService(Clock clock = &QDateTime::currentDateTime);
  ~LogService();

  // The process-wide instance; creating it makes it the writer of `Log`.
  static LogService& instance();

  // Opens the day's file in the given folder, else the data folder's logs, else the per-user
  // fallback. Resets the level to info. Does nothing while initialised; never fails.
  void initialize(const std::optional<QString>& logDirectoryPath);
  void setLevel(LogLevel level);
  void dispose();

  bool initialized() const { return file_ != nullptr; }
  std::optional<QString> logDirectoryPath() const;
  QString currentFilePath() const;

  void write(LogLevel level, const QString& tag, const QString& message);

  // Keeps the five ".log" files whose paths sort highest; errors stop the cleanup quietly.
  static void removeOldFiles(const QString& directory);

 private:
  void openFile(const QString& directory);
  void rotateIfLarge();

  Clock clock_;
  std::optional<QString> givenPath_;
  QString directory_;
  std::unique_ptr<QFile> file_;
};

}  // namespace zt::app
