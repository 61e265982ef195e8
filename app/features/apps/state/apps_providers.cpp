#include "features/apps/state/apps_providers.h"

#include "core/providers/app_providers.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/apps/services/shell_apps_feedback.h"
#include "shared/utils/platform_utils.h"

namespace zt::app::apps {

namespace {

// Every tool the page runs is answered within five seconds (the add-on scan's
// print-disabled within ten).
std::shared_ptr<ProgramRunner> runnerWithin(int milliseconds) {
  return std::make_shared<ProcessProgramRunner>(milliseconds);
}

}  // namespace

const Provider<AppsCore> appsCoreProvider{
    QStringLiteral("appsCore"), [](ProviderScope&) { return std::make_shared<BridgeAppsCore>(); }};

const Provider<AppsFeedback> appsFeedbackProvider{
    QStringLiteral("appsFeedback"), [](ProviderScope& scope) {
      return std::make_shared<ShellAppsFeedback>(scope.read(activityProvider),
                                                 scope.read(notificationServiceProvider));
    }};

const Provider<AppIconService> appIconServiceProvider{
    QStringLiteral("appIconService"), [](ProviderScope&) {
      return std::make_shared<AppIconService>(runnerWithin(5000),
                                              AppIconService::defaultIconFolder());
    }};

const Provider<RunningCheck> runningCheckProvider{
    QStringLiteral("runningCheck"), [](ProviderScope&) {
      const TarvoPlatform platform = currentPlatform();
      if (platform == TarvoPlatform::linux) {
        return std::make_shared<RunningCheck>(desktopRunningCheck(runnerWithin(5000)));
      }
      return std::make_shared<RunningCheck>(
          processRunningCheck(runnerWithin(5000), platform == TarvoPlatform::macOS));
    }};

const Provider<AppLauncher> appLauncherProvider{
    QStringLiteral("appLauncher"), [](ProviderScope&) -> std::shared_ptr<AppLauncher> {
      if (currentPlatform() == TarvoPlatform::linux) {
        return std::make_shared<DesktopAppLauncher>(std::make_shared<ProcessProgramRunner>(),
                                                    DesktopAppLauncher::processStarter());
      }
      return std::make_shared<HandlerAppLauncher>();
    }};

const Provider<InstalledFilesService> installedFilesProvider{
    QStringLiteral("installedFiles"), [](ProviderScope& scope) {
      return std::make_shared<InstalledFilesService>(scope.read(appsCoreProvider),
                                                     runnerWithin(10000));
    }};

const Provider<SystemAddonService> systemAddonServiceProvider{
    QStringLiteral("systemAddonService"), [](ProviderScope& scope) {
      SystemAddonService::StartupItems linuxStartupItems;
      if (currentPlatform() == TarvoPlatform::linux) {
        AppsCore& core = scope.read(appsCoreProvider);
        linuxStartupItems = [&core] { return core.getStartupItems(); };
      }
      return std::make_shared<SystemAddonService>(runnerWithin(10000),
                                                  SystemAddonService::Places::fromEnvironment(),
                                                  std::move(linuxStartupItems));
    }};

const Provider<BrowserExtensionService> browserExtensionServiceProvider{
    QStringLiteral("browserExtensionService"), [](ProviderScope& scope) {
      AppsFeedback& feedback = scope.read(appsFeedbackProvider);
      return std::make_shared<BrowserExtensionService>(
          runnerWithin(5000),
          BrowserExtensionService::Places::forPlatform(
              UserFolders::fromEnvironment(&PlatformPaths::processEnvironment), currentPlatform()),
          [&feedback](const QString& line) { feedback.logWarning(line); });
    }};

const Provider<InstalledAppsNotifier> installedAppsProvider{
    QStringLiteral("installedApps"), [](ProviderScope& scope) {
      return std::make_shared<InstalledAppsNotifier>(
          std::shared_ptr<AppsCore>(&scope.read(appsCoreProvider), [](AppsCore*) {}));
    }};

const Provider<UninstallNotifier> uninstallProvider{
    QStringLiteral("uninstall"), [](ProviderScope& scope) {
      AppsCore& core = scope.read(appsCoreProvider);
      UninstallNotifier::Options options;
      options.isLinux = currentPlatform() == TarvoPlatform::linux;
      options.linuxPlanOf = [&core](const QString& path) { return core.linuxUninstallPlan(path); };
      return std::make_shared<UninstallNotifier>(
          std::shared_ptr<AppsCore>(&core, [](AppsCore*) {}), scope.read(installedAppsProvider),
          std::shared_ptr<AppsFeedback>(&scope.read(appsFeedbackProvider), [](AppsFeedback*) {}),
          std::move(options));
    }};

const Provider<StartupNotifier> startupProvider{
    QStringLiteral("startup"), [](ProviderScope& scope) {
      return std::make_shared<StartupNotifier>(
          std::shared_ptr<AppsCore>(&scope.read(appsCoreProvider), [](AppsCore*) {}));
    }};

const Provider<SystemAddonsNotifier> systemAddonsProvider{
    QStringLiteral("systemAddons"), [](ProviderScope& scope) {
      return std::make_shared<SystemAddonsNotifier>(std::shared_ptr<SystemAddonService>(
          &scope.read(systemAddonServiceProvider), [](SystemAddonService*) {}));
    }};

const Provider<BrowserExtensionsNotifier> browserExtensionsProvider{
    QStringLiteral("browserExtensions"), [](ProviderScope& scope) {
      return std::make_shared<BrowserExtensionsNotifier>(
          std::shared_ptr<BrowserExtensionService>(&scope.read(browserExtensionServiceProvider),
                                                   [](BrowserExtensionService*) {}),
          std::shared_ptr<AppsFeedback>(&scope.read(appsFeedbackProvider), [](AppsFeedback*) {}));
    }};

}  // namespace zt::app::apps
