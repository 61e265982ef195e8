#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "features/monitor/services/background_apps_host.h"
#include "features/monitor/services/battery_report_source.h"
#include "features/monitor/services/extra_reader.h"
#include "features/monitor/services/gpu_source.h"
#include "features/monitor/services/metrics_export.h"
#include "features/monitor/services/monitor_core.h"
#include "features/monitor/services/monitor_feedback.h"

namespace zt::app {
class MetricsStreamProvider;
class ProviderScope;
}  // namespace zt::app

namespace zt::app::monitor {

class BatteryChargeHistory;

// Everything the monitor page works with outside its own state: the core, the host's
// background-applications channel, the system readings, the export folder and the
// shell's feedback. Tests hand in fakes; fromScope() builds the application's.
struct MonitorServices {
  std::unique_ptr<MonitorCore> core;
  std::unique_ptr<BackgroundAppsHost> backgroundApps;
  std::unique_ptr<ExtraReader> extraReader;
  std::unique_ptr<GpuSource> gpuSource;
  std::unique_ptr<BatteryReportSource> batteryReport;
  std::unique_ptr<MetricsExportService> exporter;
  std::unique_ptr<MonitorFeedback> feedback;
  // The stored charge samples (the root application's history); none reads as no samples.
  BatteryChargeHistory* chargeHistory = nullptr;
  // The application's live metrics stream; without one the page runs a stream of its own
  // over `core`.
  MetricsStreamProvider* metrics = nullptr;
  std::function<QDateTime()> clock = &QDateTime::currentDateTime;
  qint64 ownPid = 0;
  std::vector<std::shared_ptr<void>> keepAlive;

  static MonitorServices fromScope(ProviderScope& scope);
};

}  // namespace zt::app::monitor
