#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/monitor/presenters/metric_chart_view.h"
#include "features/monitor/presenters/monitor_rows.h"
#include "features/monitor/state/extra_readings_notifier.h"
#include "shared/metrics/metrics_stream_state.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::monitor {

// The CPU card: total use as a figure and a bar, the cores in a grid of at most four
// columns, the core kinds and the history chart.
struct CpuSectionView {
  Q_GADGET
  QML_VALUE_TYPE(cpuSectionView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(double gauge MEMBER gauge)
  Q_PROPERTY(QString coresCaption MEMBER coresCaption)
  Q_PROPERTY(int columns MEMBER columns)
  Q_PROPERTY(QList<zt::app::monitor::CoreCell> cores MEMBER cores)
  // The performance and efficiency cores; empty when unknown.
  Q_PROPERTY(QString coreSplit MEMBER coreSplit)
  Q_PROPERTY(QString historyCaption MEMBER historyCaption)
  Q_PROPERTY(zt::app::monitor::MetricChartView chart MEMBER chart)

 public:
  QString title;
  QString value;
  double gauge = 0;
  QString coresCaption;
  int columns = 0;
  QList<CoreCell> cores;
  QString coreSplit;
  QString historyCaption;
  MetricChartView chart;
  bool operator==(const CpuSectionView&) const = default;
};

// The memory card: used of total as a figure and a bar, the caption of used, free and
// swap, the breakdown rows and the history chart.
struct MemorySectionView {
  Q_GADGET
  QML_VALUE_TYPE(memorySectionView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString headline MEMBER headline)
  Q_PROPERTY(double gauge MEMBER gauge)
  Q_PROPERTY(QString caption MEMBER caption)
  Q_PROPERTY(QList<zt::app::monitor::MonitorValueRow> breakdown MEMBER breakdown)
  Q_PROPERTY(QString historyCaption MEMBER historyCaption)
  Q_PROPERTY(zt::app::monitor::MetricChartView chart MEMBER chart)

 public:
  QString title;
  QString headline;
  double gauge = 0;
  QString caption;
  QList<MonitorValueRow> breakdown;
  QString historyCaption;
  MetricChartView chart;
  bool operator==(const MemorySectionView&) const = default;
};

// The network card: the interface, the rates, the totals since the start and two charts.
struct NetworkSectionView {
  Q_GADGET
  QML_VALUE_TYPE(networkSectionView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString interfaceName MEMBER interfaceName)
  Q_PROPERTY(QList<zt::app::monitor::MonitorValueRow> rates MEMBER rates)
  Q_PROPERTY(QString sent MEMBER sent)
  Q_PROPERTY(QString received MEMBER received)
  Q_PROPERTY(QString historyCaption MEMBER historyCaption)
  Q_PROPERTY(QString uploadLabel MEMBER uploadLabel)
  Q_PROPERTY(QString downloadLabel MEMBER downloadLabel)
  Q_PROPERTY(zt::app::monitor::MetricChartView uploadChart MEMBER uploadChart)
  Q_PROPERTY(zt::app::monitor::MetricChartView downloadChart MEMBER downloadChart)

 public:
  QString title;
  QString interfaceName;
  QList<MonitorValueRow> rates;
  QString sent;
  QString received;
  QString historyCaption;
  QString uploadLabel;
  QString downloadLabel;
  MetricChartView uploadChart;
  MetricChartView downloadChart;
  bool operator==(const NetworkSectionView&) const = default;
};

// The overview tab: a progress indicator until the first sample, then the cards.
struct OverviewView {
  Q_GADGET
  QML_VALUE_TYPE(overviewView)
  Q_PROPERTY(bool waiting MEMBER waiting)
  Q_PROPERTY(zt::app::monitor::CpuSectionView cpu MEMBER cpu)
  Q_PROPERTY(zt::app::monitor::MemorySectionView memory MEMBER memory)
  Q_PROPERTY(zt::app::monitor::NetworkSectionView network MEMBER network)

 public:
  bool waiting = true;
  CpuSectionView cpu;
  MemorySectionView memory;
  NetworkSectionView network;
  bool operator==(const OverviewView&) const = default;
};

// `platform` names the memory figures in the system's own words ("macos", "linux").
OverviewView overviewView(const MetricsStreamState& stream, const ExtraReadingsState& extra,
                          const AppLocalizations& l10n, const QString& platform);

// The columns of the per-core grid: as many as cores, at most four.
int coreColumns(qsizetype cores);

}  // namespace zt::app::monitor
