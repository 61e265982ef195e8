#pragma once

// A core and a shell that the file tools' notifiers talk to in tests: each call is
// recorded and answered when the test says so.

#include <QFuture>
#include <QPromise>
#include <QStringList>
#include <memory>
#include <stdexcept>

#include "features/files/services/files_core.h"
#include "features/files/services/files_feedback.h"

namespace zt::app::files::testing {

// A duplicate group of ten-byte files; the file at `keeper` is the one kept.
inline bridge::client::DuplicateGroupData group(const QString& hash, QStringList paths,
                                                int keeper) {
  QList<bridge::client::DuplicateFileData> files;
  for (int i = 0; i < paths.size(); ++i) {
    files.append(bridge::client::DuplicateFileData(paths[i], 0, i == keeper));
  }
  return bridge::client::DuplicateGroupData(hash, 10, files);
}

inline bridge::client::DuplicateScanResultData resultOf(
    QList<bridge::client::DuplicateGroupData> groups,
    const bridge::client::ScanCoverageData& coverage = {}) {
  return bridge::client::DuplicateScanResultData(groups, 0, static_cast<quint32>(groups.size()),
                                                 coverage);
}

// A pending answer the test completes with a value or a failure.
template <class T>
class Pending {
 public:
  QFuture<T> start() {
    promise_ = std::make_shared<QPromise<T>>();
    promise_->start();
    return promise_->future();
  }
  bool waiting() const { return promise_ && !promise_->future().isFinished(); }
  void finish(const T& value) {
    promise_->addResult(value);
    promise_->finish();
  }
  void fail(const char* text) {
    promise_->setException(std::make_exception_ptr(std::runtime_error(text)));
    promise_->finish();
  }

 private:
  std::shared_ptr<QPromise<T>> promise_;
};

inline CleanResultData cleanResult(quint32 removed, QStringList failures = {}, quint64 freed = 0) {
  return CleanResultData(freed, removed, static_cast<quint32>(failures.size()), failures, {}, true,
                         std::nullopt, removed, {});
}

struct FakeFilesCore : FilesCore {
  QStringList calls;
  Pending<DiskUsageScanData> diskUsage;
  Pending<DuplicateScanResultData> duplicates;
  Pending<LargeFileScanData> largeFiles;
  Pending<ShredResultData> shred;
  Pending<CleanResultData> trash;
  DuplicateScanRequest lastDuplicateRequest;
  QStringList trashed;
  QString trashSource, trashAction;
  quint32 passes = 0;
  std::optional<QString> refusal;
  bool refusalFails = false;

  QFuture<DiskUsageScanData> scanDiskUsage(const QString& root) override {
    calls.append("diskUsage " + root);
    return diskUsage.start();
  }
  QFuture<DuplicateScanResultData> findDuplicates(const DuplicateScanRequest& request) override {
    calls.append("duplicates " + request.path);
    lastDuplicateRequest = request;
    return duplicates.start();
  }
  QFuture<LargeFileScanData> scanLargeFiles(const QString& root, qint64 minSize) override {
    calls.append("largeFiles " + root + " " + QString::number(minSize));
    return largeFiles.start();
  }
  QFuture<ShredResultData> shredFiles(quint32 count, const QStringList& paths) override {
    calls.append("shred " + paths.join(','));
    passes = count;
    return shred.start();
  }
  QFuture<CleanResultData> moveToTrash(const QStringList& paths, const QString& source,
                                       const QString& action) override {
    calls.append("trash " + paths.join(','));
    trashed = paths;
    trashSource = source;
    trashAction = action;
    return trash.start();
  }
  std::optional<QString> deletionRefusal(const QString&) override {
    if (refusalFails) throw std::runtime_error("bridge down");
    return refusal;
  }
};

struct FakeFilesFeedback : FilesFeedback {
  QList<std::pair<qint64, qint64>> duplicatesRemoved;
  QList<FilesToastText> errors;
  QStringList revealed, copied;
  void recordDuplicatesRemoved(qint64 count, qint64 bytes) override {
    duplicatesRemoved.append({count, bytes});
  }
  void showError(FilesToastText text) override { errors.append(std::move(text)); }
  void reveal(const QString& path) override { revealed.append(path); }
  void copy(const QString& text) override { copied.append(text); }
};

}  // namespace zt::app::files::testing
