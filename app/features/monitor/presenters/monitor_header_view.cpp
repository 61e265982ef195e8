#include "features/monitor/presenters/monitor_header_view.h"

#include <cmath>

#include "features/monitor/presenters/monitor_texts.h"
#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::monitor {

MonitorHeaderView monitorHeaderView(const BatteryState& battery,
                                    std::optional<qint64> uptimeSeconds, bool exporting,
                                    const AppLocalizations& l10n) {
  MonitorHeaderView view;
  view.title = l10n.monitor_title();
  view.uptime = l10n.monitor_uptime(uptimeText(uptimeSeconds, l10n));
  view.exportLabel = l10n.common_export();
  view.exporting = exporting;
  view.tabs << MonitorTab{kit::ZmGlyph::Activity,
                          l10n.monitor_overviewTab(),
                          QStringLiteral("monitor.tab.overview"),
                          {}}
            << MonitorTab{kit::ZmGlyph::List,
                          l10n.monitor_processesTab(),
                          QStringLiteral("monitor.tab.processes"),
                          {}}
            << MonitorTab{kit::ZmGlyph::AppWindow,
                          l10n.monitor_backgroundApps(),
                          QStringLiteral("monitor.tab.background"),
                          {}};
  if (battery.hasBattery) {
    view.tabs << MonitorTab{kit::ZmGlyph::Battery, l10n.monitor_batteryTab(),
                            QStringLiteral("monitor.tab.battery"),
                            percentText(std::round(battery.reading.percent), 0)};
  }
  view.tabs << MonitorTab{kit::ZmGlyph::HardDrive,
                          l10n.monitor_diskHealthTab(),
                          QStringLiteral("monitor.tab.disks"),
                          {}};
  for (const MonitorTab& tab : view.tabs) view.tabKeys << tab.key;
  return view;
}

QColor monitorAccent(bool dark) {
  return QColor(dark ? QStringLiteral("#D09D70") : QStringLiteral("#95663B"));
}

}  // namespace zt::app::monitor
