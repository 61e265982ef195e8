#include "features/tools/models/ping_chart.h"

#include <algorithm>
#include <cmath>

#include "shared/utils/formatters.h"

namespace zt::app::tools {

QList<PingResult> pingChartWindow(const QList<PingResult>& results) {
  return results.size() <= kPingChartWindow ? results : results.last(kPingChartWindow);
}

double pingChartTop(const QList<PingResult>& window) {
  double largest = 1.0;
  for (const PingResult& result : window) {
    if (result.isReply()) largest = std::max(largest, *result.latencyMs);
  }
  // A product that lands on a whole number stays there despite rounding noise.
  return std::ceil(largest * 1.2 - 1e-9);
}

QList<double> pingChartLabels(double top) {
  const double step = std::max(top / 5.0, 1.0);
  QList<double> labels;
  for (int i = 1; step * i < top - 1e-6; ++i) labels.append(step * i);
  return labels;
}

QString pingAxisText(double value) { return formatDecimal(value, value < 10 ? 1 : 0); }

}  // namespace zt::app::tools
