#pragma once

#include <QByteArray>
#include <QFuture>
#include <QUrl>
#include <functional>

namespace zt::app::tools {

// The speed test's HTTP requests, each over a connection of its own. No response status
// is examined: any answer counts, only a failure to reach the service does not.
class SpeedTestHttp {
 public:
  // Told each received chunk's size; answers false to abandon the rest of the body.
  using ChunkSink = std::function<bool(qint64 bytes)>;
  virtual ~SpeedTestHttp() = default;
  // Completes with whether an answer arrived within the limit.
  virtual QFuture<bool> head(const QUrl& url, int timeoutMs) = 0;
  // Completes when the body has ended, failed or been abandoned; waiting for the answer's
  // head is limited, reading the body is not.
  virtual QFuture<void> download(const QUrl& url, int headTimeoutMs, ChunkSink sink) = 0;
  // Completes with whether the request completed within the limit.
  virtual QFuture<bool> upload(const QUrl& url, const QByteArray& body, int timeoutMs) = 0;
};

class QtSpeedTestHttp final : public SpeedTestHttp {
 public:
  QFuture<bool> head(const QUrl& url, int timeoutMs) override;
  QFuture<void> download(const QUrl& url, int headTimeoutMs, ChunkSink sink) override;
  QFuture<bool> upload(const QUrl& url, const QByteArray& body, int timeoutMs) override;
};

}  // namespace zt::app::tools
