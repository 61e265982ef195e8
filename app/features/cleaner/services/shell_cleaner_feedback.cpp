#include "features/cleaner/services/shell_cleaner_feedback.h"

#include "core/deletion_log/deletion_log.h"
#include "core/records/activity_notifier.h"
#include "core/records/health_score.h"
#include "core/records/mission_record_notifier.h"
#include "core/shell/services/notification_service.h"
#include "core/shell/services/sound_service.h"

namespace zt::app::cleaner {

namespace {

SoundEffect effectOf(CleanerSound sound) {
  switch (sound) {
    case CleanerSound::phaseClose:
      return SoundEffect::phaseClose;
    case CleanerSound::sequenceClose:
      return SoundEffect::sequenceClose;
    case CleanerSound::cleanDone:
      return SoundEffect::cleanDone;
    case CleanerSound::attention:
      return SoundEffect::attention;
  }
  return SoundEffect::attention;
}

records::HealthCategory toRecords(HealthCategory category) {
  switch (category) {
    case HealthCategory::cleaner:
      return records::HealthCategory::cleaner;
    case HealthCategory::security:
      return records::HealthCategory::security;
    case HealthCategory::network:
      return records::HealthCategory::network;
    case HealthCategory::performance:
      return records::HealthCategory::performance;
  }
  return records::HealthCategory::cleaner;
}

HealthCategory fromRecords(records::HealthCategory category) {
  switch (category) {
    case records::HealthCategory::cleaner:
      return HealthCategory::cleaner;
    case records::HealthCategory::security:
      return HealthCategory::security;
    case records::HealthCategory::network:
      return HealthCategory::network;
    case records::HealthCategory::performance:
      return HealthCategory::performance;
  }
  return HealthCategory::cleaner;
}

records::HealthStatus toRecords(HealthStatus status) {
  switch (status) {
    case HealthStatus::healthy:
      return records::HealthStatus::healthy;
    case HealthStatus::warning:
      return records::HealthStatus::warning;
    case HealthStatus::critical:
      return records::HealthStatus::critical;
    case HealthStatus::unknown:
      return records::HealthStatus::unknown;
  }
  return records::HealthStatus::unknown;
}

HealthStatus fromRecords(records::HealthStatus status) {
  switch (status) {
    case records::HealthStatus::healthy:
      return HealthStatus::healthy;
    case records::HealthStatus::warning:
      return HealthStatus::warning;
    case records::HealthStatus::critical:
      return HealthStatus::critical;
    case records::HealthStatus::unknown:
      return HealthStatus::unknown;
  }
  return HealthStatus::unknown;
}

}  // namespace

void ShellCleanerFeedback::playSound(CleanerSound sound) { services_.sounds.play(effectOf(sound)); }

void ShellCleanerFeedback::notify(ToastSeverity severity, ToastText text) {
  NotificationService& toasts = services_.notifications;
  switch (severity) {
    case ToastSeverity::info:
      toasts.infoOf(std::move(text));
      return;
    case ToastSeverity::success:
      toasts.successOf(std::move(text));
      return;
    case ToastSeverity::warning:
      toasts.warningOf(std::move(text));
      return;
    case ToastSeverity::error:
      toasts.errorOf(std::move(text));
      return;
  }
}

void ShellCleanerFeedback::addCleanActivity(qint64 freedBytes, bool warning) {
  const auto status = warning ? records::ActivityStatus::warning : records::ActivityStatus::success;
  services_.activity.addActivity(records::ActivityEntry::cleanCompleted(freedBytes, status));
}

void ShellCleanerFeedback::recordMissionClean(qint64 freedBytes) {
  services_.missionRecord.recordClean(freedBytes);
}

void ShellCleanerFeedback::logCleanTotal(bool toTrash, qint64 removedItems, qint64 failedItems,
                                         qint64 freedBytes) {
  DeletionLog::recordCleanTotal(QStringLiteral("Junk clean"), QStringLiteral("Cleaner"), toTrash,
                                removedItems, failedItems, freedBytes);
}

int ShellCleanerFeedback::healthScore() const { return services_.healthScore.state().score; }

QList<HealthSubScore> ShellCleanerFeedback::healthSubScores() const {
  QList<HealthSubScore> subScores;
  for (const records::HealthSubScore& sub : services_.healthScore.state().subScores) {
    subScores.append(
        HealthSubScore{fromRecords(sub.category), fromRecords(sub.status), sub.metricValue});
  }
  return subScores;
}

void ShellCleanerFeedback::updateHealthScore(int score, const QList<HealthSubScore>& subScores) {
  QList<records::HealthSubScore> stored;
  for (const HealthSubScore& sub : subScores) {
    stored.append(
        records::HealthSubScore{toRecords(sub.category), toRecords(sub.status), sub.metricValue});
  }
  services_.healthScore.updateScore(score, stored);
}

}  // namespace zt::app::cleaner
