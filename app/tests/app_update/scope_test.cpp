// The update scope's actions by element key, and the download dialog's session.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUrl>

#include "app_update/fake_update_backend.h"
#include "app_update/file_revealer.h"
#include "features/app_update/presenters/app_update_scope.h"
#include "features/app_update/services/tarvo_update_labels.h"
#include "l10n/app_localizations.h"
#include "support/qt_app.h"

namespace zt::app {
namespace {

kit::AppVersion offered(const QStringList& keys = {"linux_deb", "linux_appimage"}) {
  kit::AppVersion r;
  r.version = QStringLiteral("1.2.0");
  for (const QString& key : keys) {
    kit::DownloadInfo info;
    info.platform = key;
    info.url = QStringLiteral("https://x/") + key;
    info.filename = QStringLiteral("zelmor-tarvo.") + key;
    info.fileSize = 52428800;
    info.architecture =
        key == QLatin1String("linux_deb") ? QStringLiteral("x64") : QStringLiteral("universal");
    r.downloads.append({key, info});
  }
  return r;
}

class UpdateScope : public ::testing::Test {
 protected:
  void SetUp() override {
    zt::test::ensureQtApp();
    // The desktop's file manager answers as the case says.
    auto revealer = std::make_shared<kit::FileRevealer>(
        QStringLiteral("linux"), kit::UpdateLog(), kit::FileRevealer::Runner(),
        [this](const QString& path) {
          revealed << path;
          return revealAnswers;
        },
        [](const QString&) { return true; });
    controller = std::make_unique<kit::AppUpdateController>(
        backend, std::make_shared<kit::UpdatePreferences>(store), nullptr, revealer);
    AppUpdateServices services;
    services.controller = controller.get();
    services.clock = [] { return QDateTime(QDate(2026, 3, 10), QTime(12, 0)); };
    services.labels = [] { return buildTarvoUpdateLabels(QStringLiteral("en")); };
    services.pickFolder = [this](const QString&, const QString& initial,
                                 std::function<void(kit::FolderPick)> answer) {
      pickerOpenedIn << initial;
      answer(pick);
    };
    services.openDownloadPage = [this] {
      ++downloadPageOpened;
      return true;
    };
    services.openLink = [this](const QUrl& link) {
      openedLinks << link.toString();
      return true;
    };
    services.copyText = [this](const QString& text) { copied << text; };
    services.folderNotOpened = [this](const QString& folder) { notOpened << folder; };
    scope = std::make_unique<AppUpdateScope>(services);
  }
  void offer(const kit::AppVersion& release) {
    controller->check(true);
    backend->answer(release);
  }

