#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFuture>
#include <QHash>
#include <QPromise>
#include <QSet>
#include <functional>
#include <map>
#include <stdexcept>

#include "features/cleaner/services/cleaner_feedback.h"
#include "features/cleaner/services/cleaner_preferences.h"
#include "features/cleaner/services/junk_core.h"
#include "l10n/catalogue_fixture.h"

namespace zt::app::cleaner::testing {

template <typename T>
QFuture<T> failedFuture(const char* message) {
  QPromise<T> promise;
  promise.start();
  promise.setException(std::make_exception_ptr(std::runtime_error(message)));
  promise.finish();
  return promise.future();
}

// Runs the event loop until the future has finished.
template <typename T>
void waitFor(const QFuture<T>& future) {
  QElapsedTimer timer;
  timer.start();
  while (!future.isFinished() && timer.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

inline JunkFileEntry entry(const QString& path, quint64 size, quint8 risk = 0,
                           std::optional<QString> group = std::nullopt, QStringList extraPaths = {},
                           std::optional<ToolCommandData> command = std::nullopt) {
  return JunkFileEntry(path, size, 0, QStringLiteral("desc"), QString(), {}, risk, group,
                       extraPaths, command);
}

inline CategoryScanResult categoryRecord(const QString& key, QList<JunkFileEntry> files) {
  quint64 total = 0;
  for (const auto& f : files) total += f.size();
  return CategoryScanResult(key, files, total, {});
}

// A core that answers from tables and records what it was asked.
class FakeJunkCore : public JunkCore {
 public:
  std::map<QString, QList<CategoryScanResult>> scans;  // by requested category key
  QSet<QString> failingScans;
  QStringList scanned;
  QList<JunkScanProgressData> progressPerScan;
  std::function<void(const QString&)> duringScan;  // runs inside each scan call
  int plainScans = 0;

  QList<QStringList> cleanBatches;
  QList<bool> cleanTrashFlags;
  QStringList cleanActions;
  int failCleanCall = -1;  // the zero-based clean call that fails
  QSet<QString> failingPaths;
  std::function<void(int)> duringClean;
  QHash<QString, qint64> sizes;
  QHash<QString, quint64> filesIn;  // the files a removed path held (1 when not given)
  // A folder whose permanent deletion is stopped part way: the files and bytes that went.
  QHash<QString, std::pair<quint64, quint64>> stopsInside;

  QStringList commandsRun;
  QList<quint64> commandTokens;  // the cancel token each tool command was given
  std::function<ToolCommandResultData(const JunkFile&)> commandResult;

  quint64 nextToken = 41;
  QList<quint64> cancelled;
  QStringList projectRoots;
  bool systemInfoFails = true;
  quint64 diskTotal = 0;
  quint64 diskUsed = 0;

  QFuture<ScanResultData> scanJunkFiles(const JunkScanRequest& request) override {
    ++plainScans;
    return answer(request.categories.value(0));
  }

  QFuture<ScanResultData> scanJunkFilesReporting(JunkScanReportingRequest request) override {
    if (request.onProgress) {
      for (const auto& record : progressPerScan) request.onProgress(record);
    }
    return answer(request.categories.value(0));
  }

  QFuture<CleanResultData> cleanJunkFiles(CleanRequest request) override {
    const int call = static_cast<int>(cleanBatches.size());
    cleanBatches.append(request.paths);
    cleanTrashFlags.append(request.toTrash);
    cleanActions.append(request.action);
    if (duringClean) duringClean(call);
    if (call == failCleanCall) return failedFuture<CleanResultData>("the core went away");
    quint64 freed = 0;
    quint32 removed = 0;
    quint32 failed = 0;
    quint64 files = 0;
    QStringList failures;
    QStringList failedPaths;
    QStringList removedPaths;
    std::optional<QString> stoppedPath;
    for (const QString& path : request.paths) {
      if (stopsInside.contains(path)) {
        files += stopsInside.value(path).first;
        freed += stopsInside.value(path).second;
        stoppedPath = path;
        break;
      }
      if (failingPaths.contains(path)) {
        ++failed;
        failures << path + QStringLiteral(": denied");
        failedPaths << path;
        continue;
      }
      freed += static_cast<quint64>(sizes.value(path, 0));
      ++removed;
      files += filesIn.value(path, 1);
      removedPaths << path;
      if (request.onProgress) {
        request.onProgress(CleanProgressData(freed, removed, path, std::nullopt));
      }
    }
    return QtFuture::makeReadyFuture(CleanResultData(freed, removed, failed, failures, removedPaths,
                                                     request.toTrash, stoppedPath, files,
                                                     failedPaths));
  }

  QFuture<ToolCommandResultData> runToolCommand(const JunkFile& item, const QString&,
                                                quint64 cancelToken) override {
    commandsRun << item.path;
    commandTokens << cancelToken;
    return QtFuture::makeReadyFuture(commandResult(item));
  }

  quint64 newScanToken() override { return ++nextToken; }
  void cancelScan(quint64 token) override { cancelled << token; }
  void setCleanerProjectRoots(const QStringList& roots) override { projectRoots = roots; }
  SystemInfo systemInfo() override {
    if (systemInfoFails) throw std::runtime_error("no system information");
    return SystemInfo(QString(), QString(), QString(), QString(), QString(), 0, 0, 0, 0, diskTotal,
                      diskUsed, diskTotal > diskUsed ? diskTotal - diskUsed : 0, 0);
  }

 private:
  QFuture<ScanResultData> answer(const QString& key) {
    scanned << key;
    if (duringScan) duringScan(key);
    if (failingScans.contains(key)) return failedFuture<ScanResultData>("scanner crashed");
    const QList<CategoryScanResult> records =
        scans.count(key) ? scans.at(key) : QList<CategoryScanResult>{};
    return QtFuture::makeReadyFuture(ScanResultData(records, 0, 0, 0));
  }
};

class MemoryPreferences : public CleanerPreferences {
 public:
  bool trash = true;
  bool hidden = false;
  int oldDays = 7;
  QStringList categories;
  QStringList files;
  QStringList roots;
  int filesWrites = 0;

  bool deleteToTrash() const override { return trash; }
  bool includeHiddenFiles() const override { return hidden; }
  int downloadsOldDays() const override { return oldDays; }
  QStringList excludedCategories() const override { return categories; }
  void setExcludedCategories(const QStringList& ids) override { categories = ids; }
  QStringList excludedFiles() const override { return files; }
  void setExcludedFiles(const QStringList& paths) override {
    files = paths;
    ++filesWrites;
  }
  QStringList projectRoots() const override { return roots; }
};

struct Toast {
  ToastSeverity severity;
  QString text;
};

class RecordingFeedback : public CleanerFeedback {
 public:
  QList<CleanerSound> sounds;
  QList<Toast> toasts;
  struct Activity {
    qint64 bytes;
    bool warning;
  };
  QList<Activity> activities;
  QList<qint64> missionCleans;
  int score = 50;
  QList<HealthSubScore> subScores{{HealthCategory::cleaner, HealthStatus::unknown, 0.5},
                                  {HealthCategory::security, HealthStatus::healthy, 0.1},
                                  {HealthCategory::performance, HealthStatus::unknown, 0.0}};
  int scoreUpdates = 0;

  void playSound(CleanerSound sound) override { sounds << sound; }
  void notify(ToastSeverity severity, ToastText text) override {
    toasts << Toast{severity, text(*english())};
  }
  void addCleanActivity(qint64 bytes, bool warning) override {
    activities << Activity{bytes, warning};
  }
  void recordMissionClean(qint64 bytes) override { missionCleans << bytes; }
  struct CleanTotal {
    bool toTrash;
    qint64 removed;
    qint64 failed;
    qint64 bytes;
  };
  QList<CleanTotal> cleanTotals;
  void logCleanTotal(bool toTrash, qint64 removed, qint64 failed, qint64 bytes) override {
    cleanTotals << CleanTotal{toTrash, removed, failed, bytes};
  }
  int healthScore() const override { return score; }
  QList<HealthSubScore> healthSubScores() const override { return subScores; }
  void updateHealthScore(int newScore, const QList<HealthSubScore>& subs) override {
    score = newScore;
    subScores = subs;
    ++scoreUpdates;
  }

  HealthSubScore sub(HealthCategory category) const {
    for (const auto& s : subScores) {
      if (s.category == category) return s;
    }
    return {};
  }

 private:
  static const AppLocalizations* english() {
    static auto catalogue = app::testing::catalogue("en");
    return catalogue.get();
  }
};

}  // namespace zt::app::cleaner::testing
