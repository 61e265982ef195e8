#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include "features/tools/state/ping_notifier.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// A count choice of the ping tool: 0 (until stopped), 10, 50 or 100.
struct PingCountChip {
  Q_GADGET
  QML_VALUE_TYPE(pingCountChip)
  Q_PROPERTY(int count MEMBER count)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(bool selected MEMBER selected)

 public:
  int count = 0;
  QString label;
  bool selected = false;
  bool operator==(const PingCountChip&) const = default;
};

// One figure of the statistics bar; `tone` "critical" draws the status glyph beside it,
// `muted` the secondary colour.
struct PingStatItem {
  Q_GADGET
  QML_VALUE_TYPE(pingStatItem)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QString tone MEMBER tone)
  Q_PROPERTY(bool muted MEMBER muted)

 public:
  QString label;
  QString value;
  QString tone;
  bool muted = false;
  bool operator==(const PingStatItem&) const = default;
};

// The latency chart of the newest fifty results: reply points, time-out marks at 0.95 of
// the top, the left labels and one tooltip per x.
struct PingChartView {
  Q_GADGET
  QML_VALUE_TYPE(pingChartView)
  Q_PROPERTY(QList<QPointF> replies MEMBER replies)
  Q_PROPERTY(QList<QPointF> timeouts MEMBER timeouts)
  Q_PROPERTY(double top MEMBER top)
  Q_PROPERTY(QList<double> labelValues MEMBER labelValues)
  Q_PROPERTY(QStringList labelTexts MEMBER labelTexts)
  Q_PROPERTY(QStringList tooltips MEMBER tooltips)
  Q_PROPERTY(int span MEMBER span)

 public:
  QList<QPointF> replies;
  QList<QPointF> timeouts;
  double top = 2;
  QList<double> labelValues;
  QStringList labelTexts;
  QStringList tooltips;
  int span = 50;
  bool operator==(const PingChartView&) const = default;
};

struct PingToolView {
  Q_GADGET
  QML_VALUE_TYPE(pingToolView)
  Q_PROPERTY(QString host MEMBER host)
  Q_PROPERTY(QString hostHint MEMBER hostHint)
  Q_PROPERTY(bool running MEMBER running)
  Q_PROPERTY(QString startStopLabel MEMBER startStopLabel)
  Q_PROPERTY(QString resetTip MEMBER resetTip)
  Q_PROPERTY(QString countLabel MEMBER countLabel)
  Q_PROPERTY(QList<zt::app::tools::PingCountChip> counts MEMBER counts)
  Q_PROPERTY(QString recentLabel MEMBER recentLabel)
  Q_PROPERTY(QStringList recentHosts MEMBER recentHosts)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(bool hasChart MEMBER hasChart)
  Q_PROPERTY(QString placeholder MEMBER placeholder)
  Q_PROPERTY(QString axisTitle MEMBER axisTitle)
  Q_PROPERTY(QString replyLabel MEMBER replyLabel)
  Q_PROPERTY(QString timeoutLabel MEMBER timeoutLabel)
  Q_PROPERTY(QString pingCount MEMBER pingCount)
  Q_PROPERTY(zt::app::tools::PingChartView chart MEMBER chart)
  Q_PROPERTY(QList<zt::app::tools::PingStatItem> stats MEMBER stats)

 public:
  QString host;
  QString hostHint;
  bool running = false;
  QString startStopLabel;
  QString resetTip;
  QString countLabel;
  QList<PingCountChip> counts;
  QString recentLabel;
  QStringList recentHosts;
  QString errorText;
  bool hasChart = false;
  QString placeholder;
  QString axisTitle;
  QString replyLabel;
  QString timeoutLabel;
  QString pingCount;
  PingChartView chart;
  QList<PingStatItem> stats;
  bool operator==(const PingToolView&) const = default;
};

PingChartView pingChartView(const QList<PingResult>& results, const AppLocalizations& l10n);
QList<PingStatItem> pingStatItems(const PingStats& stats, const AppLocalizations& l10n);
PingToolView pingToolView(const PingState& state, int chosenCount, const AppLocalizations& l10n);

}  // namespace zt::app::tools
