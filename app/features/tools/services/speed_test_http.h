#pragma once

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QThread>
#include <QUrl>
#include <functional>
#include <optional>

namespace zt::app::tools {

// How one request of the speed test ended.
struct SpeedExchange {
  // The service answered: any HTTP status counts, only a failure to reach it does not.
  bool answered = false;
  // The connection was refused because the service's certificate is not trusted: why.
  std::optional<QString> untrusted;
  // An upload's time on the link: from the request's start, once connected and past the TLS
  // handshake, to the service's answer, so that neither counts; none when unknown.
  std::optional<qint64> transferMs;
};

// The speed test's HTTP requests, each over a connection of its own. No response status
// is examined.
class SpeedTestHttp {
 public:
  // Told each received chunk's size; answers false to abandon the rest of the body.
  using ChunkSink = std::function<bool(qint64 bytes)>;
  virtual ~SpeedTestHttp() = default;
  // Completes when an answer arrived or the limit passed.
  virtual QFuture<SpeedExchange> head(const QUrl& url, int timeoutMs) = 0;
  // Completes when the body has ended, failed or been abandoned; waiting for the answer's
  // head is limited, reading the body is not.
  virtual QFuture<SpeedExchange> download(const QUrl& url, int headTimeoutMs, ChunkSink sink) = 0;
  // Completes when the request completed or the limit passed. The body is sent and timed
  // off the interface thread, and the future may complete on another thread.
  virtual QFuture<SpeedExchange> upload(const QUrl& url, const QByteArray& body, int timeoutMs) = 0;
};

class QtSpeedTestHttp final : public SpeedTestHttp {
 public:
  // `roots` replaces the system's trusted roots when given (tests bring their own).
  explicit QtSpeedTestHttp(QList<QSslCertificate> roots = {}) : roots_(std::move(roots)) {}
  // Stops the uploads still under way and waits for their threads.
  ~QtSpeedTestHttp() override;
  QtSpeedTestHttp(const QtSpeedTestHttp&) = delete;
  QtSpeedTestHttp& operator=(const QtSpeedTestHttp&) = delete;
  QFuture<SpeedExchange> head(const QUrl& url, int timeoutMs) override;
  QFuture<SpeedExchange> download(const QUrl& url, int headTimeoutMs, ChunkSink sink) override;
  QFuture<SpeedExchange> upload(const QUrl& url, const QByteArray& body, int timeoutMs) override;

 private:
  QNetworkRequest request(const QUrl& url) const;
  QList<QSslCertificate> roots_;
  QList<QPointer<QThread>> uploads_;  // each deletes itself when it has ended
};

}  // namespace zt::app::tools
