#include "macos/mac_maintenance_actions.h"

#include "channels/result_map.h"
#include "macos/mail_index.h"
#include "platform/tool_deadlines.h"

namespace zt::host::macos {

namespace {
bool succeeded(const QVariantMap& result) {
  return result.value(QStringLiteral("success")).toBool();
}
}  // namespace

QVariantMap MacMaintenanceActions::privileged(const QString& shellCommand, const QString& doneCode,
                                              const std::optional<QString>& doneMessage) {
  return scripts_.run(privilegedScript(shellCommand), doneCode, doneMessage,
                      QStringLiteral("Authentication cancelled by user"));
}

QVariantMap MacMaintenanceActions::run(const QString& actionId) {
  if (actionId == QLatin1String("flush_dns")) {
    return privileged(QStringLiteral("dscacheutil -flushcache && killall -HUP mDNSResponder"),
                      QStringLiteral("dnsFlushed"), QStringLiteral("DNS cache flushed"));
  }
  if (actionId == QLatin1String("purge_ram"))
    return privileged(QStringLiteral("purge"), QStringLiteral("done"));
  if (actionId == QLatin1String("rebuild_spotlight")) {
    return privileged(QStringLiteral("mdutil -E /"), QStringLiteral("done"));
  }
  if (actionId == QLatin1String("clear_font_cache")) {
    return privileged(QStringLiteral("atsutil databases -removeUser && atsutil server -shutdown && "
                                     "atsutil server -ping"),
                      QStringLiteral("fontCacheRebuilt"), QStringLiteral("Font cache rebuilt"));
  }
  if (actionId == QLatin1String("rebuild_launch_services")) {
    return resultFromCommand(
        runner_.run(QStringLiteral("/System/Library/Frameworks/CoreServices.framework/Frameworks/"
                                   "LaunchServices.framework/Support/lsregister"),
                    {QStringLiteral("-kill"), QStringLiteral("-r"), QStringLiteral("-domain"),
                     QStringLiteral("local"), QStringLiteral("-domain"), QStringLiteral("system"),
                     QStringLiteral("-domain"), QStringLiteral("user")},
                    std::nullopt, deadline::kLsregister));
  }
  if (actionId == QLatin1String("flush_arp")) {
    return privileged(QStringLiteral("arp -d -a"), QStringLiteral("arpFlushed"),
                      QStringLiteral("ARP cache flushed"));
  }
  if (actionId == QLatin1String("clear_clipboard")) {
    const QVariantMap result = resultFromCommand(
        runner_.run(QStringLiteral("/usr/bin/pbcopy"), {}, QByteArray(), deadline::kSmallTool));
    if (!succeeded(result)) return result;
    return resultMap(true, QStringLiteral("clipboardCleared"), QStringLiteral("Clipboard cleared"));
  }
  if (actionId == QLatin1String("reset_dock")) return resetDock();
  if (actionId == QLatin1String("rebuild_mail_index")) {
    return rebuildMailIndex(home_, [this] { return mailIsRunning(); });
  }
  if (actionId == QLatin1String("empty_trash")) {
    return scripts_.run(QStringLiteral("tell application \"Finder\" to empty trash"),
                        QStringLiteral("trashEmptied"),
                        QStringLiteral("Trash emptied successfully"),
                        QStringLiteral("User cancelled"));
  }
  return unknownActionResult(actionId);
}

QVariantMap MacMaintenanceActions::resetDock() {
  const QVariantMap defaults =
      resultFromCommand(runner_.run(QStringLiteral("/usr/bin/defaults"),
                                    {QStringLiteral("delete"), QStringLiteral("com.apple.dock")},
                                    std::nullopt, deadline::kSmallTool));
  if (!succeeded(defaults) && !defaults.value(QStringLiteral("message"))
                                   .toString()
                                   .contains(QLatin1String("does not exist"))) {
    return defaults;
  }
  const QVariantMap killall =
      resultFromCommand(runner_.run(QStringLiteral("/usr/bin/killall"), {QStringLiteral("Dock")},
                                    std::nullopt, deadline::kSmallTool));
  if (!succeeded(killall)) return killall;
  return resultMap(true, QStringLiteral("dockReset"), QStringLiteral("Dock reset to defaults"));
}

bool MacMaintenanceActions::mailIsRunning() {
  // pgrep answers 0 when a process of exactly that name runs. When it cannot tell, assume
  // Mail runs: removing the index under a running Mail corrupts it.
  const CommandOutput output =
      runner_.run(QStringLiteral("/usr/bin/pgrep"), {QStringLiteral("-x"), QStringLiteral("Mail")},
                  std::nullopt, deadline::kSmallTool);
  if (!output.started || output.crashed) return true;
  return output.exitCode != 1;
}

}  // namespace zt::host::macos
