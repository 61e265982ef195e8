// The names the activity log keeps maintenance actions under: stored logs are read back by
// them, so each stays what it was and every one leads back to its action.

#include "core/records/maintenance_action_type.h"

#include <gtest/gtest.h>

#include <QSet>

namespace zt::app::records {
namespace {

TEST(MaintenanceActionType, StoredNamesLeadBackToTheirAction) {
  QSet<QString> seen;
  for (MaintenanceActionType action : kMaintenanceActions) {
    const QString name = maintenanceActionName(action);
    EXPECT_FALSE(seen.contains(name)) << name.toStdString();
    seen.insert(name);
    EXPECT_EQ(maintenanceActionFromName(name), action) << name.toStdString();
  }
  EXPECT_EQ(maintenanceActionName(MaintenanceActionType::flushWindowsUpdateCache),
            QStringLiteral("flushWindowsUpdateCache"));
  EXPECT_EQ(maintenanceActionName(MaintenanceActionType::removeOldSnaps),
            QStringLiteral("removeOldSnaps"));
  EXPECT_EQ(maintenanceActionFromName(QStringLiteral("flush_dns")), std::nullopt);  // a wire id
  EXPECT_EQ(maintenanceActionFromName(QString()), std::nullopt);
}

}  // namespace
}  // namespace zt::app::records
