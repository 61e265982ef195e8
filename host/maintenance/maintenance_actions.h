#pragma once

#include <QString>
#include <QVariantMap>

namespace zt::host {

// Runs one maintenance action by id and answers its result map. Called on a background
// thread; one implementation per platform.
class MaintenanceActions {
 public:
  virtual ~MaintenanceActions() = default;
  virtual QVariantMap run(const QString& actionId) = 0;
};

// The action ids the host serves, in the order they are compared.
const QStringList& maintenanceActionIds();

}  // namespace zt::host
