#include "features/monitor/presenters/metric_chart_view.h"

#include <algorithm>

#include "features/monitor/presenters/monitor_texts.h"
#include "l10n/app_localizations.h"

namespace zt::app::monitor {

MetricChartView metricChartView(const QList<double>& history, std::optional<double> fixedTop,
                                const QString& unit, const AppLocalizations& l10n) {
  MetricChartView view;
  view.waitingText = l10n.monitor_waitingForData();
  view.waitingLabel = l10n.monitor_chartWaitingForData();
  view.waiting = history.isEmpty();
  view.values = history.mid(std::max<qsizetype>(0, history.size() - kChartWindow));
  view.span = kChartWindow;
  if (fixedTop) {
    view.top = *fixedTop;
  } else {
    const double largest =
        view.values.isEmpty() ? 0 : *std::max_element(view.values.begin(), view.values.end());
    view.top = std::max(1.0, largest * 1.1);
  }
  for (double value : view.values) view.tooltips << decimals(value, 1) + unit;
  return view;
}

MetricChartView percentLineView(const QList<double>& values) {
  MetricChartView view;
  view.waiting = values.isEmpty();
  view.values = values;
  view.span = static_cast<int>(std::max<qsizetype>(values.size(), 2));
  view.top = 100;
  return view;
}

}  // namespace zt::app::monitor
