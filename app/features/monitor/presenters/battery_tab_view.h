#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "features/monitor/models/charge_samples.h"
#include "features/monitor/presenters/metric_chart_view.h"
#include "features/monitor/presenters/monitor_rows.h"
#include "features/monitor/services/battery_report_source.h"
#include "features/monitor/state/battery_state.h"
#include "features/monitor/state/extra_readings_notifier.h"
#include "shared/utils/readings.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::monitor {

// The Battery tab: a progress indicator before the first reading, the no-battery texts,
// or the charge card, the "now" card, the 24-hour chart and the health and capacity
// cards.
struct BatteryTabView {
  Q_GADGET
  QML_VALUE_TYPE(batteryTabView)
  Q_PROPERTY(bool loading MEMBER loading)
  Q_PROPERTY(bool hasBattery MEMBER hasBattery)
  Q_PROPERTY(QString noBatteryTitle MEMBER noBatteryTitle)
  Q_PROPERTY(QString noBatteryDetail MEMBER noBatteryDetail)
  Q_PROPERTY(int chargeGlyph MEMBER chargeGlyph)
  Q_PROPERTY(QString percent MEMBER percent)
  Q_PROPERTY(QString power MEMBER power)
  Q_PROPERTY(double fraction MEMBER fraction)
  // "2h 5m remaining"; empty while charging or unknown.
  Q_PROPERTY(QString timeLeft MEMBER timeLeft)
  Q_PROPERTY(QString nowTitle MEMBER nowTitle)
  Q_PROPERTY(QList<zt::app::monitor::MonitorValueRow> nowRows MEMBER nowRows)
  Q_PROPERTY(QString chartTitle MEMBER chartTitle)
  Q_PROPERTY(bool showChart MEMBER showChart)
  Q_PROPERTY(QString chartEmpty MEMBER chartEmpty)
  Q_PROPERTY(zt::app::monitor::MetricChartView chart MEMBER chart)
  Q_PROPERTY(QString healthTitle MEMBER healthTitle)
  Q_PROPERTY(QList<zt::app::monitor::MonitorValueRow> healthRows MEMBER healthRows)
  Q_PROPERTY(QString capacityTitle MEMBER capacityTitle)
  Q_PROPERTY(QList<zt::app::monitor::MonitorValueRow> capacityRows MEMBER capacityRows)
  Q_PROPERTY(QString toolLinksCaption MEMBER toolLinksCaption)
  Q_PROPERTY(QStringList toolLinks MEMBER toolLinks)

 public:
  bool loading = true;
  bool hasBattery = false;
  QString noBatteryTitle;
  QString noBatteryDetail;
  int chargeGlyph = 0;
  QString percent;
  QString power;
  double fraction = 0;
  QString timeLeft;
  QString nowTitle;
  QList<MonitorValueRow> nowRows;
  QString chartTitle;
  bool showChart = false;
  QString chartEmpty;
  MetricChartView chart;
  QString healthTitle;
  QList<MonitorValueRow> healthRows;
  QString capacityTitle;
  QList<MonitorValueRow> capacityRows;
  // The workshop tools linked below the cards, by key.
  QString toolLinksCaption;
  QStringList toolLinks;
  bool operator==(const BatteryTabView&) const = default;
};

BatteryTabView batteryTabView(const BatteryState& battery,
                              const std::optional<BatteryElectrical>& electrical,
                              const ExtraReadingsState& extra, const QList<ChargeSample>& samples,
                              const QString& platform, const AppLocalizations& l10n);

// A reading status as the rows carry it: 0 normal, 1 warning, 2 critical.
int statusCode(BatteryReadingStatus status);

}  // namespace zt::app::monitor
