#pragma once

#include <QString>
#include <functional>

namespace zt::kit {

// Every text of the update screens, filled by the application from its catalogue, so the
// kit's update code names no product and carries no language of its own.
struct UpdateLabels {
  using Text1 = std::function<QString(const QString&)>;
  using Text2 = std::function<QString(const QString&, const QString&)>;
  using Count = std::function<QString(int)>;
  using Size = std::function<QString(qint64)>;

  QString available;                      // "Update available"
  QString criticalAvailable;              // "Critical update available"
  QString downloadingTitle;               // "Downloading update…"
  QString details;                        // "View details"
  Text1 versionAvailable;                 // "{name} is ready to download."
  Text1 criticalSecurityFixes;            // "{name} contains important security fixes."
  Text1 versionLabel;                     // "Version {version}"
  QString detailsPageTitle;               // "Update details"
  QString noInfoAvailable;                // "No update information available."
  QString skipVersion;                    // "Skip this version"
  QString releaseNotes;                   // "Release notes"
  QString stable;                         // "Stable"
  QString preRelease;                     // "Pre-release"
  QString criticalBadge;                  // "Critical"
  QString criticalSecurityHeaderTitle;    // "Critical update"
  QString criticalSecurityHeaderMessage;  // "This update contains important ..."
  QString download;                       // "Download"
  QString downloading;                    // "Downloading…"
  QString showInFolder;                   // "Show in folder"
  QString cancel;                         // "Cancel"
  Text1 releasedDate;                     // "Released on {date}"
  QString releasedToday;                  // "Released today"
  QString releasedYesterday;              // "Released yesterday"
  Count releasedDaysAgo;                  // "Released {count} days ago"
  QString installerDiskImage;             // "Disk image"
  QString installerPackage;               // "Installer package"
  QString installerExe;                   // "Windows installer"
  QString installerMsix;                  // "Windows MSIX"
  QString installerDeb;                   // "Debian package"
  QString installerRpm;                   // "RPM package"
  QString installerAppImage;              // "AppImage"
  QString settingsLastChecked;            // "Last checked"
  QString settingsNever;                  // "Never"
  QString settingsCheckNow;               // "Check now"
  QString settingsUpToDate;               // "Up to date"
  QString settingsAutoCheckTitle;         // "Check for updates automatically"
  QString settingsAutoCheckSubtitle;      // "Quietly look for new versions ..."
  QString settingsJustNow;                // "just now"
  Text2 settingsCurrentVersionValue;      // "{version} (build {build})"
  Text1 settingsUpdateTo;                 // "Update to {version}"
  Count settingsMinutesAgo;               // "{count} min ago"
  Count settingsHoursAgo;                 // "{count} h ago"
  Text1 settingsYesterdayAt;              // "yesterday at {time}"
  Count settingsDaysAgo;                  // "{count} days ago"
  QString later;                          // "Later"
  QString retry;                          // "Retry"
  QString close;                          // "Close"
  QString checkForUpdates;                // "Check for updates"
  QString checkingTitle;                  // "Checking for updates…"
  QString upToDateTitle;                  // "Up to date"
  Text1 upToDateMessage;                  // "You are running the latest version ..."
  QString failedTitle;                    // "Update failed"
  Count percentComplete;                  // "{percent}% complete"
  Text1 skippedVersionNotice;             // "Version {version} is skipped."
  QString showSkippedAgain;               // "Show it again"
  QString noInstallerForPlatform;         // "This release has no installer ..."
  QString openDownloadPage;               // "Open download page"
  QString copy;                           // "Copy"
  QString copied;                         // "Copied"
  Text1 downloadDialogTitle;              // "Download version {version}"
  QString formatSectionTitle;             // "Format"
  QString saveInSectionTitle;             // "Save in"
  QString chooseFolder;                   // "Choose a folder…"
  QString folderPickerUnavailable;        // "The folder picker is not available ..."
  Text1 folderNotWritable;                // "Cannot save in {folder}. Choose ..."
  QString downloadEllipsis;               // "Download…"
  QString savedTitle;                     // "Update saved"
  Text2 versionSaved;                     // "Version {version} saved in {folder}."
  QString instructionQuitAndOpen;         // "Quit the app, then double-click ..."
  QString instructionDmg;                 // "Open the file, then drag the app ..."
  QString instructionZip;                 // "Quit the app, then extract the ZIP ..."
  QString instructionTerminal;            // "Run this command in a terminal:"
  QString instructionAppImage;            // "Make the file executable, then ..."
  QString downloadAnotherFormat;          // "Download another format"
  QString installerZip;                   // "Portable copy (ZIP)"
  Size fileSize;                          // "48.3 MB", as the application words every size
};

}  // namespace zt::kit
