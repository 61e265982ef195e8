#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "app_update/app_update_state.h"
#include "app_update/install_context.h"
#include "app_update/update_labels.h"
#include "app_update/update_prompt.h"

namespace zt::kit {

class AppUpdateController;

// One button of an update screen: its element key, its text and whether it is the filled
// (primary) one.
struct UpdateAction {
  QString key;
  QString text;
  bool filled = false;
  bool operator==(const UpdateAction&) const = default;
};

// What the update screens are built from.
struct UpdateScreenInput {
  AppUpdateState state;
  UpdatePrompt prompt;
  bool canSkip = false;
  bool checkFailed = false;
  bool autoCheck = true;
  std::optional<QString> skippedVersion;
  InstallContext context;
  QDateTime now;
  QString productName;

  static UpdateScreenInput of(const AppUpdateController& controller, QDateTime now,
                              QString productName);
};

// The update bar: hidden without a prompt; else an icon, title, message, progress while
// downloading, and its buttons.
struct UpdateBarView {
  Q_GADGET
  QML_VALUE_TYPE(updateBarView)
  Q_PROPERTY(bool shown MEMBER shown)
  Q_PROPERTY(QString kind MEMBER kind)
  Q_PROPERTY(int icon MEMBER icon)
  // Icon in the error colour (critical and failed).
  Q_PROPERTY(bool alarming MEMBER alarming)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString message MEMBER message)
  Q_PROPERTY(bool showsProgress MEMBER showsProgress)
  Q_PROPERTY(double progress MEMBER progress)
  Q_PROPERTY(QString percentText MEMBER percentText)

 public:
  bool shown = false;
  QString kind = QStringLiteral("none");
  int icon = 0;
  bool alarming = false;
  QString title;
  QString message;
  bool showsProgress = false;
  double progress = 0;
  QString percentText;
  QList<UpdateAction> actions;
  bool operator==(const UpdateBarView&) const = default;
};

// The view of a saved installer: its path, how to install it and the command to copy.
struct UpdateSavedFileView {
  Q_GADGET
  QML_VALUE_TYPE(updateSavedFileView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(QString instruction MEMBER instruction)
  Q_PROPERTY(QString command MEMBER command)
  Q_PROPERTY(bool hasCommand MEMBER hasCommand)
  Q_PROPERTY(QString copyText MEMBER copyText)
  Q_PROPERTY(QString copiedText MEMBER copiedText)
  Q_PROPERTY(QString showInFolderText MEMBER showInFolderText)
  Q_PROPERTY(QString downloadAnotherText MEMBER downloadAnotherText)

 public:
  QString title, path, instruction, command;
  bool hasCommand = false;
  QString copyText, copiedText, showInFolderText, downloadAnotherText;
  bool operator==(const UpdateSavedFileView&) const = default;
};

// The release details dialog.
struct UpdateDetailsView {
  Q_GADGET
  QML_VALUE_TYPE(updateDetailsView)
  Q_PROPERTY(QString dialogTitle MEMBER dialogTitle)
  Q_PROPERTY(bool managed MEMBER managed)
  Q_PROPERTY(QString managedTitle MEMBER managedTitle)
  Q_PROPERTY(QString managedMessage MEMBER managedMessage)
  Q_PROPERTY(bool hasRelease MEMBER hasRelease)
  Q_PROPERTY(QString noInfoText MEMBER noInfoText)
  Q_PROPERTY(bool noInstaller MEMBER noInstaller)
  Q_PROPERTY(QString noInstallerText MEMBER noInstallerText)
  Q_PROPERTY(QString openDownloadPageText MEMBER openDownloadPageText)
  Q_PROPERTY(QString versionTitle MEMBER versionTitle)
  Q_PROPERTY(QString releaseLine MEMBER releaseLine)
  Q_PROPERTY(QString stabilityBadge MEMBER stabilityBadge)
  Q_PROPERTY(QString stabilityTone MEMBER stabilityTone)
  Q_PROPERTY(bool critical MEMBER critical)
  Q_PROPERTY(QString criticalBadge MEMBER criticalBadge)
  Q_PROPERTY(QString criticalTitle MEMBER criticalTitle)
  Q_PROPERTY(QString criticalMessage MEMBER criticalMessage)
  Q_PROPERTY(bool failed MEMBER failed)
  Q_PROPERTY(QString failedTitle MEMBER failedTitle)
  Q_PROPERTY(QString failedText MEMBER failedText)
  Q_PROPERTY(bool downloadSection MEMBER downloadSection)
  Q_PROPERTY(QString downloadSectionTitle MEMBER downloadSectionTitle)
  Q_PROPERTY(bool downloading MEMBER downloading)
  Q_PROPERTY(QString downloadingText MEMBER downloadingText)
  Q_PROPERTY(QString cancelText MEMBER cancelText)
  Q_PROPERTY(double progress MEMBER progress)
  Q_PROPERTY(QString percentText MEMBER percentText)
  Q_PROPERTY(bool saved MEMBER saved)
  Q_PROPERTY(zt::kit::UpdateSavedFileView savedFile MEMBER savedFile)
  Q_PROPERTY(bool downloadButton MEMBER downloadButton)
  Q_PROPERTY(QString downloadButtonText MEMBER downloadButtonText)
  Q_PROPERTY(bool hasNotes MEMBER hasNotes)
  Q_PROPERTY(QString notesTitle MEMBER notesTitle)
  // The notes in Markdown; the view renders them with releaseNotesHtml.
  Q_PROPERTY(QString notes MEMBER notes)

