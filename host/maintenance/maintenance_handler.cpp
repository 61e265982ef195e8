#include "maintenance/maintenance_handler.h"

#include "channels/background.h"
#include "channels/channel_args.h"
#include "channels/result_map.h"

namespace zt::host {

void MaintenanceHandler::route(const zmkit::MethodCall& call, const zmkit::MethodResult& result) {
  if (call.method == QLatin1String("checkActions")) {
    answerOnBackground(weak_from_this(), result, QVariantMap(),
                       [](MaintenanceHandler& self) { return self.refusals(); });
    return;
  }
  if (call.method != QLatin1String("runAction")) {
    result.notImplemented();
    return;
  }
  const auto actionId = textArg(call.arguments, QStringLiteral("actionId"));
  if (!actionId) {
    result.error(QStringLiteral("INVALID_ARGS"), QStringLiteral("Missing actionId"));
    return;
  }
  handleMaintenanceAction(*actionId, result);
}

void MaintenanceHandler::handleMaintenanceAction(const QString& actionId,
                                                 const zmkit::MethodResult& result) {
  answerOnBackground(weak_from_this(), result, maintenanceUnavailableResult(),
                     [actionId](MaintenanceHandler& self) -> QVariantMap {
                       if (!maintenanceActionIds().contains(actionId)) {
                         return unknownActionResult(actionId);
                       }
                       return self.actions_->run(actionId);
                     });
}

QVariantMap MaintenanceHandler::refusals() {
  QVariantMap refused;
  for (const QString& actionId : maintenanceActionIds()) {
    if (auto answer = actions_->refusal(actionId)) refused.insert(actionId, *answer);
  }
  return refused;
}

}  // namespace zt::host
