#include "features/tools/presenters/battery_tool_view.h"

#include <algorithm>
#include <cmath>

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/readings.h"
#include "theme/zm_glyph.h"

namespace zt::app::tools {
namespace {

using G = kit::ZmGlyph::Value;

QString statusName(BatteryReadingStatus status) {
  switch (status) {
    case BatteryReadingStatus::Warning:
      return QStringLiteral("warning");
    case BatteryReadingStatus::Critical:
      return QStringLiteral("critical");
    case BatteryReadingStatus::Normal:
      break;
  }
  return QStringLiteral("normal");
}

QString capacityLabel(qint64 milliampHours) {
  return milliampHours < 1 ? QStringLiteral("-")
                           : QString::number(milliampHours) + QStringLiteral(" mAh");
}

QList<BatteryStatCardView> statCards(const BatteryReportData& report,
                                     const AppLocalizations& l10n) {
  const qint64 limit = report.designCycleCount.value_or(1000);
  QList<BatteryStatCardView> cards;
  cards.append(
      {QStringLiteral("cycles"), l10n.toolBattery_cycleCount(),
       QString::number(report.cycleCount) + QStringLiteral(" / ") + QString::number(limit),
       statusName(BatteryReadingStatus::Normal), true,
       limit < 1 ? 0.0
                 : std::clamp(static_cast<double>(report.cycleCount) / static_cast<double>(limit),
                              0.0, 1.0)});
  cards.append({QStringLiteral("design"), l10n.toolBattery_designCapacity(),
                capacityLabel(report.designCapacity), statusName(BatteryReadingStatus::Normal),
                false, 0});
  cards.append({QStringLiteral("max"), l10n.toolBattery_currentMax(),
                capacityLabel(report.fullChargeCapacity), statusName(BatteryReadingStatus::Normal),
                false, 0});
  if (report.temperature > 0) {
    cards.append({QStringLiteral("temperature"), l10n.monitor_batteryTemperature(),
                  formatDecimal(report.temperature, 1) + QStringLiteral("°C"),
                  statusName(batteryTemperatureStatus(report.temperature)), false, 0});
  }
  if (report.voltage) {
    cards.append({QStringLiteral("voltage"), l10n.toolBattery_voltage(),
                  formatDecimal(*report.voltage, 2) + QStringLiteral(" V"),
                  statusName(BatteryReadingStatus::Normal), false, 0});
  }
  cards.append({QStringLiteral("age"), l10n.toolBattery_age(),
                batteryAgeText(l10n, report.ageMonths), statusName(BatteryReadingStatus::Normal),
                false, 0});
  return cards;
}

QList<BatteryLineView> chargeDetails(const BatteryReportData& report,
                                     const AppLocalizations& l10n) {
  QList<BatteryLineView> details;
  details.append({QStringLiteral("status"), report.isCharging ? G::Plug : G::Power,
                  l10n.toolKext_detailStatus(), batteryPowerText(l10n, report)});
  if (report.isCharging && report.minutesToFull) {
    details.append({QStringLiteral("toFull"), G::Clock, l10n.toolBattery_timeToFull(),
                    batteryDurationText(l10n, *report.minutesToFull)});
  }
  if (!report.isCharging && report.minutesToEmpty) {
    details.append({QStringLiteral("toEmpty"), G::Clock, l10n.toolBattery_timeToEmpty(),
                    batteryDurationText(l10n, *report.minutesToEmpty)});
  }
  if (report.amperage) {
    details.append({QStringLiteral("amperage"), G::Zap, l10n.toolBattery_amperage(),
                    QString::number(std::lround(*report.amperage)) + QStringLiteral(" mA")});
  }
  return details;
}

QList<BatteryLineView> facts(const BatteryReportData& report, const AppLocalizations& l10n) {
  QList<BatteryLineView> rows;
  rows.append({QStringLiteral("model"), 0, l10n.toolSmart_model(),
               report.model.isEmpty() ? l10n.common_unknown() : report.model});
  if (report.serialNumber) {
    rows.append(
        {QStringLiteral("serial"), 0, l10n.toolBattery_serialNumber(), *report.serialNumber});
  }
  if (report.manufactureDate) {
    rows.append(
        {QStringLiteral("made"), 0, l10n.toolBattery_manufactureDate(), *report.manufactureDate});
  }
  if (report.ageMonths) {
    rows.append(
        {QStringLiteral("age"), 0, l10n.toolBattery_age(), batteryAgeText(l10n, report.ageMonths)});
  }
  return rows;
}

void fillReport(BatteryToolView& view, const BatteryReportData& report,
                const AppLocalizations& l10n) {
  view.conditionKnown = !report.condition.isEmpty();
  view.ringValue = view.conditionKnown ? std::clamp(report.healthPercent / 100.0, 0.0, 1.0) : 0.0;
  view.healthValue = view.conditionKnown
                         ? QString::number(std::lround(report.healthPercent)) + QLatin1Char('%')
                         : QStringLiteral("-");
  view.healthLabel = l10n.toolBattery_health();
  if (view.conditionKnown)
    view.healthStatus = statusName(batteryHealthStatus(report.healthPercent));
  view.conditionText = batteryConditionText(l10n, report.condition);
  view.conditionTone =
      view.conditionKnown
          ? badgeToneName(batteryStatusTone(batteryConditionStatus(report.condition)))
          : QStringLiteral("neutral");
  view.statisticsTitle = l10n.toolBattery_statistics();
  view.cards = statCards(report, l10n);
  view.chargeTitle = l10n.toolBattery_currentCharge();
  view.charging = report.isCharging;
  view.chargePercent = QString::number(std::lround(report.chargePercent)) + QLatin1Char('%');
  view.chargeAmount = QString::number(report.currentCharge) + QStringLiteral(" / ") +
                      QString::number(report.fullChargeCapacity) + QStringLiteral(" mAh");
  view.chargeFraction = std::clamp(report.chargePercent / 100.0, 0.0, 1.0);
  view.details = chargeDetails(report, l10n);
  view.manufacturingTitle = l10n.toolBattery_manufacturing();
  view.facts = facts(report, l10n);
}

}  // namespace

QString batteryConditionText(const AppLocalizations& l10n, const QString& condition) {
  if (condition.isEmpty()) return l10n.toolBattery_conditionUnknown();
  if (condition == QLatin1String("Normal")) return l10n.toolBattery_conditionNormal();
  if (condition == QLatin1String("Fair")) return l10n.toolBattery_conditionFair();
  if (condition == QLatin1String("Service Recommended")) {
    return l10n.toolBattery_conditionServiceRecommended();
  }
  if (condition == QLatin1String("Service Battery")) {
    return l10n.toolBattery_conditionServiceBattery();
  }
  return condition;
}

QString batteryPowerText(const AppLocalizations& l10n, const BatteryReportData& report) {
  if (report.isCharging) return l10n.toolBattery_charging();
  const bool full = report.chargePercent >= 99;
  if (!report.externalConnected) {
    return full ? l10n.toolBattery_fullyCharged() : l10n.toolBattery_notCharging();
  }
  if (*report.externalConnected) {
    return full ? l10n.toolBattery_fullPluggedIn() : l10n.toolBattery_pluggedInNotCharging();
  }
  return full ? l10n.toolBattery_fullOnBattery() : l10n.toolBattery_onBattery();
}

QString batteryDurationText(const AppLocalizations& l10n, qint64 minutes) {
  const int hours = static_cast<int>(minutes / 60);
  const int rest = static_cast<int>(minutes % 60);
  return hours < 1 ? l10n.toolBattery_durationMinutes(rest)
                   : l10n.toolBattery_durationHoursMinutes(hours, rest);
}

QString batteryAgeText(const AppLocalizations& l10n, std::optional<qint64> months) {
  if (!months) return l10n.common_unknown();
  if (*months < 1) return l10n.toolBattery_ageUnderMonth();
  const int years = static_cast<int>(*months / 12);
  const int rest = static_cast<int>(*months % 12);
  if (years == 0) return l10n.toolBattery_ageMonths(rest);
  if (rest == 0) return l10n.toolBattery_ageYears(years);
  return l10n.toolBattery_ageYearsMonths(l10n.toolBattery_ageYears(years),
                                         l10n.toolBattery_ageMonths(rest));
}

BatteryToolView batteryToolView(const BatteryReportState& state, const AppLocalizations& l10n) {
  BatteryToolView view;
  view.title = l10n.toolBattery_title();
  view.loading = state.isLoading;
  view.buttonLabel = state.isLoading ? l10n.common_loading() : l10n.common_refresh();
  view.noBatteryTitle = l10n.toolBattery_noBattery();
  if (state.isLoading) {
    view.body = QStringLiteral("loading");
  } else if (const std::optional<QString> error = state.errorText(l10n)) {
    view.body = QStringLiteral("none");
    view.noBatteryMessage = *error;
  } else if (!state.report) {
    view.body = QStringLiteral("none");
    view.noBatteryMessage = l10n.toolBattery_noData();
  } else {
    view.body = QStringLiteral("report");
    fillReport(view, *state.report, l10n);
  }
  return view;
}

}  // namespace zt::app::tools
