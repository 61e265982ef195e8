#pragma once

#include <QObject>
#include <memory>

#include "core/providers/provider_scope.h"
#include "features/dashboard/models/system_metrics.h"
#include "features/dashboard/services/scheduled_scan.h"
#include "features/dashboard/state/smart_scan_notifier.h"
#include "features/dashboard/state/system_metrics_notifier.h"
#include "shared/utils/watched_slot.h"

namespace zt::app::dashboard {

// The dashboard metrics, polled while something watches them (the open dashboard): the
// first watcher starts the poll, the last one to let go ends it.
class LiveMetrics : public QObject {
  Q_OBJECT
 public:
  explicit LiveMetrics(SystemMetricsNotifier::Sources sources, QObject* parent = nullptr);
  std::shared_ptr<SystemMetricsNotifier> watch() { return slot_.watch(); }
  // The current sample; none while nothing watches or before the first sample.
  std::optional<SystemMetrics> current() const;

 signals:
  // A watched poll published a sample.
  void changed();

 private:
  SystemMetricsNotifier::Sources sources_;
  WatchedSlot<SystemMetricsNotifier> slot_;
};

// The smart scan for the whole run, its sources on the application's cleaner, security
// audit, extension scan, drive health and preferences.
extern const Provider<SmartScanNotifier> smartScanProvider;
extern const Provider<LiveMetrics> systemMetricsProvider;
// The scheduled scan of the running application, on its smart scan, cleaner and settings.
extern const Provider<ScheduledScan> scheduledScanProvider;
// The host's description, read once.
extern const Provider<SystemInfoDisplay> systemInfoProvider;

}  // namespace zt::app::dashboard
