#include "features/network/services/geoip_service.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>

#include "core/log/log.h"
#include "services/safe_url.h"
#include "shared/utils/loop_task.h"

namespace zt::app::network {
namespace {

const QString kTag = QStringLiteral("GeoIP");

// What one request brought back.
struct HttpAnswer {
  int status = 0;
  QByteArray body;
  QString failure;  // set when there is no answer
};

QFuture<HttpAnswer> httpGet(QNetworkAccessManager& network, const QUrl& url, int timeoutMs,
                            qint64 maxBytes) {
  QNetworkRequest request(url);
  request.setTransferTimeout(timeoutMs);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  auto promise = std::make_shared<QPromise<HttpAnswer>>();
  promise->start();
  QNetworkReply* reply = network.get(request);
  auto tooLarge = std::make_shared<bool>(false);
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                   [reply, tooLarge, maxBytes](qint64 received, qint64 total) {
                     if (received > maxBytes || total > maxBytes) {
                       *tooLarge = true;
                       reply->abort();
                     }
                   });
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, promise, tooLarge] {
    reply->deleteLater();
    HttpAnswer answer;
    if (*tooLarge) {
      answer.failure = QStringLiteral("the answer is too large");
    } else if (reply->error() != QNetworkReply::NoError &&
               reply->error() < QNetworkReply::ContentAccessDenied) {
      answer.failure = reply->errorString();
    } else {
      answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
      answer.body = reply->readAll();
      if (answer.status == 0) answer.failure = reply->errorString();
    }
    promise->addResult(answer);
    promise->finish();
  });
  return promise->future();
}

}  // namespace

bool isAllowedGeoIpBase(const QUrl& base) {
  if (kit::isSecureOrLoopbackUrl(base)) return true;
  return base.scheme() == kPlainHttpGeolocationService.scheme() &&
         base.host() == kPlainHttpGeolocationService.host() && base.port(80) == 80 &&
         base.userInfo().isEmpty();
}

GeoIpService::GeoIpService(Options options)
    : options_(std::move(options)), network_(std::make_unique<QNetworkAccessManager>()) {
  clock_.start();
}

qint64 GeoIpService::nowMs() const {
  return options_.steadyMs ? options_.steadyMs() : clock_.elapsed();
}

bool GeoIpService::isHeldAsFailed(const QString& address) {
  const auto failed = failedAt_.constFind(address);
  if (failed == failedAt_.constEnd()) return false;
  if (nowMs() - *failed < options_.failureHoldMs) return true;
  failedAt_.erase(failed);
  return false;
}

void GeoIpService::rememberFailure(const QString& address) {
  if (failedAt_.size() >= options_.cacheLimit) {
    const qint64 now = nowMs();
    failedAt_.removeIf(
        [&](const auto& entry) { return now - entry.value() >= options_.failureHoldMs; });
  }
  while (failedAt_.size() >= options_.cacheLimit && !failedAt_.isEmpty()) {
    // The oldest failure leaves first.
    const auto oldest = std::min_element(failedAt_.constBegin(), failedAt_.constEnd());
    failedAt_.erase(oldest);
  }
  failedAt_.insert(address, nowMs());
}

GeoIpService::~GeoIpService() { *alive_ = false; }

QUrl GeoIpService::requestUrl(const QString& canonical) const {
  QUrl url = options_.base;
  url.setPath(QStringLiteral("/json/") + canonical);
  url.setQuery(QStringLiteral("fields=status,country,countryCode,regionName,city,isp,org"));
  return url;
}

void GeoIpService::putInCache(const QString& address, const GeoIpInfo& info) {
  if (!cache_.contains(address)) {
    while (order_.size() >= options_.cacheLimit && !order_.isEmpty())
      cache_.remove(order_.takeFirst());
    order_.append(address);
  }
  cache_.insert(address, info);
}

