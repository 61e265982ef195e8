// The update bar in the shell, each update dialog and the settings card, driven through a
// scripted backend; fails on any QML warning and takes pictures of every view in dark and
// light (build/artifacts/app_update).
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include "app_update/fake_update_backend.h"
#include "core/providers/app_providers.h"
#include "features/app_update/presenters/app_update_scope.h"
#include "features/app_update/services/app_update_providers.h"
#include "features/app_update/services/tarvo_update_labels.h"
#include "features/dashboard/presenters/dashboard_scope.h"
#include "features/settings/presenters/settings_scope.h"
#include "l10n/localization_scope.h"
#include "support/page_view_test.h"
#include "support/shell_view_test.h"
#include "support/text_fit.h"
#include "support/view_driver.h"
#include "support/warning_collector.h"

namespace zt::app {
namespace {

const QDateTime kNow(QDate(2026, 3, 10), QTime(12, 0));

using zt::test::pump;

kit::AppVersion release(bool critical = false) {
  kit::AppVersion r;
  r.version = QStringLiteral("1.2.0");
  r.releaseName = QStringLiteral("Tarvo 1.2 \u201cSpring\u201d");
  r.releasedAt = kNow.addDays(-3);
  r.isCritical = critical;
  r.releaseNotes = QStringLiteral(
      "### What's new\n\n- **Faster** junk scans on large homes\n- A clearer update bar\n\n"
      "See the [full notes](https://zelmortarvo.com/releases/1.2.0).");
  for (const char* key : {"linux_deb", "linux_rpm", "linux_appimage"}) {
    kit::DownloadInfo info;
    info.platform = QString::fromLatin1(key);
    info.url = QStringLiteral("https://downloads.zelmortarvo.com/") + info.platform;
    info.filename = QStringLiteral("zelmor-tarvo-1.2.0.") + info.platform.section('_', 1);
    info.fileSize = 48 * 1048576 + 314572;
    info.architecture = QString::fromLatin1(key) == QLatin1String("linux_appimage")
                            ? QStringLiteral("universal")
                            : QStringLiteral("x64");
    r.downloads.append({info.platform, info});
  }
  return r;
}

class UpdateViews : public zt::test::ShellViewTest {
 protected:
  static void TearDownTestSuite() {
    AppUpdateScope::setShared(nullptr);
    ShellViewTest::TearDownTestSuite();
  }

  void SetUp() override {
    ShellViewTest::SetUp();
    backend->systemFiles << QStringLiteral("/usr/bin/apt");
    auto preferences = std::make_shared<kit::UpdatePreferences>(store);
    controller = std::make_unique<kit::AppUpdateController>(backend, preferences, nullptr, nullptr,
                                                            [] { return kNow; });
    ProviderScope& scope = sharedProviderScope();
    scope.overrideWithValue(appUpdateControllerProvider, *controller);
    scope.overrideWith(updateNotificationServiceProvider, [preferences](ProviderScope&) {
      return std::make_shared<kit::UpdateNotificationService>(nullptr, preferences, nullptr);
    });
    AppUpdateServices services;
    services.controller = controller.get();
    services.clock = [] { return kNow; };
    services.labels = [this] { return buildTarvoUpdateLabels(labelsLanguage); };
    services.pickFolder = [](const QString&, const QString&, auto answer) {
      answer(kit::FolderPick{QStringLiteral("/home/ada/Apps"), std::nullopt});
    };
    services.openDownloadPage = [] { return true; };
    services.openLink = [](const QUrl&) { return true; };
    services.copyText = [](const QString&) {};
    AppUpdateScope::setShared(std::make_unique<AppUpdateScope>(services));
    openShell(QStringLiteral("/settings"), QSize(1280, 820));
  }
  void TearDown() override {
    ShellViewTest::TearDown();
    // The pages' scopes read the providers disposed below: they go first, so a later
    // language change reaches none that is left behind.
    settings::SettingsScope::setShared(nullptr);
    dashboard::DashboardScope::setShared(nullptr);
    sharedProviderScope().dispose();
  }

