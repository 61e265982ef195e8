#pragma once

#include <QElapsedTimer>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "features/network/models/geoip_info.h"

class QNetworkAccessManager;

namespace zt::app::network {

// The one service the application reaches over plain HTTP: the geolocation service answers
// keyless lookups without TLS only. Nothing else goes there (a GET for one public address,
// redirects not followed), and the Settings page says the addresses travel unencrypted. Every
// other plain-HTTP address stays refused.
inline const QUrl kPlainHttpGeolocationService = QUrl(QStringLiteral("http://ip-api.com"));

// Whether lookups may go to `base`: https anywhere, plain HTTP to this machine (the tests'
// fake service) or to the named geolocation service above.
bool isAllowedGeoIpBase(const QUrl& base);

// Looks public addresses up at an address-geolocation JSON service, one address per request,
// requests spaced at least 100 ms apart, each waiting at most 5 seconds for an answer of at
// most 64 KiB. Successful answers are kept, at most 1000, the oldest leaving first. Every
// failure is a debug line under "GeoIP" and no answer; a failed address is kept as failed for
// five minutes (at most 1000 of them) and not asked again before, so that a refresh of the
// connections does not send it once more.
struct GeoIpOptions {
  QUrl base = kPlainHttpGeolocationService;
  int spacingMs = 100;
  int timeoutMs = 5000;
  int cacheLimit = 1000;
  qint64 maxAnswerBytes = 64 * 1024;
  qint64 failureHoldMs = 5 * 60 * 1000;
  // Milliseconds of a steady clock; the service's own when unset.
  std::function<qint64()> steadyMs;
};

class GeoIpService {
 public:
  using Options = GeoIpOptions;

  explicit GeoIpService(Options options = Options());
  ~GeoIpService();

  // None for private addresses (no request), for a text that is not an address and for
  // every failure.
  QFuture<std::optional<GeoIpInfo>> resolve(const QString& address);
  // The addresses that got an answer; the others are left out. One request at a time.
  QFuture<QMap<QString, GeoIpInfo>> resolveBatch(const QStringList& addresses);

  int cachedCount() const { return static_cast<int>(order_.size()); }
  bool isCached(const QString& address) const { return cache_.contains(address); }
  // Whether `address` failed within the hold and is not asked for now.
  bool isHeldAsFailed(const QString& address);

 private:
  void putInCache(const QString& address, const GeoIpInfo& info);
  void rememberFailure(const QString& address);
  qint64 nowMs() const;
  QUrl requestUrl(const QString& canonical) const;

  Options options_;
  std::unique_ptr<QNetworkAccessManager> network_;
  QHash<QString, GeoIpInfo> cache_;
  QStringList order_;
  QHash<QString, qint64> failedAt_;  // when each held failure happened (nowMs)
  QElapsedTimer clock_;
  std::optional<QElapsedTimer> lastRequest_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::network
