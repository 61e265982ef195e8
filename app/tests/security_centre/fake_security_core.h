#pragma once

#include <QPromise>
#include <memory>
#include <stdexcept>

#include "features/security/services/security_core.h"
#include "shared/utils/loop_task.h"

namespace zt::app::security::testing {

// A future the test finishes when it likes.
template <typename T>
struct Held {
  std::shared_ptr<QPromise<T>> promise = std::make_shared<QPromise<T>>();
  QFuture<T> start() {
    promise->start();
    return promise->future();
  }
  void finish(T value) {
    promise->addResult(std::move(value));
    promise->finish();
  }
  void fail(const char* text) {
    promise->setException(std::make_exception_ptr(std::runtime_error(text)));
    promise->finish();
  }
};

template <typename T>
QFuture<T> failedFuture(const char* text) {
  Held<T> held;
  QFuture<T> future = held.start();
  held.fail(text);
  return future;
}

// Records every call; answers with what the test set, or with held futures.
class FakeSecurityCore final : public SecurityCore {
 public:
  QFuture<QList<PrivacyPermissionData>> privacyPermissions() override {
    ++privacyCalls;
    return privacy.start();
  }
  QFuture<MalwareScanResultData> scanMalware(const QStringList& paths, quint64 token) override {
    scannedPaths << paths;
    scanTokens << token;
    scans.push_back({});
    return scans.back().start();
  }
  quint64 newScanToken() override {
    if (tokenFails) throw std::runtime_error("core not loaded");
    return ++lastToken;
  }
  void cancelScan(quint64 token) override { cancelled << token; }
  QFuture<IntegrityBaselineData> computeIntegrity(const QStringList& paths) override {
    computedRoots << paths;
    return baseline.start();
  }
  QFuture<IntegrityCheckData> checkIntegrity(const QList<FileIntegrityEntry>& entries,
                                             const QStringList& paths, quint64 takenAt) override {
    checkedBaselines << entries;
    checkedTimes << takenAt;
    checkedRoots << paths;
    return check.start();
  }
  std::optional<QString> deletionRefusal(const QString& path) override {
    refusalAsked << path;
    return refusal;
  }
  QFuture<CleanResultData> moveToTrash(const QString& path) override {
    trashed << path;
    return readyFuture(clean);
  }

  Held<QList<PrivacyPermissionData>> privacy;
  int privacyCalls = 0;
  std::vector<Held<MalwareScanResultData>> scans;
  QList<QStringList> scannedPaths;
  QList<quint64> scanTokens;
  QList<quint64> cancelled;
  quint64 lastToken = 100;
  bool tokenFails = false;
  Held<IntegrityBaselineData> baseline;
  Held<IntegrityCheckData> check;
  QList<QStringList> computedRoots;
  QList<QList<FileIntegrityEntry>> checkedBaselines;
  QList<QStringList> checkedRoots;
  QList<quint64> checkedTimes;
  std::optional<QString> refusal;
  QStringList refusalAsked;
  CleanResultData clean;
  QStringList trashed;
};

}  // namespace zt::app::security::testing