QFuture<std::optional<GeoIpInfo>> GeoIpService::resolve(const QString& address) {
  using Answer = std::optional<GeoIpInfo>;
  if (isPrivateIp(address)) return readyFuture<Answer>(std::nullopt);
  if (const auto hit = cache_.constFind(address); hit != cache_.constEnd())
    return readyFuture<Answer>(*hit);
  if (isHeldAsFailed(address)) return readyFuture<Answer>(std::nullopt);
  const auto canonical = canonicalAddress(address);
  if (!canonical || !isAllowedGeoIpBase(options_.base)) {
    Log::debug(QStringLiteral("GeoIP lookup failed for ") + address +
                   QStringLiteral(": not a public address, or the service is not allowed"),
               kTag);
    return readyFuture<Answer>(std::nullopt);
  }
  return [](GeoIpService* self, QString address, QString canonical) -> LoopTask<Answer> {
    auto alive = self->alive_;
    if (self->lastRequest_) {
      const qint64 passed = self->lastRequest_->elapsed();
      if (passed < self->options_.spacingMs) {
        auto pause = pauseFor(static_cast<int>(self->options_.spacingMs - passed));
        co_await awaitFuture(pause);
        if (!*alive) co_return std::nullopt;
      }
    }
    self->lastRequest_.emplace();
    self->lastRequest_->start();
    auto request = httpGet(*self->network_, self->requestUrl(canonical), self->options_.timeoutMs,
                           self->options_.maxAnswerBytes);
    const HttpAnswer answer = co_await awaitFuture(request);
    if (!*alive) co_return std::nullopt;
    // Whatever fails from here on is held, as an answer is kept.
    const auto failed = [self, &address] { self->rememberFailure(address); };
    if (!answer.failure.isEmpty()) {
      failed();
      Log::debug(QStringLiteral("GeoIP lookup failed for ") + address + QStringLiteral(": ") +
                     answer.failure,
                 kTag);
      co_return std::nullopt;
    }
    if (answer.status != 200) {
      failed();
      Log::debug(QStringLiteral("GeoIP HTTP ") + QString::number(answer.status) +
                     QStringLiteral(" for ") + address,
                 kTag);
      co_return std::nullopt;
    }
    try {
      const GeoIpAnswer parsed = parseGeoIpAnswer(answer.body);
      if (const auto* refusal = std::get_if<GeoIpRefusal>(&parsed)) {
        failed();
        Log::debug(QStringLiteral("GeoIP API returned non-success status for ") + address +
                       QStringLiteral(": ") + refusal->reason,
                   kTag);
        co_return std::nullopt;
      }
      const GeoIpInfo info = std::get<GeoIpInfo>(parsed);
      self->putInCache(address, info);
      co_return info;
    } catch (const std::exception& error) {
      failed();
      Log::debug(QStringLiteral("GeoIP lookup failed for ") + address + QStringLiteral(": ") +
                     QString::fromUtf8(error.what()),
                 kTag);
      co_return std::nullopt;
    }
  }(this, address, *canonical)
                                                                           .future();
}

QFuture<QMap<QString, GeoIpInfo>> GeoIpService::resolveBatch(const QStringList& addresses) {
  QMap<QString, GeoIpInfo> found;
  QStringList toFetch;
  for (const QString& address : addresses) {
    if (isPrivateIp(address)) continue;
    if (const auto hit = cache_.constFind(address); hit != cache_.constEnd()) {
      found.insert(address, *hit);
    } else if (!toFetch.contains(address)) {
      toFetch.append(address);
    }
  }
  return [](GeoIpService* self, QStringList toFetch,
            QMap<QString, GeoIpInfo> found) -> LoopTask<QMap<QString, GeoIpInfo>> {
    auto alive = self->alive_;
    for (const QString& address : toFetch) {
      if (!*alive) break;
      auto lookup = self->resolve(address);
      const auto info = co_await awaitFuture(lookup);
      if (info) found.insert(address, *info);
    }
    co_return found;
  }(this, toFetch, found)
                                                   .future();
}

}  // namespace zt::app::network
