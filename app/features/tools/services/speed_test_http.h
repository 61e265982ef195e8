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
  // The transfer's time on the link, so that neither the connection nor the TLS handshake
  // counts: an upload's from its first bytes leaving to the service's answer, a download's
  // from the answer's head to the body's last bytes; none when unknown.
  std::optional<qint64> transferMs;
  // The body bytes a download received.
  qint64 receivedBytes = 0;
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
  // head is limited, reading the body is not. The body is read and timed off the interface
  // thread and the future may complete on another thread; `sink` is told each chunk on the
  // thread that asked for the download.
  virtual QFuture<SpeedExchange> download(const QUrl& url, int headTimeoutMs, ChunkSink sink) = 0;
  // Completes when the request completed or the limit passed. The body is sent and timed
  // off the interface thread, and the future may complete on another thread.
  virtual QFuture<SpeedExchange> upload(const QUrl& url, const QByteArray& body, int timeoutMs) = 0;
};

class QtSpeedTestHttp final : public SpeedTestHttp {
 public:
  // `roots` replaces the system's trusted roots when given (tests bring their own).
  explicit QtSpeedTestHttp(QList<QSslCertificate> roots = {}) : roots_(std::move(roots)) {}
  // Stops the transfers still under way and waits for their threads.
  ~QtSpeedTestHttp() override;
  QtSpeedTestHttp(const QtSpeedTestHttp&) = delete;
  QtSpeedTestHttp& operator=(const QtSpeedTestHttp&) = delete;
  QFuture<SpeedExchange> head(const QUrl& url, int timeoutMs) override;
  QFuture<SpeedExchange> download(const QUrl& url, int headTimeoutMs, ChunkSink sink) override;
  QFuture<SpeedExchange> upload(const QUrl& url, const QByteArray& body, int timeoutMs) override;

 private:
  QNetworkRequest request(const QUrl& url) const;
  void startTransfer(QThread* thread);
  QList<QSslCertificate> roots_;
  QList<QPointer<QThread>> transfers_;  // each deletes itself when it has ended
};

}  // namespace zt::app::tools
