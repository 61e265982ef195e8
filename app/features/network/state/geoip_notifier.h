#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <memory>

#include "features/network/models/geoip_info.h"
#include "shared/utils/loop_task.h"

namespace zt::app::network {

class GeoIpService;

// The locations known so far, for the whole run: asks the service for the addresses it
// has no answer for yet and publishes when an answer came or a lookup failed. Batches may
// run side by side.
class GeoIpNotifier : public QObject {
  Q_OBJECT

 public:
  explicit GeoIpNotifier(GeoIpService& service, QObject* parent = nullptr);
  ~GeoIpNotifier() override;

  const GeoIpState& state() const { return state_; }
  const QHash<QString, GeoIpInfo>& cache() const { return state_.cache; }
  QFuture<void> resolveIps(const QStringList& addresses);

 signals:
  void stateChanged();

 private:
  LoopTask<> resolveBatch(QStringList addresses);

  GeoIpService& service_;
  GeoIpState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::network
