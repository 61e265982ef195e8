#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>

#include "features/tools/models/disk_bench.h"

namespace zt::app::tools {

// A size or path chip of the toolbar: its label, the value it sets and whether it is on.
struct BenchChipView {
  Q_GADGET
  QML_VALUE_TYPE(benchChipView)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(bool selected MEMBER selected)

 public:
  QString label;
  QString value;
  bool selected = false;
  bool operator==(const BenchChipView&) const = default;
};

// One of the four phase steps: "done" (a check), "current" (a spinner) or "todo" (its number).
struct BenchStepView {
  Q_GADGET
  QML_VALUE_TYPE(benchStepView)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString mark MEMBER mark)
  Q_PROPERTY(int number MEMBER number)

 public:
  QString label;
  QString mark;
  int number = 0;
  bool operator==(const BenchStepView&) const = default;
};

// A result card and its bar in the comparison chart (height as a share of the tallest).
struct BenchMetricView {
  Q_GADGET
  QML_VALUE_TYPE(benchMetricView)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QString unit MEMBER unit)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString axisLabel MEMBER axisLabel)
  Q_PROPERTY(qreal share MEMBER share)
  Q_PROPERTY(QString tooltip MEMBER tooltip)

 public:
  QString key;
  QString label;
  QString value;
  QString unit;
  int icon = 0;
  QString axisLabel;
  qreal share = 0;
  QString tooltip;
  bool operator==(const BenchMetricView&) const = default;
};

// The disk benchmark as it stands: the toolbar, the alerts and which body shows ("idle",
// "running" or "results") with that body's texts.
struct DiskBenchToolView {
  Q_GADGET
  QML_VALUE_TYPE(diskBenchToolView)
  Q_PROPERTY(QString volumePath MEMBER volumePath)
  Q_PROPERTY(QString volumeHint MEMBER volumeHint)
  Q_PROPERTY(bool running MEMBER running)
  Q_PROPERTY(QString mainLabel MEMBER mainLabel)
  Q_PROPERTY(QString testSizeLabel MEMBER testSizeLabel)
  Q_PROPERTY(QList<zt::app::tools::BenchChipView> sizes MEMBER sizes)
  Q_PROPERTY(QString pathsLabel MEMBER pathsLabel)
  Q_PROPERTY(QList<zt::app::tools::BenchChipView> paths MEMBER paths)
  Q_PROPERTY(QString inProgress MEMBER inProgress)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QString idleHint MEMBER idleHint)
  Q_PROPERTY(QString idleNote MEMBER idleNote)
  Q_PROPERTY(int phaseIcon MEMBER phaseIcon)
  Q_PROPERTY(QString stepText MEMBER stepText)
  Q_PROPERTY(QString phaseTitle MEMBER phaseTitle)
  Q_PROPERTY(qreal progress MEMBER progress)
  Q_PROPERTY(QString percent MEMBER percent)
  Q_PROPERTY(QList<zt::app::tools::BenchStepView> steps MEMBER steps)
  Q_PROPERTY(QString resultsTitle MEMBER resultsTitle)
  Q_PROPERTY(QString summary MEMBER summary)
  Q_PROPERTY(QList<zt::app::tools::BenchMetricView> metrics MEMBER metrics)
  Q_PROPERTY(QString comparisonTitle MEMBER comparisonTitle)
  Q_PROPERTY(QString runAgainLabel MEMBER runAgainLabel)
  Q_PROPERTY(QString cachingNote MEMBER cachingNote)
  Q_PROPERTY(QString cachedNote MEMBER cachedNote)

 public:
  QString volumePath;
  QString volumeHint;
  bool running = false;
  QString mainLabel;
  QString testSizeLabel;
  QList<BenchChipView> sizes;
  QString pathsLabel;
  QList<BenchChipView> paths;
  QString inProgress;  // empty unless running
  QString errorText;   // empty without an error
  QString body;
  QString idleHint;
  QString idleNote;
  int phaseIcon = 0;
  QString stepText;
  QString phaseTitle;
  qreal progress = 0;
  QString percent;
  QList<BenchStepView> steps;
  QString resultsTitle;
  QString summary;
  QList<BenchMetricView> metrics;  // seq. read, seq. write, random read, random write
  QString comparisonTitle;
  QString runAgainLabel;
  QString cachingNote;
  QString cachedNote;  // empty unless the figures went through the page cache
  bool operator==(const DiskBenchToolView&) const = default;
};

// HOME, else USERPROFILE, else "/".
QString benchHomeFolder();
DiskBenchToolView diskBenchToolView(const BenchState& state, const AppLocalizations& l10n,
                                    const QString& homeFolder = benchHomeFolder());

}  // namespace zt::app::tools
