#include "features/apps/services/apps_core.h"

#include "bridge/api.h"
#include "core/bridge/bridge_service.h"

namespace zt::app::apps {

QFuture<QList<InstalledAppData>> BridgeAppsCore::scanInstalledApps() {
  return api::scanInstalledApps();
}

QFuture<QList<LeftoverFileData>> BridgeAppsCore::findAppLeftovers(const QString& bundleId,
                                                                  const QString& appName) {
  return api::findAppLeftovers(bundleId, appName);
}

QFuture<std::optional<QString>> BridgeAppsCore::linuxUninstallPlan(const QString& appPath) {
  return api::linuxUninstallPlan(appPath);
}

QFuture<UninstallResultData> BridgeAppsCore::uninstallApp(const QString& appName,
                                                          const QString& appPath,
                                                          const QStringList& leftoverPaths,
                                                          bool toTrash) {
  return BridgeService::uninstallApp(appName, appPath, leftoverPaths, toTrash);
}

QFuture<QList<StartupItemData>> BridgeAppsCore::getStartupItems() { return api::getStartupItems(); }

QFuture<bool> BridgeAppsCore::setStartupItemEnabled(const QString& path, bool enabled) {
  return api::setStartupItemEnabled(path, enabled);
}

}  // namespace zt::app::apps
