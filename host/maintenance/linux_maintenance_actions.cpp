#include "maintenance/linux_maintenance_actions.h"

#include <QFileInfo>

#include "channels/result_map.h"

namespace zt::host {

LinuxMaintenanceActions::LinuxMaintenanceActions(CommandRunner& runner,
                                                 PrivilegedRunner& privileged, Clipboard& clipboard,
                                                 Trash& trash, LinuxMaintenanceTools tools)
    : runner_(runner),
      privileged_(privileged),
      clipboard_(clipboard),
      trash_(trash),
      tools_(std::move(tools)) {}

QVariantMap LinuxMaintenanceActions::run(const QString& actionId) {
  if (actionId == QLatin1String("flush_dns")) return flushDns();
  if (actionId == QLatin1String("purge_ram")) {
    if (tools_.sysctl.isEmpty()) return notAvailableResult();
    return privileged_.run(tools_.sysctl,
                           {QStringLiteral("-w"), QStringLiteral("vm.drop_caches=3")},
                           QStringLiteral("done"));
  }
  if (actionId == QLatin1String("clear_font_cache")) return clearFontCache();
  if (actionId == QLatin1String("flush_arp")) {
    if (tools_.ip.isEmpty()) return notAvailableResult();
    return privileged_.run(
        tools_.ip, {QStringLiteral("neigh"), QStringLiteral("flush"), QStringLiteral("all")},
        QStringLiteral("arpFlushed"), QStringLiteral("ARP cache flushed"));
  }
  if (actionId == QLatin1String("clear_clipboard")) {
    clipboard_.clear();
    return resultMap(true, QStringLiteral("clipboardCleared"), QStringLiteral("Clipboard cleared"));
  }
  if (actionId == QLatin1String("empty_trash")) return emptyTrash();
  if (maintenanceActionIds().contains(actionId)) return notAvailableResult();
  return unknownActionResult(actionId);
}

QVariantMap LinuxMaintenanceActions::flushDns() {
  // Without systemd-resolved there is no system-wide DNS cache to flush.
  if (tools_.resolvectl.isEmpty() || !QFileInfo::exists(tools_.resolvedSocket)) {
    return notAvailableResult();
  }
  return privileged_.run(tools_.resolvectl, {QStringLiteral("flush-caches")},
                         QStringLiteral("dnsFlushed"), QStringLiteral("DNS cache flushed"));
}

QVariantMap LinuxMaintenanceActions::clearFontCache() {
  if (tools_.fcCache.isEmpty()) return notAvailableResult();
  // The user's own font cache; fc-cache needs no administrator rights for it.
  QVariantMap result = resultFromCommand(runner_.run(tools_.fcCache, {QStringLiteral("-r")}));
  if (!result.value(QStringLiteral("success")).toBool()) return result;
  return resultMap(true, QStringLiteral("fontCacheRebuilt"), QStringLiteral("Font cache rebuilt"),
                   result.value(QStringLiteral("detail")).toString());
}

QVariantMap LinuxMaintenanceActions::emptyTrash() {
  const QString error = trash_.empty();
  if (!error.isEmpty()) return resultMap(false, QStringLiteral("failed"), error, error);
  return resultMap(true, QStringLiteral("trashEmptied"),
                   QStringLiteral("Trash emptied successfully"));
}

}  // namespace zt::host
