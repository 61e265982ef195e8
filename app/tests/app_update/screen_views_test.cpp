// What the update bar, the check and details dialogs and the settings card say and offer for
// each state, in English.
#include <gtest/gtest.h>

#include "app_update/update_screen_texts.h"
#include "app_update/update_views.h"
#include "features/app_update/services/tarvo_update_labels.h"
#include "support/qt_app.h"
#include "theme/zm_glyph.h"

namespace zt::kit {
namespace {

const QDateTime kNow(QDate(2026, 3, 10), QTime(12, 0));

class ScreenViews : public ::testing::Test {
 protected:
  void SetUp() override { zt::test::ensureQtApp(); }

  static AppVersion release(bool critical = false, bool withInstaller = true) {
    AppVersion r;
    r.version = QStringLiteral("1.2.0");
    r.releasedAt = kNow.addDays(-3);
    r.isCritical = critical;
    r.releaseNotes = QStringLiteral("- Faster scans");
    if (withInstaller) {
      DownloadInfo deb;
      deb.platform = QStringLiteral("linux_deb");
      deb.url = QStringLiteral("https://x/z.deb");
      deb.filename = QStringLiteral("z.deb");
      r.downloads.append({deb.platform, deb});
    }
    return r;
  }
  UpdateScreenInput input(UpdateStatus status, std::optional<AppVersion> update) const {
    UpdateScreenInput in;
    in.state.status = status;
    in.state.currentVersion = QStringLiteral("1.1.0");
    in.state.currentBuildNumber = 42;
    in.state.availableUpdate = std::move(update);
    in.prompt = resolveUpdatePrompt(in.state);
    in.canSkip = in.prompt.canSkip();
    in.context.os = QStringLiteral("linux");
    in.context.executable = QStringLiteral("/usr/bin/zelmor-tarvo");
    in.context.fileExists = [](const QString& path) {
      return path == QLatin1String("/usr/bin/dpkg") || path == QLatin1String("/usr/bin/apt");
    };
    in.now = kNow;
    in.productName = QStringLiteral("Zelmor Tarvo");
    return in;
  }
  static QStringList keys(const QList<UpdateAction>& actions) {
    QStringList out;
    for (const UpdateAction& action : actions) out << action.key;
    return out;
  }

