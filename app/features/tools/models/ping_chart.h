#pragma once

#include <QList>
#include <QString>

#include "features/tools/models/ping_output.h"

namespace zt::app::tools {

inline constexpr int kPingChartWindow = 50;

// The newest fifty results, which the latency chart shows at x 0 to 49.
QList<PingResult> pingChartWindow(const QList<PingResult>& results);
// The top of the latency scale: the largest reply (at least 1) times 1.2, raised to a whole
// number; 2 for a window without replies.
double pingChartTop(const QList<PingResult>& window);
// The left labels: every top / 5 (at least every 1), without 0 and the top.
QList<double> pingChartLabels(double top);
// One decimal below 10, none from 10 on.
QString pingAxisText(double value);

}  // namespace zt::app::tools
