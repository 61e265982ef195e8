#pragma once

#include <QPromise>
#include <QStringList>
#include <memory>

#include "features/apps/services/apps_core.h"
#include "features/apps/services/apps_feedback.h"
#include "features/apps/services/browser_extension_service.h"
#include "features/apps/services/system_addon_service.h"
#include "shared/utils/loop_task.h"

namespace zt::app::apps::testing {

// A core whose answers the test gives when it chooses: each call leaves a promise behind.
class FakeAppsCore : public AppsCore {
 public:
  template <typename T>
  struct Pending {
    std::shared_ptr<QPromise<T>> promise;
    QFuture<T> start() {
      promise = std::make_shared<QPromise<T>>();
      promise->start();
      return promise->future();
    }
    void answer(T value) {
      promise->addResult(std::move(value));
      promise->finish();
    }
    // Answers a call the test left open, so nothing waits on it past the test.
    void closeIfOpen() {
      if (promise && !promise->future().isFinished()) answer(T{});
    }
    void fail(const char* what) {
      promise->setException(std::make_exception_ptr(std::runtime_error(what)));
      promise->finish();
    }
  };

  QFuture<QList<InstalledAppData>> scanInstalledApps() override {
    ++scans;
    return apps.start();
  }
  QFuture<QList<LeftoverFileData>> findAppLeftovers(const QString& bundleId,
                                                    const QString& appName) override {
    calls << "leftovers " + bundleId + " " + appName;
    return leftovers.start();
  }
  QFuture<std::optional<QString>> linuxUninstallPlan(const QString& appPath) override {
    calls << "plan " + appPath;
    return plan.start();
  }
  QFuture<UninstallResultData> uninstallApp(const QString& appName, const QString& appPath,
                                            const QStringList& leftoverPaths,
                                            bool toTrash) override {
    calls << "uninstall " + appName + " " + appPath + " [" + leftoverPaths.join(',') + "] " +
                 (toTrash ? "trash" : "delete");
    return uninstall.start();
  }
  QFuture<QList<StartupItemData>> getStartupItems() override {
    ++startupLoads;
    return startup.start();
  }
  QFuture<bool> setStartupItemEnabled(const QString& path, bool enabled) override {
    calls << "switch " + path + (enabled ? " on" : " off");
    return switched.start();
  }

  ~FakeAppsCore() override { closeOpenCalls(); }
  void closeOpenCalls() {
    apps.closeIfOpen();
    leftovers.closeIfOpen();
    plan.closeIfOpen();
    uninstall.closeIfOpen();
    startup.closeIfOpen();
    switched.closeIfOpen();
  }

  Pending<QList<InstalledAppData>> apps;
  Pending<QList<LeftoverFileData>> leftovers;
  Pending<std::optional<QString>> plan;
  Pending<UninstallResultData> uninstall;
  Pending<QList<StartupItemData>> startup;
  Pending<bool> switched;
  int scans = 0;
  int startupLoads = 0;
  QStringList calls;
};

class FakeAppsFeedback : public AppsFeedback {
 public:
  void addUninstallActivity(const QString& appName, qint64 freedBytes, bool warning) override {
    events << QStringLiteral("activity %1 %2 %3")
                  .arg(appName)
                  .arg(freedBytes)
                  .arg(warning ? "warning" : "success");
  }
  void addNotUninstalledActivity(const QString& appName, const QStringList& reasons) override {
    events << QStringLiteral("not uninstalled %1: %2").arg(appName, reasons.join(" | "));
  }
  void notify(AppsToast kind, AppsToastText) override {
    events << (kind == AppsToast::success ? "toast success" : "toast error");
  }
  void logWarning(const QString& message) override { events << "warning " + message; }
  void logError(const QString& message, const QString& failure) override {
    events << "error " + message + ": " + failure;
  }
  QStringList events;
};

// Scans that answer at once with what the test put in.
class FixedAddonService final : public SystemAddonService {
 public:
  FixedAddonService() : SystemAddonService(nullptr, {}) {}
  QFuture<QList<SystemAddon>> scanAll() override { return readyFuture(addons); }
  QList<SystemAddon> addons;
};

class FixedExtensionService final : public BrowserExtensionService {
 public:
  FixedExtensionService() : BrowserExtensionService(nullptr, {}, {}) {}
  QFuture<ExtensionScan> scanAll() override { return readyFuture(scan); }
  ExtensionScan scan;
};

}  // namespace zt::app::apps::testing
