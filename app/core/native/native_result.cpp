#include "core/native/native_result.h"

#include <array>

#include "core/log/log.h"
#include "core/native/platform_error.h"
#include "core/native/reply_fields.h"
#include "l10n/app_localizations.h"
#include "shared/utils/shown_name.h"

namespace zt::app::native {
namespace {

// clang-format off
constexpr std::array<const char*, kNativeResultCodeCount> kNames{
    "done", "launched", "cancelledByUser", "failed", "failedWithExitCode", "stillRunning",
    "elevationFailed", "commandNotFound", "unknownAction", "invalidArguments", "notAvailable",
    "noResponse", "notADriveLetter", "fixedDrive", "notRemovable", "ejectNeedsAdmin",
    "volumeOpenFailed", "volumeInUse", "dismountFailed", "dismountedNotEjected", "volumeUnmounted",
    "diskEjected", "volumeMounted", "mountNeedsDiskManagement", "benchmarkComplete",
    "benchmarkCancelled", "benchmarkNeedsAdmin", "benchmarkFileFailed", "outOfMemory",
    "benchmarkWriteFailed", "freeSpaceUnknown", "notEnoughFreeSpace", "freeSpaceWiped",
    "restorePointNotCreated", "restorePointsUnreadable", "timedOut",
};
// clang-format on

QString codedText(NativeResultCode code, const NativeResult& result, const AppLocalizations& l10n) {
  const QString arg = result.arg.value_or(QString());
  // A volume or drive comes from outside: its name stands isolated in the sentence.
  const QString volume = plainNameInSentence(arg);
  const int number = clampedInt(result.number.value_or(0));
  using C = NativeResultCode;
  switch (code) {
    case C::done:
      return l10n.common_done();
    case C::launched:
      return l10n.maintResult_launched();
    case C::cancelledByUser:
      return l10n.maintResult_cancelledByUser();
    case C::failed:
      return result.detail ? l10n.maintResult_failed(*result.detail) : l10n.common_error();
    case C::failedWithExitCode:
      return l10n.maintResult_failedWithExitCode(number);
    case C::stillRunning:
      return l10n.maintResult_stillRunning(number);
    case C::elevationFailed:
      return l10n.maintResult_elevationFailed(number);
    case C::commandNotFound:
      return l10n.maintResult_commandNotFound(arg);
    case C::unknownAction:
      return l10n.maintResult_unknownAction(arg);
    case C::invalidArguments:
      return l10n.common_error();
    case C::notAvailable:
      return l10n.maintResult_notAvailable();
    case C::noResponse:
      return l10n.maintResult_noResponse();
    case C::notADriveLetter:
      return l10n.diskResult_notADriveLetter(volume);
    case C::fixedDrive:
      return l10n.diskResult_fixedDrive(volume);
    case C::notRemovable:
      return l10n.diskResult_notRemovable(volume);
    case C::ejectNeedsAdmin:
      return l10n.diskResult_ejectNeedsAdmin(volume);
    case C::volumeOpenFailed:
      return l10n.diskResult_openFailed(volume, number);
    case C::volumeInUse:
      return l10n.diskResult_volumeInUse(volume, number);
    case C::dismountFailed:
      return l10n.diskResult_dismountFailed(volume, number);
    case C::dismountedNotEjected:
      return l10n.diskResult_dismountedNotEjected(volume, number);
    case C::volumeUnmounted:
      return arg.isEmpty() ? l10n.common_done() : l10n.diskResult_unmounted(volume);
    case C::diskEjected:
      return arg.isEmpty() ? l10n.common_done() : l10n.diskResult_ejected(volume);
    case C::volumeMounted:
      return arg.isEmpty() ? l10n.common_done() : l10n.diskResult_mounted(volume);
    case C::mountNeedsDiskManagement:
      return l10n.diskResult_mountNeedsDiskManagement();
    case C::benchmarkComplete:
      return l10n.diskResult_benchmarkComplete();
    case C::benchmarkCancelled:
      return l10n.diskResult_benchmarkCancelled();
    case C::benchmarkNeedsAdmin:
      return l10n.diskResult_benchmarkNeedsAdmin(arg);
    case C::benchmarkFileFailed:
      return l10n.diskResult_benchmarkFileFailed(number);
    case C::outOfMemory:
      return l10n.diskResult_outOfMemory();
    case C::benchmarkWriteFailed:
      return l10n.diskResult_benchmarkWriteFailed(number);
    case C::freeSpaceUnknown:
      return l10n.diskResult_freeSpaceUnknown();
    case C::notEnoughFreeSpace:
      return l10n.diskResult_notEnoughFreeSpace();
    case C::freeSpaceWiped:
      return l10n.diskResult_freeSpaceWiped(number);
    case C::restorePointNotCreated:
      return l10n.restoreResult_notCreated();
    case C::restorePointsUnreadable:
      return l10n.restoreResult_unreadable();
    case C::timedOut:
      return l10n.maintResult_timedOut(arg, number);
  }
  return {};
}

}  // namespace

std::optional<NativeResultCode> parseNativeResultCode(const std::optional<QString>& name) {
  if (!name) return std::nullopt;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (*name == QLatin1StringView(kNames[i])) return static_cast<NativeResultCode>(i);
  }
  return std::nullopt;
}

QString nativeResultCodeName(NativeResultCode code) {
  return QString::fromLatin1(kNames[static_cast<std::size_t>(code)]);
}

std::optional<NativeResult> NativeResult::fromMap(const QVariantMap& map) {
  const QString kSuccess = QStringLiteral("success");
  const QString kMessage = QStringLiteral("message");
  if (!absentOrBool(map, kSuccess) || !absentOrText(map, kMessage)) return std::nullopt;
  NativeResult result;
  result.success = map.value(kSuccess).toBool();
  result.message = map.value(kMessage).toString();
  result.code = trimmedText(map.value(QStringLiteral("code")));
  result.arg = trimmedText(map.value(QStringLiteral("arg")));
  result.number = truncatedNumber(map.value(QStringLiteral("number")));
  result.detail = trimmedText(map.value(QStringLiteral("detail")));
  return result;
}

NativeResult NativeResult::exception(const PlatformError& error) {
  std::optional<NativeResultCode> known = parseNativeResultCode(error.code());
  if (error.code() == QStringLiteral("INVALID_ARGS")) known = NativeResultCode::invalidArguments;
  if (!known) return exception(error.text());
  NativeResult result;
  if (error.details().typeId() == QMetaType::QVariantMap) {
    result = fromMap(error.details().toMap()).value_or(NativeResult());
    result.success = false;
  }
  result.code = nativeResultCodeName(*known);
  result.message = error.message().isEmpty() ? error.code() : error.message();
  return result;
}

NativeResult NativeResult::exception(const QString& errorText) {
  NativeResult result;
  result.code = QStringLiteral("failed");
  result.message = errorText;
  result.detail = trimmedText(errorText);
  return result;
}

void NativeResult::log(const QString& what) const {
  const QString line = what + QStringLiteral(": ") + code.value_or(QStringLiteral("no code")) +
                       QStringLiteral(": ") + message;
  Log::write(success ? LogLevel::Info : LogLevel::Warning, line, QStringLiteral("DiskUtility"));
}

std::optional<QString> NativeResult::text(const AppLocalizations& l10n) const {
  if (const auto known = knownCode()) return codedText(*known, *this, l10n);
  return ownMessage(message);
}

QString NativeResult::errorText(const AppLocalizations& l10n) const {
  return text(l10n).value_or(l10n.common_error());
}

}  // namespace zt::app::native
