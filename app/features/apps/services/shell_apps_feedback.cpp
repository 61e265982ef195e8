#include "features/apps/services/shell_apps_feedback.h"

#include "core/log/log.h"
#include "core/records/activity_notifier.h"
#include "core/shell/services/notification_service.h"
#include "shared/utils/formatters.h"

namespace zt::app::apps {

namespace {
const QString kTag = QStringLiteral("BrowserExtensions");
}

void ShellAppsFeedback::addUninstallActivity(const QString& appName, qint64 freedBytes,
                                             bool warning) {
  activity_.addActivity(records::ActivityEntry::appUninstalled(
      appName, freedBytes,
      warning ? records::ActivityStatus::warning : records::ActivityStatus::success));
}

void ShellAppsFeedback::addNotUninstalledActivity(const QString& appName,
                                                  const QStringList& reasons) {
  QStringList shown;
  for (const QString& reason : reasons) shown << oneLine(reason.trimmed());
  activity_.addActivity(records::ActivityEntry::appNotUninstalled(appName, shown.value(0)));
  Log::warning(oneLine(appName) + QStringLiteral(" was not uninstalled: ") +
                   shown.join(QStringLiteral("; ")),
               QStringLiteral("Apps"));
}

void ShellAppsFeedback::notify(AppsToast kind, AppsToastText text) {
  if (kind == AppsToast::success) {
    notifications_.successOf(std::move(text));
  } else {
    notifications_.errorOf(std::move(text));
  }
}

void ShellAppsFeedback::logWarning(const QString& message) { Log::warning(message, kTag); }

void ShellAppsFeedback::logError(const QString& message, const QString& failure) {
  Log::error(message + QStringLiteral(": ") + failure, kTag);
}

}  // namespace zt::app::apps
