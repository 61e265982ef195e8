#include "features/monitor/services/shell_monitor_feedback.h"

#include "core/records/activity_notifier.h"
#include "core/shell/services/notification_service.h"
#include "core/shell/services/tarvo_platform.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "notifications/zm_clipboard.h"
#include "shared/utils/platform_utils.h"
#include "shared/utils/shown_name.h"

namespace zt::app::monitor {

void ShellMonitorFeedback::processTerminated(qint64 pid) {
  notifications_.successOf(
      [pid](const AppLocalizations& l10n) { return l10n.monitor_processTerminated(pid); });
}

void ShellMonitorFeedback::metricsExported(const QString& path) {
  const kit::ActionEntry reveal{
      [] { return LocalizationScope::shared().tr()->files_revealInFileManager(platformName()); },
      [path] { platform_utils::revealInFileManager(path); }};
  notifications_.successOf(
      [path](const AppLocalizations& l10n) {
        return l10n.monitor_metricsExported(plainNameInSentence(path));
      },
      {reveal});
}

void ShellMonitorFeedback::exportFailed(const QString& error) {
  notifications_.errorOf(
      [error](const AppLocalizations& l10n) { return l10n.settings_exportFailed(error); });
}

void ShellMonitorFeedback::addActivity(const records::ActivityEntry& entry) {
  activity_.addActivity(entry);
}

void ShellMonitorFeedback::activationFailed(const QString& name, const QString& missingTool) {
  notifications_.errorOf([name, missingTool](const AppLocalizations& l10n) {
    const QString shown = plainNameInSentence(name);
    return missingTool.isEmpty() ? l10n.monitor_activateFailed(shown)
                                 : l10n.monitor_activateNeedsTool(shown, missingTool);
  });
}

void ShellMonitorFeedback::copyText(const QString& text) { kit::ZmClipboard::setText(text); }

}  // namespace zt::app::monitor
