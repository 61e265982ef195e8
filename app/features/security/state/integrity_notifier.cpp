#include "features/security/state/integrity_notifier.h"

#include <QPointer>

#include "core/log/error_text.h"
#include "core/log/log.h"

namespace zt::app::security {

namespace {
const QString kIntegrityTag = QStringLiteral("Integrity");
}

IntegrityNotifier::IntegrityNotifier(SecurityCore& core, QObject* parent)
    : QObject(parent), core_(core) {}

void IntegrityNotifier::publish(IntegrityState state) {
  state_ = std::move(state);
  emit stateChanged();
}

QFuture<void> IntegrityNotifier::computeBaseline() {
  if (busy() || state_.monitoredPaths.isEmpty()) return QtFuture::makeReadyFuture();
  return compute().future();
}

QFuture<void> IntegrityNotifier::checkIntegrity() {
  if (busy() || !state_.hasBaseline || state_.baseline.isEmpty()) {
    return QtFuture::makeReadyFuture();
  }
  return check().future();
}

LoopTask<void> IntegrityNotifier::compute() {
  IntegrityState computing = state_;
  computing.status = IntegrityStatus::computing;
  publish(computing);
  const QStringList roots = state_.monitoredPaths;
  QPointer<IntegrityNotifier> self(this);
  try {
    const IntegrityBaselineData baseline = co_await awaitFuture(core_.computeIntegrity(roots));
    if (!self) co_return;
    IntegrityState done;
    done.status = IntegrityStatus::complete;
    done.baseline = baseline.entries();
    done.baselineRoots = roots;
    done.coverage = baseline.coverage();
    done.untrackedFiles = baseline.untracked();
    done.untrackedByLimit = true;
    done.baselineTakenAt = baseline.takenAt();
    done.monitoredPaths = state_.monitoredPaths;
    done.hasBaseline = !done.baseline.isEmpty();
    publish(std::move(done));
  } catch (...) {
    if (!self) co_return;
    const QString failure = exceptionText(std::current_exception());
    Log::error(QStringLiteral("Baseline computation failed: ") + failure, kIntegrityTag);
    IntegrityState failed;
    failed.status = IntegrityStatus::error;
    failed.monitoredPaths = state_.monitoredPaths;
    failed.errorMessage = QStringLiteral("Baseline computation failed: ") + failure;
    failed.failure = IntegrityFailure::baseline;
    publish(std::move(failed));
  }
}

LoopTask<void> IntegrityNotifier::check() {
  IntegrityState checking = state_;
  checking.status = IntegrityStatus::checking;
  publish(checking);
  QPointer<IntegrityNotifier> self(this);
  try {
    // Always against the baseline's own roots, not the paths listed now.
    const IntegrityCheckData checked = co_await awaitFuture(
        core_.checkIntegrity(state_.baseline, state_.baselineRoots, state_.baselineTakenAt));
    if (!self) co_return;
    IntegrityState done = state_;
    done.status = IntegrityStatus::complete;
    done.changes = checked.changes();
    done.coverage = checked.coverage();
    done.untrackedFiles = checked.untracked();
    done.untrackedByLimit = false;
    publish(std::move(done));
  } catch (...) {
    if (!self) co_return;
    const QString failure = exceptionText(std::current_exception());
    Log::error(QStringLiteral("Integrity check failed: ") + failure, kIntegrityTag);
    IntegrityState failed = state_;
    failed.status = IntegrityStatus::error;
    failed.errorMessage = QStringLiteral("Integrity check failed: ") + failure;
    failed.failure = IntegrityFailure::check;
    publish(std::move(failed));
  }
}

void IntegrityNotifier::addMonitoredPath(const QString& path) {
  if (state_.monitoredPaths.contains(path)) return;
  IntegrityState next = state_;
  next.monitoredPaths.append(path);
  publish(std::move(next));
}

void IntegrityNotifier::removeMonitoredPath(const QString& path) {
  IntegrityState next = state_;
  next.monitoredPaths.removeAll(path);
  publish(std::move(next));
}

}  // namespace zt::app::security
