#pragma once

#include <QObject>
#include <optional>

#include "features/security/services/security_core.h"
#include "shared/utils/loop_task.h"

namespace zt::app::security {

enum class IntegrityStatus { idle, computing, checking, complete, error };
enum class IntegrityFailure { baseline, check };

// The file-integrity baseline of this run and the changes of the last check.
struct IntegrityState {
  IntegrityStatus status = IntegrityStatus::idle;
  QList<FileIntegrityEntry> baseline;
  QStringList baselineRoots;
  QList<IntegrityChangeData> changes;
  // What the last baseline, or the last check since, could not see: names that are not
  // UTF-8 and folders that could not be read.
  ScanCoverageData coverage;
  // Files below the monitored folders that are not tracked: past the baseline's limit (as
  // the baseline said), or there at the baseline yet not in it (as the last check found).
  quint64 untrackedFiles = 0;
  bool untrackedByLimit = false;
  quint64 baselineTakenAt = 0;  // nanoseconds since 1970, as the core took it
  QStringList monitoredPaths{QStringLiteral("/etc/hosts")};
  bool hasBaseline = false;
  std::optional<QString> errorMessage;
  std::optional<IntegrityFailure> failure;
};

// Takes baselines of the monitored paths and checks them against the last one; kept in
// memory for one run.
class IntegrityNotifier : public QObject {
  Q_OBJECT
 public:
  explicit IntegrityNotifier(SecurityCore& core, QObject* parent = nullptr);

  const IntegrityState& state() const { return state_; }
  bool busy() const {
    return state_.status == IntegrityStatus::computing ||
           state_.status == IntegrityStatus::checking;
  }

  QFuture<void> computeBaseline();
  QFuture<void> checkIntegrity();
  void addMonitoredPath(const QString& path);
  void removeMonitoredPath(const QString& path);

 signals:
  void stateChanged();

 private:
  LoopTask<void> compute();
  LoopTask<void> check();
  void publish(IntegrityState state);

  SecurityCore& core_;
  IntegrityState state_;
};

}  // namespace zt::app::security
