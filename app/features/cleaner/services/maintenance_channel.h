#pragma once

#include <QFuture>
#include <QString>
#include <QVariantMap>

#include "core/native/native_channels.h"

namespace zt::app::cleaner {

// The native host's maintenance actions: runs one by its wire id and answers the reply map.
class MaintenanceChannel {
 public:
  virtual ~MaintenanceChannel() = default;
  virtual QFuture<QVariantMap> runAction(const QString& wireId) = 0;
  // The reply map of every action that cannot run here, by wire id; asked before any
  // confirmation, so such an action answers at once.
  virtual QFuture<QVariantMap> checkActions() = 0;
};

class NativeMaintenanceChannel final : public MaintenanceChannel {
 public:
  QFuture<QVariantMap> runAction(const QString& wireId) override {
    return channel_.runAction(wireId);
  }
  QFuture<QVariantMap> checkActions() override { return channel_.checkActions(); }

 private:
  native::PrivilegedActionChannel channel_;
};

}  // namespace zt::app::cleaner
