#include "features/files/services/shell_files_feedback.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
#include "core/shell/services/notification_service.h"
#include "shared/utils/platform_utils.h"

namespace zt::app::files {

void ShellFilesFeedback::recordDuplicatesRemoved(qint64 count, qint64 freedBytes) {
  services_.activity.addActivity(records::ActivityEntry::duplicatesRemoved(count, freedBytes));
  services_.missionRecord.recordClean(freedBytes);
}

void ShellFilesFeedback::showError(FilesToastText text) {
  services_.notifications.errorOf(std::move(text));
}

void ShellFilesFeedback::reveal(const QString& path) { platform_utils::revealPathText(path); }

void ShellFilesFeedback::copy(const QString& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

}  // namespace zt::app::files
