#include "features/tools/services/speed_test_http.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QSslConfiguration>
#include <QSslError>
#include <QThread>
#include <QTimer>
#include <atomic>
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
  std::optional<QString> untrusted;

  void start(QNetworkReply* started) {
    reply = started;
    // Only verification's verdict is kept: the reply then fails as a refused handshake.
    QObject::connect(reply, &QNetworkReply::sslErrors, manager,
                     [this](const QList<QSslError>& errors) {
                       QStringList reasons;
                       for (const QSslError& error : errors) reasons << error.errorString();
                       untrusted = reasons.join(QStringLiteral("; "));
                     });
  }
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
  SpeedExchange outcome() const {
    SpeedExchange exchange;
    exchange.answered =
        !timedOut && (reply->error() == QNetworkReply::NoError ||
                      reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid());
    if (!exchange.answered) exchange.untrusted = untrusted;
    return exchange;
  }
  void close() {
    if (timer) timer->stop();
    manager->deleteLater();
  }
};

std::shared_ptr<QPromise<SpeedExchange>> startedPromise() {
  auto promise = std::make_shared<QPromise<SpeedExchange>>();
  promise->start();
  return promise;
}

void settle(const std::shared_ptr<QPromise<SpeedExchange>>& promise, SpeedExchange outcome) {
  promise->addResult(std::move(outcome));
  promise->finish();
}

}  // namespace

QNetworkRequest QtSpeedTestHttp::request(const QUrl& url) const {
  QNetworkRequest request(url);
  if (!roots_.isEmpty()) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(roots_);
    request.setSslConfiguration(configuration);
  }
  return request;
}

QFuture<SpeedExchange> QtSpeedTestHttp::head(const QUrl& url, int timeoutMs) {
  auto promise = startedPromise();
  auto exchange = std::make_shared<Exchange>();
  exchange->start(exchange->manager->head(request(url)));
  exchange->limit(timeoutMs);
  QObject::connect(exchange->reply, &QNetworkReply::finished, exchange->manager,
                   [exchange, promise] {
                     settle(promise, exchange->outcome());
                     exchange->close();
                   });
  return promise->future();
}

// One upload on a thread of its own: its client, request, time limit and stopwatch live
// there, so a busy interface thread neither holds the body back nor counts in its time.
class UploadThread final : public QThread {
 public:
  UploadThread(QNetworkRequest request, QByteArray body, int timeoutMs,
               std::shared_ptr<QPromise<SpeedExchange>> promise)
      : request_(std::move(request)),
        body_(std::move(body)),
        timeoutMs_(timeoutMs),
        promise_(std::move(promise)) {}

 protected:
  void run() override {
    Exchange exchange;  // made here, so its client and reply belong to this thread
    exchange.start(exchange.manager->post(request_, body_));
    exchange.limit(timeoutMs_);
    // The link's time starts once the connection and its handshake are made, when the
    // request begins to leave (its first bytes, for a service without TLS), and ends with
    // the service's answer to the body's last bytes.
    QElapsedTimer onLink;
    bool settled = false;
    QObject::connect(exchange.reply, &QNetworkReply::encrypted, exchange.manager, [&onLink] {
      if (!onLink.isValid()) onLink.start();
    });
    QObject::connect(exchange.reply, &QNetworkReply::uploadProgress, exchange.manager,
                     [&onLink](qint64 sent, qint64) {
                       if (sent > 0 && !onLink.isValid()) onLink.start();
                     });
    QObject::connect(exchange.reply, &QNetworkReply::finished, exchange.manager, [&] {
      SpeedExchange outcome = exchange.outcome();
      if (outcome.answered && onLink.isValid()) outcome.transferMs = onLink.elapsed();
      settle(promise_, std::move(outcome));
      settled = true;
      quit();
    });
    exec();
    if (!settled) settle(promise_, SpeedExchange{});  // stopped before an answer
    QObject::disconnect(exchange.reply, nullptr, nullptr, nullptr);
    delete exchange.manager;  // with its reply, in the thread they belong to
    body_.clear();
  }

