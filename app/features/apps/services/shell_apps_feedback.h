#pragma once

#include "features/apps/services/apps_feedback.h"

namespace zt::app {
class NotificationService;
namespace records {
class ActivityNotifier;
}
}  // namespace zt::app

namespace zt::app::apps {

// The shell's activity log, toasts and log, as the applications page reports to them.
class ShellAppsFeedback final : public AppsFeedback {
 public:
  ShellAppsFeedback(records::ActivityNotifier& activity, NotificationService& notifications)
      : activity_(activity), notifications_(notifications) {}

  void addUninstallActivity(const QString& appName, qint64 freedBytes, bool warning) override;
  void addNotUninstalledActivity(const QString& appName, const QStringList& reasons) override;
  void notify(AppsToast kind, AppsToastText text) override;
  void logWarning(const QString& message) override;
  void logError(const QString& message, const QString& failure) override;

 private:
  records::ActivityNotifier& activity_;
  NotificationService& notifications_;
};

}  // namespace zt::app::apps
