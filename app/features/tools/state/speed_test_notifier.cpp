#include "features/tools/state/speed_test_notifier.h"

#include <QRandomGenerator>
#include <algorithm>

namespace zt::app::tools {

// One run's cancellation; the notifier's liveness is shared by all runs.
struct SpeedTestNotifier::Run {
  std::shared_ptr<bool> alive;
  bool cancelled = false;
  std::optional<QString> untrusted;  // why the service's certificate was refused
  bool stopped() const { return cancelled || !*alive; }
};

SpeedTestNotifier::SpeedTestNotifier(std::shared_ptr<SpeedTestHttp> http, QUrl base,
                                     QObject* parent)
    : QObject(parent), http_(std::move(http)), base_(std::move(base)) {}

SpeedTestNotifier::~SpeedTestNotifier() {
  *alive_ = false;
  if (current_) current_->cancelled = true;
}

QUrl SpeedTestNotifier::at(const QString& path) const { return base_.resolved(QUrl(path)); }

void SpeedTestNotifier::publish(const std::shared_ptr<Run>& token, SpeedTestState state) {
  if (token->stopped()) return;
  state_ = std::move(state);
  emit stateChanged();
}

QFuture<void> SpeedTestNotifier::runTest() {
  if (state_.isRunning) return QtFuture::makeReadyFuture();
  current_ = std::make_shared<Run>(Run{alive_, false, std::nullopt});
  return run(current_).future();
}

void SpeedTestNotifier::cancel() {
  if (current_) current_->cancelled = true;
  if (!*alive_) return;
  SpeedTestState next = state_;
  next.isRunning = false;
  next.phase = SpeedTestPhase::idle;
  next.currentMbps.reset();
  state_ = std::move(next);
  emit stateChanged();
}

LoopTask<void> SpeedTestNotifier::run(std::shared_ptr<Run> token) {
  SpeedTestState start = state_;
  start.isRunning = true;
  start.phase = SpeedTestPhase::latency;
  start.progress = 0;
  start.error.reset();
  start.errorDetail.reset();
  start.currentMbps.reset();
  publish(token, std::move(start));
  try {
    QFuture<std::optional<int>> latencyRun = measureLatency(token).future();
    const std::optional<int> latency = co_await awaitFuture(latencyRun);
    if (token->stopped()) co_return;

    SpeedTestState downloading = state_;
    downloading.phase = SpeedTestPhase::download;
    downloading.progress = 0;
    publish(token, std::move(downloading));
    QFuture<std::optional<double>> downloadRun = measureDownload(token).future();
    const std::optional<double> download = co_await awaitFuture(downloadRun);
    if (token->stopped()) co_return;

    SpeedTestState uploading = state_;
    uploading.phase = SpeedTestPhase::upload;
    uploading.progress = 0;
    uploading.currentMbps.reset();
    publish(token, std::move(uploading));
    QFuture<std::optional<double>> uploadRun = measureUpload(token).future();
    const std::optional<double> upload = co_await awaitFuture(uploadRun);
    if (token->stopped()) co_return;

    // Zeroes from a service that never answered are no measurement.
    if (!latency && !download && !upload) {
      if (token->untrusted) {
        fail(token, SpeedTestError::untrusted, token->untrusted);
      } else {
        fail(token, SpeedTestError::unreachable);
      }
      co_return;
    }
    const SpeedTestResult result{download, upload, latency, QDateTime::currentDateTime()};
    SpeedTestState done = state_;
    done.isRunning = false;
    done.phase = SpeedTestPhase::complete;
    done.progress = 1.0;
    done.result = result;
    done.history = withSpeedResult(state_.history, result);
    done.currentMbps.reset();
    publish(token, std::move(done));
  } catch (const std::exception& error) {
    fail(token, SpeedTestError::failed, QString::fromUtf8(error.what()));
  }
}

void SpeedTestNotifier::fail(const std::shared_ptr<Run>& token, SpeedTestError error,
                             std::optional<QString> detail) {
  SpeedTestState failed = state_;
  failed.isRunning = false;
  failed.phase = SpeedTestPhase::idle;
  failed.error = error;
  failed.errorDetail = std::move(detail);
  failed.currentMbps.reset();
  publish(token, std::move(failed));
}

void SpeedTestNotifier::noteTrust(const std::shared_ptr<Run>& token,
                                  const SpeedExchange& exchange) {
  if (exchange.untrusted) token->untrusted = exchange.untrusted;
}

LoopTask<std::optional<int>> SpeedTestNotifier::measureLatency(std::shared_ptr<Run> token) {
  QList<int> samples;
  for (int attempt = 1; attempt <= kLatencyAttempts; ++attempt) {
    if (token->stopped()) co_return std::nullopt;
    QElapsedTimer stopwatch;
    stopwatch.start();
    QFuture<SpeedExchange> answered =
        http_->head(at(QStringLiteral("/__down?bytes=0")), kLatencyTimeoutMs);
    SpeedExchange exchange;
    try {
      exchange = co_await awaitFuture(answered);
    } catch (const std::exception&) {
      exchange = SpeedExchange{};
    }
    if (token->stopped()) co_return std::nullopt;
    noteTrust(token, exchange);
    if (exchange.answered) samples.append(int(stopwatch.elapsed()));
    SpeedTestState next = state_;
    next.progress = double(attempt) / kLatencyAttempts;
    publish(token, std::move(next));
  }
  if (samples.isEmpty()) co_return std::nullopt;
  co_return medianLatencyMs(samples);
}

LoopTask<std::optional<double>> SpeedTestNotifier::measureDownload(std::shared_ptr<Run> token) {
  QElapsedTimer stopwatch;
  stopwatch.start();
  auto received = std::make_shared<qint64>(0);
  auto abandoned = std::make_shared<bool>(false);
  QFuture<SpeedExchange> body = http_->download(
      at(QStringLiteral("/__down?bytes=%1").arg(kSpeedDownloadBytes)), kTransferTimeoutMs,
      [this, token, received, abandoned, stopwatch](qint64 bytes) {
        if (token->stopped()) {
          *abandoned = true;
          return false;
        }
        *received += bytes;
        const qint64 elapsedMs = stopwatch.elapsed();
        if (elapsedMs > 0) {
          SpeedTestState next = state_;
          next.progress = std::clamp(double(*received) / kSpeedDownloadBytes, 0.0, 1.0);
          next.currentMbps = speedMbps(*received, elapsedMs);
          publish(token, std::move(next));
        }
        return true;
      });
  SpeedExchange exchange;
  try {
    exchange = co_await awaitFuture(body);
  } catch (const std::exception&) {
    // The bytes received so far count.
  }
  noteTrust(token, exchange);
  if (*abandoned || token->stopped()) co_return std::nullopt;
  // The body's time on the link, as the download's own thread took it; the whole request's,
  // seen from here, only where that is unknown.
  if (exchange.transferMs && exchange.receivedBytes > 0) {
    co_return speedMbps(exchange.receivedBytes, std::max<qint64>(*exchange.transferMs, 1));
  }
  if (*received == 0) co_return std::nullopt;
  co_return speedMbps(*received, stopwatch.elapsed());
}

LoopTask<std::optional<double>> SpeedTestNotifier::measureUpload(std::shared_ptr<Run> token) {
  QByteArray payload(kSpeedUploadBytes, Qt::Uninitialized);
  QRandomGenerator random(QRandomGenerator::global()->generate());
  random.fillRange(reinterpret_cast<quint32*>(payload.data()), payload.size() / 4);
  SpeedTestState starting = state_;
  starting.progress = 0.1;
  publish(token, std::move(starting));

  QElapsedTimer stopwatch;
  stopwatch.start();
  QFuture<SpeedExchange> sent =
      http_->upload(at(QStringLiteral("/__up")), payload, kTransferTimeoutMs);
  SpeedExchange exchange;
  try {
    exchange = co_await awaitFuture(sent);
  } catch (const std::exception&) {
    exchange = SpeedExchange{};
  }
  const qint64 elapsedMs = stopwatch.elapsed();
  if (token->stopped()) co_return std::nullopt;
  noteTrust(token, exchange);
  SpeedTestState ended = state_;
  ended.progress = 1.0;
  publish(token, std::move(ended));
  if (!exchange.answered) co_return std::nullopt;
  // The time the body took on the link; the whole request's only when that is unknown.
  co_return speedMbps(kSpeedUploadBytes, exchange.transferMs.value_or(elapsedMs));
}

}  // namespace zt::app::tools
