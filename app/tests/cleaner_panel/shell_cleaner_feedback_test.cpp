#include "features/cleaner/services/shell_cleaner_feedback.h"

#include <gtest/gtest.h>

#include "core/preferences/preference_store.h"
#include "core/records/activity_notifier.h"
#include "core/records/health_score.h"
#include "core/records/mission_record_notifier.h"
#include "core/shell/services/notification_service.h"
#include "core/shell/services/sound_service.h"
#include "notifications/notification_hub.h"
#include "services/method_channel.h"

namespace zt::app::cleaner {
namespace {

struct ShellFeedbackTest : ::testing::Test {
  MemoryPreferenceStore store;
  SoundService sounds;
  NotificationService notifications;
  records::ActivityNotifier activity{store};
  records::HealthScoreNotifier health{store};
  records::MissionRecordNotifier mission{std::nullopt, &activity};
  ShellCleanerFeedback feedback{{sounds, notifications, activity, health, mission}};
  QStringList played;

  void SetUp() override {
    zmkit::MethodMessenger::shared().setHandler(
        SoundService::kChannel,
        [this](const zmkit::MethodCall& call, const zmkit::MethodResult& result) {
          played << call.arguments.toMap().value(QStringLiteral("asset")).toString();
          result.success(true);
        });
  }
  void TearDown() override {
    zmkit::MethodMessenger::shared().setHandler(SoundService::kChannel, {});
  }
};

TEST_F(ShellFeedbackTest, SoundsPlayTheirEffectOnlyWhileSoundsAreOn) {
  feedback.playSound(CleanerSound::cleanDone);
  QCoreApplication::processEvents();
  EXPECT_TRUE(played.isEmpty());

  sounds.syncFromPreferences(true);
  const struct {
    CleanerSound sound;
    SoundEffect effect;
  } cases[] = {{CleanerSound::phaseClose, SoundEffect::phaseClose},
               {CleanerSound::sequenceClose, SoundEffect::sequenceClose},
               {CleanerSound::cleanDone, SoundEffect::cleanDone},
               {CleanerSound::attention, SoundEffect::attention}};
  QStringList expected;
  for (const auto& c : cases) {
    feedback.playSound(c.sound);
    expected << SoundService::assetOf(c.effect);
  }
  for (int i = 0; i < 20 && played.size() < expected.size(); ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(played, expected);
}

TEST_F(ShellFeedbackTest, ToastsKeepTheirSeverityAndText) {
  kit::NotificationHub& hub = *kit::NotificationHub::instance();
  const struct {
    ToastSeverity severity;
    kit::Severity kit;
  } cases[] = {{ToastSeverity::info, kit::Severity::Info},
               {ToastSeverity::success, kit::Severity::Success},
               {ToastSeverity::warning, kit::Severity::Warning},
               {ToastSeverity::error, kit::Severity::Error}};
  for (const auto& c : cases) {
    feedback.notify(c.severity,
                    [](const AppLocalizations&) { return QStringLiteral("Freed 1 MB"); });
    ASSERT_FALSE(hub.history().isEmpty());
    EXPECT_EQ(hub.history().first()->severity(), c.kit);
    EXPECT_EQ(hub.history().first()->title(), QStringLiteral("Freed 1 MB"));
  }
  const qsizetype before = hub.history().size();
  notifications.setEnabled(false);
  feedback.notify(ToastSeverity::error,
                  [](const AppLocalizations&) { return QStringLiteral("x"); });
  EXPECT_EQ(hub.history().size(), before);
}

TEST_F(ShellFeedbackTest, CleansReachTheActivityLogAndTheMissionRecord) {
  feedback.addCleanActivity(2048, false);
  feedback.addCleanActivity(10, true);
  ASSERT_EQ(activity.state().size(), 2);
  EXPECT_EQ(activity.state()[0].status, records::ActivityStatus::warning);
  EXPECT_EQ(activity.state()[0].bytes(), 10);
  EXPECT_EQ(activity.state()[1].status, records::ActivityStatus::success);
  EXPECT_EQ(activity.state()[1].knownCode(), records::ActivityCode::cleanCompleted);

  feedback.recordMissionClean(4096);
  EXPECT_EQ(mission.state().cleansRun, 1);
  EXPECT_EQ(mission.state().reclaimedBytes, 4096);
}

TEST_F(ShellFeedbackTest, HealthScoreRoundTripsEveryStatus) {
  const QList<HealthSubScore> subs{{HealthCategory::cleaner, HealthStatus::healthy, 0.0},
                                   {HealthCategory::security, HealthStatus::critical, 0.9},
                                   {HealthCategory::network, HealthStatus::warning, 0.5},
                                   {HealthCategory::performance, HealthStatus::unknown, 0.2}};
  feedback.updateHealthScore(77, subs);
  EXPECT_EQ(health.state().score, 77);
  EXPECT_EQ(health.state().subScores[1].status, records::HealthStatus::critical);
  EXPECT_EQ(feedback.healthScore(), 77);
  EXPECT_EQ(feedback.healthSubScores(), subs);
}

}  // namespace
}  // namespace zt::app::cleaner
