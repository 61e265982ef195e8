#include "features/network/state/geoip_notifier.h"

#include "features/network/services/geoip_service.h"

namespace zt::app::network {

GeoIpNotifier::GeoIpNotifier(GeoIpService& service, QObject* parent)
    : QObject(parent), service_(service) {}

GeoIpNotifier::~GeoIpNotifier() { *alive_ = false; }

QFuture<void> GeoIpNotifier::resolveIps(const QStringList& addresses) {
  QStringList wanted;
  for (const QString& address : addresses) {
    if (wanted.contains(address) || isPrivateIp(address) || cache_.contains(address)) continue;
    wanted.append(address);
  }
  if (wanted.isEmpty()) return QtFuture::makeReadyFuture();
  return resolveBatch(std::move(wanted)).future();
}

LoopTask<> GeoIpNotifier::resolveBatch(QStringList addresses) {
  auto alive = alive_;
  try {
    auto batch = service_.resolveBatch(addresses);
    const QMap<QString, GeoIpInfo> found = co_await awaitFuture(batch);
    if (!*alive || found.isEmpty()) co_return;
    for (auto it = found.cbegin(); it != found.cend(); ++it) cache_.insert(it.key(), it.value());
    emit stateChanged();
  } catch (...) {
    // A failed batch publishes nothing; its addresses are asked again next time.
  }
}

}  // namespace zt::app::network
