#include "features/tools/services/speed_test_http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QTimer>
#include <memory>

namespace zt::app::tools {
namespace {

// One request on a client of its own, aborted when its timer runs out; the client goes
// with the request.
struct Exchange {
  QNetworkAccessManager* manager = new QNetworkAccessManager();
  QNetworkReply* reply = nullptr;
  QTimer* timer = nullptr;
  bool timedOut = false;

  void limit(int ms) {
    timer = new QTimer(manager);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, manager, [this] {
      timedOut = true;
      reply->abort();
    });
    timer->start(ms);
  }
  // An HTTP status is an answer too; only a service that could not be reached is not.
  bool reached() const {
    if (timedOut) return false;
    return reply->error() == QNetworkReply::NoError ||
           reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
  }
  void close() {
    if (timer) timer->stop();
    manager->deleteLater();
  }
};

template <typename T>
std::shared_ptr<QPromise<T>> startedPromise() {
  auto promise = std::make_shared<QPromise<T>>();
  promise->start();
  return promise;
}

}  // namespace

QFuture<bool> QtSpeedTestHttp::head(const QUrl& url, int timeoutMs) {
  auto promise = startedPromise<bool>();
  auto exchange = std::make_shared<Exchange>();
  exchange->reply = exchange->manager->head(QNetworkRequest(url));
  exchange->limit(timeoutMs);
  QObject::connect(exchange->reply, &QNetworkReply::finished, exchange->manager,
                   [exchange, promise] {
                     promise->addResult(exchange->reached());
                     promise->finish();
                     exchange->close();
                   });
  return promise->future();
}

QFuture<void> QtSpeedTestHttp::download(const QUrl& url, int headTimeoutMs, ChunkSink sink) {
  auto promise = startedPromise<void>();
  auto exchange = std::make_shared<Exchange>();
  exchange->reply = exchange->manager->get(QNetworkRequest(url));
  exchange->limit(headTimeoutMs);
  QNetworkReply* reply = exchange->reply;
  QObject::connect(reply, &QNetworkReply::metaDataChanged, exchange->manager,
                   [exchange] { exchange->timer->stop(); });
  QObject::connect(reply, &QNetworkReply::readyRead, exchange->manager, [exchange, sink] {
    exchange->timer->stop();
    const qint64 bytes = exchange->reply->readAll().size();
    if (bytes > 0 && !sink(bytes)) exchange->reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::finished, exchange->manager, [exchange, promise] {
    promise->finish();
    exchange->close();
  });
  return promise->future();
}

QFuture<bool> QtSpeedTestHttp::upload(const QUrl& url, const QByteArray& body, int timeoutMs) {
  auto promise = startedPromise<bool>();
  auto exchange = std::make_shared<Exchange>();
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
  exchange->reply = exchange->manager->post(request, body);
  exchange->limit(timeoutMs);
  QObject::connect(exchange->reply, &QNetworkReply::finished, exchange->manager,
                   [exchange, promise] {
                     promise->addResult(exchange->reached());
                     promise->finish();
                     exchange->close();
                   });
  return promise->future();
}

}  // namespace zt::app::tools
