#pragma once

#include "features/security/services/audit_feedback.h"

namespace zt::app {
class NotificationService;
class SoundService;
namespace records {
class ActivityNotifier;
class HealthScoreNotifier;
class MissionRecordNotifier;
}  // namespace records
}  // namespace zt::app

namespace zt::app::security {

// Metric of the security part of the health score: 0.1 per issue, full from ten on.
double securityHealthMetric(int issues);
// Replaces the security part of the health score for that many issues (threats); the
// overall number is kept.
void updateSecurityHealth(records::HealthScoreNotifier& healthScore, int issues);

// The audit's feedback through the shell's own services and record stores.
class ShellAuditFeedback final : public AuditFeedback {
 public:
  struct Services {
    records::ActivityNotifier& activity;
    records::MissionRecordNotifier& missionRecord;
    records::HealthScoreNotifier& healthScore;
    SoundService& sounds;
    NotificationService& notifications;
  };
  explicit ShellAuditFeedback(Services services) : services_(services) {}

  void addAuditActivity(int failed) override;
  void recordMissionAudit() override;
  void updateSecurityHealth(int issues) override;
  void playSound(AuditSound sound) override;
  void notify(AuditToast kind, AuditToastText text) override;
  void logError(const QString& message, const QString& failure) override;

 private:
  Services services_;
};

}  // namespace zt::app::security
