#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app::apps {

// What the applications page asks of the core. The production form goes through the
// client functions and BridgeService (which writes the uninstall to the deletion log);
// tests hand in a fake.
class AppsCore {
 public:
  virtual ~AppsCore() = default;
  virtual QFuture<QList<InstalledAppData>> scanInstalledApps() = 0;
  virtual QFuture<QList<LeftoverFileData>> findAppLeftovers(const QString& bundleId,
                                                            const QString& appName) = 0;
  virtual QFuture<std::optional<QString>> linuxUninstallPlan(const QString& appPath) = 0;
  virtual QFuture<UninstallResultData> uninstallApp(const QString& appName, const QString& appPath,
                                                    const QStringList& leftoverPaths,
                                                    bool toTrash) = 0;
  virtual QFuture<QList<StartupItemData>> getStartupItems() = 0;
  virtual QFuture<bool> setStartupItemEnabled(const QString& path, bool enabled) = 0;
};

class BridgeAppsCore final : public AppsCore {
 public:
  QFuture<QList<InstalledAppData>> scanInstalledApps() override;
  QFuture<QList<LeftoverFileData>> findAppLeftovers(const QString& bundleId,
                                                    const QString& appName) override;
  QFuture<std::optional<QString>> linuxUninstallPlan(const QString& appPath) override;
  QFuture<UninstallResultData> uninstallApp(const QString& appName, const QString& appPath,
                                            const QStringList& leftoverPaths,
                                            bool toTrash) override;
  QFuture<QList<StartupItemData>> getStartupItems() override;
  QFuture<bool> setStartupItemEnabled(const QString& path, bool enabled) override;
};

}  // namespace zt::app::apps
