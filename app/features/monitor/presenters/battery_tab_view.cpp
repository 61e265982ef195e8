#include "features/monitor/presenters/battery_tab_view.h"

#include <algorithm>
#include <cmath>

#include "features/monitor/presenters/monitor_texts.h"
#include "features/tools/models/tool_catalogue.h"
#include "l10n/app_localizations.h"
#include "shared/utils/readings.h"

namespace zt::app::monitor {
namespace {

QList<MonitorValueRow> nowRows(const std::optional<BatteryElectrical>& electrical,
                               const ExtraReadingsState& extra, const AppLocalizations& l10n) {
  QList<MonitorValueRow> rows;
  if (electrical && electrical->voltage) {
    rows << MonitorValueRow{0, l10n.toolBattery_voltage(),
                            decimals(*electrical->voltage, 2) + QStringLiteral(" V"), 0};
  }
  if (electrical && electrical->amperage) {
    rows << MonitorValueRow{
        0, l10n.toolBattery_amperage(),
        l10n.monitor_milliamps(static_cast<int>(std::lround(*electrical->amperage))), 0};
  }
  if (extra.latest && extra.latest->adapterWatts) {
    rows << MonitorValueRow{0, l10n.monitor_adapter(),
                            l10n.monitor_watts(static_cast<int>(*extra.latest->adapterWatts)), 0};
  }
  return rows;
}

QList<MonitorValueRow> healthRows(const BatteryReading& reading, const AppLocalizations& l10n) {
  QList<MonitorValueRow> rows;
  const bool reported = conditionReported(reading.condition);
  if (reported) {
    rows << MonitorValueRow{0, l10n.monitor_health(), percentText(reading.health, 1),
                            statusCode(batteryHealthStatus(reading.health))};
    rows << MonitorValueRow{0, l10n.monitor_condition(), conditionLabel(reading.condition, l10n),
                            statusCode(batteryConditionStatus(reading.condition))};
  } else {
    rows << MonitorValueRow{0, l10n.monitor_condition(), l10n.toolBattery_conditionUnknown(), 0};
  }
  rows << MonitorValueRow{
      0, l10n.monitor_cycleCount(),
      reading.cycleCount < 1 ? QStringLiteral("-") : QString::number(reading.cycleCount), 0};
  return rows;
}

QList<MonitorValueRow> capacityRows(const BatteryReading& reading, const AppLocalizations& l10n) {
  QList<MonitorValueRow> rows;
  rows << MonitorValueRow{0, l10n.toolBattery_currentMax(),
                          capacityText(reading.fullChargeCapacity), 0}
       << MonitorValueRow{0, l10n.monitor_designCapacity(), capacityText(reading.designCapacity),
                          0};
  if (reading.temperature) {
    rows << MonitorValueRow{0, l10n.monitor_batteryTemperature(),
                            decimals(*reading.temperature, 1) + QStringLiteral(" C"),
                            statusCode(batteryTemperatureStatus(*reading.temperature))};
  }
  return rows;
}

}  // namespace

int statusCode(BatteryReadingStatus status) {
  switch (status) {
    case BatteryReadingStatus::Warning:
      return 1;
    case BatteryReadingStatus::Critical:
      return 2;
    case BatteryReadingStatus::Normal:
      break;
  }
  return 0;
}

BatteryTabView batteryTabView(const BatteryState& battery,
                              const std::optional<BatteryElectrical>& electrical,
                              const ExtraReadingsState& extra, const QList<ChargeSample>& samples,
                              const QString& platform, const AppLocalizations& l10n) {
  BatteryTabView view;
  view.loading = battery.isLoading;
  view.hasBattery = battery.hasBattery;
  view.noBatteryTitle = l10n.monitor_noBattery();
  view.toolLinksCaption = l10n.monitor_batteryToolLinks();
  view.toolLinks = {tools::toolKey(tools::ToolId::batteryReport)};
  view.noBatteryDetail = l10n.monitor_noBatteryDetail(platform);
  const BatteryReading& reading = battery.reading;
  view.chargeGlyph = chargeGlyph(reading);
  view.percent = percentText(reading.percent, 0);
  view.power = powerLabel(reading, l10n);
  view.fraction = std::clamp(reading.percent / 100.0, 0.0, 1.0);
  if (!reading.isCharging && reading.timeRemaining) {
    view.timeLeft = l10n.monitor_batteryTimeLeft(timeLeftText(*reading.timeRemaining, l10n));
  }
  view.nowTitle = l10n.monitor_now();
  view.nowRows = nowRows(electrical, extra, l10n);
  view.chartTitle = l10n.monitor_charge24h();
  view.showChart = samples.size() >= 2;
  view.chartEmpty = l10n.monitor_charge24hEmpty();
  QList<double> levels;
  for (const ChargeSample& sample : samples) levels << sample.percent;
  view.chart = percentLineView(levels);
  view.healthTitle = l10n.monitor_batteryHealth();
  view.healthRows = healthRows(reading, l10n);
  view.capacityTitle = l10n.monitor_capacity();
  view.capacityRows = capacityRows(reading, l10n);
  return view;
}

}  // namespace zt::app::monitor
