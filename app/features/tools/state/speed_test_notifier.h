#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

#include "features/tools/models/speed_test.h"
#include "features/tools/services/speed_test_http.h"
#include "shared/utils/loop_task.h"

namespace zt::app::tools {

// Why the last run ended without a result: the service answered no request at all, its
// certificate is not trusted (verification's reason in `errorDetail`), or a failure outside
// the measurements (its text in `errorDetail`).
enum class SpeedTestError { unreachable, untrusted, failed };

struct SpeedTestState {
  bool isRunning = false;
  SpeedTestPhase phase = SpeedTestPhase::idle;
  double progress = 0;
  std::optional<SpeedTestResult> result;
  QList<SpeedTestResult> history;  // oldest first, at most ten
  std::optional<SpeedTestError> error;
  std::optional<QString> errorDetail;
  std::optional<double> currentMbps;
};

// Measures latency, download and upload against the speed-test service at `base`, one
// phase after the other. A run in which every phase failed ends with `unreachable` and adds
// nothing to the history. A cancelled run, or one that outlives its notifier, never writes
// the state again; only the newest run does.
class SpeedTestNotifier : public QObject {
  Q_OBJECT
 public:
  static constexpr int kLatencyAttempts = 5;
  static constexpr int kLatencyTimeoutMs = 5000;
  static constexpr int kTransferTimeoutMs = 30000;

  SpeedTestNotifier(std::shared_ptr<SpeedTestHttp> http, QUrl base, QObject* parent = nullptr);
  ~SpeedTestNotifier() override;

  const SpeedTestState& state() const { return state_; }

  QFuture<void> runTest();
  void cancel();

 signals:
  void stateChanged();

 private:
  struct Run;
  LoopTask<void> run(std::shared_ptr<Run> token);
  // The median latency, or none when no attempt reached the service.
  LoopTask<std::optional<int>> measureLatency(std::shared_ptr<Run> token);
  // The download rate, or none when not a byte arrived.
  LoopTask<std::optional<double>> measureDownload(std::shared_ptr<Run> token);
  LoopTask<std::optional<double>> measureUpload(std::shared_ptr<Run> token);
  void publish(const std::shared_ptr<Run>& token, SpeedTestState state);
  void fail(const std::shared_ptr<Run>& token, SpeedTestError error,
            std::optional<QString> detail = std::nullopt);
  // Remembers why a request was refused, for a run that reaches nothing.
  void noteTrust(const std::shared_ptr<Run>& token, const SpeedExchange& exchange);
  QUrl at(const QString& path) const;

  std::shared_ptr<SpeedTestHttp> http_;
  QUrl base_;
  SpeedTestState state_;
  std::shared_ptr<Run> current_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::tools
