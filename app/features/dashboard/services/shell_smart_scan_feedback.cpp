#include "features/dashboard/services/shell_smart_scan_feedback.h"

#include "core/log/log.h"
#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
#include "core/shell/services/notification_service.h"
#include "core/shell/services/sound_service.h"

namespace zt::app::dashboard {

void ShellSmartScanFeedback::playSound(ScanSound sound) {
  switch (sound) {
    case ScanSound::phaseClose:
      services_.sounds.play(SoundEffect::phaseClose);
      return;
    case ScanSound::sequenceClose:
      services_.sounds.play(SoundEffect::sequenceClose);
      return;
    case ScanSound::attention:
      services_.sounds.play(SoundEffect::attention);
      return;
  }
}

void ShellSmartScanFeedback::notify(ScanToast kind, ScanToastText text) {
  if (kind == ScanToast::success) {
    services_.notifications.successOf(std::move(text));
  } else {
    services_.notifications.infoOf(std::move(text));
  }
}

void ShellSmartScanFeedback::updateHealth(int score,
                                          const QList<records::HealthSubScore>& subScores) {
  services_.healthScore.updateScore(score, subScores);
}

void ShellSmartScanFeedback::addScanActivity(int findings) {
  services_.activity.addActivity(records::ActivityEntry::smartScanCompleted(findings));
}

void ShellSmartScanFeedback::recordMissionScan(bool healthy) {
  services_.missionRecord.recordScan(healthy);
}

void ShellSmartScanFeedback::recordMissionAudit() { services_.missionRecord.recordAudit(); }

void ShellSmartScanFeedback::warn(const QString& message) {
  Log::warning(message, QStringLiteral("SmartScan"));
}

}  // namespace zt::app::dashboard
