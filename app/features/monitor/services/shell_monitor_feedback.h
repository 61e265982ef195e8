#pragma once

#include "features/monitor/services/monitor_feedback.h"

namespace zt::app {
class NotificationService;
namespace records {
class ActivityNotifier;
}
}  // namespace zt::app

namespace zt::app::monitor {

// The feedback on the application's notification service and activity log.
class ShellMonitorFeedback : public MonitorFeedback {
 public:
  ShellMonitorFeedback(NotificationService& notifications, records::ActivityNotifier& activity)
      : notifications_(notifications), activity_(activity) {}
  void processTerminated(qint64 pid) override;
  void metricsExported(const QString& path) override;
  void exportFailed(const QString& error) override;
  void exportFolderFailed(const QString& folder) override;
  void addActivity(const records::ActivityEntry& entry) override;
  void activationFailed(const QString& name, const QString& missingTool) override;
  void copyText(const QString& text) override;

 private:
  NotificationService& notifications_;
  records::ActivityNotifier& activity_;
};

}  // namespace zt::app::monitor
