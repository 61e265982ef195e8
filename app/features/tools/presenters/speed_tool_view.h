#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>
#include <QStringList>

#include "features/tools/state/speed_test_notifier.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// One result card: `kind` "download", "upload" or "latency"; `tone` "", "warning" or
// "critical" (latency only).
struct SpeedCardView {
  Q_GADGET
  QML_VALUE_TYPE(speedCardView)
  Q_PROPERTY(QString kind MEMBER kind)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QString unit MEMBER unit)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString tone MEMBER tone)

 public:
  QString kind;
  QString value;
  QString unit;
  QString label;
  QString tone;
  bool operator==(const SpeedCardView&) const = default;
};

struct SpeedHistoryRowView {
  Q_GADGET
  QML_VALUE_TYPE(speedHistoryRowView)
  Q_PROPERTY(QString time MEMBER time)
  Q_PROPERTY(QString download MEMBER download)
  Q_PROPERTY(QString upload MEMBER upload)
  Q_PROPERTY(QString latency MEMBER latency)

 public:
  QString time;
  QString download;
  QString upload;
  QString latency;
  bool operator==(const SpeedHistoryRowView&) const = default;
};

// The grouped bars of the history, oldest at the left, on a scale of 0 to `top`.
struct SpeedChartView {
  Q_GADGET
  QML_VALUE_TYPE(speedChartView)
  Q_PROPERTY(QList<double> downloads MEMBER downloads)
  Q_PROPERTY(QList<double> uploads MEMBER uploads)
  Q_PROPERTY(double top MEMBER top)
  Q_PROPERTY(QList<double> labelValues MEMBER labelValues)
  Q_PROPERTY(QStringList labelTexts MEMBER labelTexts)
  Q_PROPERTY(QStringList groupLabels MEMBER groupLabels)
  Q_PROPERTY(QStringList tooltips MEMBER tooltips)

 public:
  QList<double> downloads;
  QList<double> uploads;
  double top = 1.2;
  QList<double> labelValues;
  QStringList labelTexts;
  QStringList groupLabels;
  QStringList tooltips;  // download and upload of each group in turn
  bool operator==(const SpeedChartView&) const = default;
};

struct SpeedToolView {
  Q_GADGET
  QML_VALUE_TYPE(speedToolView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(bool running MEMBER running)
  Q_PROPERTY(QString phaseText MEMBER phaseText)
  Q_PROPERTY(QString badge MEMBER badge)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QString startLabel MEMBER startLabel)
  Q_PROPERTY(QString phase MEMBER phase)
  Q_PROPERTY(QString phaseTitle MEMBER phaseTitle)
  Q_PROPERTY(double progress MEMBER progress)
  Q_PROPERTY(QString percent MEMBER percent)
  Q_PROPERTY(QString cancelLabel MEMBER cancelLabel)
  Q_PROPERTY(QList<zt::app::tools::SpeedCardView> cards MEMBER cards)
  Q_PROPERTY(QString runAgainLabel MEMBER runAgainLabel)
  Q_PROPERTY(bool showChart MEMBER showChart)
  Q_PROPERTY(QString chartTitle MEMBER chartTitle)
  Q_PROPERTY(zt::app::tools::SpeedChartView chart MEMBER chart)
  Q_PROPERTY(QString downloadLabel MEMBER downloadLabel)
  Q_PROPERTY(QString uploadLabel MEMBER uploadLabel)
  Q_PROPERTY(bool showTable MEMBER showTable)
  Q_PROPERTY(QString tableTitle MEMBER tableTitle)
  Q_PROPERTY(QString timeLabel MEMBER timeLabel)
  Q_PROPERTY(QString latencyLabel MEMBER latencyLabel)
  Q_PROPERTY(QList<zt::app::tools::SpeedHistoryRowView> rows MEMBER rows)

 public:
  QString title;
  bool running = false;
  QString phaseText;
  QString badge;  // empty: no badge
  QString errorText;
  QString body;  // "idle", "running", "empty" or "results"
  QString startLabel;
  QString phase;  // "latency", "download", "upload" or ""
  QString phaseTitle;
  double progress = 0;
  QString percent;
  QString cancelLabel;
  QList<SpeedCardView> cards;
  QString runAgainLabel;
  bool showChart = false;
  QString chartTitle;
  SpeedChartView chart;
  QString downloadLabel;
  QString uploadLabel;
  bool showTable = false;
  QString tableTitle;
  QString timeLabel;
  QString latencyLabel;
  QList<SpeedHistoryRowView> rows;
  bool operator==(const SpeedToolView&) const = default;
};

QString speedTestPhaseText(const AppLocalizations& l10n, SpeedTestPhase phase);
// "" up to 30 ms, "warning" to 100 ms, "critical" above.
QString speedLatencyTone(int latencyMs);
SpeedChartView speedChartView(const QList<SpeedTestResult>& history, const AppLocalizations& l10n);
SpeedToolView speedToolView(const SpeedTestState& state, const AppLocalizations& l10n);

}  // namespace zt::app::tools
