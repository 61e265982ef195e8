#include "features/dashboard/state/smart_scan_notifier.h"

#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QPointer>
#include <algorithm>

#include "core/log/error_text.h"
#include "core/shell/services/first_scan_request.h"
#include "features/dashboard/models/dashboard_finding.h"
#include "features/dashboard/models/health_rules.h"
#include "l10n/app_localizations.h"
#include "shared/utils/readings.h"

namespace zt::app::dashboard {

// The per-run accumulators.
struct SmartScanNotifier::Run {
  qint64 junkBytes = 0;
  qint64 junkFiles = 0;
  int threats = 0;
  QStringList issueIds;
  QList<AuditCheckData> nonPassing;
  int checksRun = 0;
  double diskPercent = 0;
  std::optional<QStringList> riskyExtensions;
  std::optional<QList<DriveReading>> drives;
};

namespace {

template <typename T>
struct Race {
  QPromise<T> promise;
  bool decided = false;
  void decide(T value) {
    if (std::exchange(decided, true)) return;
    promise.addResult(std::move(value));
    promise.finish();
  }
  void fail(std::exception_ptr error) {
    if (std::exchange(decided, true)) return;
    promise.setException(error);
    promise.finish();
  }
};

// Calls `done` with the finished future on the event loop, unless `context` is gone by then.
template <typename T, typename Done>
void whenFinished(QFuture<T> future, QObject* context, Done done) {
  auto* watcher = new QFutureWatcher<T>(context);
  QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done] {
    watcher->deleteLater();
    done(watcher->future());
  });
  watcher->setFuture(future);
}

}  // namespace

QFuture<std::optional<QList<DriveReading>>> readDrivesWithin(QFuture<QList<DriveReading>> reading,
                                                             QFuture<void> stopSignal,
                                                             ScanClock& clock,
                                                             SmartScanFeedback& feedback,
                                                             QObject* context) {
  using Answer = std::optional<QList<DriveReading>>;
  auto race = std::make_shared<Race<Answer>>();
  race->promise.start();
  whenFinished(reading, context, [race](QFuture<QList<DriveReading>> done) {
    try {
      done.waitForFinished();
      if (done.resultCount() == 0) throw std::runtime_error("the drive reading was cancelled");
      race->decide(done.result());
    } catch (...) {
      race->fail(std::current_exception());
    }
  });
  whenFinished(
      clock.sleep(SmartScanNotifier::kDriveLimit), context,
      [race, &feedback](const QFuture<void>&) {
        if (race->decided) return;
        feedback.warn(QStringLiteral("Drive health took over %1 ms: not read")
                          .arg(std::chrono::milliseconds(SmartScanNotifier::kDriveLimit).count()));
        race->decide(QList<DriveReading>());
      });
  whenFinished(stopSignal, context, [race](const QFuture<void>& stop) {
    if (!stop.isCanceled()) race->decide(std::nullopt);
  });
  return race->promise.future();
}

SmartScanNotifier::SmartScanNotifier(SmartScanSources sources,
                                     std::shared_ptr<SmartScanFeedback> feedback,
                                     std::shared_ptr<ScanClock> clock, FirstScanRequest* firstScan,
                                     QObject* parent)
    : QObject(parent),
      sources_(std::move(sources)),
      feedback_(std::move(feedback)),
      clock_(std::move(clock)) {
  if (std::optional<SmartScanResult> stored = restore()) {
    state_ = SmartScanState::completed(std::move(*stored), 0.0);
  }
  if (firstScan) {
    firstScan->serve(this, [this] {
      reset();
      runScan();
    });
  }
}

SmartScanNotifier::~SmartScanNotifier() = default;

QFuture<void> SmartScanNotifier::runScan() {
  if (isScanning()) return QtFuture::makeReadyFuture();
  return run().future();
}

void SmartScanNotifier::stop() {
  if (!isScanning() || stopRequested_) return;
  stopRequested_ = true;
  if (stopSignal_) stopSignal_->finish();
  emitPhase(state_.phase, state_.progress, state_.category);
}

void SmartScanNotifier::reset() {
  if (isScanning()) return;
  publish(SmartScanState());
}

