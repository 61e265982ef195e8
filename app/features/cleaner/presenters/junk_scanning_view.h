#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>

#include "features/cleaner/presenters/view_context.h"
#include "features/cleaner/presenters/view_rows.h"
#include "features/cleaner/state/scan_state.h"

namespace zt::app::cleaner {

// One phase of the running scan in the sequence card.
struct JunkPhaseRow {
  Q_GADGET
  QML_VALUE_TYPE(junkPhaseRow)
  Q_PROPERTY(QString label MEMBER label)
  // "waiting", "running" or "done".
  Q_PROPERTY(QString state MEMBER state)
  // Its start on the mission clock, "next" for the phase after the running one, else "".
  Q_PROPERTY(QString time MEMBER time)
  // The share of its categories scanned, 0..1.
  Q_PROPERTY(double progress MEMBER progress)
  // What its scanned categories found.
  Q_PROPERTY(QList<zt::app::cleaner::JunkSizedLine> found MEMBER found)
  // The last phase draws no line down to a next one.
  Q_PROPERTY(bool last MEMBER last)

 public:
  QString label;
  QString state;
  QString time;
  double progress = 0;
  QList<JunkSizedLine> found;
  bool last = false;
  bool operator==(const JunkPhaseRow&) const = default;
};

// The running scan: the phase sequence, the found figure with its step and clock, the
// found-over-time chart, three small figures and what the core is reading.
struct JunkScanningView {
  Q_GADGET
  QML_VALUE_TYPE(junkScanningView)
  Q_PROPERTY(QString sequenceTitle MEMBER sequenceTitle)
  // "phase 2 of 3".
  Q_PROPERTY(QString phaseTrailer MEMBER phaseTrailer)
  Q_PROPERTY(QList<zt::app::cleaner::JunkPhaseRow> phases MEMBER phases)
  Q_PROPERTY(QString soundNote MEMBER soundNote)
  Q_PROPERTY(QString foundCaption MEMBER foundCaption)
  // The found size split into its number and unit.
  Q_PROPERTY(QString figureNumber MEMBER figureNumber)
  Q_PROPERTY(QString figureUnit MEMBER figureUnit)
  // The category being scanned, or that the scan is starting.
  Q_PROPERTY(QString stepText MEMBER stepText)
  Q_PROPERTY(QString elapsedCaption MEMBER elapsedCaption)
  // The scan's start, which the clock counts from (invalid before it started).
  Q_PROPERTY(QDateTime startedAt MEMBER startedAt)
  Q_PROPERTY(QString trajectoryCaption MEMBER trajectoryCaption)
  // From (0, 0), x in seconds, y in the chart's unit; the axes' ends.
  Q_PROPERTY(QList<QPointF> chartPoints MEMBER chartPoints)
  Q_PROPERTY(double chartXMax MEMBER chartXMax)
  Q_PROPERTY(double chartYMax MEMBER chartYMax)
  // Rate, files found and the depth.
  Q_PROPERTY(QList<zt::app::cleaner::JunkFigureTile> tiles MEMBER tiles)
  // What the core reads now, else the largest items just found.
  Q_PROPERTY(QString readingTitle MEMBER readingTitle)
  Q_PROPERTY(QString readingTrailer MEMBER readingTrailer)
  Q_PROPERTY(QStringList readingPaths MEMBER readingPaths)
  Q_PROPERTY(QString readingEmpty MEMBER readingEmpty)
  Q_PROPERTY(QString nothingRemovedTitle MEMBER nothingRemovedTitle)
  Q_PROPERTY(QString nothingRemovedBody MEMBER nothingRemovedBody)

 public:
  QString sequenceTitle;
  QString phaseTrailer;
  QList<JunkPhaseRow> phases;
  QString soundNote;
  QString foundCaption;
  QString figureNumber;
  QString figureUnit;
  QString stepText;
  QString elapsedCaption;
  QDateTime startedAt;
  QString trajectoryCaption;
  QList<QPointF> chartPoints;
  double chartXMax = 1;
  double chartYMax = 1;
  QList<JunkFigureTile> tiles;
  QString readingTitle;
  QString readingTrailer;
  QStringList readingPaths;
  QString readingEmpty;
  QString nothingRemovedTitle;
  QString nothingRemovedBody;
};

// The phases of a scan in the order they first appear among the planned categories.
QList<JunkPhaseRow> junkPhaseRows(const ScanState& scan, const ViewContext& context);
JunkScanningView junkScanningView(const ScanState& scan, const ViewContext& context);

}  // namespace zt::app::cleaner
