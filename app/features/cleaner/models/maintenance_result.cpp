#include "features/cleaner/models/maintenance_result.h"

#include <QStringList>
#include <array>

#include "core/native/reply_fields.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::cleaner {
namespace {

// clang-format off
constexpr std::array<const char*, kMaintenanceResultCodeCount> kNames{
    "done", "launched", "dnsFlushed", "noDnsCache", "arpFlushed", "fontCacheRebuilt",
    "clipboardCleared", "clipboardHeldByXclip", "trashEmptied", "trashAlreadyEmpty",
    "trashNotEmptied", "tempFilesCleared", "tempItemsCleared", "iconCacheRebuilt", "storeCacheCleared",
    "networkResetNeedsRestart", "journalCleaned", "pageCacheDropped", "ssdTrimmed", "dockReset",
    "packageCacheCleaned", "oldSnapsRemoved", "noOldSnaps", "mailIndexRemoved", "mailIndexNotFound",
    "cancelledByUser", "noAdminPrompt", "failed", "failedWithExitCode", "didNotFinish",
    "stillRunning", "elevationFailed", "commandNotFound", "noClipboardTool", "clipboardNotTaken",
    "homeNotSet", "mailDataNotFound", "removeFailed", "unknownAction", "notAvailable", "noResponse",
};
// clang-format on

QString tempItemsText(const MaintenanceResult& result, const AppLocalizations& l10n) {
  QStringList parts{
      l10n.maintResult_tempItemsCleared(native::clampedInt(result.number.value_or(0)))};
  if (result.skipped > 0)
    parts << l10n.maintResult_tempItemsSkipped(native::clampedInt(result.skipped));
  if (result.notRemoved > 0)
    parts << l10n.maintResult_tempItemsNotRemoved(native::clampedInt(result.notRemoved));
  return parts.join(QStringLiteral(", "));
}

QString codedText(MaintenanceResultCode code, const MaintenanceResult& result,
                  const AppLocalizations& l10n, const QString& platform) {
  const QString arg = result.arg.value_or(QString());
  const int number = native::clampedInt(result.number.value_or(0));
  using C = MaintenanceResultCode;
  switch (code) {
    case C::done:
      return l10n.common_done();
    case C::launched:
      return l10n.maintResult_launched();
    case C::dnsFlushed:
      return l10n.maintResult_dnsFlushed();
    case C::noDnsCache:
      return l10n.maintResult_noDnsCache();
    case C::arpFlushed:
      return l10n.maintResult_arpFlushed();
    case C::fontCacheRebuilt:
      return l10n.maintResult_fontCacheRebuilt();
    case C::clipboardCleared:
      return arg.isEmpty() ? l10n.maintResult_clipboardCleared()
                           : l10n.maintResult_clipboardClearedWith(arg);
    case C::clipboardHeldByXclip:
      return l10n.maintResult_clipboardHeldByXclip();
    case C::trashEmptied:
      return result.bytes ? l10n.maintResult_trashEmptiedFreed(platform, formatBytes(*result.bytes))
                          : l10n.maintResult_trashEmptied(platform);
    case C::trashAlreadyEmpty:
      return l10n.maintResult_trashAlreadyEmpty(platform);
    case C::trashNotEmptied: {
      // Without a folder that stayed the whole run failed: no reason to name.
      const QString reason = result.arg ? result.detail.value_or(QString()) : QString();
      QString text = l10n.maintResult_trashNotEmptied(wrappablePath(arg), reason);
      if (result.bytes.value_or(0) > 0) {
        text += QLatin1Char(' ') + l10n.maintResult_freedAlso(formatBytes(*result.bytes));
      }
      return text;
    }
    case C::tempFilesCleared:
      return l10n.maintResult_tempFilesCleared();
    case C::tempItemsCleared:
      return tempItemsText(result, l10n);
    case C::iconCacheRebuilt:
      return l10n.maintResult_iconCacheRebuilt();
    case C::storeCacheCleared:
      return l10n.maintResult_storeCacheCleared();
    case C::networkResetNeedsRestart:
      return l10n.maintResult_networkResetNeedsRestart();
    case C::journalCleaned:
      return l10n.maintResult_journalCleaned();
    case C::pageCacheDropped:
      return l10n.maintResult_pageCacheDropped();
    case C::ssdTrimmed:
      return result.detail ? l10n.maintResult_ssdTrimmedDetail(*result.detail)
                           : l10n.maintResult_ssdTrimmed();
    case C::dockReset:
      return l10n.maintResult_dockReset();
    case C::packageCacheCleaned:
      return l10n.maintResult_packageCacheCleaned();
    case C::oldSnapsRemoved:
      return l10n.maintResult_oldSnapsRemoved(number);
    case C::noOldSnaps:
      return l10n.maintResult_noOldSnaps();
    case C::mailIndexRemoved:
      return l10n.maintResult_mailIndexRemoved(number);
    case C::mailIndexNotFound:
      return l10n.maintResult_mailIndexNotFound();
    case C::cancelledByUser:
      return l10n.maintResult_cancelledByUser();
    case C::noAdminPrompt:
      return l10n.common_noAdminPrompt();
    case C::failed:
      return result.detail ? l10n.maintResult_failed(*result.detail) : l10n.common_error();
    case C::failedWithExitCode:
      return l10n.maintResult_failedWithExitCode(number);
    case C::didNotFinish:
      return l10n.maintResult_didNotFinish();
    case C::stillRunning:
      return l10n.maintResult_stillRunning(number);
    case C::elevationFailed:
      return l10n.maintResult_elevationFailed(number);
    case C::commandNotFound:
      return l10n.maintResult_commandNotFound(arg);
    case C::noClipboardTool:
      return l10n.maintResult_noClipboardTool();
    case C::clipboardNotTaken:
      return l10n.maintResult_clipboardNotTaken();
    case C::homeNotSet:
      return l10n.maintResult_homeNotSet();
    case C::mailDataNotFound:
      return l10n.maintResult_mailDataNotFound();
    case C::removeFailed:
      return result.detail ? l10n.maintResult_removeFailedDetail(arg, *result.detail)
                           : l10n.maintResult_removeFailed(arg);
    case C::unknownAction:
      return l10n.maintResult_unknownAction(arg);
    case C::notAvailable:
      return l10n.maintResult_notAvailable();
    case C::noResponse:
      return l10n.maintResult_noResponse();
  }
  return {};
}

}  // namespace

