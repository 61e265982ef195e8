#include "maintenance/linux_maintenance_actions.h"

#include <QFileInfo>

#include "channels/result_map.h"
#include "maintenance/snap_revisions.h"
#include "maintenance/temp_folder_sweep.h"
#include "platform/tool_deadlines.h"

namespace zt::host {

LinuxMaintenanceActions::LinuxMaintenanceActions(CommandRunner& runner,
                                                 PrivilegedRunner& privileged, Clipboard& clipboard,
                                                 LinuxMaintenanceTools tools)
    : runner_(runner), privileged_(privileged), clipboard_(clipboard), tools_(std::move(tools)) {}

std::optional<QVariantMap> LinuxMaintenanceActions::refusal(const QString& actionId) {
  if (actionId == QLatin1String("flush_dns")) {
    // Without systemd-resolved there is no system-wide DNS cache to flush.
    if (tools_.resolvectl.isEmpty() || !QFileInfo::exists(tools_.resolvedSocket)) {
      return resultMap(false, QStringLiteral("noDnsCache"),
                       QStringLiteral("No DNS cache runs on this system: nothing to flush"));
    }
    return std::nullopt;
  }
  const std::pair<const char*, const QString&> tools[] = {
      {"purge_ram", tools_.sysctl},
      {"drop_caches", tools_.sysctl},
      {"flush_arp", tools_.ip},
      {"clear_font_cache", tools_.fcCache},
      {"clear_journal_logs", tools_.journalctl},
      {"trim_ssd", tools_.fstrim},
  };
  for (const auto& [id, tool] : tools) {
    if (actionId == QLatin1String(id)) {
      if (tool.isEmpty()) return notAvailableResult();
      return std::nullopt;
    }
  }
  if (actionId == QLatin1String("clean_package_cache")) {
    if (!tools_.aptGet.isEmpty() || !tools_.dnf.isEmpty() || !tools_.zypper.isEmpty() ||
        !tools_.pacman.isEmpty()) {
      return std::nullopt;
    }
    return withArg(resultMap(false, QStringLiteral("commandNotFound"),
                             QStringLiteral("No package manager is installed")),
                   QStringLiteral("apt-get"));
  }
  if (actionId == QLatin1String("remove_old_snaps")) {
    if (!tools_.snap.isEmpty()) return std::nullopt;
    return withArg(resultMap(false, QStringLiteral("commandNotFound"),
                             QStringLiteral("snap is not installed")),
                   QStringLiteral("snap"));
  }
  static const QStringList kRunHere = {QStringLiteral("clear_clipboard"),
                                       QStringLiteral("clear_temp_files")};
  if (kRunHere.contains(actionId)) return std::nullopt;
  // The macOS-only actions (Spotlight, Launch Services, Dock, Mail), the Trash (which App has
  // the core empty) and unknown ids.
  if (maintenanceActionIds().contains(actionId)) return notAvailableResult();
  return unknownActionResult(actionId);
}

QVariantMap LinuxMaintenanceActions::run(const QString& actionId) {
  if (auto refused = refusal(actionId)) return *refused;
  if (actionId == QLatin1String("flush_dns")) return flushDns();
  if (actionId == QLatin1String("purge_ram")) {
    return privileged_.run(tools_.sysctl,
                           {QStringLiteral("-w"), QStringLiteral("vm.drop_caches=3")},
                           deadline::kSysctl, QStringLiteral("done"));
  }
  if (actionId == QLatin1String("clear_font_cache")) return clearFontCache();
  if (actionId == QLatin1String("flush_arp")) {
    return privileged_.run(
        tools_.ip, {QStringLiteral("neigh"), QStringLiteral("flush"), QStringLiteral("all")},
        deadline::kIp, QStringLiteral("arpFlushed"), QStringLiteral("ARP cache flushed"));
  }
  if (actionId == QLatin1String("clear_clipboard")) {
    clipboard_.clear();
    return resultMap(true, QStringLiteral("clipboardCleared"), QStringLiteral("Clipboard cleared"));
  }
  if (actionId == QLatin1String("clear_temp_files")) {
    return clearTempFiles(tools_.tempFolder, tools_.owner, tools_.now());
  }
  if (actionId == QLatin1String("clear_journal_logs")) {
    return privileged_.run(tools_.journalctl, {QStringLiteral("--vacuum-time=7d")},
                           deadline::kJournalctl, QStringLiteral("journalCleaned"),
                           QStringLiteral("Journal logs cleaned"));
  }
  if (actionId == QLatin1String("drop_caches")) {
    return privileged_.run(tools_.sysctl,
                           {QStringLiteral("-w"), QStringLiteral("vm.drop_caches=3")},
                           deadline::kSysctl, QStringLiteral("pageCacheDropped"),
                           QStringLiteral("Page cache dropped"));
  }
  if (actionId == QLatin1String("trim_ssd")) {
    return privileged_.run(tools_.fstrim, {QStringLiteral("-av")}, deadline::kFstrim,
                           QStringLiteral("ssdTrimmed"), QStringLiteral("SSD TRIM completed"));
  }
  if (actionId == QLatin1String("clean_package_cache")) return cleanPackageCache();
  if (actionId == QLatin1String("remove_old_snaps")) return removeOldSnaps();
  return unknownActionResult(actionId);
}

QVariantMap LinuxMaintenanceActions::flushDns() {
  return privileged_.run(tools_.resolvectl, {QStringLiteral("flush-caches")}, deadline::kResolvectl,
                         QStringLiteral("dnsFlushed"), QStringLiteral("DNS cache flushed"));
}

QVariantMap LinuxMaintenanceActions::clearFontCache() {
  // The user's own font cache; fc-cache needs no administrator rights for it.
  QVariantMap result = resultFromCommand(
      runner_.run(tools_.fcCache, {QStringLiteral("-r")}, std::nullopt, deadline::kFcCache));
  if (!result.value(QStringLiteral("success")).toBool()) return result;
  return resultMap(true, QStringLiteral("fontCacheRebuilt"), QStringLiteral("Font cache rebuilt"),
                   result.value(QStringLiteral("detail")).toString());
}

QVariantMap LinuxMaintenanceActions::cleanPackageCache() {
  const std::pair<const QString&, QStringList> managers[] = {
      {tools_.aptGet, {QStringLiteral("clean")}},
      {tools_.dnf, {QStringLiteral("clean"), QStringLiteral("packages")}},
      {tools_.zypper,
       {QStringLiteral("--non-interactive"), QStringLiteral("clean"), QStringLiteral("--all")}},
      {tools_.pacman, {QStringLiteral("-Sc"), QStringLiteral("--noconfirm")}},
  };
  for (const auto& [tool, arguments] : managers) {
    if (tool.isEmpty()) continue;
    return privileged_.run(tool, arguments, deadline::kPackageCache,
                           QStringLiteral("packageCacheCleaned"),
                           QStringLiteral("Package cache cleaned"));
  }
  return *refusal(QStringLiteral("clean_package_cache"));
}

QVariantMap LinuxMaintenanceActions::removeOldSnaps() {
  const CommandOutput listing =
      runner_.run(tools_.snap, {QStringLiteral("list"), QStringLiteral("--all")}, std::nullopt,
                  deadline::kSnapList);
  const QVariantMap listed = resultFromCommand(listing);
  if (!listed.value(QStringLiteral("success")).toBool()) return listed;
  const auto revisions = disabledSnapRevisions(QString::fromUtf8(listing.standardOutput));
  if (!revisions) {
    const QString detail = QStringLiteral("snap list --all gave a table that could not be read");
    return resultMap(false, QStringLiteral("failed"), detail, detail);
  }
  if (revisions->isEmpty()) {
    return resultMap(true, QStringLiteral("noOldSnaps"),
                     QStringLiteral("No old snap revision to remove"));
  }
  qint64 removed = 0;
  for (const SnapRevision& revision : *revisions) {
    const QVariantMap result = privileged_.run(tools_.snap,
                                               {QStringLiteral("remove"), revision.name,
                                                QStringLiteral("--revision=") + revision.revision},
                                               deadline::kSnapRemove, QStringLiteral("done"));
    // A dismissed prompt or a failure ends the run: the user decides again.
    if (!result.value(QStringLiteral("success")).toBool()) return result;
    ++removed;
  }
  return withNumber(resultMap(true, QStringLiteral("oldSnapsRemoved"),
                              QStringLiteral("Removed %1 old snap revisions").arg(removed)),
                    removed);
}

}  // namespace zt::host