  std::shared_ptr<kit::FakeUpdateBackend> backend = std::make_shared<kit::FakeUpdateBackend>();
  std::shared_ptr<kit::MemoryUpdateStore> store = std::make_shared<kit::MemoryUpdateStore>();
  std::unique_ptr<kit::AppUpdateController> controller;
  std::unique_ptr<AppUpdateScope> scope;
  kit::FolderPick pick;
  QStringList pickerOpenedIn, openedLinks, copied, revealed, notOpened;
  bool revealAnswers = true;
  int downloadPageOpened = 0;
};

TEST_F(UpdateScope, ButtonsRunTheirActionsAndSayWhenTheirDialogCloses) {
  QSignalSpy dialogs(scope.get(), &AppUpdateScope::dialogRequested);
  scope->openCheck();
  EXPECT_EQ(controller->state().status, kit::UpdateStatus::checking);
  backend->answer(offered());
  EXPECT_EQ(scope->bar().title, QStringLiteral("Update available"));
  EXPECT_EQ(scope->barActions()->rowCount(), 3);

  struct Case {
    const char* key;
    bool closes;
    const char* opens;  // the dialog asked for, if any
  };
  for (const Case& c : {Case{"update-bar-details", false, "details"},
                        Case{"update-dialog-details", true, "details"},
                        Case{"update-bar-download", false, "download"},
                        Case{"update-dialog-download", true, "download"},
                        Case{"update-details-download", false, "download"},
                        Case{"update-saved-download-another", false, "download"},
                        Case{"update-dialog-open-download-page", false, nullptr},
                        Case{"update-dialog-close", true, nullptr}}) {
    dialogs.clear();
    EXPECT_EQ(scope->act(QString::fromLatin1(c.key)), c.closes) << c.key;
    if (c.opens) {
      ASSERT_EQ(dialogs.size(), 1) << c.key;
      EXPECT_EQ(dialogs[0][0].toString(), QString::fromLatin1(c.opens));
    } else {
      EXPECT_TRUE(dialogs.isEmpty()) << c.key;
    }
  }
  EXPECT_EQ(downloadPageOpened, 1);

  EXPECT_FALSE(scope->act(QStringLiteral("update-bar-later")));
  EXPECT_FALSE(scope->bar().shown);
  EXPECT_TRUE(scope->act(QStringLiteral("update-dialog-skip")));
  EXPECT_EQ(controller->state().status, kit::UpdateStatus::upToDate);
  EXPECT_FALSE(scope->act(QStringLiteral("update-dialog-skip")));  // nothing left to skip
}

TEST_F(UpdateScope, CancelAndRetryReachTheDownload) {
  offer(offered());
  controller->download(controller->state().availableUpdate->downloads[0].second,
                       QStringLiteral("/home/ada/Downloads"));
  EXPECT_EQ(scope->bar().kind, QStringLiteral("downloading"));
  scope->act(QStringLiteral("update-bar-cancel"));
  EXPECT_EQ(controller->state().status, kit::UpdateStatus::updateAvailable);
  backend->downloadFails(QStringLiteral("Download cancelled"),
                         QStringLiteral("DOWNLOAD_CANCELLED"));

  backend->readOnlyFolders = {QStringLiteral("/home/ada/Downloads")};
  controller->download(controller->state().availableUpdate->downloads[0].second,
                       QStringLiteral("/home/ada/Downloads"));
  EXPECT_EQ(scope->bar().kind, QStringLiteral("failed"));
  backend->readOnlyFolders.clear();
  scope->act(QStringLiteral("update-bar-retry"));
  EXPECT_EQ(controller->state().status, kit::UpdateStatus::downloading);
}

// "Show in folder" that nothing can show says so, naming the folder.
TEST_F(UpdateScope, AFolderThatCannotBeShownIsNamed) {
  offer(offered());
  controller->download(controller->state().availableUpdate->downloads[0].second,
                       QStringLiteral("/home/ada/Downloads"));
  backend->saved(QStringLiteral("/home/ada/Downloads/zelmor-tarvo.linux_deb"));
  for (const bool answers : {true, false}) {
    revealAnswers = answers;
    notOpened.clear();
    scope->act(QStringLiteral("update-bar-show-in-folder"));
    EXPECT_EQ(revealed.last(), QStringLiteral("/home/ada/Downloads/zelmor-tarvo.linux_deb"));
    EXPECT_EQ(notOpened,
              answers ? QStringList() : QStringList{QStringLiteral("/home/ada/Downloads")});
  }
  EXPECT_EQ(lookupAppLocalizations(QStringLiteral("en"))
                ->updateFolderNotOpened(QStringLiteral("/home/ada/Downloads")),
            QStringLiteral("The folder /home/ada/Downloads could not be opened: no file manager "
                           "answered and xdg-open is not there"));
}

TEST_F(UpdateScope, OnlyWebAndMailLinksOfTheNotesOpen) {
  EXPECT_TRUE(scope->openNoteLink(QStringLiteral("https://zelmortarvo.com/notes")));
  EXPECT_FALSE(scope->openNoteLink(QStringLiteral("file:///etc/passwd")));
  EXPECT_FALSE(scope->openNoteLink(QStringLiteral("")));
  EXPECT_EQ(openedLinks, QStringList{"https://zelmortarvo.com/notes"});
}

TEST_F(UpdateScope, CopyPutsTheSavedInstallersCommandOnTheClipboard) {
  scope->copyCommand();
  EXPECT_TRUE(copied.isEmpty());
  backend->systemFiles << QStringLiteral("/usr/bin/apt");
  offer(offered());
  controller->download(controller->state().availableUpdate->downloads[0].second,
                       QStringLiteral("/home/ada/Downloads"));
  backend->saved(QStringLiteral("/home/ada/Downloads/zelmor-tarvo_1.2.0_amd64.deb"));
  scope->copyCommand();
  scope->copyCommand();
  EXPECT_EQ(copied,
            QStringList(2, "sudo apt install '/home/ada/Downloads/zelmor-tarvo_1.2.0_amd64.deb'"));
}

TEST_F(UpdateScope, TheDownloadSessionOffersFormatsAndGuardsTheFolder) {
  offer(offered());
  QObject owner;
  kit::UpdateDownloadSession* session = scope->newDownloadSession(&owner);
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->dialogTitle(), QStringLiteral("Download version 1.2.0"));
  const auto& rows = session->formats()->rows();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].label, QStringLiteral("Debian package"));
  EXPECT_EQ(rows[0].detail, QStringLiteral("zelmor-tarvo.linux_deb · 50.0 MB · x64"));
  EXPECT_EQ(rows[1].detail, QStringLiteral("zelmor-tarvo.linux_appimage · 50.0 MB"));
  EXPECT_TRUE(rows[0].selected);
  EXPECT_EQ(session->folder(), QStringLiteral("/home/ada/Downloads"));
  session->select(QStringLiteral("linux_appimage"));
  EXPECT_TRUE(session->formats()->rows()[1].selected);
  EXPECT_FALSE(session->formats()->rows()[0].selected);
  session->select(QStringLiteral("windows"));  // not offered
  EXPECT_EQ(session->selectedKey(), QStringLiteral("linux_appimage"));

  backend->readOnlyFolders = {QStringLiteral("/home/ada/Downloads")};
  EXPECT_FALSE(session->startDownload());
  EXPECT_EQ(session->folderError(),
            QStringLiteral("Cannot save in /home/ada/Downloads. Choose another folder."));
  EXPECT_TRUE(session->canDownload());

  pick.failure = QStringLiteral("no portal");
  session->chooseFolder();
  EXPECT_TRUE(session->pickerUnavailable());
  pick = {QStringLiteral("/home/ada/Apps"), std::nullopt};
  session->chooseFolder();
  EXPECT_EQ(pickerOpenedIn.last(), QStringLiteral("/home/ada/Downloads"));
  EXPECT_EQ(session->folder(), QStringLiteral("/home/ada/Apps"));
  EXPECT_TRUE(session->folderError().isEmpty());
  EXPECT_FALSE(session->pickerUnavailable());
  pick = {};
  session->chooseFolder();  // cancelled: the folder stays
  EXPECT_EQ(session->folder(), QStringLiteral("/home/ada/Apps"));

  EXPECT_TRUE(session->startDownload());
  EXPECT_EQ(controller->state().status, kit::UpdateStatus::downloading);
  ASSERT_EQ(backend->downloads.size(), 1u);
  EXPECT_EQ(backend->downloads.front().info.platform, QStringLiteral("linux_appimage"));
  EXPECT_EQ(backend->downloads.front().folder, QStringLiteral("/home/ada/Apps"));
}

