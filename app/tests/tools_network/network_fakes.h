#pragma once

#include <QList>
#include <QPromise>
#include <QStringList>
#include <memory>

#include "features/tools/services/speed_test_http.h"
#include "features/tools/services/streamed_process.h"
#include "features/tools/services/tls_probe.h"
#include "features/tools/services/wol_sender.h"
#include "l10n/app_localizations.h"

namespace zt::app::tools::testing {

inline const AppLocalizations& english() {
  static const std::unique_ptr<AppLocalizations> catalogue =
      lookupAppLocalizations(QStringLiteral("en"));
  return *catalogue;
}

// A `ping` whose output the test writes; remembers how it was started and whether it was
// killed.
class FakeProcess final : public StreamedProcess {
 public:
  struct Log {
    QString program;
    QStringList arguments;
    bool killed = false;
  };
  explicit FakeProcess(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  void start(const QString& program, const QStringList& arguments) override {
    log_->program = program;
    log_->arguments = arguments;
  }
  void kill() override { log_->killed = true; }
  void out(const QByteArray& chunk) { emit standardOutput(chunk); }
  void err(const QByteArray& chunk) { emit standardError(chunk); }
  void end() { emit outputEnded(); }
  void refuse(const QString& message) { emit failedToStart(message); }

 private:
  std::shared_ptr<Log> log_;
};

// Hands out fake processes and keeps a pointer to the newest.
struct FakeProcesses {
  std::shared_ptr<FakeProcess::Log> log = std::make_shared<FakeProcess::Log>();
  FakeProcess* last = nullptr;
  int started = 0;
  StreamedProcessFactory factory() {
    return [this] {
      auto process = std::make_unique<FakeProcess>(log);
      last = process.get();
      ++started;
      return std::unique_ptr<StreamedProcess>(std::move(process));
    };
  }
};

template <typename T>
QFuture<T> heldFuture(QList<std::shared_ptr<QPromise<T>>>& held) {
  auto promise = std::make_shared<QPromise<T>>();
  promise->start();
  held.append(promise);
  return promise->future();
}

template <typename T>
void answer(const std::shared_ptr<QPromise<T>>& promise, T value) {
  promise->addResult(std::move(value));
  promise->finish();
}

// A speed-test request answered (true) or not reached (false).
inline void answer(const std::shared_ptr<QPromise<SpeedExchange>>& promise, bool answered) {
  answer(promise, SpeedExchange{answered, std::nullopt, std::nullopt});
}

class FakeWolSender final : public WolSender {
 public:
  QFuture<std::optional<QString>> send(const QByteArray& packet) override {
    packets.append(packet);
    return heldFuture(held);
  }
  QList<QByteArray> packets;
  QList<std::shared_ptr<QPromise<std::optional<QString>>>> held;
};

// Every request waits until the test answers it; the download's sink is kept so the test
// can feed chunks.
class FakeSpeedHttp final : public SpeedTestHttp {
 public:
  QFuture<SpeedExchange> head(const QUrl& url, int timeoutMs) override {
    urls.append(url);
    headTimeout = timeoutMs;
    return heldFuture(heads);
  }
  QFuture<SpeedExchange> download(const QUrl& url, int, ChunkSink sink) override {
    urls.append(url);
    sinks.append(std::move(sink));
    return heldFuture(downloads);
  }
  QFuture<SpeedExchange> upload(const QUrl& url, const QByteArray& body, int) override {
    urls.append(url);
    uploadSize = body.size();
    return heldFuture(uploads);
  }
  QList<QUrl> urls;
  int headTimeout = 0;
  qsizetype uploadSize = 0;
  QList<ChunkSink> sinks;
  QList<std::shared_ptr<QPromise<SpeedExchange>>> heads;
  QList<std::shared_ptr<QPromise<SpeedExchange>>> downloads;
  QList<std::shared_ptr<QPromise<SpeedExchange>>> uploads;
};

class FakeTlsProbe final : public TlsProbe {
 public:
  QFuture<TlsProbeResult> probe(const QString& host, quint16 port) override {
    targets.append(host + QLatin1Char(':') + QString::number(port));
    return heldFuture(held);
  }
  QStringList targets;  // "host:port"
  QList<std::shared_ptr<QPromise<TlsProbeResult>>> held;
};

}  // namespace zt::app::tools::testing
