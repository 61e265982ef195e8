#include "features/monitor/presenters/monitor_services.h"

#include <QCoreApplication>

#include "core/providers/app_providers.h"
#include "core/records/activity_notifier.h"
#include "core/shell/services/notification_service.h"
#include "core/shell/services/platform_paths.h"
#include "features/monitor/services/shell_monitor_feedback.h"
#include "features/monitor/state/battery_charge_history.h"
#include "shared/metrics/metrics_stream_provider.h"

namespace zt::app::monitor {

MonitorServices MonitorServices::fromScope(ProviderScope& scope) {
  auto runner = std::make_shared<ProcessProgramRunner>();
  MonitorServices services;
  services.core = std::make_unique<BridgeMonitorCore>();
  services.backgroundApps = std::make_unique<ChannelBackgroundAppsHost>();
  services.extraReader = platformExtraReader(runner);
  services.gpuSource = platformGpuSource(runner);
  services.batteryReport = platformBatteryReportSource(runner);
  services.exporter =
      std::make_unique<MetricsExportService>(scope.read(platformPathsProvider).documents());
  services.feedback = std::make_unique<ShellMonitorFeedback>(
      scope.read(notificationServiceProvider), scope.read(activityProvider));
  services.chargeHistory = &scope.read(batteryChargeHistoryProvider);
  services.metrics = &scope.read(metricsStreamProvider);
  services.ownPid = QCoreApplication::applicationPid();
  services.keepAlive = {runner};
  return services;
}

}  // namespace zt::app::monitor
