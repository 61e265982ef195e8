// The update state machine against a scripted backend: checks, skips, postponing, the
// download with its failures and cancel, the daily timer and a copy the system updates.
#include <gtest/gtest.h>

#include "app_update/app_update_controller.h"
#include "app_update/fake_update_backend.h"
#include "app_update/file_revealer.h"

namespace zt::kit {
namespace {

using FakeBackend = FakeUpdateBackend;

const QDateTime kNow(QDate(2026, 3, 2), QTime(10, 0));

AppVersion release(const QString& version, bool critical = false,
                   const QStringList& keys = {QStringLiteral("linux_deb")}) {
  AppVersion r;
  r.version = version;
  r.isCritical = critical;
  r.releasedAt = kNow;
  for (const QString& key : keys) {
    DownloadInfo info;
    info.platform = key;
    info.url = QStringLiteral("https://downloads.example/") + key;
    info.filename = QStringLiteral("zelmor-tarvo.") + key;
    r.downloads.append({key, info});
  }
  return r;
}

class ControllerTest : public ::testing::Test {
 protected:
  std::unique_ptr<AppUpdateController> make() {
    auto controller = std::make_unique<AppUpdateController>(
        backend, std::make_shared<UpdatePreferences>(store),
        [this](UpdateLogLevel, const QString& message, const QString& tag) {
          log << tag + QStringLiteral(": ") + message;
        },
        nullptr, [this] { return now; });
    QObject::connect(controller.get(), &AppUpdateController::stateChanged,
                     [this, c = controller.get()] { statuses << c->state().status; });
    return controller;
  }
  QVariant stored(const QString& key) const { return store->values.value(key); }
  // A controller that has offered `offered` after a manual check.
  std::unique_ptr<AppUpdateController> offering(const AppVersion& offered) {
    auto controller = make();
    controller->check(true);
    backend->answer(offered);
    return controller;
  }

