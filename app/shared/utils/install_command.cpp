#include "shared/utils/install_command.h"

#include "l10n/app_localizations.h"

namespace zt::app {

ToolPackages toolPackages(const QString& program) {
  if (program == QLatin1String("smartctl")) {
    const QString smartmontools = QStringLiteral("smartmontools");
    return {smartmontools, smartmontools, smartmontools};
  }
  if (program == QLatin1String("dig") || program == QLatin1String("nslookup")) {
    return {QStringLiteral("bind9-dnsutils"), QStringLiteral("bind"), {}};
  }
  // Tools that only Linux runs, with their Debian packages.
  static const QList<std::pair<const char*, const char*>> kDebianOnly = {
      {"traceroute", "traceroute"}, {"crontab", "cron"},  {"systemctl", "systemd"},
      {"nmcli", "network-manager"}, {"pkexec", "pkexec"}, {"lsof", "lsof"},
  };
  for (const auto& [tool, package] : kDebianOnly) {
    if (program == QLatin1String(tool)) return {QString::fromLatin1(package), {}, {}};
  }
  return {};
}

std::optional<QString> installCommand(TarvoPlatform platform, const ToolPackages& packages) {
  QString manager;
  QString package;
  switch (platform) {
    case TarvoPlatform::linux:
      manager = QStringLiteral("sudo apt install ");
      package = packages.apt;
      break;
    case TarvoPlatform::windows:
      manager = QStringLiteral("winget install ");
      package = packages.winget;
      break;
    case TarvoPlatform::macOS:
      manager = QStringLiteral("brew install ");
      package = packages.brew;
      break;
  }
  if (package.isEmpty()) return std::nullopt;
  return manager + package;
}

QString missingToolText(const AppLocalizations& l10n, TarvoPlatform platform,
                        const QString& program) {
  if (const auto command = installCommand(platform, toolPackages(program))) {
    return l10n.network_toolMissing(program, *command);
  }
  return l10n.maintResult_commandNotFound(program);
}

}  // namespace zt::app
