// The update screens' texts come from the catalogue, row by row.
#include <gtest/gtest.h>

#include "features/app_update/services/tarvo_update_labels.h"
#include "support/qt_app.h"

namespace zt::app {
namespace {

TEST(TarvoUpdateLabels, EveryRowInEnglish) {
  const kit::UpdateLabels l = buildTarvoUpdateLabels(QStringLiteral("en"));
  const std::pair<QString, const char*> rows[] = {
      {l.available, "Update available"},
      {l.criticalAvailable, "Critical update available"},
      {l.downloadingTitle, "Downloading update…"},
      {l.details, "View details"},
      {l.versionAvailable("Spring"), "Spring is ready to download."},
      {l.criticalSecurityFixes("Spring"), "Spring contains important security fixes."},
      {l.versionLabel("1.2.0"), "Version 1.2.0"},
      {l.detailsPageTitle, "Update details"},
      {l.noInfoAvailable, "No update information available."},
      {l.skipVersion, "Skip this version"},
      {l.releaseNotes, "Release notes"},
      {l.stable, "Stable"},
      {l.preRelease, "Pre-release"},
      {l.criticalBadge, "Critical"},
      {l.criticalSecurityHeaderTitle, "Critical update"},
      {l.criticalSecurityHeaderMessage,
       "This update contains important security fixes and is strongly recommended."},
      {l.download, "Download"},
      {l.downloading, "Downloading…"},
      {l.showInFolder, "Show in folder"},
      {l.cancel, "Cancel"},
      {l.releasedDate("2026-03-01"), "Released on 2026-03-01"},
      {l.releasedToday, "Released today"},
      {l.releasedYesterday, "Released yesterday"},
      {l.releasedDaysAgo(1), "Released 1 day ago"},
      {l.releasedDaysAgo(3), "Released 3 days ago"},
      {l.installerDiskImage, "Disk image"},
      {l.installerPackage, "Installer package"},
      {l.installerExe, "Windows installer"},
      {l.installerMsix, "Windows MSIX"},
      {l.installerDeb, "Debian package"},
      {l.installerRpm, "RPM package"},
      {l.installerAppImage, "AppImage"},
      {l.settingsLastChecked, "Last checked"},
      {l.settingsNever, "Never"},
      {l.settingsCheckNow, "Check now"},
      {l.settingsUpToDate, "Up to date"},
      {l.settingsAutoCheckTitle, "Check for updates automatically"},
      {l.settingsAutoCheckSubtitle, "Quietly look for new versions in the background."},
      {l.settingsJustNow, "just now"},
      {l.settingsCurrentVersionValue("1.1.0", "42"), "1.1.0 (build 42)"},
      {l.settingsUpdateTo("1.2.0"), "Update to 1.2.0"},
      {l.settingsMinutesAgo(1), "1 min ago"},
      {l.settingsMinutesAgo(5), "5 min ago"},
      {l.settingsHoursAgo(23), "23 h ago"},
      {l.settingsYesterdayAt("09:05"), "yesterday at 09:05"},
      {l.settingsDaysAgo(6), "6 days ago"},
      {l.later, "Later"},
      {l.retry, "Retry"},
      {l.close, "Close"},
      {l.checkForUpdates, "Check for updates"},
      {l.checkingTitle, "Checking for updates…"},
      {l.upToDateTitle, "Up to date"},
      {l.upToDateMessage("1.1.0"), "You are running the latest version (1.1.0)."},
      {l.failedTitle, "Update failed"},
      {l.percentComplete(42), "42% complete"},
      {l.skippedVersionNotice("1.2.0"), "Version 1.2.0 is skipped."},
      {l.showSkippedAgain, "Show it again"},
      {l.noInstallerForPlatform, "This release has no installer for this platform."},
      {l.openDownloadPage, "Open download page"},
      {l.copy, "Copy"},
      {l.copied, "Copied"},
      {l.downloadDialogTitle("1.2.0"), "Download version 1.2.0"},
      {l.formatSectionTitle, "Format"},
      {l.saveInSectionTitle, "Save in"},
      {l.chooseFolder, "Choose a folder…"},
      {l.folderPickerUnavailable,
       "The folder picker is not available on this system. The file will be saved in the folder "
       "shown."},
      {l.folderNotWritable("/mnt"), "Cannot save in /mnt. Choose another folder."},
      {l.downloadEllipsis, "Download…"},
      {l.savedTitle, "Update saved"},
      {l.versionSaved("1.2.0", "Downloads"), "Version 1.2.0 saved in Downloads."},
      {l.instructionQuitAndOpen, "Quit the app, then double-click the file to install it."},
      {l.instructionDmg, "Open the file, then drag the app to Applications."},
      {l.instructionZip, "Quit the app, then extract the ZIP over your current copy."},
      {l.instructionTerminal, "Run this command in a terminal:"},
      {l.instructionAppImage, "Make the file executable, then run it instead of the current one:"},
      {l.downloadAnotherFormat, "Download another format"},
      {l.installerZip, "Portable copy (ZIP)"},
      {l.fileSize(50'965'299), "48.6 MB"},
  };
  for (const auto& [text, english] : rows) EXPECT_EQ(text, QString::fromUtf8(english));
}

TEST(TarvoUpdateLabels, OtherLanguagesAndTheirOwnCatalogue) {
  zt::test::ensureQtApp();
  const kit::UpdateLabels german = buildTarvoUpdateLabels(QStringLiteral("de"));
  EXPECT_NE(german.available, QStringLiteral("Update available"));
  EXPECT_EQ(german.installerAppImage, QStringLiteral("AppImage"));
  EXPECT_FALSE(german.versionLabel("1.2.0").isEmpty());
  EXPECT_TRUE(german.versionLabel("1.2.0").contains(QLatin1String("1.2.0")));
  // Sizes read as every other size in the language, whichever language is in force.
  EXPECT_EQ(german.fileSize(30'003), QStringLiteral("29,3 KB"));
  EXPECT_EQ(buildTarvoUpdateLabels(QStringLiteral("pt")).fileSize(30'003),
            QStringLiteral("29,3 KB"));
  // The labels of the language in force work on after a language change.
  const kit::UpdateLabels current = buildTarvoUpdateLabels();
  EXPECT_FALSE(current.percentComplete(5).isEmpty());
}

}  // namespace
}  // namespace zt::app
