#include "features/network/state/geoip_notifier.h"

#include "features/network/services/geoip_service.h"

namespace zt::app::network {

GeoIpNotifier::GeoIpNotifier(GeoIpService& service, QObject* parent)
    : QObject(parent), service_(service) {}

GeoIpNotifier::~GeoIpNotifier() { *alive_ = false; }

QFuture<void> GeoIpNotifier::resolveIps(const QStringList& addresses) {
  QStringList wanted;
  for (const QString& address : addresses) {
    if (wanted.contains(address) || isPrivateIp(address) || state_.cache.contains(address))
      continue;
    wanted.append(address);
  }
  if (wanted.isEmpty()) return QtFuture::makeReadyFuture();
  return resolveBatch(std::move(wanted)).future();
}

LoopTask<> GeoIpNotifier::resolveBatch(QStringList addresses) {
  auto alive = alive_;
  QMap<QString, GeoIpInfo> found;
  try {
    auto batch = service_.resolveBatch(addresses);
    found = co_await awaitFuture(batch);
  } catch (...) {
    // Nothing came back: every address of the batch reads as failed.
  }
  if (!*alive) co_return;
  GeoIpState next = state_;
  for (const QString& address : addresses) {
    if (const auto answer = found.constFind(address); answer != found.cend()) {
      next.cache.insert(address, *answer);
      next.failed.remove(address);
    } else if (!next.cache.contains(address)) {  // a parallel batch may have answered it
      next.failed.insert(address);
    }
  }
  if (found.isEmpty() && next.failed == state_.failed) co_return;
  state_ = std::move(next);
  emit stateChanged();
}

}  // namespace zt::app::network
