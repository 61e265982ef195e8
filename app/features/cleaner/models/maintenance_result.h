#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::cleaner {

// The result codes a maintenance reply may carry; on the wire a code is the value's name.
enum class MaintenanceResultCode {
  done,
  launched,
  dnsFlushed,
  noDnsCache,
  arpFlushed,
  fontCacheRebuilt,
  clipboardCleared,
  clipboardHeldByXclip,
  trashEmptied,
  trashAlreadyEmpty,
  // Some trash folder stayed full: which ones (arg) and the first one's reason code (detail:
  // "linkOrNotFolder", "notYours", "noPermission", "notOpened" or "entriesLeft").
  trashNotEmptied,
  tempFilesCleared,
  tempItemsCleared,
  iconCacheRebuilt,
  storeCacheCleared,
  networkResetNeedsRestart,
  journalCleaned,
  pageCacheDropped,
  ssdTrimmed,
  dockReset,
  packageCacheCleaned,
  oldSnapsRemoved,
  noOldSnaps,
  mailIndexRemoved,
  mailIndexNotFound,
  cancelledByUser,
  // No administrator prompt could be shown (no polkit agent).
  noAdminPrompt,
  failed,
  failedWithExitCode,
  didNotFinish,
  stillRunning,
  elevationFailed,
  commandNotFound,
  noClipboardTool,
  clipboardNotTaken,
  homeNotSet,
  mailDataNotFound,
  removeFailed,
  unknownAction,
  notAvailable,
  noResponse,
};

inline constexpr int kMaintenanceResultCodeCount = 41;

// The code whose name is exactly `name`; nullopt for an absent or unknown name.
std::optional<MaintenanceResultCode> parseMaintenanceResultCode(const std::optional<QString>& name);
QString maintenanceResultCodeName(MaintenanceResultCode code);

// The reply of one maintenance run, as the host's reply map gives it.
struct MaintenanceResult {
  QString message;
  std::optional<QString> code;
  std::optional<QString> arg;
  std::optional<qint64> number;
  std::optional<QString> detail;
  qint64 skipped = 0;
  qint64 notRemoved = 0;
  // What the run freed on the disk, where it tells ("bytes").
  std::optional<qint64> bytes;

  // Reads a reply map. Code, arg and detail count only when they are texts that are not
  // blank (kept trimmed); numbers are truncated, anything else is absent. A "success"
  // that is not a boolean or a "message" that is not a text makes the reply malformed:
  // nullopt, which the run flow treats like a run that threw.
  static std::optional<MaintenanceResult> fromMap(const QVariantMap& reply);

  // The reply of a run whose call failed: code "failed", the error's text as message and detail.
  static MaintenanceResult fromError(const QString& error);

  std::optional<MaintenanceResultCode> knownCode() const {
    return parseMaintenanceResultCode(code);
  }

  // The message for the status line in the catalogue's language; `platform` is the running
  // platform's name for the Trash messages. An absent or unknown code gives the trimmed
  // message, and nullopt when that is blank.
  std::optional<QString> text(const AppLocalizations& l10n, const QString& platform) const;

  bool operator==(const MaintenanceResult&) const = default;
};

}  // namespace zt::app::cleaner
