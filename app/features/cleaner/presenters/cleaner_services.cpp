#include "features/cleaner/presenters/cleaner_services.h"

#include <QSettings>

#include "core/shell/services/notification_service.h"
#include "core/shell/services/sound_service.h"
#include "features/cleaner/services/trash_opener.h"
#include "shared/utils/platform_utils.h"

namespace zt::app::cleaner {
namespace {

// Sounds and toasts through the shell's services. The record stores are not started by
// the application yet, so the clean leaves no activity, mission or health entry here.
class ShellSoundsAndToasts : public CleanerFeedback {
 public:
  void playSound(CleanerSound sound) override {
    SoundService::instance().play(static_cast<SoundEffect>(static_cast<int>(sound)));
  }
  void notify(ToastSeverity severity, ToastText text) override {
    NotificationService& toasts = NotificationService::instance();
    switch (severity) {
      case ToastSeverity::info: toasts.infoOf(std::move(text)); break;
      case ToastSeverity::success: toasts.successOf(std::move(text)); break;
      case ToastSeverity::warning: toasts.warningOf(std::move(text)); break;
      case ToastSeverity::error: toasts.errorOf(std::move(text)); break;
    }
  }
  void addCleanActivity(qint64, bool) override {}
  void recordMissionClean(qint64) override {}
  int healthScore() const override { return score_; }
  QList<HealthSubScore> healthSubScores() const override { return subScores_; }
  void updateHealthScore(int score, const QList<HealthSubScore>& subScores) override {
    score_ = score;
    subScores_ = subScores;
  }

 private:
  int score_ = 0;
  QList<HealthSubScore> subScores_;
};

}  // namespace

CleanerServices CleanerServices::production() {
  CleanerServices services;
  services.core = std::make_unique<BridgeJunkCore>();
  services.preferences = std::make_unique<SettingsCleanerPreferences>();
  services.feedback = std::make_unique<ShellSoundsAndToasts>();
  services.writeDeleteToTrash = [](bool toTrash) {
    QSettings().setValue(QStringLiteral("delete_to_trash"), toTrash);
  };
  services.openTrash = &cleaner::openTrash;
  services.home = &platform_utils::homeDirectory;
  return services;
}

}  // namespace zt::app::cleaner