 private:
  QNetworkRequest request_;
  QByteArray body_;
  int timeoutMs_;
  std::shared_ptr<QPromise<SpeedExchange>> promise_;
};

// One download on a thread of its own, as an upload: its client reads the body there and
// times it from the answer's head to the last byte, so a busy interface thread neither holds
// the body back nor counts in its time. Each chunk's size is told to the sink on the thread
// that asked for the download, where this thread's object lives; a sink that answers false
// abandons the rest.
class DownloadThread final : public QThread {
 public:
  DownloadThread(QNetworkRequest request, int headTimeoutMs, SpeedTestHttp::ChunkSink sink,
                 std::shared_ptr<QPromise<SpeedExchange>> promise)
      : request_(std::move(request)),
        headTimeoutMs_(headTimeoutMs),
        sink_(std::move(sink)),
        promise_(std::move(promise)) {}

 protected:
  void run() override {
    Exchange exchange;  // made here, so its client and reply belong to this thread
    exchange.start(exchange.manager->get(request_));
    exchange.limit(headTimeoutMs_);
    QElapsedTimer onLink;
    qint64 received = 0;
    bool settled = false;
    const auto answering = [&] {
      exchange.timer->stop();
      if (!onLink.isValid()) onLink.start();
    };
    QObject::connect(exchange.reply, &QNetworkReply::metaDataChanged, exchange.manager, answering);
    QObject::connect(exchange.reply, &QNetworkReply::readyRead, exchange.manager, [&] {
      answering();
      const qint64 bytes = exchange.reply->readAll().size();
      if (abandoned_->load()) {
        exchange.reply->abort();
        return;
      }
      if (bytes <= 0) return;
      received += bytes;
      QMetaObject::invokeMethod(
          this,
          [sink = sink_, abandoned = abandoned_, bytes] {
            if (!abandoned->load() && !sink(bytes)) abandoned->store(true);
          },
          Qt::QueuedConnection);
    });
    QObject::connect(exchange.reply, &QNetworkReply::finished, exchange.manager, [&] {
      SpeedExchange outcome = exchange.outcome();
      if (outcome.answered && onLink.isValid()) outcome.transferMs = onLink.elapsed();
      outcome.receivedBytes = received;
      settle(promise_, std::move(outcome));
      settled = true;
      quit();
    });
    exec();
    if (!settled) settle(promise_, SpeedExchange{});  // stopped before the body ended
    QObject::disconnect(exchange.reply, nullptr, nullptr, nullptr);
    delete exchange.manager;  // with its reply, in the thread they belong to
  }

 private:
  QNetworkRequest request_;
  int headTimeoutMs_;
  SpeedTestHttp::ChunkSink sink_;
  std::shared_ptr<QPromise<SpeedExchange>> promise_;
  std::shared_ptr<std::atomic<bool>> abandoned_ = std::make_shared<std::atomic<bool>>(false);
};

QtSpeedTestHttp::~QtSpeedTestHttp() {
  for (const QPointer<QThread>& transfer : transfers_) {
    if (!transfer) continue;
    transfer->quit();
    transfer->wait();
    delete transfer.data();
  }
}

void QtSpeedTestHttp::startTransfer(QThread* thread) {
  transfers_.removeAll(nullptr);
  QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  transfers_.append(thread);
  thread->start();
}

QFuture<SpeedExchange> QtSpeedTestHttp::download(const QUrl& url, int headTimeoutMs,
                                                 ChunkSink sink) {
  auto promise = startedPromise();
  startTransfer(new DownloadThread(request(url), headTimeoutMs, std::move(sink), promise));
  return promise->future();
}

QFuture<SpeedExchange> QtSpeedTestHttp::upload(const QUrl& url, const QByteArray& body,
                                               int timeoutMs) {
  auto promise = startedPromise();
  QNetworkRequest post = request(url);
  post.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
  startTransfer(new UploadThread(std::move(post), body, timeoutMs, promise));
  return promise->future();
}

}  // namespace zt::app::tools