void SmartScanNotifier::publish(SmartScanState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void SmartScanNotifier::emitPhase(ScanPhase phase, double progress,
                                  std::optional<cleaner::ScanCategory> category) {
  SmartScanState next;
  next.phase = phase;
  next.progress = progress;
  next.category = category;
  next.startedAt = startedAt_;
  next.phaseStarts = phaseStarts_;
  next.completedPhases = completed_;
  next.junkBytesSoFar = junkBytesSoFar_;
  next.checks = checks_;
  next.stopping = stopRequested_;
  publish(std::move(next));
}

qint64 SmartScanNotifier::phaseClock() const { return clock_->monotonicMs() - runStartMs_; }

void SmartScanNotifier::begin(ScanPhase phase, double progress) {
  phaseStarts_[phase] = phaseClock();
  emitPhase(phase, progress);
}

void SmartScanNotifier::closePhase(ScanPhase phase) {
  completed_.add(phase);
  feedback_->playSound(ScanSound::phaseClose);
}

LoopTask<void> SmartScanNotifier::animate(double from, double to) {
  QPointer<SmartScanNotifier> self(this);
  for (int step = 1; step <= kAnimationSteps; ++step) {
    if (!self) co_return;
    QFuture<void> tick = clock_->sleep(kAnimationStep);
    co_await awaitFuture(tick);
    if (!self || stopRequested_) co_return;
    const double progress = std::clamp(from + (to - from) * step / kAnimationSteps, 0.0, 1.0);
    emitPhase(state_.phase, progress, state_.category);
  }
}

LoopTask<void> SmartScanNotifier::run() {
  QPointer<SmartScanNotifier> self(this);
  stopRequested_ = false;
  stopSignal_ = std::make_shared<QPromise<void>>();
  stopSignal_->start();
  startedAt_ = clock_->now();
  phaseStarts_.clear();
  completed_ = PhaseList();
  junkBytesSoFar_ = 0;
  checks_.clear();
  runStartMs_ = clock_->monotonicMs();
  Run acc;

  // System information: always completes, even when a stop came during its animation.
  begin(ScanPhase::systemInfo, 0.0);
  QFuture<void> systemAnimation = animate(0.0, 0.1).future();
  co_await awaitFuture(systemAnimation);
  if (!self) co_return;
  try {
    const SystemInfo info = sources_.systemInfo();
    if (info.diskTotal() > 0) {
      acc.diskPercent = diskPercentUsed(saturatedToSigned(info.diskUsed()),
                                        saturatedToSigned(info.diskAvailable()))
                            .value_or(0);
    }
  } catch (...) {
    feedback_->warn(QStringLiteral("Smart scan system info error: ") +
                    exceptionText(std::current_exception()));
  }
  closePhase(ScanPhase::systemInfo);

  // Junk, category by category; the category in flight always finishes.
  if (!stopRequested_) {
    const QList<cleaner::ScanCategory> categories = sources_.categories(sources_.depth());
    QList<cleaner::CategoryResult> results;
    for (qsizetype i = 0; i < categories.size(); ++i) {
      if (i == 0) phaseStarts_[ScanPhase::junkScan] = phaseClock();
      emitPhase(ScanPhase::junkScan,
                0.1 + 0.4 * static_cast<double>(i) / static_cast<double>(categories.size()),
                categories[i]);
      QList<cleaner::CategoryResult> found;
      try {
        QFuture<QList<cleaner::CategoryResult>> scan = sources_.scanCategory(
            categories[i], sources_.downloadsOldDays(), sources_.includeHidden());
        found = co_await awaitFuture(scan);
      } catch (...) {
        found.clear();  // the cleaner's scanner has logged it
      }
      if (!self) co_return;
      for (const cleaner::CategoryResult& result : found) {
        results << result;
        acc.junkBytes += result.bytes;
        acc.junkFiles += result.files.size();
      }
      junkBytesSoFar_ = acc.junkBytes;
      if (stopRequested_) break;
    }
    if (!stopRequested_) {
      const JunkSelection selected =
          sources_.handToCleaner(cleaner::ScanResult{results, acc.junkBytes, acc.junkFiles, 0});
      acc.junkBytes = selected.bytes;
      acc.junkFiles = selected.files;
      junkBytesSoFar_ = acc.junkBytes;
      closePhase(ScanPhase::junkScan);
    }
  }

  // Security: the audit, then (unless stopped) the extensions that read every site.
  if (!stopRequested_) {
    begin(ScanPhase::securityAudit, 0.5);
    QFuture<void> auditAnimation = animate(0.5, 0.6).future();
    co_await awaitFuture(auditAnimation);
    if (!self) co_return;
    try {
      QFuture<SecurityAuditData> audit = sources_.runAudit();
      const SecurityAuditData data = co_await awaitFuture(audit);
      if (!self) co_return;
      acc.checksRun = static_cast<int>(data.checks().size());
      for (const AuditCheckData& check : data.checks()) {
        if (check.status() == 0) continue;
        if (check.status() == 2) ++acc.threats;
        acc.issueIds << check.id();
        acc.nonPassing << check;
      }
      sources_.showAudit(data);
    } catch (...) {
      if (!self) co_return;
      feedback_->warn(QStringLiteral("Smart scan security audit error: ") +
                      exceptionText(std::current_exception()));
    }
    if (!stopRequested_) {
      try {
        QFuture<QStringList> extensions = sources_.riskyExtensions();
        acc.riskyExtensions = co_await awaitFuture(extensions);
      } catch (...) {
        if (self) {
          feedback_->warn(QStringLiteral("Smart scan extension check error: ") +
                          exceptionText(std::current_exception()));
        }
      }
      if (!self) co_return;
    }
    checks_ = acc.nonPassing;
    closePhase(ScanPhase::securityAudit);
  }

  // Disk check: the one wait a stop cuts short.
  if (!stopRequested_) {
    begin(ScanPhase::diskCheck, 0.8);
    try {
      QFuture<std::optional<QList<DriveReading>>> drives =
          readDrivesWithin(sources_.readDrives(), stopSignal_->future(), *clock_, *feedback_, this);
      acc.drives = co_await awaitFuture(drives);
    } catch (...) {
      if (self) {
        feedback_->warn(QStringLiteral("Smart scan drive health error: ") +
                        exceptionText(std::current_exception()));
      }
    }
    if (!self) co_return;
    if (!stopRequested_) {
      QFuture<void> diskAnimation = animate(0.8, 1.0).future();
      co_await awaitFuture(diskAnimation);
      if (!self) co_return;
      completed_.add(ScanPhase::diskCheck);
    }
  }
  finish(acc);
}

void SmartScanNotifier::finish(Run& acc) {
  if (!completed_.contains(ScanPhase::junkScan)) {
    acc.junkBytes = 0;
    acc.junkFiles = 0;
  }
  SmartScanResult result;
  result.healthScore = healthScoreOf(
      {acc.junkBytes, acc.threats, static_cast<int>(acc.issueIds.size()), acc.diskPercent});
  result.junkSizeBytes = acc.junkBytes;
  result.junkFileCount = acc.junkFiles;
  result.threatsFound = acc.threats;
  result.securityIssues = acc.issueIds;
  result.securityChecks = acc.nonPassing;
  result.diskUsagePercent = acc.diskPercent;
  result.scanDurationMs = clock_->monotonicMs() - runStartMs_;
  result.completedAt = clock_->now();
  result.phases = completed_;
  result.stopped = stopRequested_;
  result.riskyExtensions = acc.riskyExtensions;
  result.checksRun = acc.checksRun;
  result.drives = acc.drives;

  persist(result);
  startedAt_.reset();
  phaseStarts_.clear();
  completed_ = PhaseList();
  junkBytesSoFar_ = 0;
  checks_.clear();
  const bool stopped = std::exchange(stopRequested_, false);
  publish(SmartScanState::completed(result, 1.0));
  if (stopped) {
    const int phases = result.phases.size();
    feedback_->notify(ScanToast::info, [phases](const AppLocalizations& l) {
      return l.dashboard_smartScanStopped(phases);
    });
    return;
  }
  report(result);
}

void SmartScanNotifier::report(const SmartScanResult& result) {
  const QList<DashboardFinding> findings =
      dashboardFindings(result, sources_.currentMetrics ? sources_.currentMetrics() : std::nullopt);
  feedback_->playSound(findings.isEmpty() ? ScanSound::sequenceClose : ScanSound::attention);
  feedback_->notify(result.foundNothing() ? ScanToast::success : ScanToast::info,
                    [result](const AppLocalizations& l) { return result.toastText(l); });
  feedback_->updateHealth(result.healthScore, healthSubScoresOf(result));
  feedback_->addScanActivity(static_cast<int>(findings.size()));
  const bool healthy = std::none_of(findings.begin(), findings.end(), [](const auto& finding) {
    return finding.severity == FindingSeverity::critical;
  });
  feedback_->recordMissionScan(healthy);
  // An audit that gave no check did not run: it is not counted.
  if (result.covers(ScanPhase::securityAudit) && !result.auditFailed()) {
    feedback_->recordMissionAudit();
  }
}

std::optional<SmartScanResult> SmartScanNotifier::restore() {
  const std::optional<QString> stored = sources_.loadResult ? sources_.loadResult() : std::nullopt;
  if (!stored) return std::nullopt;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    const QString reason = error.error != QJsonParseError::NoError
                               ? error.errorString()
                               : QStringLiteral("not a JSON object");
    feedback_->warn(QStringLiteral("Could not restore last scan result: ") + reason);
    return std::nullopt;
  }
  return resultFromJson(document.object());
}

void SmartScanNotifier::persist(const SmartScanResult& result) {
  try {
    if (sources_.saveResult) sources_.saveResult(resultToJson(result));
  } catch (...) {
    feedback_->warn(QStringLiteral("Could not persist scan result: ") +
                    exceptionText(std::current_exception()));
  }
}

}  // namespace zt::app::dashboard