  std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
  std::shared_ptr<MemoryUpdateStore> store = std::make_shared<MemoryUpdateStore>();
  QStringList log;
  QList<UpdateStatus> statuses;
  QDateTime now = kNow;
};

TEST_F(ControllerTest, StartChecksWhenTheLastCheckIsADayOldOrNone) {
  struct Case {
    const char* label;
    std::optional<qint64> hoursAgo;
    QVariant autoCheck;
    bool checks;
    bool timer;
  };
  for (const Case& c :
       {Case{"never checked", std::nullopt, QVariant(), true, true},
        Case{"23 hours ago", 23, QVariant(), false, true},
        Case{"24 hours ago", 24, QVariant(true), true, true},
        Case{"automatic checks off", std::nullopt, QVariant("false"), false, false}}) {
    store->values.clear();
    backend->checks.clear();
    if (c.hoursAgo) {
      store->values[UpdatePreferences::kLastCheck] =
          kNow.addSecs(-*c.hoursAgo * 3600).toMSecsSinceEpoch();
    }
    if (c.autoCheck.isValid()) store->values[UpdatePreferences::kAutoCheck] = c.autoCheck;
    auto controller = make();
    controller->start();
    EXPECT_EQ(backend->checks.size(), c.checks ? 1u : 0u) << c.label;
    EXPECT_EQ(controller->timerActive(), c.timer) << c.label;
  }
}

TEST_F(ControllerTest, InitializeReadsTheRunningCopyAndTheStoredSettings) {
  store->values[UpdatePreferences::kLastCheck] = QStringLiteral("1700000000000");
  store->values[UpdatePreferences::kIncludePreRelease] = true;
  store->values[UpdatePreferences::kDismissedVersion] = QStringLiteral("1.2.0");
  auto controller = make();
  controller->start();
  EXPECT_EQ(controller->state().currentVersion, QStringLiteral("1.1.0"));
  EXPECT_EQ(controller->state().currentBuildNumber, 42);
  EXPECT_EQ(controller->state().lastCheckedAt, QDateTime::fromMSecsSinceEpoch(1700000000000));
  EXPECT_EQ(controller->skippedVersion(), QStringLiteral("1.2.0"));
  EXPECT_EQ(backend->askedPreRelease, QList<bool>{true});
}

TEST_F(ControllerTest, WhatACheckFinds) {
  struct Case {
    const char* label;
    std::optional<AppVersion> found;
    UpdateStatus status;
  };
  for (const Case& c :
       {Case{"newer", release("1.2.0"), UpdateStatus::updateAvailable},
        Case{"same", release("1.1.0"), UpdateStatus::upToDate},
        Case{"older", release("1.0.9"), UpdateStatus::upToDate},
        Case{"none", std::nullopt, UpdateStatus::upToDate},
        Case{"skipped", release("1.3.0"), UpdateStatus::upToDate},
        Case{"skipped but critical", release("1.3.0", true), UpdateStatus::updateAvailable}}) {
    store->values = {{UpdatePreferences::kDismissedVersion, QStringLiteral("1.3.0")}};
    auto controller = make();
    controller->check();
    EXPECT_EQ(controller->state().status, UpdateStatus::checking) << c.label;
    backend->answer(c.found);
    EXPECT_EQ(controller->state().status, c.status) << c.label;
    EXPECT_EQ(controller->state().availableUpdate.has_value(),
              c.status == UpdateStatus::updateAvailable)
        << c.label;
    EXPECT_EQ(controller->state().lastCheckedAt, kNow) << c.label;
    EXPECT_EQ(stored(UpdatePreferences::kLastCheck).toLongLong(), kNow.toMSecsSinceEpoch());
  }
  EXPECT_TRUE(log.contains("AppUpdate: Update 1.2.0 is available"));
  EXPECT_TRUE(log.contains("AppUpdate: Update 1.3.0 is skipped"));
}

TEST_F(ControllerTest, AFailedCheckInTheBackgroundOnlyRecordsItsText) {
  auto controller = make();
  controller->check();
  backend->fail(QStringLiteral("Network error: timed out"), QStringLiteral("NETWORK_ERROR"));
  EXPECT_EQ(controller->state().status, UpdateStatus::unknown);
  ASSERT_TRUE(controller->state().error.has_value());
  EXPECT_EQ(controller->state().error->message(), QStringLiteral("Network error: timed out"));
  EXPECT_FALSE(controller->checkFailed());
  EXPECT_FALSE(store->values.contains(UpdatePreferences::kLastCheck));
  EXPECT_TRUE(log.contains("AppUpdate: Update check failed: Network error: timed out"));

  controller->check(true);  // the stalled check ended, so "Check now" works again
  backend->fail(QStringLiteral("Network error: timed out"), QStringLiteral("NETWORK_ERROR"));
  EXPECT_EQ(controller->state().status, UpdateStatus::error);
  EXPECT_TRUE(controller->checkFailed());
  controller->retry();
  EXPECT_EQ(controller->state().status, UpdateStatus::checking);
  EXPECT_FALSE(controller->state().error.has_value());
  backend->answer(std::nullopt);
  EXPECT_EQ(controller->state().status, UpdateStatus::upToDate);
  EXPECT_FALSE(controller->checkFailed());
}

TEST_F(ControllerTest, AFailedManualCheckKeepsAnOfferedRelease) {
  auto controller = offering(release("1.2.0"));
  controller->check(true);
  backend->fail(QStringLiteral("Failed to check for updates: 500"), QStringLiteral("CHECK_FAILED"));
  EXPECT_EQ(controller->state().status, UpdateStatus::updateAvailable);
  ASSERT_TRUE(controller->state().error.has_value());
  EXPECT_EQ(controller->state().error->code(), QStringLiteral("CHECK_FAILED"));
  EXPECT_TRUE(controller->checkFailed());
}

TEST_F(ControllerTest, LaterHidesTheReleaseUntilAManualCheckButNeverACriticalOne) {
  auto controller = offering(release("1.2.0"));
  EXPECT_EQ(controller->prompt().kind, UpdatePromptKind::available);
  controller->postpone();
  EXPECT_EQ(controller->postponedVersion(), QStringLiteral("1.2.0"));
  EXPECT_EQ(controller->prompt().kind, UpdatePromptKind::none);
  EXPECT_TRUE(controller->canSkip());  // skipping ignores "Later"
  controller->check();                 // an automatic check keeps it hidden
  backend->answer(release("1.2.0"));
  EXPECT_EQ(controller->prompt().kind, UpdatePromptKind::none);
  controller->check(true);
  backend->answer(release("1.2.0"));
  EXPECT_EQ(controller->prompt().kind, UpdatePromptKind::available);

  auto critical = offering(release("2.0.0", true));
  critical->postpone();
  EXPECT_EQ(critical->prompt().kind, UpdatePromptKind::critical);
  EXPECT_FALSE(critical->postponedVersion().has_value());
}

TEST_F(ControllerTest, SkipForgetsTheReleaseAndUnskipAsksAgain) {
  auto critical = offering(release("2.0.0", true));
  EXPECT_FALSE(critical->skip());
  EXPECT_EQ(critical->state().status, UpdateStatus::updateAvailable);

  auto controller = offering(release("1.2.0"));
  ASSERT_TRUE(controller->skip());
  EXPECT_EQ(controller->state().status, UpdateStatus::upToDate);
  EXPECT_FALSE(controller->state().availableUpdate.has_value());
  EXPECT_EQ(stored(UpdatePreferences::kDismissedVersion).toString(), QStringLiteral("1.2.0"));
  EXPECT_TRUE(log.contains("AppUpdate: Update 1.2.0 skipped"));
  EXPECT_FALSE(controller->skip());

  controller->unskip();
  EXPECT_FALSE(store->values.contains(UpdatePreferences::kDismissedVersion));
  EXPECT_FALSE(controller->skippedVersion().has_value());
  EXPECT_EQ(controller->state().status, UpdateStatus::checking);
  backend->answer(release("1.2.0"));
  EXPECT_EQ(controller->state().status, UpdateStatus::updateAvailable);
}

TEST_F(ControllerTest, ADownloadFollowsItsProgressAndKeepsTheSavedInstaller) {
  auto controller = offering(release("1.2.0"));
  const DownloadInfo deb = controller->state().availableUpdate->downloads[0].second;
  controller->download(deb, QStringLiteral("/home/ada/Downloads"));
  EXPECT_EQ(controller->state().status, UpdateStatus::downloading);
  ASSERT_EQ(backend->downloads.size(), 1u);
  EXPECT_EQ(stored(UpdatePreferences::kDownloadFormat).toString(), QStringLiteral("linux_deb"));
  EXPECT_EQ(stored(UpdatePreferences::kDownloadFolder).toString(),
            QStringLiteral("/home/ada/Downloads"));
  backend->progress(0.4);
  EXPECT_DOUBLE_EQ(controller->state().downloadProgress, 0.4);
  EXPECT_EQ(controller->prompt().kind, UpdatePromptKind::downloading);
  backend->progress(1.7);
  EXPECT_DOUBLE_EQ(controller->state().downloadProgress, 1.0);

  controller->check(true);  // nothing disturbs a running download
  EXPECT_TRUE(backend->checks.empty());

  backend->saved(QStringLiteral("/home/ada/Downloads/zelmor-tarvo.linux_deb"));
  EXPECT_EQ(controller->state().status, UpdateStatus::downloaded);
  EXPECT_EQ(controller->state().downloadedInstallerPath,
            QStringLiteral("/home/ada/Downloads/zelmor-tarvo.linux_deb"));
  EXPECT_FALSE(controller->skip());  // a saved installer is not skipped

  // A later check finding the same release, or nothing newer, keeps the installer offered.
  controller->check();
  backend->answer(release("1.2.0"));
  EXPECT_EQ(controller->state().status, UpdateStatus::downloaded);
  controller->check();
  backend->answer(std::nullopt);
  EXPECT_EQ(controller->state().status, UpdateStatus::downloaded);
  controller->postpone();
  EXPECT_EQ(controller->prompt().kind, UpdatePromptKind::none);
}

TEST_F(ControllerTest, RetryRepeatsTheFailedDownloadIntoTheSameFolder) {
  auto controller = offering(release("1.2.0"));
  const DownloadInfo deb = controller->state().availableUpdate->downloads[0].second;
  backend->readOnlyFolders = {QStringLiteral("/mnt/cdrom")};
  controller->download(deb, QStringLiteral("/mnt/cdrom"));
  EXPECT_EQ(controller->state().status, UpdateStatus::error);
  ASSERT_TRUE(controller->state().error.has_value());
  EXPECT_EQ(controller->state().error->message(), QStringLiteral("Cannot save in /mnt/cdrom"));
  EXPECT_EQ(controller->state().error->values(), QStringList{QStringLiteral("/mnt/cdrom")});
  EXPECT_EQ(controller->lastFailure(), UpdateFailure::folderNotWritable);
  EXPECT_EQ(controller->prompt().kind, UpdatePromptKind::failed);
  EXPECT_TRUE(backend->downloads.empty());

  backend->readOnlyFolders.clear();
  controller->retry();
  ASSERT_EQ(backend->downloads.size(), 1u);
  EXPECT_EQ(backend->downloads.front().folder, QStringLiteral("/mnt/cdrom"));
  backend->downloadFails(QStringLiteral("Checksum verification failed"),
                         QStringLiteral("CHECKSUM_FAILED"));
  EXPECT_EQ(controller->state().status, UpdateStatus::error);
  EXPECT_EQ(controller->lastFailure(), UpdateFailure::download);
  EXPECT_TRUE(log.contains("AppUpdate: Update download failed: Checksum verification failed"));

  controller->retry();
  ASSERT_EQ(backend->downloads.size(), 1u);
  EXPECT_EQ(backend->downloads.front().info, deb);
  backend->saved(QStringLiteral("/mnt/cdrom/zelmor-tarvo.linux_deb"));
  EXPECT_EQ(controller->state().status, UpdateStatus::downloaded);
  EXPECT_FALSE(controller->lastFailure().has_value());
}

TEST_F(ControllerTest, CancelReturnsAtOnceAndANewDownloadWaitsForTheOldOne) {
  auto controller = offering(release("1.2.0"));
  const DownloadInfo deb = controller->state().availableUpdate->downloads[0].second;
  controller->download(deb, QStringLiteral("/home/ada/Downloads"));
  backend->progress(0.5);
  controller->cancelDownload();
  EXPECT_EQ(controller->state().status, UpdateStatus::updateAvailable);
  EXPECT_DOUBLE_EQ(controller->state().downloadProgress, 0.0);
  EXPECT_EQ(backend->cancels, 1);

  controller->download(deb, QStringLiteral("/home/ada/Downloads"));
  EXPECT_EQ(controller->state().status, UpdateStatus::downloading);
  EXPECT_EQ(backend->downloads.size(), 1u);  // still the cancelled one: the new one waits
  backend->progress(0.9);                    // the old one's progress is not shown
  EXPECT_DOUBLE_EQ(controller->state().downloadProgress, 0.0);
  backend->downloadFails(QStringLiteral("Download cancelled"),
                         QStringLiteral("DOWNLOAD_CANCELLED"));
  EXPECT_EQ(controller->state().status, UpdateStatus::downloading);  // the late end changes nothing
  ASSERT_EQ(backend->downloads.size(), 1u);                          // now the new one runs
  backend->saved(QStringLiteral("/home/ada/Downloads/zelmor-tarvo.linux_deb"));
  EXPECT_EQ(controller->state().status, UpdateStatus::downloaded);
}

TEST_F(ControllerTest, TheAutomaticSwitchStopsAndRestartsTheDailyCheck) {
  auto controller = make();
  controller->start();
  backend->answer(std::nullopt);
  ASSERT_TRUE(controller->timerActive());
  controller->setAutoCheck(false);
  EXPECT_FALSE(controller->timerActive());
  EXPECT_EQ(stored(UpdatePreferences::kAutoCheck), QVariant(false));
  controller->setAutoCheck(true);
  EXPECT_TRUE(controller->timerActive());
  EXPECT_TRUE(backend->checks.empty());  // checked just now
  now = kNow.addSecs(24 * 3600);
  controller->setAutoCheck(false);
  controller->setAutoCheck(true);
  EXPECT_EQ(backend->checks.size(), 1u);
}

TEST_F(ControllerTest, ACopyTheSystemUpdatesChecksAndSavesNothing) {
  backend->environment = {{QStringLiteral("FLATPAK_ID"), QStringLiteral("com.zelmor.Tarvo")}};
  auto controller = make();
  controller->start();
  EXPECT_TRUE(controller->state().updatesManagedBySystem);
  EXPECT_FALSE(controller->timerActive());
  controller->check(true);
  EXPECT_TRUE(backend->checks.empty());
  EXPECT_TRUE(log.contains(
      "AppUpdate: Updates for this copy come from the system (linuxFlatpak): the updater checks "
      "and saves nothing"));
  EXPECT_TRUE(log.contains("AppUpdate: Update check skipped: the system updates this copy"));
  controller->download(release("1.2.0").downloads[0].second, QStringLiteral("/tmp"));
  EXPECT_TRUE(backend->downloads.empty());
  EXPECT_EQ(controller->prompt().kind, UpdatePromptKind::none);
}

TEST_F(ControllerTest, TheDownloadChoiceRemembersFormatAndFolderWhileTheyHold) {
  auto controller = offering(release("1.2.0", false, {"linux_appimage", "linux_deb"}));
  DownloadChoice choice = controller->downloadChoice();
  ASSERT_EQ(choice.downloads.size(), 2);
  EXPECT_EQ(choice.downloads[0].platform, QStringLiteral("linux_deb"));
  EXPECT_EQ(choice.defaultKey, QStringLiteral("linux_deb"));
  EXPECT_EQ(choice.folder, QStringLiteral("/home/ada/Downloads"));

  store->values[UpdatePreferences::kDownloadFormat] = QStringLiteral("linux_appimage");
  store->values[UpdatePreferences::kDownloadFolder] = QStringLiteral("/home/ada/Apps");
  choice = controller->downloadChoice();
  EXPECT_EQ(choice.defaultKey, QStringLiteral("linux_appimage"));
  EXPECT_EQ(choice.folder, QStringLiteral("/home/ada/Downloads"));  // /home/ada/Apps is gone
  backend->existingFolders << QStringLiteral("/home/ada/Apps");
  EXPECT_EQ(controller->downloadChoice().folder, QStringLiteral("/home/ada/Apps"));
}

TEST_F(ControllerTest, ADisposedControllerPublishesNothing) {
  auto controller = make();
  controller->check(true);
  controller->dispose();
  statuses.clear();
  backend->answer(release("1.2.0"));
  EXPECT_EQ(controller->state().status, UpdateStatus::checking);
  EXPECT_TRUE(statuses.isEmpty());
}

TEST(FileRevealer, RevealsThroughTheDesktopOrOpenOnMacOS) {
  QStringList log;
  const UpdateLog sink = [&log](UpdateLogLevel, const QString& message, const QString& tag) {
    log << tag + QStringLiteral(": ") + message;
  };
  QStringList revealed;
  QList<QStringList> runs;
  int exitCode = 0;
  const auto runner = [&](const QString& program, const QStringList& arguments) {
    runs << (QStringList{program} + arguments);
    return exitCode < 0 ? FileRevealer::RunResult{std::nullopt, QStringLiteral("No such file")}
                        : FileRevealer::RunResult{exitCode, QString()};
  };
  const auto reveal = [&](const QString& path) {
    revealed << path;
    return true;
  };
  const auto exists = [](const QString& path) { return !path.contains(QLatin1String("gone")); };

  EXPECT_TRUE(FileRevealer("linux", sink, runner, reveal, exists).showInFolder("/d/z.deb"));
  EXPECT_EQ(revealed, QStringList{"/d/z.deb"});
  EXPECT_TRUE(runs.isEmpty());

  const FileRevealer mac("macos", sink, runner, reveal, exists);
  EXPECT_TRUE(mac.showInFolder("/Users/ada/Downloads/-R.pkg"));
  EXPECT_EQ(runs.last(), (QStringList{"open", "-R", "/Users/ada/Downloads/-R.pkg"}));
  exitCode = 1;
  EXPECT_FALSE(mac.showInFolder("/d/z.pkg"));
  exitCode = -1;
  EXPECT_FALSE(mac.showInFolder("/d/z.pkg"));
  EXPECT_TRUE(log.contains("Update: Could not show /d/z.pkg: No such file"));
  EXPECT_FALSE(mac.showInFolder("/d/gone.pkg"));
  EXPECT_TRUE(log.contains("Update: File not found: /d/gone.pkg"));
}

}  // namespace
}  // namespace zt::kit
