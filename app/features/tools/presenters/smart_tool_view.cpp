#include "features/tools/presenters/smart_tool_view.h"

#include <cmath>

#include "core/shell/services/tarvo_platform.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/install_command.h"
#include "theme/zm_glyph.h"

namespace zt::app::tools {
namespace {

using G = kit::ZmGlyph::Value;

int healthIcon(SmartHealth health) {
  switch (health) {
    case SmartHealth::healthy:
      return G::ShieldCheck;
    case SmartHealth::warning:
      return G::ShieldAlert;
    case SmartHealth::critical:
      return G::OctagonX;
    case SmartHealth::unknown:
      break;
  }
  return G::HardDrive;
}

QString statusKey(SmartAttributeStatus status) {
  switch (status) {
    case SmartAttributeStatus::warning:
      return QStringLiteral("warning");
    case SmartAttributeStatus::critical:
      return QStringLiteral("critical");
    case SmartAttributeStatus::ok:
      break;
  }
  return QStringLiteral("ok");
}

int statusIcon(SmartAttributeStatus status) {
  switch (status) {
    case SmartAttributeStatus::warning:
      return G::AlertTriangle;
    case SmartAttributeStatus::critical:
      return G::AlertOctagon;
    case SmartAttributeStatus::ok:
      break;
  }
  return G::Check;
}

QList<SmartAttributeRowView> attributeRows(const SmartDriveInfo& drive,
                                           const AppLocalizations& l10n) {
  QList<SmartAttributeRowView> rows;
  for (const SmartAttribute& attribute : drive.attributes) {
    rows.append({QString::number(attribute.id), attribute.name, QString::number(attribute.current),
                 QString::number(attribute.worst), QString::number(attribute.threshold),
                 attribute.rawValue, statusKey(attribute.status),
                 smartAttributeStatusText(attribute.status, l10n), statusIcon(attribute.status)});
  }
  return rows;
}

}  // namespace

QString smartDriveName(const SmartDriveInfo& drive, const AppLocalizations& l10n) {
  if (!drive.model.isEmpty()) return drive.model;
  if (!drive.interfaceName.isEmpty()) return l10n.toolSmart_unknownDriveOf(drive.interfaceName);
  return l10n.toolSmart_unknownDrive();
}

QString smartHealthText(SmartHealth health, const AppLocalizations& l10n) {
  switch (health) {
    case SmartHealth::healthy:
      return l10n.toolSmart_healthHealthy();
    case SmartHealth::warning:
      return l10n.toolSmart_healthWarning();
    case SmartHealth::critical:
      return l10n.security_severityCritical();
    case SmartHealth::unknown:
      break;
  }
  return l10n.common_unknown();
}

QString smartAttributeStatusText(SmartAttributeStatus status, const AppLocalizations& l10n) {
  switch (status) {
    case SmartAttributeStatus::ok:
      return l10n.common_ok();
    case SmartAttributeStatus::warning:
      return l10n.toolSmart_healthWarning();
    case SmartAttributeStatus::critical:
      break;
  }
  return l10n.security_severityCritical();
}

QString smartInstallCommand(TarvoPlatform platform) {
  return installCommand(platform, toolPackages(QStringLiteral("smartctl"))).value_or(QString());
}

SmartToolView smartToolView(const SmartState& state, TarvoPlatform platform,
                            const AppLocalizations& l10n) {
  SmartToolView view;
  view.title = l10n.toolSmart_title();
  view.loading = state.isLoading;
  view.refreshLabel = state.isLoading ? l10n.toolSmart_scanning() : l10n.common_refresh();
  if (state.drives.size() >= 2) {
    for (int at = 0; at < state.drives.size(); ++at) {
      view.choices.append({at, smartDriveName(state.drives.at(at), l10n)});
    }
  }
  view.selected = state.selectedDriveIndex;
  view.scanningText = l10n.toolSmart_scanningDrives();
  view.retryLabel = l10n.common_retry();
  view.noDriveText = l10n.toolSmart_noDrive();
  const std::optional<QString> error = state.errorText(l10n);
  const std::optional<SmartDriveInfo> drive = state.selectedDrive();
  if (state.isLoading && state.drives.isEmpty()) {
    view.body = QStringLiteral("loading");
  } else if (error && state.drives.isEmpty()) {
    view.body = QStringLiteral("error");
    view.errorText = *error;
  } else if (!drive) {
    view.body = QStringLiteral("noDrive");
  } else {
    view.body = QStringLiteral("drive");
    view.healthKey = smartHealthKey(drive->health);
    view.healthText = smartHealthText(drive->health, l10n);
    view.healthIcon = healthIcon(drive->health);
    view.attributesTitle = l10n.toolSmart_attributes();
    view.columns = {QStringLiteral("ID"),          l10n.toolSmart_colName(),
                    l10n.toolSmart_colCurrent(),   l10n.toolSmart_colWorst(),
                    l10n.toolSmart_colThreshold(), l10n.toolSmart_colRaw(),
                    l10n.toolSmart_colStatus()};
    view.attributes = attributeRows(*drive, l10n);
    view.note =
        drive->attributes.isEmpty()
            ? l10n.toolSmart_installHint(smartInstallCommand(platform))
            : l10n.toolSmart_fullReportNote(l10n.nav_monitor(), l10n.monitor_diskHealthTab());
  }
  return view;
}

QList<SmartStatView> smartStats(const SmartDriveInfo& drive, const AppLocalizations& l10n,
                                const SmartColours& colours) {
  const QString missing = l10n.toolSsl_notAvailable();
  const auto orMissing = [&](const QString& text) { return text.isEmpty() ? missing : text; };
  QList<SmartStatView> stats = {
      {l10n.toolSmart_model(), smartDriveName(drive, l10n), {}, {}},
      {l10n.toolSmart_serial(), orMissing(drive.serial), {}, {}},
      {l10n.toolSmart_firmware(), orMissing(drive.firmware), {}, {}},
      {l10n.toolSmart_interface(),
       drive.interfaceName.isEmpty() ? l10n.common_unknown() : drive.interfaceName,
       {},
       {}},
      {l10n.toolSmart_capacity(),
       drive.capacityBytes > 0 ? formatBytes(drive.capacityBytes) : missing,
       {},
       {}},
  };
  if (drive.temperatureCelsius) {
    const double degrees = *drive.temperatureCelsius;
    SmartStatView temperature{l10n.toolSmart_temperature(),
                              QString::number(std::lround(degrees)) + QStringLiteral("°C"),
                              {},
                              {}};
    if (degrees >= 60) {
      temperature.color = colours.critical;
      temperature.icon = static_cast<int>(G::AlertOctagon);
    } else if (degrees >= 45) {
      temperature.color = colours.warning;
      temperature.icon = static_cast<int>(G::AlertTriangle);
    }
    stats.append(temperature);
  }
  return stats;
}

}  // namespace zt::app::tools
