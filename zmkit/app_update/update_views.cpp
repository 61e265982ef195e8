#include "app_update/update_views.h"

#include "app_update/app_update_controller.h"
#include "app_update/saved_file.h"
#include "app_update/update_screen_texts.h"
#include "theme/zm_glyph.h"

namespace zt::kit {
namespace {

bool releaseHasInstaller(const UpdateScreenInput& input) {
  return input.state.availableUpdate &&
         !downloadsFor(*input.state.availableUpdate, input.context).isEmpty();
}

QString promptKindName(UpdatePromptKind kind) {
  switch (kind) {
    case UpdatePromptKind::available:
      return QStringLiteral("available");
    case UpdatePromptKind::critical:
      return QStringLiteral("critical");
    case UpdatePromptKind::downloading:
      return QStringLiteral("downloading");
    case UpdatePromptKind::downloaded:
      return QStringLiteral("downloaded");
    case UpdatePromptKind::failed:
      return QStringLiteral("failed");
    case UpdatePromptKind::none:
      break;
  }
  return QStringLiteral("none");
}

QString stageName(UpdateCheckStage stage) {
  static const char* const kNames[] = {"checking",    "upToDate",   "available", "critical",
                                       "downloading", "downloaded", "failed",    "managedBySystem"};
  return QString::fromLatin1(kNames[static_cast<int>(stage)]);
}

QList<UpdateAction> barActions(const UpdatePrompt& prompt, bool hasInstaller,
                               const UpdateLabels& labels) {
  const UpdateAction primary =
      hasInstaller ? UpdateAction{QStringLiteral("update-bar-download"), labels.download, true}
                   : UpdateAction{QStringLiteral("update-bar-open-download-page"),
                                  labels.openDownloadPage, true};
  const UpdateAction details{QStringLiteral("update-bar-details"), labels.details};
  const UpdateAction later{QStringLiteral("update-bar-later"), labels.later};
  switch (prompt.kind) {
    case UpdatePromptKind::available:
      return {primary, details, later};
    case UpdatePromptKind::critical:
      return {primary, details};
    case UpdatePromptKind::downloading:
      return {{QStringLiteral("update-bar-cancel"), labels.cancel}};
    case UpdatePromptKind::downloaded:
      return {
          {QStringLiteral("update-bar-show-in-folder"), labels.showInFolder, true}, details, later};
    case UpdatePromptKind::failed:
      return {hasInstaller ? UpdateAction{QStringLiteral("update-bar-retry"), labels.retry, true}
                           : UpdateAction{QStringLiteral("update-bar-open-download-page"),
                                          labels.openDownloadPage, true},
              details};
    case UpdatePromptKind::none:
      break;
  }
  return {};
}

QString failedBarMessage(const UpdatePrompt& prompt, bool hasInstaller,
                         const UpdateLabels& labels) {
  if (!hasInstaller) return labels.noInstallerForPlatform;
  if (prompt.error) return updateFailureText(*prompt.error, labels);
  return labels.versionLabel(prompt.release->version);
}

UpdateAction closeAction(const UpdateLabels& labels) {
  return {QStringLiteral("update-dialog-close"), labels.close};
}

void describeOffer(UpdateCheckView& view, const UpdateScreenInput& input, bool hasInstaller,
                   const UpdateLabels& labels) {
  const AppVersion& release = *input.state.availableUpdate;
  const bool critical = view.stage == stageName(UpdateCheckStage::critical);
  view.icon = critical ? ZmGlyph::ShieldAlert : ZmGlyph::Sparkles;
  view.alarming = critical;
  view.heading = critical ? labels.criticalAvailable : labels.available;
  const QString name = releaseDisplayName(release, labels);
  view.message = critical ? labels.criticalSecurityFixes(name) : labels.versionAvailable(name);
  view.actions = {
      {QStringLiteral("update-dialog-details"), labels.details},
      hasInstaller ? UpdateAction{QStringLiteral("update-dialog-download"), labels.download, true}
                   : UpdateAction{QStringLiteral("update-dialog-open-download-page"),
                                  labels.openDownloadPage, true}};
}

}  // namespace

UpdateScreenInput UpdateScreenInput::of(const AppUpdateController& controller, QDateTime now,
                                        QString productName) {
  UpdateScreenInput input;
  input.state = controller.state();
  input.prompt = controller.prompt();
  input.canSkip = controller.canSkip();
  input.checkFailed = controller.checkFailed();
  input.autoCheck = controller.autoCheck();
  input.skippedVersion = controller.skippedVersion();
  input.context = controller.installContext();
  input.now = std::move(now);
  input.productName = std::move(productName);
  return input;
}

UpdateBarView updateBarView(const UpdateScreenInput& input, const UpdateLabels& labels) {
  UpdateBarView view;
  const UpdatePrompt& prompt = input.prompt;
  if (prompt.kind == UpdatePromptKind::none || !prompt.release) return view;
  const bool hasInstaller = prompt.hasInstaller(input.context);
  const QString name = releaseDisplayName(*prompt.release, labels);
  view.shown = true;
  view.kind = promptKindName(prompt.kind);
  view.actions = barActions(prompt, hasInstaller, labels);
  switch (prompt.kind) {
    case UpdatePromptKind::available:
      view.icon = ZmGlyph::Sparkles;
      view.title = labels.available;
      view.message = labels.versionAvailable(name);
      break;
    case UpdatePromptKind::critical:
      view.icon = ZmGlyph::ShieldAlert;
      view.alarming = true;
      view.title = labels.criticalAvailable;
      view.message = labels.criticalSecurityFixes(name);
      break;
    case UpdatePromptKind::downloading:
      view.icon = ZmGlyph::Download;
      view.title = labels.downloadingTitle;
      view.showsProgress = true;
      view.progress = prompt.progress;
      view.percentText = percentText(prompt.progress, labels);
      break;
    case UpdatePromptKind::downloaded:
      view.icon = ZmGlyph::CheckCircle;
      view.title = labels.savedTitle;
      view.message = savedMessage(prompt.release->version, prompt.installerPath, labels);
      break;
    case UpdatePromptKind::failed:
      view.icon = ZmGlyph::AlertTriangle;
      view.alarming = true;
      view.title = labels.failedTitle;
      view.message = failedBarMessage(prompt, hasInstaller, labels);
      break;
    case UpdatePromptKind::none:
      break;
  }
  return view;
}

UpdateCheckStage updateCheckStage(const UpdateScreenInput& input) {
  const AppUpdateState& state = input.state;
  if (input.checkFailed) return UpdateCheckStage::failed;
  if (state.updatesManagedBySystem) return UpdateCheckStage::managedBySystem;
  const bool hasRelease = state.availableUpdate.has_value();
  switch (state.status) {
    case UpdateStatus::unknown:
    case UpdateStatus::checking:
      return UpdateCheckStage::checking;
    case UpdateStatus::upToDate:
      return UpdateCheckStage::upToDate;
    case UpdateStatus::updateAvailable:
      if (!hasRelease) return UpdateCheckStage::upToDate;
      return state.availableUpdate->isCritical ? UpdateCheckStage::critical
                                               : UpdateCheckStage::available;
    case UpdateStatus::downloading:
      return hasRelease ? UpdateCheckStage::downloading : UpdateCheckStage::checking;
    case UpdateStatus::downloaded:
      return hasRelease ? UpdateCheckStage::downloaded : UpdateCheckStage::upToDate;
    case UpdateStatus::error:
      break;
  }
  return UpdateCheckStage::failed;
}

UpdateCheckView updateCheckView(const UpdateScreenInput& input, const UpdateLabels& labels) {
  UpdateCheckView view;
  const UpdateCheckStage stage = updateCheckStage(input);
  const AppUpdateState& state = input.state;
  view.dialogTitle = labels.checkForUpdates;
  view.stage = stageName(stage);
  switch (stage) {
    case UpdateCheckStage::checking:
      view.icon = ZmGlyph::RefreshCw;
      view.spinner = true;
      view.heading = labels.checkingTitle;
      view.actions = {closeAction(labels)};
      break;
    case UpdateCheckStage::upToDate:
      view.icon = ZmGlyph::CheckCircle;
      view.heading = labels.upToDateTitle;
      view.message = labels.upToDateMessage(state.currentVersion);
      if (input.skippedVersion) {
        view.hint = labels.skippedVersionNotice(*input.skippedVersion);
        view.actions << UpdateAction{QStringLiteral("update-dialog-unskip"),
                                     labels.showSkippedAgain};
      }
      view.actions << closeAction(labels);
      break;
    case UpdateCheckStage::available:
    case UpdateCheckStage::critical:
      describeOffer(view, input, releaseHasInstaller(input), labels);
      break;
    case UpdateCheckStage::downloading:
      view.icon = ZmGlyph::Download;
      view.heading = labels.downloadingTitle;
      view.message = releaseDisplayName(*state.availableUpdate, labels);
      view.showsProgress = true;
      view.progress = std::clamp(state.downloadProgress, 0.0, 1.0);
      view.percentText = percentText(view.progress, labels);
      view.actions = {{QStringLiteral("update-dialog-cancel"), labels.cancel}, closeAction(labels)};
      break;
    case UpdateCheckStage::downloaded: {
      const QString& version = state.availableUpdate->version;
      view.icon = ZmGlyph::CheckCircle;
      view.heading = labels.savedTitle;
      view.message =
          state.downloadedInstallerPath
              ? labels.versionSaved(version, updateFolderName(*state.downloadedInstallerPath))
              : labels.versionLabel(version);
      view.actions = {{QStringLiteral("update-dialog-details"), labels.details},
                      {QStringLiteral("update-dialog-show-in-folder"), labels.showInFolder, true}};
      break;
    }
    case UpdateCheckStage::failed:
      view.icon = ZmGlyph::AlertTriangle;
      view.alarming = true;
      view.heading = labels.failedTitle;
      view.message = state.error ? updateFailureText(*state.error, labels) : QString();
      view.actions = {closeAction(labels),
                      {QStringLiteral("update-dialog-retry"), labels.retry, true}};
      break;
    case UpdateCheckStage::managedBySystem:
      view.icon = ZmGlyph::PackageCheck;
      view.managed = true;
      view.heading = managedBySystemTitle();
      view.message = managedBySystemMessage();
      view.actions = {closeAction(labels)};
      break;
  }
  return view;
}

UpdateSavedFileView updateSavedFileView(const QString& path, const InstallContext& context,
                                        const UpdateLabels& labels) {
  UpdateSavedFileView view;
  view.title = labels.savedTitle;
  view.path = path;
  view.instruction = installInstruction(savedFileFormatOf(path), labels);
  const std::optional<QString> command = installCommandFor(path, context);
  view.hasCommand = command.has_value();
  view.command = command.value_or(QString());
  view.copyText = labels.copy;
  view.copiedText = labels.copied;
  view.showInFolderText = labels.showInFolder;
  view.downloadAnotherText = labels.downloadAnotherFormat;
  return view;
}

UpdateDetailsView updateDetailsView(const UpdateScreenInput& input, const UpdateLabels& labels) {
  UpdateDetailsView view;
  const AppUpdateState& state = input.state;
  view.dialogTitle = labels.detailsPageTitle;
  view.managed = state.updatesManagedBySystem;
  view.managedTitle = managedBySystemTitle();
  view.managedMessage = managedBySystemMessage();
  view.noInfoText = labels.noInfoAvailable;
  view.openDownloadPageText = labels.openDownloadPage;
  if (input.canSkip) {
    view.actions << UpdateAction{QStringLiteral("update-dialog-skip"), labels.skipVersion};
  }
  view.actions << closeAction(labels);
  if (view.managed || !state.availableUpdate) return view;

  const AppVersion& release = *state.availableUpdate;
  const bool hasInstaller = releaseHasInstaller(input);
  view.hasRelease = true;
  view.noInstaller = !hasInstaller && state.status != UpdateStatus::downloaded;
  view.noInstallerText = labels.noInstallerForPlatform;
  view.versionTitle = labels.versionLabel(release.version);
  view.releaseLine = releaseLine(release.releasedAt, input.now, labels);
  view.stabilityBadge = release.isStable ? labels.stable : labels.preRelease;
  view.stabilityTone = release.isStable ? QStringLiteral("neutral") : QStringLiteral("warning");
  view.critical = release.isCritical;
  view.criticalBadge = labels.criticalBadge;
  view.criticalTitle = labels.criticalSecurityHeaderTitle;
  view.criticalMessage = labels.criticalSecurityHeaderMessage;
  view.failed = state.status == UpdateStatus::error && state.error.has_value();
  view.failedTitle = labels.failedTitle;
  view.failedText = state.error ? updateFailureText(*state.error, labels) : QString();
  view.downloadSection = hasInstaller;
  view.downloadSectionTitle = labels.download;
  view.downloading = hasInstaller && state.status == UpdateStatus::downloading;
  view.downloadingText = labels.downloading;
  view.cancelText = labels.cancel;
  view.progress = std::clamp(state.downloadProgress, 0.0, 1.0);
  view.percentText = percentText(view.progress, labels);
  view.saved = hasInstaller && state.status == UpdateStatus::downloaded &&
               state.downloadedInstallerPath.has_value();
  if (view.saved) {
    view.savedFile = updateSavedFileView(*state.downloadedInstallerPath, input.context, labels);
  }
  view.downloadButton = hasInstaller && !view.downloading && !view.saved;
  view.downloadButtonText = labels.downloadEllipsis;
  const QString notes = release.releaseNotes.value_or(QString());
  view.hasNotes = !notes.trimmed().isEmpty();
  view.notesTitle = labels.releaseNotes;
  view.notes = view.hasNotes ? notes : QString();
  return view;
}

UpdateSettingsCardView updateSettingsCardView(const UpdateScreenInput& input,
                                              const UpdateLabels& labels) {
  UpdateSettingsCardView view;
  const AppUpdateState& state = input.state;
  view.productName = input.productName;
  view.versionText = labels.settingsCurrentVersionValue(state.currentVersion,
                                                        QString::number(state.currentBuildNumber));
  view.checking = state.status == UpdateStatus::checking;
  view.managed = state.updatesManagedBySystem;
  view.managedTitle = managedBySystemTitle();
  view.managedMessage = managedBySystemMessage();
  view.autoCheck = input.autoCheck;
  view.autoCheckTitle = labels.settingsAutoCheckTitle;
  view.autoCheckSubtitle = labels.settingsAutoCheckSubtitle;
  view.lastCheckedTitle = labels.settingsLastChecked;
  view.lastCheckedText = lastCheckedText(state.lastCheckedAt, input.now, labels);
  view.checkNowText = labels.settingsCheckNow;
  view.checkNowEnabled =
      state.status != UpdateStatus::checking && state.status != UpdateStatus::downloading;
  const bool offered = state.status == UpdateStatus::updateAvailable ||
                       state.status == UpdateStatus::downloading ||
                       state.status == UpdateStatus::downloaded;
  view.updateButton = offered && state.availableUpdate.has_value();
  view.updateText =
      view.updateButton ? labels.settingsUpdateTo(state.availableUpdate->version) : QString();
  view.upToDate = state.status == UpdateStatus::upToDate;
  view.upToDateText = labels.settingsUpToDate;
  view.hasError = state.error.has_value();
  view.errorText = state.error ? updateFailureText(*state.error, labels) : QString();
  return view;
}

}  // namespace zt::kit
