#pragma once

#include "features/dashboard/services/smart_scan_feedback.h"

namespace zt::app {
class NotificationService;
class SoundService;
namespace records {
class ActivityNotifier;
class HealthScoreNotifier;
class MissionRecordNotifier;
}  // namespace records
}  // namespace zt::app

namespace zt::app::dashboard {

// The smart scan's feedback through the shell's own services and record stores.
class ShellSmartScanFeedback final : public SmartScanFeedback {
 public:
  struct Services {
    records::ActivityNotifier& activity;
    records::MissionRecordNotifier& missionRecord;
    records::HealthScoreNotifier& healthScore;
    SoundService& sounds;
    NotificationService& notifications;
  };
  explicit ShellSmartScanFeedback(Services services) : services_(services) {}

  void playSound(ScanSound sound) override;
  void notify(ScanToast kind, ScanToastText text) override;
  void updateHealth(int score, const QList<records::HealthSubScore>& subScores) override;
  void addScanActivity(int findings) override;
  void recordMissionScan(bool healthy) override;
  void recordMissionAudit() override;
  void warn(const QString& message) override;

 private:
  Services services_;
};

}  // namespace zt::app::dashboard
