#include "features/tools/presenters/ping_tool_view.h"

#include "features/tools/models/ping_chart.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::tools {
namespace {

const QString kNoFigure = QStringLiteral("--");

QString latencyFigure(const PingStats& stats, double value) {
  if (stats.sent == 0 || stats.received == 0) return kNoFigure;
  return formatDecimal(value, 1) + QStringLiteral(" ms");
}

}  // namespace

PingChartView pingChartView(const QList<PingResult>& results, const AppLocalizations& l10n) {
  const QList<PingResult> window = pingChartWindow(results);
  PingChartView chart;
  chart.span = kPingChartWindow;
  chart.top = pingChartTop(window);
  for (int x = 0; x < window.size(); ++x) {
    const PingResult& result = window.at(x);
    if (result.isReply()) {
      chart.replies.append(QPointF(x, *result.latencyMs));
      chart.tooltips.append(formatDecimal(*result.latencyMs, 2) + QStringLiteral(" ms"));
    } else {
      chart.timeouts.append(QPointF(x, 0.95 * chart.top));
      chart.tooltips.append(l10n.toolPing_timeout());
    }
  }
  chart.labelValues = pingChartLabels(chart.top);
  for (double value : chart.labelValues) chart.labelTexts.append(pingAxisText(value));
  return chart;
}

QList<PingStatItem> pingStatItems(const PingStats& stats, const AppLocalizations& l10n) {
  const QString loss =
      stats.sent == 0 ? kNoFigure : formatDecimal(stats.lossPercent, 1) + QLatin1Char('%');
  return {
      {l10n.toolPing_statMin(), latencyFigure(stats, stats.minMs), {}, false},
      {l10n.toolPing_statAvg(), latencyFigure(stats, stats.avgMs), {}, false},
      {l10n.toolPing_statMax(), latencyFigure(stats, stats.maxMs), {}, false},
      {l10n.toolPing_statLoss(), loss,
       stats.lossPercent > 0 ? QStringLiteral("critical") : QString(), false},
      {l10n.toolPing_statSent(), QString::number(stats.sent), {}, true},
      {l10n.toolPing_statReceived(), QString::number(stats.received), {}, true},
  };
}

PingToolView pingToolView(const PingState& state, int chosenCount, const AppLocalizations& l10n) {
  PingToolView view;
  view.host = state.host;
  view.hostHint = l10n.toolPing_hostHint();
  view.running = state.isRunning;
  view.startStopLabel = state.isRunning ? l10n.toolPing_stop() : l10n.toolPing_start();
  view.resetTip = l10n.common_reset();
  view.countLabel = l10n.toolPing_count();
  for (int count : {0, 10, 50, 100}) {
    view.counts.append({count, count == 0 ? l10n.toolPing_infinite() : QString::number(count),
                        count == chosenCount});
  }
  view.recentLabel = l10n.toolPing_recent();
  view.recentHosts = state.recentHosts;
  view.errorText = state.errorText(l10n).value_or(QString());
  view.hasChart = !state.results.isEmpty();
  view.placeholder =
      state.isRunning ? l10n.toolPing_waiting() : l10n.toolPing_idleHint(l10n.toolPing_start());
  view.axisTitle = l10n.toolPing_latencyAxis();
  view.replyLabel = l10n.toolPing_reply();
  view.timeoutLabel = l10n.toolPing_timeout();
  view.pingCount = l10n.toolPing_pingCount(int(state.results.size()));
  view.chart = pingChartView(state.results, l10n);
  view.stats = pingStatItems(state.stats, l10n);
  return view;
}

}  // namespace zt::app::tools
