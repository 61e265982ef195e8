// The root application's services: their order behind the window-ready gate, the links
// that reach the running copy, and what the root keeps for the run.

#include "main/root_services.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <future>

#include "app_update/fake_update_backend.h"
#include "core/account/auth_notifier.h"
#include "core/data_folder/tarvo_data_dir.h"
#include "core/deep_link/launch_links.h"
#include "core/preferences/preference_store.h"
#include "core/preferences/preferences_service.h"
#include "core/providers/app_providers.h"
#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
#include "core/startup/window_ready_gate.h"
#include "features/app_update/services/app_update_providers.h"
#include "features/security/state/audit_providers.h"
#include "security_audit/fakes.h"
#include "services/method_channel.h"
#include "services/secure_store_backend.h"
#include "support/bridge_test_support.h"
#include "support/qt_app.h"

namespace zt::app {
namespace {

using app::testing::LogCapture;

const QString kStateMismatch =
    "Sign-in failed: state mismatch (possible CSRF attempt). Please retry.";

bool waitFor(const std::function<bool()>& condition) {
  QElapsedTimer timer;
  timer.start();
  while (!condition() && timer.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return condition();
}

// Hands a link over from "another copy" while this one keeps its event loop turning.
bool handOverFromSecondCopy(const QString& socket, const QString& link) {
  auto handed = std::async(std::launch::async, [&] {
    return deep_link::handOverLaunchLink({"/usr/bin/zelmor-tarvo", link}, socket);
  });
  waitFor([&] { return handed.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  return handed.get();
}

class RootServicesOrder : public ::testing::Test {
 protected:
  void SetUp() override { zt::test::ensureQtApp(); }

  RootServiceSteps recordingSteps() {
    RootServiceSteps steps;
    steps.startBatteryHistory = [this] { calls << "battery"; };
    steps.runAudit = [this] { calls << "audit"; };
    steps.initializeAuth = [this] { calls << "auth"; };
    steps.startAppUpdates = [this] { calls << "updates"; };
    steps.startScheduledScan = [this] { calls << "scheduled"; };
    steps.stopScheduledScan = [this] { calls << "stop scheduled"; };
    steps.syncDownloadWatch = [this](bool watch) { calls << (watch ? "watch on" : "watch off"); };
    return steps;
  }

  MemoryPreferenceStore store;
  PreferencesService preferences{store};
  WindowReadyGate gate;
  QStringList calls;
};

TEST_F(RootServicesOrder, ServicesWaitForTheWindowThenStartInTheirOrder) {
  preferences.setAuditOnLaunch(true);
  preferences.setPrivacyAuditOnLaunch(true);
  preferences.setMalwareScanOnDownload(true);
  {
    RootServices services(preferences, gate, recordingSteps());
    services.start();
    QCoreApplication::processEvents();
    EXPECT_TRUE(calls.isEmpty());
    gate.open();
    EXPECT_TRUE(services.servicesStarted());
    EXPECT_EQ(calls, (QStringList{"battery", "audit", "auth", "updates", "audit", "scheduled",
                                  "watch on"}));
  }
  EXPECT_EQ(calls.last(), "stop scheduled");
}

TEST_F(RootServicesOrder, LaunchAuditsFollowTheirPreferencesAndMissingServicesAreSkipped) {
  RootServiceSteps steps = recordingSteps();
  steps.startBatteryHistory = {};
  steps.startScheduledScan = {};
  RootServices services(preferences, gate, steps);
  gate.open();
  services.start();
  EXPECT_EQ(calls, (QStringList{"auth", "updates", "watch off"}));
}

TEST_F(RootServicesOrder, NothingStartsWhenTheRootIsGoneBeforeTheWindowShows) {
  {
    RootServices services(preferences, gate, recordingSteps());
    services.start();
  }
  gate.open();
  EXPECT_TRUE(calls.isEmpty());
}

class RootApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zt::test::ensureQtApp();
    TarvoDataDir::setBase(folder.filePath("data"));
    scope.overrideWith(secureStoreBackendProvider, [](ProviderScope&) {
      return std::make_shared<kit::FakeSecureStoreBackend>();
    });
    // The update checks ask a scripted backend, never the portal.
    scope.overrideWith(appUpdateDependenciesProvider, [this](ProviderScope&) {
      auto dependencies = std::make_shared<AppUpdateDependencies>();
      dependencies->backend = updates;
      dependencies->preferences =
          std::make_shared<kit::UpdatePreferences>(std::make_shared<kit::MemoryUpdateStore>());
      return dependencies;
    });
    environment.arguments = {"/usr/bin/zelmor-tarvo"};
    environment.program = "/usr/bin/zelmor-tarvo";
    environment.socketName = folder.filePath("zt.sock");
  }
  void TearDown() override { TarvoDataDir::setBase(std::nullopt); }

  std::unique_ptr<RootApplication> start() {
    return std::make_unique<RootApplication>(scope, preferences, activity, gate, messenger,
                                             environment);
  }

  QTemporaryDir folder;
  MemoryPreferenceStore store;
  PreferencesService preferences{store};
  records::ActivityNotifier activity{store};
  WindowReadyGate gate;
  zmkit::MethodMessenger messenger;
  ProviderScope scope;
  RootApplication::Environment environment;
  std::shared_ptr<kit::FakeUpdateBackend> updates = std::make_shared<kit::FakeUpdateBackend>();
};

TEST_F(RootApplicationTest, ALinkHandedOverBeforeTheWindowShowsReachesSignInOnceItStarts) {
  LogCapture log;
  auto root = start();
  ASSERT_TRUE(handOverFromSecondCopy(environment.socketName,
                                     "zelmortarvo://auth-callback?code=c1&state=forged"));
  QCoreApplication::processEvents();
  EXPECT_FALSE(scope.has(authProvider));

  gate.open();
  account::AuthNotifier& auth = scope.read(authProvider);
  EXPECT_TRUE(auth.state().isInitialized);
  ASSERT_TRUE(waitFor([&] { return auth.state().error.has_value(); }));
  EXPECT_EQ(auth.state().error, kStateMismatch);
  EXPECT_TRUE(log.lines.contains(
      "WARNING [Auth] Auth callback rejected: OAuth state mismatch or expired (PKCE)"));
}

TEST_F(RootApplicationTest, TheLaunchLinkGoesToSignInAndLaterLinksArriveDirectly) {
  environment.arguments << "zelmortarvo://auth-callback?token=t1&state=forged";
  LogCapture log;
  auto root = start();
  gate.open();
  EXPECT_TRUE(
      log.lines.contains("WARNING [Auth] Auth callback rejected: OAuth state mismatch or expired"));
  log.lines.clear();
  ASSERT_TRUE(handOverFromSecondCopy(environment.socketName,
                                     "zelmortarvo://auth-callback?code=c2&state=forged"));
  ASSERT_TRUE(waitFor(
      [&] { return log.lines.contains("INFO [DeepLink] Auth code received from deep link"); }));
}

TEST_F(RootApplicationTest, ASecondCopyWithoutALinkOrWithoutARunningCopyStartsItself) {
  EXPECT_FALSE(deep_link::handOverLaunchLink({"/usr/bin/zelmor-tarvo"}, environment.socketName));
  EXPECT_FALSE(deep_link::handOverLaunchLink(
      {"/usr/bin/zelmor-tarvo", "zelmortarvo://auth-callback?code=x"}, environment.socketName));
}

TEST_F(RootApplicationTest, TheUpdateChecksStartOnceTheWindowIsReady) {
  LogCapture log;
  auto root = start();
  EXPECT_TRUE(updates->checks.empty());
  gate.open();
  EXPECT_EQ(updates->checks.size(), 1u);  // never checked before: at once
  updates->answer(std::nullopt);
  EXPECT_EQ(scope.read(appUpdateControllerProvider).state().status, kit::UpdateStatus::upToDate);
}

TEST_F(RootApplicationTest, TheMissionRecordLivesInTheDataFolder) {
  auto root = start();
  ASSERT_TRUE(scope.has(missionRecordProvider));
  scope.read(missionRecordProvider).recordAudit();
  EXPECT_TRUE(QFile::exists(folder.filePath("data/mission_record.json")));
}

TEST_F(RootApplicationTest, TheSharedServicesAreTheScopesAndTheRootAnswersTheAppMenuUntilItGoes) {
  auto root = start();
  EXPECT_EQ(&scope.read(sharedPreferencesProvider), &store);
  EXPECT_EQ(&scope.read(preferencesServiceProvider), &preferences);
  EXPECT_EQ(&scope.read(activityProvider), &activity);
  EXPECT_TRUE(messenger.hasHandler("zelmor_tarvo/app_menu"));
  root.reset();
  EXPECT_FALSE(messenger.hasHandler("zelmor_tarvo/app_menu"));
  EXPECT_FALSE(scope.has(missionRecordProvider));
}

TEST_F(RootApplicationTest, TheAuditRunsOnLaunchOnlyWhenItsPreferenceIsOn) {
  for (bool on : {false, true}) {
    ProviderScope launchScope;
    launchScope.overrideWith(secureStoreBackendProvider, [](ProviderScope&) {
      return std::make_shared<kit::FakeSecureStoreBackend>();
    });
    int runs = 0;
    MemoryPreferenceStore historyStore;
    security::AuditHistoryNotifier history(historyStore);
    launchScope.overrideWith(security::auditProvider, [&](ProviderScope&) {
      return std::make_shared<security::AuditNotifier>(
          [&runs] {
            ++runs;
            return readyFuture(SecurityAuditData({}, 0));
          },
          std::make_shared<security::testing::FakeAuditFeedback>(), history);
    });
    preferences.setAuditOnLaunch(on);
    WindowReadyGate launchGate;
    auto root = std::make_unique<RootApplication>(launchScope, preferences, activity, launchGate,
                                                  messenger, environment);
    EXPECT_EQ(runs, 0);  // nothing before the window is ready
    launchGate.open();
    EXPECT_EQ(runs, on ? 1 : 0);
    root.reset();
  }
}

}  // namespace
}  // namespace zt::app
