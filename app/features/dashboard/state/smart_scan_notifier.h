#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <memory>

#include "features/dashboard/services/scan_clock.h"
#include "features/dashboard/services/smart_scan_feedback.h"
#include "features/dashboard/services/smart_scan_sources.h"
#include "features/dashboard/state/smart_scan_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app {
class FirstScanRequest;
}

namespace zt::app::dashboard {

// The drive-health reading limited to 30 seconds (then an empty list, with a warning) and
// raced against the stop signal (then none). A failure of the reader fails the answer.
QFuture<std::optional<QList<DriveReading>>> readDrivesWithin(QFuture<QList<DriveReading>> reading,
                                                             QFuture<void> stopSignal,
                                                             ScanClock& clock,
                                                             SmartScanFeedback& feedback,
                                                             QObject* context);

// The dashboard's one-button check of the whole machine: system information, junk scan,
// security audit with the risky extensions, disk check; then the health score, the stored
// result and the reports. Lives for the whole run of the application.
class SmartScanNotifier : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kAnimationStep{50};
  static constexpr int kAnimationSteps = 8;
  static constexpr std::chrono::seconds kDriveLimit{30};

  // Starts from the stored result, if one can be read; serves onboarding's first-scan
  // request when one is given.
  SmartScanNotifier(SmartScanSources sources, std::shared_ptr<SmartScanFeedback> feedback,
                    std::shared_ptr<ScanClock> clock, FirstScanRequest* firstScan = nullptr,
                    QObject* parent = nullptr);
  ~SmartScanNotifier() override;

  const SmartScanState& state() const { return state_; }
  bool isScanning() const { return state_.isScanning(); }

  // Runs one smart scan; returns at once while one runs.
  QFuture<void> runScan();
  // Asks the running scan to stop at its next check point.
  void stop();
  // Back to idle: the shown result disappears (the stored one stays).
  void reset();

 signals:
  void stateChanged();

 private:
  struct Run;

  LoopTask<void> run();
  LoopTask<void> animate(double from, double to);
  void finish(Run& acc);
  void report(const SmartScanResult& result);
  void publish(SmartScanState state);
  void emitPhase(ScanPhase phase, double progress,
                 std::optional<cleaner::ScanCategory> category = std::nullopt);
  void begin(ScanPhase phase, double progress);
  qint64 phaseClock() const;
  void closePhase(ScanPhase phase);
  std::optional<SmartScanResult> restore();
  void persist(const SmartScanResult& result);

  SmartScanSources sources_;
  std::shared_ptr<SmartScanFeedback> feedback_;
  std::shared_ptr<ScanClock> clock_;
  SmartScanState state_;
  // The working fields of the run in progress.
  bool stopRequested_ = false;
  std::shared_ptr<QPromise<void>> stopSignal_;
  std::optional<QDateTime> startedAt_;
  qint64 runStartMs_ = 0;
  std::map<ScanPhase, qint64> phaseStarts_;
  PhaseList completed_;
  qint64 junkBytesSoFar_ = 0;
  QList<AuditCheckData> checks_;
};

}  // namespace zt::app::dashboard