  QString textOf(const QString& name) const {
    QQuickItem* item = find(name);
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
  }
  void picture(const QString& name) { ShellViewTest::picture(QStringLiteral("app_update"), name); }
  // The card stands over the page only to be pictured, worded in the labels' language: the
  // page under it is no part of what is looked at.
  void pictureCard(const QString& name) {
    zt::test::pictureInBothThemes(*view, QStringLiteral("app_update"), name);
  }
  // Closes the update dialog that is open, through its title bar.
  void closeDialog() {
    QQuickItem* close = find(QStringLiteral("zm-dialog-close"));
    ASSERT_NE(close, nullptr);
    QMetaObject::invokeMethod(close, "tapped");
    pump();
    EXPECT_EQ(find(QStringLiteral("zm-dialog-box")), nullptr);
  }
  void offer(const kit::AppVersion& offered) {
    controller->check(true);
    backend->answer(offered);
    pump();
  }
  void startDownload() {
    controller->download(controller->state().availableUpdate->downloads[0].second,
                         QStringLiteral("/home/ada/Downloads"));
    backend->progress(0.42);
    pump();
  }
  // The settings card where the About section will place it.
  QQuickItem* placeCard() {
    QQuickItem* content = find(QStringLiteral("shell-content"));
    if (!content) return nullptr;
    QQmlComponent component(view->engine());
    component.setData("import QtQuick\nimport App\nUpdateSettingsCard { x: 32; y: 96; width: 560 }",
                      QUrl(QStringLiteral("qrc:/tests/UpdateCard.qml")));
    auto* card = qobject_cast<QQuickItem*>(component.create());
    if (!card) {
      ADD_FAILURE() << component.errorString().toStdString();
      return nullptr;
    }
    card->setParentItem(content);
    card->setParent(content);
    pump();
    return card;
  }

