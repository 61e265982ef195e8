// One operating-system notification per new version: only with the window in the back, only
// on the way into "update available", and never twice for a version, also across runs.
#include <gtest/gtest.h>

#include "app_update/fake_update_backend.h"
#include "features/app_update/services/tarvo_update_labels.h"
#include "features/app_update/state/update_notification_controller.h"
#include "support/bridge_test_support.h"
#include "support/qt_app.h"

namespace zt::app {
namespace {

using app::testing::LogCapture;

class FakeNotifier : public kit::DesktopNotifier {
 public:
  bool initialize(std::function<void()> onTap) override {
    tap = std::move(onTap);
    return available;
  }
  void post(quint32 id, const QString& title, const QString& body) override {
    posted << QStringLiteral("%1|%2|%3").arg(id).arg(title, body);
  }
  bool available = true;
  std::function<void()> tap;
  QStringList posted;
};

kit::AppVersion release(const QString& version, bool critical = false) {
  kit::AppVersion r;
  r.version = version;
  r.isCritical = critical;
  return r;
}

class UpdateNotifications : public ::testing::Test {
 protected:
  void SetUp() override { zt::test::ensureQtApp(); }

  // One run of the application: a controller, the service and the listener's controller.
  struct Run {
    std::shared_ptr<kit::FakeUpdateBackend> backend = std::make_shared<kit::FakeUpdateBackend>();
    std::unique_ptr<kit::AppUpdateController> update;
    std::unique_ptr<kit::UpdateNotificationService> service;
    std::unique_ptr<UpdateNotificationController> listener;
  };
  Run start(bool initialize = true) {
    Run run;
    auto preferences = std::make_shared<kit::UpdatePreferences>(store);
    run.update = std::make_unique<kit::AppUpdateController>(run.backend, preferences, nullptr);
    run.service = std::make_unique<kit::UpdateNotificationService>(notifier, preferences, nullptr);
    run.listener = std::make_unique<UpdateNotificationController>(
        *run.service, [] { return buildTarvoUpdateLabels(QStringLiteral("en")); },
        [this] { return focused; }, [this] { ++taps; });
    run.listener->attach(*run.update);
    if (initialize) run.listener->initialize();
    return run;
  }
  static void find(Run& run, std::optional<kit::AppVersion> found) {
    run.update->check();
    run.backend->answer(std::move(found));
  }

  std::shared_ptr<kit::MemoryUpdateStore> store = std::make_shared<kit::MemoryUpdateStore>();
  std::shared_ptr<FakeNotifier> notifier = std::make_shared<FakeNotifier>();
  bool focused = false;
  int taps = 0;
};

TEST_F(UpdateNotifications, ABackgroundFindIsPostedOnceAlsoAcrossRuns) {
  LogCapture log;
  {
    Run run = start();
    find(run, release("1.2.0"));
    EXPECT_EQ(notifier->posted,
              QStringList{"1001|Update available|Version 1.2.0 is ready to download."});
    EXPECT_TRUE(log.lines.contains("INFO [AppUpdate] Requesting OS notification for update 1.2.0"));
    find(run, release("1.2.0"));  // through "checking" and back: the same version
    EXPECT_EQ(notifier->posted.size(), 1);
    notifier->tap();
    EXPECT_EQ(taps, 1);
  }
  EXPECT_EQ(store->values.value(kit::UpdatePreferences::kLastNotifiedVersion),
            QVariant(QStringLiteral("1.2.0")));
  Run next = start();
  find(next, release("1.2.0"));
  EXPECT_EQ(notifier->posted.size(), 1);
  find(next, release("1.3.0", true));
  EXPECT_EQ(notifier->posted.last(),
            QStringLiteral("1001|Critical update available|Version 1.3.0 contains important "
                           "security fixes."));
}

TEST_F(UpdateNotifications, AFocusedWindowGetsNoNotificationAndTheVersionStaysNew) {
  LogCapture log;
  Run run = start();
  focused = true;
  find(run, release("1.2.0"));
  EXPECT_TRUE(notifier->posted.isEmpty());
  EXPECT_FALSE(store->values.contains(kit::UpdatePreferences::kLastNotifiedVersion));
  EXPECT_TRUE(log.lines.contains(
      "INFO [AppUpdate] Update 1.2.0 available; window focused so no OS notification"));
  focused = false;
  ASSERT_TRUE(run.update->skip());  // upToDate, then the release comes back
  run.update->unskip();
  run.backend->answer(release("1.2.0"));
  EXPECT_EQ(notifier->posted.size(), 1);
}

TEST_F(UpdateNotifications, NothingIsPostedWithoutNotificationsOrBeforeTheWindowIsReady) {
  Run early = start(false);
  find(early, release("1.2.0"));
  EXPECT_TRUE(notifier->posted.isEmpty());

  notifier->available = false;
  Run run = start();
  EXPECT_FALSE(run.service->initialized());
  find(run, release("1.4.0"));
  EXPECT_TRUE(notifier->posted.isEmpty());
}

TEST_F(UpdateNotifications, ADetachedListenerHearsNothing) {
  Run run = start();
  run.listener->detach();
  find(run, release("1.2.0"));
  EXPECT_TRUE(notifier->posted.isEmpty());
}

}  // namespace
}  // namespace zt::app
