// The update state behind the shell's update bar.

#include "core/app_update/app_update_controller.h"

#include <gtest/gtest.h>

#include "core/preferences/preference_store.h"
#include "support/bridge_test_support.h"
#include "support/qt_app.h"

namespace zt::app {
namespace {

using app::testing::LogCapture;

const QDateTime kNow = QDateTime(QDate(2026, 3, 2), QTime(10, 0));

class FakeSource : public UpdateSource {
 public:
  void latest(bool includePreRelease, std::function<void(UpdateAnswer)> done) override {
    ++asked;
    askedPreRelease = includePreRelease;
    done(answer);
  }
  UpdateAnswer answer;
  int asked = 0;
  bool askedPreRelease = false;
};

class AppUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override { zt::test::ensureQtApp(); }
  std::unique_ptr<AppUpdateController> controller(std::shared_ptr<UpdateSource> from) {
    return std::make_unique<AppUpdateController>(store, std::move(from), "1.1.0",
                                                 [] { return kNow; });
  }

  MemoryPreferenceStore store;
  std::shared_ptr<FakeSource> source = std::make_shared<FakeSource>();
};

TEST_F(AppUpdateTest, WithoutAnUpdateServiceNothingIsAskedAndTheBarStaysHidden) {
  LogCapture log;
  auto update = controller(nullptr);
  startAppUpdates(*update);
  update->check();
  EXPECT_EQ(update->state().status, UpdateStatus::unknown);
  EXPECT_FALSE(update->barVisible());
  EXPECT_TRUE(log.lines.contains(
      "INFO [AppUpdate] No update service is configured: no update request at launch"));
}

TEST_F(AppUpdateTest, ANewerReleaseShowsTheBarUntilItIsPostponed) {
  source->answer.release = AppRelease{"1.2.0", "", false};
  auto update = controller(source);
  startAppUpdates(*update);
  EXPECT_EQ(source->asked, 1);
  EXPECT_EQ(update->state().status, UpdateStatus::updateAvailable);
  EXPECT_TRUE(update->barVisible());
  EXPECT_EQ(update->barTitle(), "Update available");
  EXPECT_EQ(update->barMessage(), "Version 1.2.0 is ready to download.");
  EXPECT_EQ(store.value(AppUpdateController::kLastCheckKey).toLongLong(), kNow.toMSecsSinceEpoch());
  update->postpone();
  EXPECT_FALSE(update->barVisible());
  EXPECT_EQ(update->barTitle(), "");
}

TEST_F(AppUpdateTest, ACriticalReleaseSaysSo) {
  source->answer.release = AppRelease{"2.0.0", "Tarvo Spring", true};
  auto update = controller(source);
  update->start();
  EXPECT_TRUE(update->critical());
  EXPECT_EQ(update->barTitle(), "Critical update available");
  EXPECT_EQ(update->barMessage(), "Tarvo Spring contains important security fixes.");
}

TEST_F(AppUpdateTest, NoNewerReleaseOrAFailedCheckKeepsTheBarHidden) {
  source->answer.release = AppRelease{"1.1.0", "", false};
  auto same = controller(source);
  same->start();
  EXPECT_EQ(same->state().status, UpdateStatus::upToDate);
  EXPECT_FALSE(same->barVisible());

  store.remove(AppUpdateController::kLastCheckKey);
  source->answer = UpdateAnswer{std::nullopt, QString("timed out")};
  auto failed = controller(source);
  failed->start();
  EXPECT_EQ(failed->state().status, UpdateStatus::error);
  EXPECT_FALSE(failed->barVisible());
  EXPECT_FALSE(store.contains(AppUpdateController::kLastCheckKey));
}

TEST_F(AppUpdateTest, TheLaunchCheckFollowsTheAutomaticSwitchAndTheLastCheck) {
  {
    LogCapture log;
    store.setValue(AppUpdateController::kAutoCheckKey, QStringLiteral("false"));
    auto update = controller(source);
    startAppUpdates(*update);
    EXPECT_EQ(source->asked, 0);
    EXPECT_TRUE(log.lines.contains(
        "INFO [AppUpdate] Automatic update checks are off: no update request at launch"));
  }
  store.setValue(AppUpdateController::kAutoCheckKey, true);
  store.setValue(AppUpdateController::kLastCheckKey, kNow.addSecs(-23 * 3600).toMSecsSinceEpoch());
  controller(source)->start();
  EXPECT_EQ(source->asked, 0);
  store.setValue(AppUpdateController::kLastCheckKey, kNow.addSecs(-24 * 3600).toMSecsSinceEpoch());
  store.setValue(AppUpdateController::kIncludePreReleaseKey, true);
  controller(source)->start();
  EXPECT_EQ(source->asked, 1);
  EXPECT_TRUE(source->askedPreRelease);
}

TEST(AppVersion, NewerVersions) {
  struct Case {
    const char* candidate;
    const char* current;
    bool newer;
  };
  for (const Case& c : {Case{"1.2.0", "1.1.0", true}, Case{"1.10.0", "1.9.9", true},
                        Case{"1.1.0", "1.1.0", false}, Case{"1.0.9", "1.1.0", false},
                        Case{"1.1", "1.1.0", false}, Case{"1.1.0", "1.1.0-beta", true},
                        Case{"1.1.0-beta", "1.1.0", false}, Case{"garbage", "1.1.0", false}}) {
    EXPECT_EQ(isNewerVersion(c.candidate, c.current), c.newer)
        << c.candidate << " vs " << c.current;
  }
}

}  // namespace
}  // namespace zt::app
