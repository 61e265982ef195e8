#include "features/tools/presenters/disk_bench_tool_view.h"

#include <algorithm>
#include <cmath>

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "theme/zm_glyph.h"

namespace zt::app::tools {
namespace {

using G = kit::ZmGlyph::Value;

int phaseIcon(BenchPhase phase) {
  switch (phase) {
    case BenchPhase::seqWrite:
      return G::Save;
    case BenchPhase::seqRead:
      return G::FileText;
    case BenchPhase::randWrite:
      return G::Zap;
    case BenchPhase::randRead:
      return G::Search;
    case BenchPhase::idle:
    case BenchPhase::complete:
      break;
  }
  return G::Gauge;
}

QList<BenchStepView> stepViews(BenchPhase phase, const AppLocalizations& l10n) {
  const QString labels[] = {l10n.toolBench_seqWriteShort(), l10n.toolBench_seqReadShort(),
                            l10n.toolBench_randWriteShort(), l10n.toolBench_randReadShort()};
  const int current = benchStep(phase);
  QList<BenchStepView> steps;
  for (int number = 1; number <= 4; ++number) {
    QString mark = QStringLiteral("todo");
    if (current > 0 && number < current) mark = QStringLiteral("done");
    if (number == current) mark = QStringLiteral("current");
    steps.append({labels[number - 1], mark, number});
  }
  return steps;
}

QList<BenchMetricView> metricViews(const BenchResult& result, const AppLocalizations& l10n) {
  const QString mbps = QStringLiteral("MB/s");
  const QString iops = QStringLiteral("IOPS");
  QList<BenchMetricView> metrics = {
      {QStringLiteral("seqRead"),
       l10n.toolBench_seqReadShort(),
       formatDecimal(result.seqReadMBps, 1),
       mbps,
       G::FileText,
       l10n.toolBench_axisSeqRead(),
       0,
       {}},
      {QStringLiteral("seqWrite"),
       l10n.toolBench_seqWriteShort(),
       formatDecimal(result.seqWriteMBps, 1),
       mbps,
       G::Save,
       l10n.toolBench_axisSeqWrite(),
       0,
       {}},
      {QStringLiteral("randRead"),
       l10n.toolBench_randomRead(),
       formatDecimal(result.randReadIops, 0),
       iops,
       G::Search,
       l10n.toolBench_axisRandRead(),
       0,
       {}},
      {QStringLiteral("randWrite"),
       l10n.toolBench_randomWrite(),
       formatDecimal(result.randWriteIops, 0),
       iops,
       G::Zap,
       l10n.toolBench_axisRandWrite(),
       0,
       {}},
  };
  const double values[] = {result.seqReadMBps, result.seqWriteMBps, result.randReadIops,
                           result.randWriteIops};
  const QString shortLabels[] = {l10n.toolBench_seqReadShort(), l10n.toolBench_seqWriteShort(),
                                 l10n.toolBench_randReadShort(), l10n.toolBench_randWriteShort()};
  const double top = *std::max_element(std::begin(values), std::end(values));
  for (int bar = 0; bar < 4; ++bar) {
    BenchMetricView& metric = metrics[bar];
    metric.share = top > 0 ? values[bar] / top : 0;
    metric.tooltip =
        shortLabels[bar] + QStringLiteral(": ") + metric.value + QLatin1Char(' ') + metric.unit;
  }
  return metrics;
}

}  // namespace

QString benchHomeFolder() {
  if (qEnvironmentVariableIsSet("HOME")) return qEnvironmentVariable("HOME");
  if (qEnvironmentVariableIsSet("USERPROFILE")) return qEnvironmentVariable("USERPROFILE");
  return QStringLiteral("/");
}

DiskBenchToolView diskBenchToolView(const BenchState& state, const AppLocalizations& l10n,
                                    const QString& homeFolder) {
  DiskBenchToolView view;
  view.volumePath = state.volumePath;
  view.volumeHint = l10n.toolBench_volumeHint();
  view.running = state.isRunning;
  view.mainLabel = state.isRunning ? l10n.common_cancel() : l10n.toolBench_run();
  view.testSizeLabel = l10n.toolBench_testSize();
  const std::pair<const char*, int> sizes[] = {{"256 MB", 256}, {"512 MB", 512}, {"1 GB", 1024}};
  for (const auto& [label, megabytes] : sizes) {
    view.sizes.append(
        {QString::fromLatin1(label), QString::number(megabytes), state.testSizeMb == megabytes});
  }
  view.pathsLabel = l10n.toolBench_paths();
  view.paths = {{l10n.toolBench_home(), homeFolder, false},
                {QStringLiteral("/tmp"), QStringLiteral("/tmp"), false}};
  if (state.isRunning) view.inProgress = l10n.toolBench_inProgress();
  view.errorText = state.errorText(l10n).value_or(QString());
  view.body = state.isRunning ? QStringLiteral("running")
              : state.result  ? QStringLiteral("results")
                              : QStringLiteral("idle");
  view.idleHint = l10n.toolBench_idleHint(l10n.toolBench_run());
  view.idleNote = l10n.toolBench_idleNote();
  view.phaseIcon = phaseIcon(state.phase);
  view.stepText = l10n.toolBench_step(benchStep(state.phase), 4);
  view.phaseTitle = benchPhaseText(state.phase, l10n);
  view.progress = state.progress;
  view.percent = QString::number(std::lround(state.progress * 100)) + QLatin1Char('%');
  view.steps = stepViews(state.phase, l10n);
  view.resultsTitle = l10n.toolBench_results();
  view.comparisonTitle = l10n.toolBench_comparison();
  view.runAgainLabel = l10n.files_benchmarkRunAgain();
  if (state.result) {
    view.summary = l10n.toolBench_summary(state.result->testSizeMb,
                                          formatDecimal(state.result->elapsedMs / 1000.0, 1));
    view.metrics = metricViews(*state.result, l10n);
    view.cachingNote = l10n.toolBench_cachingNote(state.result->volumePath);
    if (state.result->throughCache) view.cachedNote = l10n.toolBench_cachedNote();
  }
  return view;
}

}  // namespace zt::app::tools