  QString labelsLanguage = QStringLiteral("en");
  std::shared_ptr<kit::FakeUpdateBackend> backend = std::make_shared<kit::FakeUpdateBackend>();
  std::shared_ptr<kit::MemoryUpdateStore> store = std::make_shared<kit::MemoryUpdateStore>();
  std::unique_ptr<kit::AppUpdateController> controller;
};

TEST_F(UpdateViews, TheBarFollowsTheUpdateAndLaterHidesIt) {
  QQuickItem* bar = find(QStringLiteral("shell-top-bars"));
  ASSERT_NE(bar, nullptr) << zt::test::warningText();
  EXPECT_EQ(find(QStringLiteral("update-bar")), nullptr);  // nothing offered: no space taken

  offer(release());
  ASSERT_NE(find(QStringLiteral("update-bar")), nullptr);
  EXPECT_EQ(textOf(QStringLiteral("update-bar-title")), QStringLiteral("Update available"));
  EXPECT_EQ(textOf(QStringLiteral("update-bar-later")), QStringLiteral("Later"));
  picture(QStringLiteral("bar-available"));
  click(QStringLiteral("update-bar-later"));
  EXPECT_EQ(find(QStringLiteral("update-bar")), nullptr);

  offer(release(true));
  EXPECT_EQ(textOf(QStringLiteral("update-bar-title")),
            QStringLiteral("Critical update available"));
  EXPECT_EQ(find(QStringLiteral("update-bar-later")), nullptr);
  picture(QStringLiteral("bar-critical"));

  offer(release());
  startDownload();
  EXPECT_EQ(textOf(QStringLiteral("update-bar-title")), QStringLiteral("Downloading update…"));
  EXPECT_EQ(textOf(QStringLiteral("update-progress-percent")), QStringLiteral("42% complete"));
  picture(QStringLiteral("bar-downloading"));
  click(QStringLiteral("update-bar-cancel"));
  EXPECT_EQ(controller->state().status, kit::UpdateStatus::updateAvailable);
  backend->downloadFails(QStringLiteral("Download cancelled"),
                         QStringLiteral("DOWNLOAD_CANCELLED"));

  startDownload();
  backend->downloadFails(QStringLiteral("Checksum verification failed"),
                         QStringLiteral("CHECKSUM_FAILED"));
  pump();
  EXPECT_EQ(textOf(QStringLiteral("update-bar-message")),
            QStringLiteral("Checksum verification failed"));
  picture(QStringLiteral("bar-failed"));
  click(QStringLiteral("update-bar-retry"));
  EXPECT_EQ(controller->state().status, kit::UpdateStatus::downloading);
  backend->saved(QStringLiteral("/home/ada/Downloads/zelmor-tarvo-1.2.0.deb"));
  pump();
  EXPECT_EQ(textOf(QStringLiteral("update-bar-message")),
            QStringLiteral("Version 1.2.0 saved in Downloads. Run this command in a terminal:"));
  picture(QStringLiteral("bar-downloaded"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(UpdateViews, TheDetailsDialogFromTheBarThroughTheDownloadToTheSavedFile) {
  offer(release());
  click(QStringLiteral("update-bar-details"));
  ASSERT_NE(find(QStringLiteral("update-details-dialog")), nullptr) << zt::test::warningText();
  EXPECT_EQ(textOf(QStringLiteral("update-details-version")), QStringLiteral("Version 1.2.0"));
  EXPECT_EQ(textOf(QStringLiteral("update-details-released")),
            QStringLiteral("Released 3 days ago"));
  EXPECT_NE(find(QStringLiteral("update-dialog-skip")), nullptr);
  EXPECT_NE(find(QStringLiteral("update-details-notes")), nullptr);
  picture(QStringLiteral("details-available"));

  click(QStringLiteral("update-details-download"));
  ASSERT_NE(find(QStringLiteral("update-download-dialog")), nullptr);
  EXPECT_NE(find(QStringLiteral("update-download-row-linux_deb")), nullptr);
  EXPECT_NE(find(QStringLiteral("update-download-row-linux_appimage")), nullptr);
  EXPECT_EQ(textOf(QStringLiteral("update-download-folder")),
            QStringLiteral("/home/ada/Downloads"));
  backend->readOnlyFolders = {QStringLiteral("/home/ada/Downloads")};
  click(QStringLiteral("update-download-start"));
  ASSERT_NE(find(QStringLiteral("update-download-folder-error")), nullptr);
  picture(QStringLiteral("download-folder-error"));
  click(QStringLiteral("update-download-choose-folder"));
  EXPECT_EQ(find(QStringLiteral("update-download-folder-error")), nullptr);
  EXPECT_EQ(textOf(QStringLiteral("update-download-folder")), QStringLiteral("/home/ada/Apps"));
  QQuickItem* appImage = find(QStringLiteral("update-download-row-linux_appimage"));
  ASSERT_NE(appImage, nullptr);
  QMetaObject::invokeMethod(appImage, "chosen");
  pump();
  picture(QStringLiteral("download-dialog"));
  click(QStringLiteral("update-download-start"));
  EXPECT_EQ(find(QStringLiteral("update-download-dialog")), nullptr);
  ASSERT_EQ(backend->downloads.size(), 1u);
  EXPECT_EQ(backend->downloads.front().info.platform, QStringLiteral("linux_appimage"));

  backend->progress(0.64);
  pump();
  ASSERT_NE(find(QStringLiteral("update-details-downloading")), nullptr);
  picture(QStringLiteral("details-downloading"));
  backend->saved(QStringLiteral("/home/ada/Apps/zelmor-tarvo-1.2.0.appimage"));
  pump();
  ASSERT_NE(find(QStringLiteral("update-saved-file")), nullptr);
  EXPECT_EQ(textOf(QStringLiteral("update-saved-command")),
            QStringLiteral("chmod +x '/home/ada/Apps/zelmor-tarvo-1.2.0.appimage'"));
  click(QStringLiteral("update-saved-copy"));
  EXPECT_EQ(textOf(QStringLiteral("update-saved-copy")), QStringLiteral("Copied"));
  click(QStringLiteral("update-saved-copy"));
  EXPECT_EQ(textOf(QStringLiteral("update-saved-copy")), QStringLiteral("Copied"));
  EXPECT_EQ(find(QStringLiteral("update-dialog-skip")), nullptr);  // a saved installer stays
  picture(QStringLiteral("details-saved"));
  closeDialog();
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// The download dialog at the smallest window in German and Portuguese: its sizes read as
// every other size in the language, "48,3 MB".
TEST_F(UpdateViews, TheDownloadDialogWordsItsSizesInTheLanguage) {
  offer(release());
  LocalizationScope& localization = LocalizationScope::shared();
  const QString language = localization.explicitLanguage();
  view->resize(900, 600);
  for (const QString& code : {QStringLiteral("de"), QStringLiteral("pt")}) {
    labelsLanguage = code;
    localization.setExplicitLanguage(code);
    pump();
    click(QStringLiteral("update-bar-details"));
    click(QStringLiteral("update-details-download"));
    QQuickItem* row = find(QStringLiteral("update-download-row-linux_deb"));
    ASSERT_NE(row, nullptr) << code.toStdString();
    EXPECT_EQ(row->property("detail").toString(),
              QStringLiteral("zelmor-tarvo-1.2.0.deb · 48,3 MB · x64"));
    const QStringList cut = zt::test::cutTexts(view->contentItem(), view->width());
    EXPECT_TRUE(cut.isEmpty()) << code.toStdString() << ": " << cut.join('\n').toStdString();
    zt::test::pictureInBothThemes(*view, QStringLiteral("app_update"),
                                  QStringLiteral("download-dialog-900x600-") + code);
    // The download dialog, then the details dialog it opened over.
    for (int open = 0; open < 2 && find(QStringLiteral("zm-dialog-close")); ++open) {
      QMetaObject::invokeMethod(find(QStringLiteral("zm-dialog-close")), "tapped");
      pump();
    }
    ASSERT_EQ(find(QStringLiteral("zm-dialog-box")), nullptr);
  }
  labelsLanguage = QStringLiteral("en");
  localization.setExplicitLanguage(language);
  view->resize(1280, 820);
  pump();
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(UpdateViews, TheCriticalDetailsHaveNoSkipAndShowTheFailure) {
  offer(release(true));
  controller->download(controller->state().availableUpdate->downloads[0].second,
                       QStringLiteral("/home/ada/Downloads"));
  backend->downloadFails(
      kit::AppUpdateException(QStringLiteral("Network error during download: timed out"),
                              QStringLiteral("NETWORK_ERROR"), {}, kit::NetworkReason::timedOut));
  AppUpdateScope::shared().openDetails();
  pump();
  ASSERT_NE(find(QStringLiteral("update-details-critical")), nullptr);
  ASSERT_NE(find(QStringLiteral("update-details-error")), nullptr);
  EXPECT_EQ(find(QStringLiteral("update-dialog-skip")), nullptr);
  picture(QStringLiteral("details-critical-failed"));
  closeDialog();
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(UpdateViews, TheCheckDialogAndTheSettingsCard) {
  QQuickItem* card = placeCard();
  ASSERT_NE(card, nullptr) << zt::test::warningText();
  controller->start();  // nothing checked yet: checks at once
  pump();
  EXPECT_EQ(textOf(QStringLiteral("update-card-version")), QStringLiteral("1.1.0 (build 42)"));
  EXPECT_FALSE(find(QStringLiteral("update-card-check-now"))->isEnabled());
  backend->answer(std::nullopt);
  pump();
  EXPECT_EQ(textOf(QStringLiteral("update-card-last-checked")), QStringLiteral("just now"));
  ASSERT_NE(find(QStringLiteral("update-card-up-to-date")), nullptr);
  pictureCard(QStringLiteral("card-up-to-date"));

  click(QStringLiteral("update-card-check-now"));
  ASSERT_NE(find(QStringLiteral("update-check-dialog")), nullptr);
  EXPECT_EQ(textOf(QStringLiteral("update-check-heading")),
            QStringLiteral("Checking for updates…"));
  picture(QStringLiteral("check-checking"));
  backend->fail(kit::AppUpdateException(QStringLiteral("Network error: timed out"),
                                        QStringLiteral("NETWORK_ERROR"), {},
                                        kit::NetworkReason::timedOut));
  pump();
  EXPECT_EQ(textOf(QStringLiteral("update-check-heading")), QStringLiteral("Update failed"));
  EXPECT_NE(find(QStringLiteral("update-card-error")), nullptr);
  picture(QStringLiteral("check-failed"));
  click(QStringLiteral("update-dialog-retry"));
  backend->answer(std::nullopt);
  pump();
  EXPECT_EQ(textOf(QStringLiteral("update-check-message")),
            QStringLiteral("You are running the latest version (1.1.0)."));
  picture(QStringLiteral("check-up-to-date"));
  click(QStringLiteral("update-dialog-close"));
  EXPECT_EQ(find(QStringLiteral("update-check-dialog")), nullptr);
  click(QStringLiteral("update-card-check-now"));
  backend->answer(std::nullopt);
  pump();
  ASSERT_NE(find(QStringLiteral("update-check-dialog")), nullptr);
  QTest::keyClick(view.get(), Qt::Key_Escape);
  EXPECT_TRUE(
      zt::test::pumpUntil([&] { return find(QStringLiteral("update-check-dialog")) == nullptr; }));

  click(QStringLiteral("update-card-check-now"));
  backend->answer(release());
  pump();
  EXPECT_EQ(textOf(QStringLiteral("update-check-heading")), QStringLiteral("Update available"));
  picture(QStringLiteral("check-available"));
  click(QStringLiteral("update-dialog-details"));  // makes way for the details
  EXPECT_EQ(find(QStringLiteral("update-check-dialog")), nullptr);
  ASSERT_NE(find(QStringLiteral("update-details-dialog")), nullptr);
  click(QStringLiteral("update-dialog-close"));

  EXPECT_EQ(textOf(QStringLiteral("update-card-update")), QStringLiteral("Update to 1.2.0"));
  pictureCard(QStringLiteral("card-update-available"));
  QQuickItem* autoCheck = find(QStringLiteral("update-card-auto-check"));
  ASSERT_NE(autoCheck, nullptr);
  QMetaObject::invokeMethod(autoCheck, "toggled", Q_ARG(bool, false));
  pump();
  EXPECT_FALSE(controller->autoCheck());
  EXPECT_FALSE(autoCheck->property("value").toBool());
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// A failed check and a failed download read in the language in force, as every other text
// of the screens does: German here, at the smallest window.
TEST_F(UpdateViews, FailuresReadInTheUsersLanguage) {
  LocalizationScope& localization = LocalizationScope::shared();
  const QString language = localization.explicitLanguage();
  labelsLanguage = QStringLiteral("de");
  localization.setExplicitLanguage(labelsLanguage);
  view->resize(900, 600);
  pump();
  AppUpdateScope::shared().openCheck();
  pump();
  backend->fail(kit::AppUpdateException(QStringLiteral("Failed to check for updates: 500"),
                                        QStringLiteral("CHECK_FAILED"), {QStringLiteral("500")}));
  pump();
  EXPECT_EQ(textOf(QStringLiteral("update-check-heading")),
            QStringLiteral("Update fehlgeschlagen"));
  EXPECT_EQ(textOf(QStringLiteral("update-check-message")),
            QStringLiteral("Suche nach Updates fehlgeschlagen: 500"));
  zt::test::pictureInBothThemes(*view, QStringLiteral("app_update"),
                                QStringLiteral("check-failed-900x600-de"));
  click(QStringLiteral("update-dialog-retry"));
  backend->fail(kit::AppUpdateException(QStringLiteral("Network error: timed out"),
                                        QStringLiteral("NETWORK_ERROR"), {},
                                        kit::NetworkReason::timedOut));
  pump();
  EXPECT_EQ(textOf(QStringLiteral("update-check-message")),
            QStringLiteral("Netzwerkfehler: der Server hat nicht rechtzeitig geantwortet"));
  closeDialog();

  offer(release());
  startDownload();
  backend->downloadFails(kit::AppUpdateException(QStringLiteral("Checksum verification failed"),
                                                 QStringLiteral("CHECKSUM_FAILED")));
  pump();
  EXPECT_EQ(textOf(QStringLiteral("update-bar-message")),
            QStringLiteral("Überprüfung der Prüfsumme fehlgeschlagen"));
  const QStringList cut = zt::test::cutTexts(view->contentItem(), view->width());
  EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
  zt::test::pictureInBothThemes(*view, QStringLiteral("app_update"),
                                QStringLiteral("bar-failed-900x600-de"));

  labelsLanguage = QStringLiteral("en");
  localization.setExplicitLanguage(language);
  view->resize(1280, 820);
  pump();
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(UpdateViews, ACopyTheSystemUpdatesShowsTheNotice) {
  backend->environment = {{QStringLiteral("FLATPAK_ID"), QStringLiteral("com.zelmor.Tarvo")}};
  QQuickItem* card = placeCard();
  ASSERT_NE(card, nullptr);
  controller->start();
  pump();
  ASSERT_NE(find(QStringLiteral("update-dialog-managed-by-system")), nullptr);
  EXPECT_EQ(find(QStringLiteral("update-card-rows")), nullptr);
  AppUpdateScope::shared().openCheck();
  pump();
  ASSERT_NE(find(QStringLiteral("update-check-dialog")), nullptr);
  picture(QStringLiteral("check-managed"));
  closeDialog();
  AppUpdateScope::shared().openDownload();
  pump();
  ASSERT_NE(find(QStringLiteral("update-download-dialog")), nullptr);
  EXPECT_EQ(find(QStringLiteral("update-download-start")), nullptr);
  picture(QStringLiteral("download-managed"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app
