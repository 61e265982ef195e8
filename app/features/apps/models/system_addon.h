#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::apps {

// Where an add-on comes from, in the order of the filter chips.
enum class AddonType {
  userAgent,
  globalAgent,
  globalDaemon,
  systemAgent,
  systemDaemon,
  systemExtension,
  registryStartup,
  scheduledTask,
  windowsService,
  linuxSystemdService,
  linuxSystemdSystemService,
  linuxAutostart,
};
inline constexpr int kAddonTypeCount = 12;

enum class AddonStatus { active, inactive, disabled, unknown };

// One background add-on: a launchd job, a system extension, a systemd unit or an
// autostart entry.
struct SystemAddon {
  QString label;  // never empty
  QString displayName;
  AddonType type = AddonType::userAgent;
  QString propertyListPath;  // the file behind it; empty for a system extension
  bool runAtLoad = false;
  bool keepAlive = false;
  AddonStatus status = AddonStatus::unknown;
  bool isApple = false;  // shipped by the system's maker (hidden by default)
  std::optional<qint64> startInterval;

  bool operator==(const SystemAddon&) const = default;
};

QString addonTypeLabel(AddonType type, const AppLocalizations& l);
QString addonStatusLabel(AddonStatus status, const AppLocalizations& l);

// label → disabled, from the output of `launchctl print-disabled`.
QHash<QString, bool> parseDisabledOverrides(const QString& text);
// label → process id (none for a loaded job that is not running), from `launchctl list`.
QHash<QString, std::optional<qint64>> parseRunningServices(const QString& text);
// The add-ons of `systemextensionsctl list`.
QList<SystemAddon> parseSystemExtensions(const QString& text);
// unit → its unit-file state ("enabled", "static", "masked" ...), from `systemctl
// list-unit-files --type=service`; templates and aliases are left out (neither is a service
// of its own).
QList<std::pair<QString, QString>> parseUnitFileStates(const QString& text);
// unit → whether it is running (active, activating or reloading), from `systemctl list-units
// --type=service --all --plain`.
QHash<QString, bool> parseActiveUnits(const QString& text);
// A readable name: the fixed table, the application bundle in the program's path, else
// the label's parts from the third on, capitalised.
QString resolveAddonDisplayName(const QString& label, const std::optional<QString>& program);

}  // namespace zt::app::apps