 public:
  QString dialogTitle;
  bool managed = false;
  QString managedTitle, managedMessage;
  bool hasRelease = false;
  QString noInfoText;
  bool noInstaller = false;
  QString noInstallerText, openDownloadPageText;
  QString versionTitle, releaseLine, stabilityBadge, stabilityTone;
  bool critical = false;
  QString criticalBadge, criticalTitle, criticalMessage;
  bool failed = false;
  QString failedTitle, failedText;
  bool downloadSection = false;
  QString downloadSectionTitle;
  bool downloading = false;
  QString downloadingText, cancelText;
  double progress = 0;
  QString percentText;
  bool saved = false;
  UpdateSavedFileView savedFile;
  bool downloadButton = false;
  QString downloadButtonText;
  bool hasNotes = false;
  QString notesTitle, notes;
  QList<UpdateAction> actions;
  bool operator==(const UpdateDetailsView&) const = default;
};

enum class UpdateCheckStage {
  checking,
  upToDate,
  available,
  critical,
  downloading,
  downloaded,
  failed,
  managedBySystem
};

// The manual check dialog.
struct UpdateCheckView {
  Q_GADGET
  QML_VALUE_TYPE(updateCheckView)
  Q_PROPERTY(QString dialogTitle MEMBER dialogTitle)
  Q_PROPERTY(QString stage MEMBER stage)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(bool alarming MEMBER alarming)
  Q_PROPERTY(bool spinner MEMBER spinner)
  // The copy's updates come from the system: heading and message are that notice.
  Q_PROPERTY(bool managed MEMBER managed)
  Q_PROPERTY(QString heading MEMBER heading)
  Q_PROPERTY(QString message MEMBER message)
  Q_PROPERTY(QString hint MEMBER hint)
  Q_PROPERTY(bool showsProgress MEMBER showsProgress)
  Q_PROPERTY(double progress MEMBER progress)
  Q_PROPERTY(QString percentText MEMBER percentText)

 public:
  QString dialogTitle;
  QString stage;
  int icon = 0;
  bool alarming = false;
  bool spinner = false;
  bool managed = false;
  QString heading, message, hint;
  bool showsProgress = false;
  double progress = 0;
  QString percentText;
  QList<UpdateAction> actions;
  bool operator==(const UpdateCheckView&) const = default;
};

// The update card of the About settings.
struct UpdateSettingsCardView {
  Q_GADGET
  QML_VALUE_TYPE(updateSettingsCardView)
  Q_PROPERTY(QString productName MEMBER productName)
  Q_PROPERTY(QString versionText MEMBER versionText)
  Q_PROPERTY(bool checking MEMBER checking)
  Q_PROPERTY(bool managed MEMBER managed)
  Q_PROPERTY(QString managedTitle MEMBER managedTitle)
  Q_PROPERTY(QString managedMessage MEMBER managedMessage)
  Q_PROPERTY(bool autoCheck MEMBER autoCheck)
  Q_PROPERTY(QString autoCheckTitle MEMBER autoCheckTitle)
  Q_PROPERTY(QString autoCheckSubtitle MEMBER autoCheckSubtitle)
  Q_PROPERTY(QString lastCheckedTitle MEMBER lastCheckedTitle)
  Q_PROPERTY(QString lastCheckedText MEMBER lastCheckedText)
  Q_PROPERTY(QString checkNowText MEMBER checkNowText)
  Q_PROPERTY(bool checkNowEnabled MEMBER checkNowEnabled)
  Q_PROPERTY(bool updateButton MEMBER updateButton)
  Q_PROPERTY(QString updateText MEMBER updateText)
  Q_PROPERTY(bool upToDate MEMBER upToDate)
  Q_PROPERTY(QString upToDateText MEMBER upToDateText)
  Q_PROPERTY(bool hasError MEMBER hasError)
  Q_PROPERTY(QString errorText MEMBER errorText)

 public:
  QString productName, versionText;
  bool checking = false;
  bool managed = false;
  QString managedTitle, managedMessage;
  bool autoCheck = true;
  QString autoCheckTitle, autoCheckSubtitle, lastCheckedTitle, lastCheckedText, checkNowText;
  bool checkNowEnabled = true;
  bool updateButton = false;
  QString updateText;
  bool upToDate = false;
  QString upToDateText;
  bool hasError = false;
  QString errorText;
  bool operator==(const UpdateSettingsCardView&) const = default;
};

UpdateBarView updateBarView(const UpdateScreenInput& input, const UpdateLabels& labels);
UpdateCheckStage updateCheckStage(const UpdateScreenInput& input);
UpdateCheckView updateCheckView(const UpdateScreenInput& input, const UpdateLabels& labels);
UpdateDetailsView updateDetailsView(const UpdateScreenInput& input, const UpdateLabels& labels);
UpdateSavedFileView updateSavedFileView(const QString& path, const InstallContext& context,
                                        const UpdateLabels& labels);
UpdateSettingsCardView updateSettingsCardView(const UpdateScreenInput& input,
                                              const UpdateLabels& labels);

}  // namespace zt::kit
