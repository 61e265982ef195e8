#include "main/root_services.h"

#include <QGuiApplication>
#include <QWindow>
#include <utility>

#include "core/account/auth_notifier.h"
#include "core/app_menu/app_menu_handler.h"
#include "core/deep_link/deep_link_service.h"
#include "core/deep_link/launch_links.h"
#include "core/deep_link/single_instance.h"
#include "core/deep_link/url_scheme_registrar.h"
#include "core/licenses/license_collectors.h"
#include "core/log/log.h"
#include "core/log/log_service.h"
#include "core/preferences/preferences_service.h"
#include "core/providers/app_providers.h"
#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
#include "core/shell/services/tarvo_platform.h"
#include "core/shell/shell_scope.h"
#include "core/startup/window_ready_gate.h"
#include "features/app_update/services/app_update_providers.h"
#include "features/dashboard/state/dashboard_providers.h"
#include "features/monitor/state/battery_charge_history.h"
#include "features/security/state/audit_providers.h"
#include "features/security/state/security_providers.h"
#include "licenses/license_registry.h"

namespace zt::app {
namespace {

void raiseWindows() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (!window->isVisible()) continue;
    window->raise();
    window->requestActivate();
  }
}

void run(const std::function<void()>& step) {
  if (step) step();
}

}  // namespace

RootServices::RootServices(PreferencesService& preferences, WindowReadyGate& gate,
                           RootServiceSteps steps, QObject* parent)
    : QObject(parent), preferences_(preferences), gate_(gate), steps_(std::move(steps)) {}

RootServices::~RootServices() {
  if (servicesStarted_) run(steps_.stopScheduledScan);
}

void RootServices::start() {
  gate_.whenReady(this, [this] { startServices(); });
  // The download watch follows its switch at once, wherever it is turned.
  connect(&preferences_, &PreferencesService::changed, this, [this](const QString& key) {
    if (servicesStarted_ && key == QLatin1String("malware_scan_on_download") &&
        steps_.syncDownloadWatch) {
      steps_.syncDownloadWatch(preferences_.malwareScanOnDownload());
    }
  });
}

void RootServices::startServices() {
  if (servicesStarted_) return;
  servicesStarted_ = true;
  run(steps_.startBatteryHistory);
  if (preferences_.auditOnLaunch()) run(steps_.runAudit);
  run(steps_.initializeAuth);
  run(steps_.startAppUpdates);
  if (preferences_.privacyAuditOnLaunch()) run(steps_.runAudit);
  run(steps_.startScheduledScan);
  if (steps_.syncDownloadWatch) steps_.syncDownloadWatch(preferences_.malwareScanOnDownload());
}

RootApplication::Environment RootApplication::currentEnvironment() {
  Environment environment;
  environment.arguments = QCoreApplication::arguments();
  environment.program = QCoreApplication::applicationFilePath();
  environment.socketName = deep_link::SingleInstance::defaultName();
  return environment;
}

RootApplication::RootApplication(ProviderScope& scope, PreferencesService& preferences,
                                 records::ActivityNotifier& activity, WindowReadyGate& gate,
                                 zmkit::MethodMessenger& messenger, const Environment& environment)
    : scope_(scope),
      links_(std::make_unique<deep_link::LaunchLinks>(
          deep_link::deepLinkArgument(environment.arguments))),
      instance_(std::make_unique<deep_link::SingleInstance>(environment.socketName)) {
  scope_.overrideWithValue(sharedPreferencesProvider, preferences.store());
  scope_.overrideWithValue(preferencesServiceProvider, preferences);
  scope_.overrideWithValue(activityProvider, activity);
  scope_.read(missionRecordProvider);
  if (instance_->listen()) {
    links_->listenTo(*instance_);
    // A link from the browser brings the running window to the front, where sign-in goes on.
    QObject::connect(instance_.get(), &deep_link::SingleInstance::linkReceived,
                     [] { raiseWindows(); });
  } else {
    Log::warning(QStringLiteral("Another copy is running: links go to it"),
                 QStringLiteral("DeepLink"));
  }
  appMenu_ = std::make_unique<AppMenuHandler>(messenger,
                                              [] { ShellScope::shared().pages()->requestAbout(); });
  services_ = std::make_unique<RootServices>(preferences, gate, platformSteps());
  services_->start();
}

RootApplication::~RootApplication() {
  services_.reset();
  appMenu_.reset();
  instance_.reset();
  scope_.dispose();
  links_.reset();
  LogService::instance().dispose();
}

RootServiceSteps RootApplication::platformSteps() {
  RootServiceSteps steps;
  steps.startBatteryHistory = [this] {
    scope_.read(monitor::batteryChargeHistoryProvider).start();
  };
  steps.initializeAuth = [this] {
    scope_.read(authProvider).initialize(links_->initialLink());
    links_->deliverTo(scope_.read(deepLinkServiceProvider));
  };
  steps.startAppUpdates = [this] { startAppUpdates(scope_.read(appUpdateControllerProvider)); };
  steps.runAudit = [this] { scope_.read(security::auditProvider).runAudit(); };
  steps.startScheduledScan = [this] { scope_.read(dashboard::scheduledScanProvider).start(); };
  steps.stopScheduledScan = [this] { scope_.read(dashboard::scheduledScanProvider).stop(); };
  steps.syncDownloadWatch = [this](bool watch) {
    scope_.read(security::downloadWatchProvider).sync(watch);
  };
  return steps;
}

void registerStartResources(const RootApplication::Environment& environment) {
  static bool licensesRegistered = false;
  if (!std::exchange(licensesRegistered, true)) {
    registerCoreLicenses(kit::LicenseRegistry::instance());
    registerFontLicenses(kit::LicenseRegistry::instance());
  }
  // The desktop id the host gave the application names an installed copy's entry and icon.
  deep_link::UrlSchemeRegistrar(currentPlatform(), environment.process, environment.program,
                                QGuiApplication::desktopFileName())
      .registerScheme();
}

}  // namespace zt::app
