#include "features/dashboard/presenters/dashboard_services.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/log/log.h"
#include "core/providers/app_providers.h"
#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
#include "core/shell/shell_scope.h"
#include "features/dashboard/state/dashboard_providers.h"
#include "features/network/state/leak_test_record.h"
#include "notifications/notification_hub.h"
#include "services/desktop_opener.h"
#include "shared/metrics/metrics_stream_provider.h"

namespace zt::app::dashboard {

DashboardServices DashboardServices::fromScope(ProviderScope& scope) {
  DashboardServices services;
  services.smartScan = &scope.read(smartScanProvider);
  services.metrics = &scope.read(systemMetricsProvider);
  services.systemInfo = [&scope] { return scope.read(systemInfoProvider); };
  services.preferences = &scope.read(preferencesServiceProvider);
  services.activity = &scope.read(activityProvider);
  services.missionRecord = &scope.read(missionRecordProvider);
  network::LeakTestRecord& leaks = scope.read(network::leakTestRecordProvider);
  services.leakFlags = [&leaks] { return leaks.flags(); };
  services.followLeaks = [&leaks](QObject* context, std::function<void()> changed) {
    QObject::connect(&leaks, &network::LeakTestRecord::changed, context, std::move(changed));
  };
  services.liveMetrics = &scope.read(metricsStreamProvider);
  services.openUrl = [](const QUrl& url) { return kit::DesktopOpener::current().openUrl(url); };
  services.showInfo = [](const QString& text) { kit::app_notification::info(text); };
  services.copyText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
  services.navigate = [](const QString& route) { ShellScope::shared().router()->go(route); };
  services.logWarning = [](const QString& text) {
    Log::warning(text, QStringLiteral("Dashboard"));
  };
  return services;
}

}  // namespace zt::app::dashboard