  UpdateLabels labels = zt::app::buildTarvoUpdateLabels(QStringLiteral("en"));
};

TEST_F(ScreenViews, TheBarByPromptKind) {
  struct Case {
    const char* label;
    UpdateStatus status;
    std::optional<AppVersion> update;
    const char* title;
    const char* message;
    QStringList actions;
    bool alarming;
  };
  AppVersion named = release();
  named.releaseName = QStringLiteral("Tarvo Spring");
  const Case cases[] = {
      {"available",
       UpdateStatus::updateAvailable,
       named,
       "Update available",
       "Tarvo Spring is ready to download.",
       {"update-bar-download", "update-bar-details", "update-bar-later"},
       false},
      {"critical",
       UpdateStatus::updateAvailable,
       release(true),
       "Critical update available",
       "Version 1.2.0 contains important security fixes.",
       {"update-bar-download", "update-bar-details"},
       true},
      {"no installer here",
       UpdateStatus::updateAvailable,
       release(false, false),
       "Update available",
       "Version 1.2.0 is ready to download.",
       {"update-bar-open-download-page", "update-bar-details", "update-bar-later"},
       false},
      {"downloading",
       UpdateStatus::downloading,
       release(),
       "Downloading update…",
       "",
       {"update-bar-cancel"},
       false},
      {"saved",
       UpdateStatus::downloaded,
       release(),
       "Update saved",
       "Version 1.2.0 saved in Downloads. Run this command in a terminal:",
       {"update-bar-show-in-folder", "update-bar-details", "update-bar-later"},
       false},
      {"failed",
       UpdateStatus::error,
       release(),
       "Update failed",
       "Download failed: 404",
       {"update-bar-retry", "update-bar-details"},
       true},
      {"failed without installer",
       UpdateStatus::error,
       release(false, false),
       "Update failed",
       "This release has no installer for this platform.",
       {"update-bar-open-download-page", "update-bar-details"},
       true},
  };
  for (const Case& c : cases) {
    UpdateScreenInput in = input(c.status, c.update);
    in.state.downloadedInstallerPath = QStringLiteral("/home/ada/Downloads/z.deb");
    in.state.error = AppUpdateException(QStringLiteral("Download failed: 404"),
                                        QStringLiteral("DOWNLOAD_FAILED"), {QStringLiteral("404")});
    in.state.downloadProgress = 0.426;
    in.prompt = resolveUpdatePrompt(in.state);
    const UpdateBarView bar = updateBarView(in, labels);
    EXPECT_TRUE(bar.shown) << c.label;
    EXPECT_EQ(bar.title, QString::fromUtf8(c.title)) << c.label;
    EXPECT_EQ(bar.message, QString::fromUtf8(c.message)) << c.label;
    EXPECT_EQ(keys(bar.actions), c.actions) << c.label;
    EXPECT_EQ(bar.alarming, c.alarming) << c.label;
    // The first button is the primary one, but for the lone "Cancel" of a download.
    EXPECT_EQ(bar.actions.first().filled, c.status != UpdateStatus::downloading) << c.label;
    if (c.status == UpdateStatus::downloading) {
      EXPECT_TRUE(bar.showsProgress);
      EXPECT_EQ(bar.percentText, QStringLiteral("43% complete"));
    }
  }
  EXPECT_FALSE(updateBarView(input(UpdateStatus::upToDate, std::nullopt), labels).shown);
}

TEST_F(ScreenViews, TheCheckDialogByStage) {
  struct Case {
    const char* label;
    UpdateStatus status;
    std::optional<AppVersion> update;
    bool checkFailed;
    const char* stage;
    QStringList actions;
  };
  const Case cases[] = {
      {"waiting", UpdateStatus::checking, std::nullopt, false, "checking", {"update-dialog-close"}},
      {"up to date",
       UpdateStatus::upToDate,
       std::nullopt,
       false,
       "upToDate",
       {"update-dialog-unskip", "update-dialog-close"}},
      {"available",
       UpdateStatus::updateAvailable,
       release(),
       false,
       "available",
       {"update-dialog-details", "update-dialog-download"}},
      {"critical without installer",
       UpdateStatus::updateAvailable,
       release(true, false),
       false,
       "critical",
       {"update-dialog-details", "update-dialog-open-download-page"}},
      {"downloading",
       UpdateStatus::downloading,
       release(),
       false,
       "downloading",
       {"update-dialog-cancel", "update-dialog-close"}},
      {"saved",
       UpdateStatus::downloaded,
       release(),
       false,
       "downloaded",
       {"update-dialog-details", "update-dialog-show-in-folder"}},
      {"failed manual check with an offer",
       UpdateStatus::updateAvailable,
       release(),
       true,
       "failed",
       {"update-dialog-close", "update-dialog-retry"}},
      {"error",
       UpdateStatus::error,
       std::nullopt,
       false,
       "failed",
       {"update-dialog-close", "update-dialog-retry"}},
  };
  for (const Case& c : cases) {
    UpdateScreenInput in = input(c.status, c.update);
    in.checkFailed = c.checkFailed;
    in.skippedVersion = QStringLiteral("1.1.5");
    in.state.error =
        AppUpdateException(QStringLiteral("Network error: timed out"),
                           QStringLiteral("NETWORK_ERROR"), {}, NetworkReason::timedOut);
    const UpdateCheckView view = updateCheckView(in, labels);
    EXPECT_EQ(view.stage, QString::fromLatin1(c.stage)) << c.label;
    EXPECT_EQ(keys(view.actions), c.actions) << c.label;
    EXPECT_EQ(view.dialogTitle, QStringLiteral("Check for updates"));
  }
  UpdateScreenInput upToDate = input(UpdateStatus::upToDate, std::nullopt);
  upToDate.skippedVersion = QStringLiteral("1.1.5");
  const UpdateCheckView view = updateCheckView(upToDate, labels);
  EXPECT_EQ(view.message, QStringLiteral("You are running the latest version (1.1.0)."));
  EXPECT_EQ(view.hint, QStringLiteral("Version 1.1.5 is skipped."));

  UpdateScreenInput managed = input(UpdateStatus::unknown, std::nullopt);
  managed.state.updatesManagedBySystem = true;
  const UpdateCheckView notice = updateCheckView(managed, labels);
  EXPECT_TRUE(notice.managed);
  EXPECT_EQ(notice.heading, QStringLiteral("Updates come from Flathub"));
  EXPECT_EQ(notice.icon, ZmGlyph::PackageCheck);
}

TEST_F(ScreenViews, TheDetailsDialog) {
  const UpdateDetailsView offered =
      updateDetailsView(input(UpdateStatus::updateAvailable, release()), labels);
  EXPECT_TRUE(offered.hasRelease);
  EXPECT_EQ(offered.versionTitle, QStringLiteral("Version 1.2.0"));
  EXPECT_EQ(offered.releaseLine, QStringLiteral("Released 3 days ago"));
  EXPECT_EQ(offered.stabilityBadge, QStringLiteral("Stable"));
  EXPECT_TRUE(offered.downloadButton);
  EXPECT_FALSE(offered.noInstaller);
  EXPECT_TRUE(offered.hasNotes);
  EXPECT_EQ(keys(offered.actions), (QStringList{"update-dialog-skip", "update-dialog-close"}));

  const UpdateDetailsView critical =
      updateDetailsView(input(UpdateStatus::updateAvailable, release(true, false)), labels);
  EXPECT_TRUE(critical.critical);
  EXPECT_TRUE(critical.noInstaller);
  EXPECT_FALSE(critical.downloadSection);
  EXPECT_EQ(keys(critical.actions), QStringList{"update-dialog-close"});  // no skipping

  UpdateScreenInput downloading = input(UpdateStatus::downloading, release());
  downloading.state.downloadProgress = 0.5;
  const UpdateDetailsView progress = updateDetailsView(downloading, labels);
  EXPECT_TRUE(progress.downloading);
  EXPECT_FALSE(progress.downloadButton);
  EXPECT_EQ(progress.percentText, QStringLiteral("50% complete"));

  UpdateScreenInput saved = input(UpdateStatus::downloaded, release());
  saved.state.downloadedInstallerPath = QStringLiteral("/home/ada/Down'loads/z.deb");
  const UpdateDetailsView savedView = updateDetailsView(saved, labels);
  EXPECT_TRUE(savedView.saved);
  EXPECT_EQ(savedView.savedFile.command,
            QStringLiteral("sudo apt install '/home/ada/Down'\\''loads/z.deb'"));
  EXPECT_EQ(savedView.savedFile.instruction, QStringLiteral("Run this command in a terminal:"));

  UpdateScreenInput failed = input(UpdateStatus::error, release());
  failed.state.error = AppUpdateException(QStringLiteral("Checksum verification failed"),
                                          QStringLiteral("CHECKSUM_FAILED"));
  const UpdateDetailsView failedView = updateDetailsView(failed, labels);
  EXPECT_TRUE(failedView.failed);
  EXPECT_EQ(failedView.failedText, QStringLiteral("Checksum verification failed"));

  const UpdateDetailsView empty =
      updateDetailsView(input(UpdateStatus::upToDate, std::nullopt), labels);
  EXPECT_FALSE(empty.hasRelease);
  EXPECT_EQ(empty.noInfoText, QStringLiteral("No update information available."));
}

TEST_F(ScreenViews, TheSettingsCard) {
  UpdateScreenInput offered = input(UpdateStatus::downloading, release());
  offered.state.lastCheckedAt = kNow.addSecs(-90);
  offered.state.error =
      AppUpdateException(QStringLiteral("Network error: timed out"),
                         QStringLiteral("NETWORK_ERROR"), {}, NetworkReason::timedOut);
  const UpdateSettingsCardView card = updateSettingsCardView(offered, labels);
  EXPECT_EQ(card.versionText, QStringLiteral("1.1.0 (build 42)"));
  EXPECT_EQ(card.lastCheckedText, QStringLiteral("1 min ago"));
  EXPECT_FALSE(card.checkNowEnabled);
  EXPECT_TRUE(card.updateButton);
  EXPECT_EQ(card.updateText, QStringLiteral("Update to 1.2.0"));
  EXPECT_FALSE(card.upToDate);
  EXPECT_TRUE(card.hasError);

  const UpdateSettingsCardView fresh =
      updateSettingsCardView(input(UpdateStatus::upToDate, std::nullopt), labels);
  EXPECT_EQ(fresh.lastCheckedText, QStringLiteral("Never"));
  EXPECT_TRUE(fresh.checkNowEnabled);
  EXPECT_TRUE(fresh.upToDate);
  EXPECT_FALSE(fresh.updateButton);
}

// Every failure of the update code reads in the user's language, by its code and the values
// its message names; in English it reads as its message does, where the message is for a
// person (a parser's own words and a file system's reason stay in the log).
TEST_F(ScreenViews, FailuresAreWordedInTheLanguage) {
  using R = NetworkReason;
  const UpdateLabels german = zt::app::buildTarvoUpdateLabels(QStringLiteral("de"));
  struct Case {
    AppUpdateException failure;
    const char* english;
    const char* german;
  };
  const Case cases[] = {
      {{"Failed to check for updates: 500", "CHECK_FAILED", {"500"}},
       "Failed to check for updates: 500",
       "Suche nach Updates fehlgeschlagen: 500"},
      {{"Network error: timed out", "NETWORK_ERROR", {""}, R::timedOut},
       "Network error: the server did not answer in time",
       "Netzwerkfehler: der Server hat nicht rechtzeitig geantwortet"},
      {{"Network error: redirect to http://x/ refused",
        "NETWORK_ERROR",
        {"http://x/"},
        R::redirectRefused},
       "Network error: redirect to http://x/ refused",
       "Netzwerkfehler: Weiterleitung zu http://x/ abgelehnt"},
      {{"Network error during download: more data than the announced 2048 bytes",
        "NETWORK_ERROR",
        {"2048"},
        R::tooMuchData},
       "Network error: more data than the announced 2.0 KB",
       "Netzwerkfehler: mehr Daten als die angekündigten 2,0 KB"},
      {{"Network error: Connection refused", "NETWORK_ERROR", {"Connection refused"}},
       "Network error: Connection refused",
       "Netzwerkfehler: Connection refused"},
      {{"Invalid response format: parse error at 1", "PARSE_ERROR"},
       "The update service's answer could not be read",
       "Die Antwort des Update-Dienstes konnte nicht gelesen werden"},
      {{"Cannot save in /mnt/cdrom: Read-only file system", "FOLDER_NOT_WRITABLE", {"/mnt/cdrom"}},
       "Cannot save in /mnt/cdrom. Choose another folder.",
       "Speichern in /mnt/cdrom nicht möglich. Wählen Sie einen anderen Ordner."},
      {{"No free name for z.deb in /tmp", "FOLDER_NOT_WRITABLE", {"/tmp", "z.deb"}},
       "No free name for z.deb in /tmp",
       "Kein freier Name für z.deb in /tmp"},
      {{"Download failed: 404", "DOWNLOAD_FAILED", {"404"}},
       "Download failed: 404",
       "Herunterladen fehlgeschlagen: 404"},
      {{"Download failed: the address is not https", "DOWNLOAD_FAILED"},
       "Download failed: the address is not https",
       "Herunterladen fehlgeschlagen: Die Adresse ist nicht https"},
      {{"Checksum verification failed", "CHECKSUM_FAILED"},
       "Checksum verification failed",
       "Überprüfung der Prüfsumme fehlgeschlagen"},
      {{"Download cancelled", "DOWNLOAD_CANCELLED"},
       "Download cancelled",
       "Herunterladen abgebrochen"},
      {{"Invalid file name from the portal", "INVALID_FILENAME"},
       "Invalid file name from the portal",
       "Ungültiger Dateiname vom Portal"},
      {{"The system updates this copy; nothing is downloaded", "MANAGED_BY_SYSTEM"},
       "The system updates this copy; nothing is downloaded",
       "Das System aktualisiert diese Kopie; es wird nichts heruntergeladen"},
      {AppUpdateException::foreign("type_error.302: type must be string"),
       "Something unexpected went wrong", "Ein unerwarteter Fehler ist aufgetreten"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(updateFailureText(c.failure, labels), QString::fromUtf8(c.english))
        << c.failure.message().toStdString();
    EXPECT_EQ(updateFailureText(c.failure, german), QString::fromUtf8(c.german))
        << c.failure.message().toStdString();
  }
}

TEST_F(ScreenViews, RelativeTimes) {
  const QDateTime checked(QDate(2026, 3, 10), QTime(9, 5));
  struct Case {
    qint64 secondsLater;
    const char* text;
  };
  for (const Case& c :
       {Case{-30, "just now"}, Case{59, "just now"}, Case{60, "1 min ago"},
        Case{23 * 3600 + 59 * 60, "23 h ago"}, Case{24 * 3600, "yesterday at 09:05"},
        Case{6 * 86400, "6 days ago"}, Case{7 * 86400, "2026-03-10 09:05"}}) {
    EXPECT_EQ(lastCheckedText(checked, checked.addSecs(c.secondsLater), labels),
              QString::fromLatin1(c.text))
        << c.secondsLater;
  }
  const QDateTime released(QDate(2026, 3, 1), QTime(8, 0));
  for (const Case& c :
       {Case{-86400, "Released today"}, Case{86399, "Released today"},
        Case{86400, "Released yesterday"}, Case{2 * 86400, "Released 2 days ago"},
        Case{6 * 86400 + 3600, "Released 6 days ago"}, Case{7 * 86400, "Released on 2026-03-01"}}) {
    EXPECT_EQ(releaseLine(released, released.addSecs(c.secondsLater), labels),
              QString::fromLatin1(c.text))
        << c.secondsLater;
  }
}

TEST_F(ScreenViews, FormatsAndInstructions) {
  struct Case {
    const char* key;
    const char* label;
  };
  for (const Case& c :
       {Case{"windows_msix", "Windows MSIX"}, Case{"windows_exe", "Windows installer"},
        Case{"windows_nsis", "Windows installer"}, Case{"windows", "Portable copy (ZIP)"},
        Case{"macos_pkg", "Installer package"}, Case{"macos", "Disk image"},
        Case{"linux_deb", "Debian package"}, Case{"linux_rpm", "RPM package"},
        Case{"linux_appimage", "AppImage"}, Case{"solaris_pkg", "solaris_pkg"}}) {
    EXPECT_EQ(updateFormatLabel(QString::fromLatin1(c.key), labels), QString::fromUtf8(c.label));
  }
  EXPECT_EQ(updateFormatIcon("windows_exe"), updateFormatIcon("windows_nsis"));
  EXPECT_EQ(updateFormatIcon("linux_deb"), updateFormatIcon("linux_rpm"));
  EXPECT_NE(updateFormatIcon("linux_deb"), updateFormatIcon("linux_appimage"));
  EXPECT_EQ(updateFormatIcon("solaris_pkg"), ZmGlyph::File);
  EXPECT_EQ(installInstruction(SavedFileFormat::zip, labels),
            QStringLiteral("Quit the app, then extract the ZIP over your current copy."));
  EXPECT_EQ(installInstruction(SavedFileFormat::pkg, labels),
            QStringLiteral("Quit the app, then double-click the file to install it."));
}

}  // namespace
}  // namespace zt::kit
