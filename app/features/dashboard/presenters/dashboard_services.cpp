#include "features/dashboard/presenters/dashboard_services.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/log/log.h"
#include "core/providers/app_providers.h"
#include "core/shell/shell_scope.h"
#include "features/dashboard/state/dashboard_providers.h"
#include "features/monitor/presenters/monitor_scope.h"
#include "features/network/presenters/network_scope.h"
#include "features/network/state/dns_notifier.h"
#include "notifications/notification_hub.h"
#include "services/desktop_opener.h"

namespace zt::app::dashboard {

DashboardServices DashboardServices::fromScope(ProviderScope& scope) {
  DashboardServices services;
  services.smartScan = &scope.read(smartScanProvider);
  services.metrics = &scope.read(systemMetricsProvider);
  services.systemInfo = [&scope] { return scope.read(systemInfoProvider); };
  services.preferences = &scope.read(preferencesServiceProvider);
  services.activity = &scope.read(activityProvider);
  services.missionRecord = &scope.read(missionRecordProvider);
  services.leakFlags = []() -> LeakFlags {
    const auto& results = network::NetworkScope::shared().dnsNotifier().state().leakTestResults;
    if (!results) return std::nullopt;
    QList<bool> flags;
    for (const auto& result : *results) flags << result.isLeak;
    return flags;
  };
  services.followLeaks = [](QObject* context, std::function<void()> changed) {
    QObject::connect(&network::NetworkScope::shared().dnsNotifier(),
                     &network::DnsNotifier::stateChanged, context, std::move(changed));
  };
  services.watchNetwork = [](std::function<void()> changed) -> std::shared_ptr<void> {
    std::shared_ptr<monitor::MetricsStreamNotifier> stream =
        monitor::MonitorScope::shared().watchMetrics();
    auto link = std::make_shared<QMetaObject::Connection>(QObject::connect(
        stream.get(), &monitor::MetricsStreamNotifier::stateChanged, std::move(changed)));
    return std::shared_ptr<void>(nullptr, [stream, link](void*) { QObject::disconnect(*link); });
  };
  services.networkRates = []() -> std::optional<NetworkRates> {
    const monitor::MetricsStreamNotifier* stream = monitor::MonitorScope::shared().metricsStream();
    if (!stream || !stream->state().current) return std::nullopt;
    return NetworkRates{stream->state().current->downloadRate, stream->state().current->uploadRate};
  };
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
