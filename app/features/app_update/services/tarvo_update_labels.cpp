#include "features/app_update/services/tarvo_update_labels.h"

#include <memory>

#include "l10n/localization_scope.h"
#include "shared/utils/formatters.h"

namespace zt::app {

kit::UpdateLabels buildTarvoUpdateLabels(const QString& languageCode) {
  std::shared_ptr<const AppLocalizations> t = lookupAppLocalizations(languageCode);
  const auto text1 = [t](QString (AppLocalizations::*key)(const QString&) const) {
    return [t, key](const QString& value) { return ((*t).*key)(value); };
  };
  const auto count = [t](QString (AppLocalizations::*key)(int) const) {
    return [t, key](int value) { return ((*t).*key)(value); };
  };
  kit::UpdateLabels labels;
  labels.available = t->updateAvailable();
  labels.criticalAvailable = t->updateCriticalAvailable();
  labels.downloadingTitle = t->updateDownloadingTitle();
  labels.details = t->updateDetails();
  labels.versionAvailable = text1(&AppLocalizations::updateVersionAvailable);
  labels.criticalSecurityFixes = text1(&AppLocalizations::updateCriticalSecurityFixes);
  labels.versionLabel = text1(&AppLocalizations::updateVersionLabel);
  labels.detailsPageTitle = t->updateDetailsPageTitle();
  labels.noInfoAvailable = t->updateNoInfoAvailable();
  labels.skipVersion = t->updateSkipVersion();
  labels.releaseNotes = t->updateReleaseNotes();
  labels.stable = t->updateStable();
  labels.preRelease = t->updatePreRelease();
  labels.criticalBadge = t->updateCriticalBadge();
  labels.criticalSecurityHeaderTitle = t->updateCriticalSecurityHeaderTitle();
  labels.criticalSecurityHeaderMessage = t->updateCriticalSecurityHeaderMessage();
  labels.download = t->updateDownload();
  labels.downloading = t->updateDownloading();
  labels.showInFolder = t->updateShowInFolder();
  labels.cancel = t->updateCancel();
  labels.releasedDate = text1(&AppLocalizations::updateReleasedDate);
  labels.releasedToday = t->updateReleasedToday();
  labels.releasedYesterday = t->updateReleasedYesterday();
  labels.releasedDaysAgo = count(&AppLocalizations::updateReleasedDaysAgo);
  labels.installerDiskImage = t->updateInstallerDiskImage();
  labels.installerPackage = t->updateInstallerPackage();
  labels.installerExe = t->updateInstallerExe();
  labels.installerMsix = t->updateInstallerMsix();
  labels.installerDeb = t->updateInstallerDeb();
  labels.installerRpm = t->updateInstallerRpm();
  labels.installerAppImage = t->updateInstallerAppImage();
  labels.settingsLastChecked = t->updateSettingsLastChecked();
  labels.settingsNever = t->updateSettingsNever();
  labels.settingsCheckNow = t->updateSettingsCheckNow();
  labels.settingsUpToDate = t->updateSettingsUpToDate();
  labels.settingsAutoCheckTitle = t->updateSettingsAutoCheckTitle();
  labels.settingsAutoCheckSubtitle = t->updateSettingsAutoCheckSubtitle();
  labels.settingsJustNow = t->updateSettingsJustNow();
  labels.settingsCurrentVersionValue = [t](const QString& version, const QString& build) {
    return t->updateSettingsCurrentVersionValue(version, build);
  };
  labels.settingsUpdateTo = text1(&AppLocalizations::updateSettingsUpdateTo);
  labels.settingsMinutesAgo = count(&AppLocalizations::updateSettingsMinutesAgo);
  labels.settingsHoursAgo = count(&AppLocalizations::updateSettingsHoursAgo);
  labels.settingsYesterdayAt = text1(&AppLocalizations::updateSettingsYesterdayAt);
  labels.settingsDaysAgo = count(&AppLocalizations::updateSettingsDaysAgo);
  labels.later = t->updateLater();
  labels.retry = t->updateRetry();
  labels.close = t->common_close();
  labels.checkForUpdates = t->updateCheckForUpdates();
  labels.checkingTitle = t->updateCheckingTitle();
  labels.upToDateTitle = t->updateSettingsUpToDate();
  labels.upToDateMessage = text1(&AppLocalizations::updateUpToDateMessage);
  labels.failedTitle = t->updateFailedTitle();
  labels.percentComplete = count(&AppLocalizations::updatePercentComplete);
  labels.skippedVersionNotice = text1(&AppLocalizations::updateSkippedVersionNotice);
  labels.showSkippedAgain = t->updateShowSkippedAgain();
  labels.noInstallerForPlatform = t->updateNoInstallerForPlatform();
  labels.openDownloadPage = t->updateOpenDownloadPage();
  labels.copy = t->updateCopyCommand();
  labels.copied = t->updateCommandCopied();
  labels.downloadDialogTitle = text1(&AppLocalizations::updateDownloadDialogTitle);
  labels.formatSectionTitle = t->updateFormatSectionTitle();
  labels.saveInSectionTitle = t->updateSaveInSectionTitle();
  labels.chooseFolder = t->updateChooseFolder();
  labels.folderPickerUnavailable = t->updateFolderPickerUnavailable();
  labels.folderNotWritable = text1(&AppLocalizations::updateFolderNotWritable);
  labels.downloadEllipsis = t->updateDownloadEllipsis();
  labels.savedTitle = t->updateSavedTitle();
  labels.versionSaved = [t](const QString& version, const QString& folder) {
    return t->updateVersionSaved(version, folder);
  };
  labels.instructionQuitAndOpen = t->updateInstructionQuitAndOpen();
  labels.instructionDmg = t->updateInstructionDmg();
  labels.instructionZip = t->updateInstructionZip();
  labels.instructionTerminal = t->updateInstructionTerminal();
  labels.instructionAppImage = t->updateInstructionAppImage();
  labels.downloadAnotherFormat = t->updateDownloadAnotherFormat();
  labels.installerZip = t->updateInstallerZip();
  labels.fileSize = [numbers = numberLocaleOf(languageCode)](qint64 bytes) {
    return formatBytes(bytes, numbers);
  };
  labels.errorCheckFailed = count(&AppLocalizations::updateErrorCheckFailed);
  labels.errorNetwork = text1(&AppLocalizations::updateErrorNetwork);
  labels.errorTimedOut = t->updateErrorTimedOut();
  labels.errorRedirectRefused = text1(&AppLocalizations::updateErrorRedirectRefused);
  labels.errorTooMuchData = text1(&AppLocalizations::updateErrorTooMuchData);
  labels.errorClosed = t->updateErrorClosed();
  labels.errorInvalidResponse = t->updateErrorInvalidResponse();
  labels.errorManagedBySystem = t->updateErrorManagedBySystem();
  labels.errorNoFreeName = [t](const QString& name, const QString& folder) {
    return t->updateErrorNoFreeName(name, folder);
  };
  labels.errorInvalidFileName = t->updateErrorInvalidFileName();
  labels.errorDownloadFailed = count(&AppLocalizations::updateErrorDownloadFailed);
  labels.errorInsecureAddress = t->updateErrorInsecureAddress();
  labels.errorDownloadCancelled = t->updateErrorDownloadCancelled();
  labels.errorChecksum = t->updateErrorChecksum();
  labels.errorUnexpected = t->updateErrorUnexpected();
  return labels;
}

kit::UpdateLabels buildTarvoUpdateLabels() {
  return buildTarvoUpdateLabels(LocalizationScope::shared().localeName());
}

}  // namespace zt::app
