#pragma once

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QSet>
#include <functional>
#include <optional>

#include "features/security/models/quarantined_file.h"
#include "shared/utils/loop_task.h"
#include "zt_bridge/app_records.h"

namespace zt::app {
class PreferenceStore;
}

namespace zt::app::security {

// `occupied`: a restore found something at the file's former place and left both alone.
enum class QuarantineFailure { load, quarantine, restore, remove, fileMissing, refused, occupied };

struct QuarantineState {
  QList<QuarantinedFile> quarantinedFiles;  // newest first
  // This run's ignored, quarantined or deleted threats, by path text; a restore takes its
  // path out again.
  QSet<QString> ignoredPaths;
  bool isLoading = false;
  std::optional<QString> error;
  std::optional<QuarantineFailure> failure;
  std::optional<QString> refusal;

  // A copy that starts an operation: loading, the last failure cleared.
  QuarantineState started() const { return {quarantinedFiles, ignoredPaths, true, {}, {}, {}}; }
};

// What the quarantine works with; the start sequence's data folder, the core and the
// preferences in the application, fakes in tests.
struct QuarantineServices {
  std::function<QString()> folder;
  // The deletion check's refusal code for a path, none when it may be removed.
  std::function<std::optional<QString>(const QString& path)> refusal;
  std::function<QFuture<CleanResultData>(const QString& path)> moveToTrash;
  // Finishes when the start-up move of an older quarantine is over.
  std::function<QFuture<void>()> folderMoved;
  // Makes a new folder owner-only: none on success, else the reason.
  std::function<std::optional<QString>(const QString& folder)> restrictToUser;
  // Gives a quarantined file the operating system's quarantine mark, where there is one.
  std::function<void(const QString& path, const QDateTime& at)> markQuarantined;
  std::function<int()> keepDays;
  PreferenceStore* preferences = nullptr;  // holds quarantine_purge_since
  std::function<QDateTime()> now;
};

// The quarantine: moves flagged files in, lists, restores and deletes them, purges those
// kept longer than the keep period, deletes flagged files to the Trash through the core
// and remembers the threats the user dealt with in this run.
class QuarantineNotifier : public QObject {
  Q_OBJECT
 public:
  explicit QuarantineNotifier(QuarantineServices services, QObject* parent = nullptr);

  const QuarantineState& state() const { return state_; }

  QFuture<void> loadQuarantined();
  QFuture<bool> quarantineFile(const QString& path, const QString& threatName, int severity);
  // The paths are taken by value: callers pass them straight from state(), which these replace.
  QFuture<bool> restoreFile(QString quarantinePath, QString originalPath);
  QFuture<bool> deleteQuarantined(QString quarantinePath);
  QFuture<bool> deleteFile(const QString& path);
  void ignoreThreat(const QString& path);

 signals:
  void stateChanged();

 private:
  LoopTask<void> load();
  LoopTask<bool> trash(QString path);
  void publish(QuarantineState state);
  bool fail(QuarantineFailure failure, const QString& error);
  bool refuse(const QString& path, const QString& code);
  std::optional<QDateTime> purgeStart(const QDateTime& now);
  QList<QuarantinedFile> purgeExpired(QList<QuarantinedFile> files);

  QuarantineServices services_;
  QuarantineState state_;
};

}  // namespace zt::app::security