// The download dialog words the sizes as the rest of the application does in its language.
TEST_F(UpdateScope, TheDownloadRowsWordTheirSizesInTheLanguage) {
  offer(offered());
  QObject owner;
  for (const auto& [code, size] :
       {std::pair{"pt", "50,0 MB"}, std::pair{"de", "50,0 MB"}, std::pair{"en", "50.0 MB"}}) {
    AppUpdateServices services;
    services.controller = controller.get();
    services.clock = [] { return QDateTime(QDate(2026, 3, 10), QTime(12, 0)); };
    services.labels = [language = QString::fromLatin1(code)] {
      return buildTarvoUpdateLabels(language);
    };
    AppUpdateScope inLanguage(services);
    kit::UpdateDownloadSession* session = inLanguage.newDownloadSession(&owner);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->formats()->rows().value(0).detail,
              QStringLiteral("zelmor-tarvo.linux_deb · %1 · x64").arg(QString::fromUtf8(size)))
        << code;
  }
}

TEST_F(UpdateScope, AReleaseWithoutAnInstallerHereOffersNothingToDownload) {
  offer(offered({"windows_msix"}));
  QObject owner;
  kit::UpdateDownloadSession* session = scope->newDownloadSession(&owner);
  EXPECT_EQ(session->formats()->rowCount(), 0);
  EXPECT_FALSE(session->canDownload());
  EXPECT_FALSE(session->startDownload());
  EXPECT_EQ(scope->bar().message, QStringLiteral("Version 1.2.0 is ready to download."));
  EXPECT_EQ(scope->barActions()->actions().first().key,
            QStringLiteral("update-bar-open-download-page"));
}

}  // namespace
}  // namespace zt::app
