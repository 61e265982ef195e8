#pragma once

#include <memory>

#include "maintenance/maintenance_actions.h"
#include "services/method_channel.h"

namespace zt::host {

// The "zelmor_tarvo/maintenance" channel: "runAction" {actionId: text} → result map;
// "checkActions" → the result map of every action that cannot run here, by action id.
class MaintenanceHandler : public std::enable_shared_from_this<MaintenanceHandler> {
 public:
  explicit MaintenanceHandler(std::shared_ptr<MaintenanceActions> actions)
      : actions_(std::move(actions)) {}

  void route(const zmkit::MethodCall& call, const zmkit::MethodResult& result);
  void handleMaintenanceAction(const QString& actionId, const zmkit::MethodResult& result);

 private:
  QVariantMap refusals();

  std::shared_ptr<MaintenanceActions> actions_;
};

}  // namespace zt::host