std::optional<MaintenanceResultCode> parseMaintenanceResultCode(
    const std::optional<QString>& name) {
  if (!name) return std::nullopt;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (*name == QLatin1StringView(kNames[i])) return static_cast<MaintenanceResultCode>(i);
  }
  return std::nullopt;
}

QString maintenanceResultCodeName(MaintenanceResultCode code) {
  return QString::fromLatin1(kNames[static_cast<std::size_t>(code)]);
}

std::optional<MaintenanceResult> MaintenanceResult::fromMap(const QVariantMap& reply) {
  const QString kSuccess = QStringLiteral("success");
  const QString kMessage = QStringLiteral("message");
  if (!native::absentOrBool(reply, kSuccess) || !native::absentOrText(reply, kMessage))
    return std::nullopt;
  MaintenanceResult result;
  result.message = reply.value(kMessage).toString();
  result.code = native::trimmedText(reply.value(QStringLiteral("code")));
  result.arg = native::trimmedText(reply.value(QStringLiteral("arg")));
  result.number = native::truncatedNumber(reply.value(QStringLiteral("number")));
  result.detail = native::trimmedText(reply.value(QStringLiteral("detail")));
  result.skipped = native::truncatedNumber(reply.value(QStringLiteral("skipped"))).value_or(0);
  result.notRemoved =
      native::truncatedNumber(reply.value(QStringLiteral("notRemoved"))).value_or(0);
  result.bytes = native::truncatedNumber(reply.value(QStringLiteral("bytes")));
  return result;
}

MaintenanceResult MaintenanceResult::fromError(const QString& error) {
  MaintenanceResult result;
  result.message = error;
  result.code = QStringLiteral("failed");
  result.detail = error;
  return result;
}

std::optional<QString> MaintenanceResult::text(const AppLocalizations& l10n,
                                               const QString& platform) const {
  if (const auto known = knownCode()) return codedText(*known, *this, l10n, platform);
  return native::ownMessage(message);
}

}  // namespace zt::app::cleaner
