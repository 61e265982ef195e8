#include "features/security/services/shell_audit_feedback.h"

#include <algorithm>

#include "core/log/log.h"
#include "core/records/activity_notifier.h"
#include "core/records/health_score.h"
#include "core/records/mission_record_notifier.h"
#include "core/shell/services/notification_service.h"
#include "core/shell/services/sound_service.h"

namespace zt::app::security {

double securityHealthMetric(int issues) { return std::clamp(issues / 10.0, 0.0, 1.0); }

void ShellAuditFeedback::addAuditActivity(int failed) {
  services_.activity.addActivity(records::ActivityEntry::auditCompleted(failed));
}

void ShellAuditFeedback::recordMissionAudit() { services_.missionRecord.recordAudit(); }

void updateSecurityHealth(records::HealthScoreNotifier& healthScore, int issues) {
  const records::HealthScoreState& current = healthScore.state();
  QList<records::HealthSubScore> subScores = current.subScores;
  for (records::HealthSubScore& sub : subScores) {
    if (sub.category != records::HealthCategory::security) continue;
    sub.status = issues == 0 ? records::HealthStatus::healthy : records::HealthStatus::warning;
    sub.metricValue = securityHealthMetric(issues);
  }
  healthScore.updateScore(current.score, subScores);
}

void ShellAuditFeedback::updateSecurityHealth(int issues) {
  security::updateSecurityHealth(services_.healthScore, issues);
}

void ShellAuditFeedback::playSound(AuditSound sound) {
  services_.sounds.play(sound == AuditSound::sequenceClose ? SoundEffect::sequenceClose
                                                           : SoundEffect::attention);
}

void ShellAuditFeedback::notify(AuditToast kind, AuditToastText text) {
  switch (kind) {
    case AuditToast::success:
      services_.notifications.successOf(std::move(text));
      return;
    case AuditToast::warning:
      services_.notifications.warningOf(std::move(text));
      return;
    case AuditToast::error:
      services_.notifications.errorOf(std::move(text));
      return;
  }
}

void ShellAuditFeedback::logError(const QString& message, const QString& failure) {
  Log::error(message + QStringLiteral(": ") + failure, QStringLiteral("Security"));
}

}  // namespace zt::app::security
