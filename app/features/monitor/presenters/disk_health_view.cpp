#include "features/monitor/presenters/disk_health_view.h"

#include "core/shell/services/tarvo_platform.h"
#include "features/monitor/presenters/battery_tab_view.h"
#include "features/monitor/presenters/monitor_texts.h"
#include "features/tools/models/tool_catalogue.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/install_command.h"
#include "theme/zm_glyph.h"

namespace zt::app::monitor {
namespace {

// Why smartctl gave no verdict, in words; empty when the core gave no reason.
QString unknownHealthNote(const QString& reason, const AppLocalizations& l10n,
                          TarvoPlatform platform) {
  if (reason == QLatin1String("smartctlMissing")) {
    return missingToolText(l10n, platform, QStringLiteral("smartctl"));
  }
  if (reason == QLatin1String("smartctlNoAccess")) return l10n.monitor_diskHealthNoAccess();
  if (reason == QLatin1String("smartctlNoVerdict")) return l10n.monitor_diskHealthNoVerdict();
  return {};
}

DiskCardView diskCard(const DiskHealthEntry& disk, const AppLocalizations& l10n,
                      TarvoPlatform platform) {
  DiskCardView card;
  card.glyph = diskKindGlyph(disk.kind);
  card.name = disk.name;
  // The reader's "Unknown" (or nothing) is a word of this window's language, as the kind is.
  card.model = disk.model.isEmpty() || disk.model == QLatin1String("Unknown")
                   ? l10n.common_unknown()
                   : disk.model;
  card.health = diskHealthLabel(disk.health, l10n);
  card.tone = badgeToneName(driveHealthTone(disk.health));
  const QString kind = disk.kind == QLatin1String("Unknown") ? l10n.common_unknown() : disk.kind;
  card.chips << MonitorValueRow{kit::ZmGlyph::HardDrive, l10n.monitor_diskType(), kind, 0}
             << MonitorValueRow{kit::ZmGlyph::Server, l10n.monitor_capacity(),
                                diskCapacityText(disk.capacity), 0};
  if (disk.temperature) {
    card.chips << MonitorValueRow{kit::ZmGlyph::Thermometer, l10n.monitor_diskTemperature(),
                                  decimals(*disk.temperature, 0) + QStringLiteral(" C"),
                                  statusCode(diskTemperatureStatus(*disk.temperature))};
  }
  if (disk.powerOnHours) {
    card.chips << MonitorValueRow{kit::ZmGlyph::Clock, l10n.monitor_diskPowerOnHours(),
                                  QString::number(*disk.powerOnHours), 0};
  }
  if (disk.wear) {
    card.chips << MonitorValueRow{kit::ZmGlyph::Gauge, l10n.monitor_diskWearLevel(),
                                  percentText(*disk.wear, 1),
                                  statusCode(diskWearStatus(*disk.wear))};
  }
  if (diskVerdict(disk.health) == DiskVerdict::unknown) {
    card.note = unknownHealthNote(disk.healthReason, l10n, platform);
  }
  return card;
}

}  // namespace

DiskHealthView diskHealthView(const DiskHealthState& state, const ExtraReadingsState& extra,
                              const AppLocalizations& l10n, TarvoPlatform platform) {
  DiskHealthView view;
  view.loading = state.isLoading;
  view.failed = state.error.has_value();
  view.errorTitle = l10n.monitor_diskHealthError();
  view.errorText = state.error.value_or(QString());
  view.empty = !state.isLoading && !view.failed && state.entries.isEmpty();
  view.emptyText = l10n.monitor_noDiskHealthData();
  view.toolLinksCaption = l10n.monitor_diskToolLinks();
  using tools::ToolId;
  for (ToolId id :
       {ToolId::smartHealth, ToolId::diskBenchmark, ToolId::usbInspector, ToolId::fileShredder}) {
    view.toolLinks << tools::toolKey(id);
  }
  const std::optional<qint64> written =
      extra.latest ? extra.latest->bytesWrittenSinceStart : std::nullopt;
  view.showWritten = written.has_value();
  view.written =
      MonitorValueRow{0, l10n.monitor_writtenSinceStart(), formatBytes(written.value_or(0)), 0};
  for (const DiskHealthEntry& disk : state.entries) view.disks << diskCard(disk, l10n, platform);
  return view;
}

}  // namespace zt::app::monitor
