#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

namespace zt::host {

// Runs one maintenance action by id and answers its result map. Called on a background
// thread; one implementation per platform.
class MaintenanceActions {
 public:
  virtual ~MaintenanceActions() = default;
  virtual QVariantMap run(const QString& actionId) = 0;
  // The answer an action gives here without running anything (no DNS cache to flush, a
  // tool that is not installed), so that the application can show it before any
  // confirmation or administrator prompt; none when the action can run.
  virtual std::optional<QVariantMap> refusal(const QString& actionId) {
    static_cast<void>(actionId);
    return std::nullopt;
  }
};

// The action ids the host serves, in the order they are compared.
const QStringList& maintenanceActionIds();

}  // namespace zt::host
