#pragma once

#include "features/cleaner/services/cleaner_feedback.h"

namespace zt::app {
class NotificationService;
class SoundService;
namespace records {
class ActivityNotifier;
class HealthScoreNotifier;
class MissionRecordNotifier;
}  // namespace records
}  // namespace zt::app

namespace zt::app::cleaner {

// The cleaner's feedback through the shell's shared services and record-keeping stores,
// all owned elsewhere and outliving this object.
class ShellCleanerFeedback : public CleanerFeedback {
 public:
  struct Services {
    SoundService& sounds;
    NotificationService& notifications;
    records::ActivityNotifier& activity;
    records::HealthScoreNotifier& healthScore;
    records::MissionRecordNotifier& missionRecord;
  };

  explicit ShellCleanerFeedback(Services services) : services_(services) {}

  void playSound(CleanerSound sound) override;
  void notify(ToastSeverity severity, ToastText text) override;
  void addCleanActivity(qint64 freedBytes, bool warning) override;
  void recordMissionClean(qint64 freedBytes) override;
  void logCleanTotal(bool toTrash, qint64 removedItems, qint64 failedItems,
                     qint64 freedBytes) override;
  int healthScore() const override;
  QList<HealthSubScore> healthSubScores() const override;
  void updateHealthScore(int score, const QList<HealthSubScore>& subScores) override;

 private:
  Services services_;
};

}  // namespace zt::app::cleaner
