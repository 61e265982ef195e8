#include "features/monitor/presenters/overview_view.h"

#include <algorithm>
#include <cmath>

#include "features/monitor/presenters/monitor_texts.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::monitor {
namespace {

const QString kDotSeparator = QStringLiteral("  \u00B7  ");

double unitFraction(double value) { return std::clamp(value, 0.0, 1.0); }

CpuSectionView cpuSection(const MetricsStreamState& stream, const ExtraReadingsState& extra,
                          const AppLocalizations& l10n) {
  const MetricsSnapshot& sample = *stream.current;
  CpuSectionView view;
  view.title = l10n.monitor_cpu();
  view.value = percentText(sample.cpuUsage, 1);
  view.gauge = unitFraction(sample.cpuUsage / 100.0);
  const qsizetype cores = sample.perCoreUsage.size();
  if (cores > 0) {
    view.coresCaption = l10n.monitor_perCore() + QStringLiteral(" (%1)").arg(cores);
    view.columns = coreColumns(cores);
  }
  for (qsizetype i = 0; i < cores; ++i) {
    const double load = sample.perCoreUsage[i];
    view.cores << CoreCell{QString::number(i + 1), unitFraction(load / 100.0),
                           percentText(std::round(load), 0)};
  }
  if (extra.latest && extra.latest->cores) {
    view.coreSplit = l10n.monitor_coreSplit(static_cast<int>(extra.latest->cores->performance),
                                            static_cast<int>(extra.latest->cores->efficiency));
  }
  view.historyCaption = l10n.monitor_cpuHistory();
  view.chart = metricChartView(stream.cpuHistory, 100.0, QStringLiteral("%"), l10n);
  return view;
}

QList<MonitorValueRow> memoryBreakdown(const MemoryBreakdown& memory, const AppLocalizations& l10n,
                                       const QString& platform) {
  QList<MonitorValueRow> rows;
  rows << MonitorValueRow{0, QStringLiteral("Apps"), formatBytes(memory.apps), 0};
  if (memory.wired)
    rows << MonitorValueRow{0, l10n.monitor_memWired(platform), formatBytes(*memory.wired), 0};
  if (memory.compressed) {
    rows << MonitorValueRow{0, l10n.monitor_memCompressed(platform),
                            formatBytes(*memory.compressed), 0};
  }
  rows << MonitorValueRow{0, l10n.monitor_memCached(), formatBytes(memory.cached), 0};
  return rows;
}

MemorySectionView memorySection(const MetricsStreamState& stream, const ExtraReadingsState& extra,
                                const AppLocalizations& l10n, const QString& platform) {
  const MetricsSnapshot& sample = *stream.current;
  const QString gb = QStringLiteral(" GB");
  MemorySectionView view;
  view.title = l10n.monitor_memory();
  view.headline =
      gibibytes(sample.memoryUsed) + QStringLiteral(" / ") + gibibytes(sample.memoryTotal) + gb;
  view.gauge = sample.memoryTotal < 1 ? 0.0
                                      : unitFraction(static_cast<double>(sample.memoryUsed) /
                                                     static_cast<double>(sample.memoryTotal));
  QStringList caption{l10n.monitor_memoryUsedAmount(gibibytes(sample.memoryUsed) + gb),
                      l10n.monitor_memoryFreeAmount(gibibytes(sample.memoryFree) + gb)};
  if (sample.swapTotal > 0) {
    caption << l10n.monitor_swapAmount(gibibytes(sample.swapUsed),
                                       gibibytes(sample.swapTotal) + gb);
  }
  view.caption = caption.join(kDotSeparator);
  if (extra.latest && extra.latest->memory)
    view.breakdown = memoryBreakdown(*extra.latest->memory, l10n, platform);
  view.historyCaption = l10n.monitor_memoryHistory();
  view.chart = metricChartView(stream.memoryHistory, 100.0, QStringLiteral("%"), l10n);
  return view;
}

NetworkSectionView networkSection(const MetricsStreamState& stream, const AppLocalizations& l10n) {
  const MetricsSnapshot& sample = *stream.current;
  NetworkSectionView view;
  view.title = l10n.monitor_network();
  view.interfaceName = sample.interfaceName;
  view.uploadLabel = l10n.monitor_upload();
  view.downloadLabel = l10n.monitor_download();
  view.rates << MonitorValueRow{0, view.uploadLabel, formatSpeed(sample.uploadRate), 0}
             << MonitorValueRow{0, view.downloadLabel, formatSpeed(sample.downloadRate), 0};
  view.sent = l10n.monitor_sentAmount(formatBytes(sample.totalSent));
  view.received = l10n.monitor_receivedAmount(formatBytes(sample.totalReceived));
  view.historyCaption = l10n.monitor_networkHistory();
  view.uploadChart = metricChartView(stream.uploadHistory, std::nullopt, QString(), l10n);
  view.downloadChart = metricChartView(stream.downloadHistory, std::nullopt, QString(), l10n);
  return view;
}

}  // namespace

int coreColumns(qsizetype cores) { return static_cast<int>(std::min<qsizetype>(cores, 4)); }

OverviewView overviewView(const MetricsStreamState& stream, const ExtraReadingsState& extra,
                          const AppLocalizations& l10n, const QString& platform) {
  OverviewView view;
  view.waiting = !stream.current.has_value();
  if (view.waiting) return view;
  view.cpu = cpuSection(stream, extra, l10n);
  view.memory = memorySection(stream, extra, l10n, platform);
  view.network = networkSection(stream, l10n);
  return view;
}

}  // namespace zt::app::monitor
