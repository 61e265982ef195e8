#include "features/tools/presenters/speed_tool_view.h"

#include <algorithm>

#include "core/theme/chart_style.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::tools {
namespace {

const QString kMbps = QStringLiteral("Mbps");

QString rate(const std::optional<double>& mbps) {
  return mbps ? formatDecimal(*mbps, 1) : QStringLiteral("--");
}
QString withUnit(const QString& value, const QString& unit) {
  return value + QLatin1Char(' ') + unit;
}
QString milliseconds(const std::optional<int>& ms) {
  return ms ? QString::number(*ms) : QStringLiteral("--");
}

QString phaseKey(SpeedTestPhase phase) {
  switch (phase) {
    case SpeedTestPhase::latency:
      return QStringLiteral("latency");
    case SpeedTestPhase::download:
      return QStringLiteral("download");
    case SpeedTestPhase::upload:
      return QStringLiteral("upload");
    default:
      return {};
  }
}

QString phaseTitle(const SpeedTestState& state, const AppLocalizations& l10n) {
  switch (state.phase) {
    case SpeedTestPhase::latency:
      return l10n.toolSpeed_measuringLatency();
    case SpeedTestPhase::download:
      return state.currentMbps ? withUnit(rate(*state.currentMbps), kMbps)
                               : l10n.toolSpeed_downloading();
    case SpeedTestPhase::upload:
      return l10n.toolSpeed_uploading();
    default:
      return {};
  }
}

QList<SpeedCardView> cardsOf(const SpeedTestResult& result, const AppLocalizations& l10n) {
  return {
      {QStringLiteral("download"), rate(result.downloadMbps), kMbps, l10n.monitor_download(), {}},
      {QStringLiteral("upload"), rate(result.uploadMbps), kMbps, l10n.monitor_upload(), {}},
      {QStringLiteral("latency"), milliseconds(result.latencyMs), QStringLiteral("ms"),
       l10n.toolSpeed_latency(),
       result.latencyMs ? speedLatencyTone(*result.latencyMs) : QString()},
  };
}

}  // namespace

QString speedTestPhaseText(const AppLocalizations& l10n, SpeedTestPhase phase) {
  switch (phase) {
    case SpeedTestPhase::latency:
      return l10n.toolSpeed_phaseLatency();
    case SpeedTestPhase::download:
      return l10n.toolSpeed_phaseDownload();
    case SpeedTestPhase::upload:
      return l10n.toolSpeed_phaseUpload();
    default:
      return {};
  }
}

QString speedLatencyTone(int latencyMs) {
  if (latencyMs <= 30) return {};
  return latencyMs <= 100 ? QStringLiteral("warning") : QStringLiteral("critical");
}

SpeedChartView speedChartView(const QList<SpeedTestResult>& history, const AppLocalizations& l10n) {
  SpeedChartView chart;
  double largest = 1;
  for (int i = 0; i < history.size(); ++i) {
    const SpeedTestResult& result = history.at(i);
    const double download = result.downloadMbps.value_or(0);
    const double upload = result.uploadMbps.value_or(0);
    chart.downloads.append(download);
    chart.uploads.append(upload);
    largest = std::max({largest, download, upload});
    chart.groupLabels.append(QStringLiteral("#%1").arg(i + 1));
    chart.tooltips.append(withUnit(rate(result.downloadMbps), kMbps) + QLatin1Char('\n') +
                          l10n.monitor_download());
    chart.tooltips.append(withUnit(rate(result.uploadMbps), kMbps) + QLatin1Char('\n') +
                          l10n.monitor_upload());
  }
  chart.top = largest * 1.2;
  chart.labelValues = chart_style::gridLines(chart.top);
  for (double value : chart.labelValues) chart.labelTexts.append(formatDecimal(value, 0));
  return chart;
}

SpeedToolView speedToolView(const SpeedTestState& state, const AppLocalizations& l10n) {
  SpeedToolView view;
  view.title = l10n.toolSpeed_title();
  view.running = state.isRunning;
  view.phaseText = state.isRunning ? speedTestPhaseText(l10n, state.phase) : QString();
  if (!state.history.isEmpty() && !state.isRunning) {
    view.badge = l10n.toolSpeed_testCount(int(state.history.size()));
  }
  if (state.error) {
    const QString detail = state.errorDetail.value_or(QString());
    switch (*state.error) {
      case SpeedTestError::unreachable:
        view.errorText = l10n.toolSpeed_failed(l10n.toolSpeed_unreachable());
        break;
      case SpeedTestError::untrusted:
        view.errorText = l10n.toolSpeed_failed(l10n.toolSpeed_untrusted(detail));
        break;
      case SpeedTestError::failed:
        view.errorText = l10n.toolSpeed_failed(detail);
        break;
    }
  }
  if (state.phase == SpeedTestPhase::idle && !state.result) {
    view.body = QStringLiteral("idle");
  } else if (state.isRunning) {
    view.body = QStringLiteral("running");
  } else if (!state.result) {
    view.body = QStringLiteral("empty");
  } else {
    view.body = QStringLiteral("results");
  }
  view.startLabel = l10n.toolSpeed_start();
  view.phase = phaseKey(state.phase);
  view.phaseTitle = phaseTitle(state, l10n);
  view.progress = state.progress;
  view.percent = QString::number(qRound(state.progress * 100)) + QLatin1Char('%');
  view.cancelLabel = l10n.common_cancel();
  if (state.result) view.cards = cardsOf(*state.result, l10n);
  view.runAgainLabel = l10n.toolSpeed_runAgain();
  view.showChart = state.history.size() >= 2;
  view.chartTitle = l10n.toolSpeed_history();
  view.chart = speedChartView(state.history, l10n);
  view.downloadLabel = l10n.monitor_download();
  view.uploadLabel = l10n.monitor_upload();
  view.showTable = !state.history.isEmpty();
  view.tableTitle = l10n.toolSpeed_testHistory();
  view.timeLabel = l10n.toolSpeed_time();
  view.latencyLabel = l10n.toolSpeed_latency();
  for (auto it = state.history.crbegin(); it != state.history.crend(); ++it) {
    view.rows.append({it->timestamp.toString(QStringLiteral("HH:mm:ss")),
                      withUnit(rate(it->downloadMbps), kMbps),
                      withUnit(rate(it->uploadMbps), kMbps),
                      withUnit(milliseconds(it->latencyMs), QStringLiteral("ms"))});
  }
  return view;
}

}  // namespace zt::app::tools
