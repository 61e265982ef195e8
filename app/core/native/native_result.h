#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::native {

class PlatformError;

// The result codes of the actions the native host carries out; a code travels as the
// value's name.
enum class NativeResultCode {
  done,
  launched,
  cancelledByUser,
  failed,
  failedWithExitCode,
  stillRunning,
  elevationFailed,
  commandNotFound,
  unknownAction,
  invalidArguments,
  notAvailable,
  noResponse,
  notADriveLetter,
  fixedDrive,
  notRemovable,
  ejectNeedsAdmin,
  volumeOpenFailed,
  volumeInUse,
  dismountFailed,
  dismountedNotEjected,
  volumeUnmounted,
  diskEjected,
  volumeMounted,
  mountNeedsDiskManagement,
  benchmarkComplete,
  benchmarkCancelled,
  benchmarkNeedsAdmin,
  benchmarkFileFailed,
  outOfMemory,
  benchmarkWriteFailed,
  freeSpaceUnknown,
  notEnoughFreeSpace,
  freeSpaceWiped,
  restorePointNotCreated,
  restorePointsUnreadable,
  timedOut,
};

inline constexpr int kNativeResultCodeCount = 36;

// The code whose name is exactly `name`; nullopt for an absent or unknown name.
std::optional<NativeResultCode> parseNativeResultCode(const std::optional<QString>& name);
QString nativeResultCodeName(NativeResultCode code);

// One answer of a native action.
struct NativeResult {
  bool success = false;
  QString message;  // the host's own English message, shown only for an unknown code
  std::optional<QString> code;
  std::optional<QString> arg;
  std::optional<qint64> number;
  std::optional<QString> detail;

  // Reads a result map. Code, arg and detail count only when they are texts that are not
  // blank (kept trimmed); a number is truncated, anything else is absent. A "success"
  // that is not a boolean or a "message" that is not a text is malformed: nullopt.
  static std::optional<NativeResult> fromMap(const QVariantMap& map);

  // A failed result for an error a channel call raised. A platform error whose code names
  // a result code (or is "INVALID_ARGS", taken as invalidArguments) keeps that code and its
  // message (the code when the message is empty), and the arg, number and detail of a result
  // map carried as its details; any other error becomes "failed" with the error's text as
  // message and detail.
  static NativeResult exception(const PlatformError& error);
  static NativeResult exception(const QString& errorText);

  // One log line under "DiskUtility": what, the code ("no code" when absent) and the
  // message; info for a success, warning otherwise.
  void log(const QString& what) const;

  std::optional<NativeResultCode> knownCode() const { return parseNativeResultCode(code); }

  // The localised text of the result; an absent or unknown code gives the trimmed
  // message, and nullopt when that is blank.
  std::optional<QString> text(const AppLocalizations& l10n) const;
  // `text`, or the catalogue's common error text when that gives none.
  QString errorText(const AppLocalizations& l10n) const;

  bool operator==(const NativeResult&) const = default;
};

}  // namespace zt::app::native
