#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

#include "core/records/activity_entry.h"
#include "core/records/mission_record.h"
#include "features/dashboard/presenters/dashboard_context.h"

namespace zt::app::dashboard {

// One event of the timeline: a past clean, scan or audit, or the next planned scan.
struct TimelineEvent {
  QDateTime at;
  QString description;
  QString figure;
  QString kind;  // "clean", "scan" or "planned"
  bool operator==(const TimelineEvent&) const = default;
};

// The mission timeline: 14 days back, 7 ahead.
struct TimelineView {
  Q_GADGET
  QML_VALUE_TYPE(timelineView)
  Q_PROPERTY(QString heading MEMBER heading)
  Q_PROPERTY(QString legend MEMBER legend)
  Q_PROPERTY(QDateTime from MEMBER from)
  Q_PROPERTY(QDateTime to MEMBER to)
  Q_PROPERTY(QDateTime now MEMBER now)
  // The events in the form the shared timeline draws them.
  Q_PROPERTY(QVariantList events READ eventList)
  Q_PROPERTY(QString nowLabel MEMBER nowLabel)
  // The Monday ticks' labels by ISO date ("2026-12-07" → "7. Dez.").
  Q_PROPERTY(QVariantMap dayLabels MEMBER dayLabels)
  Q_PROPERTY(QString semantics MEMBER semantics)
  Q_PROPERTY(bool scanning MEMBER scanning)
  Q_PROPERTY(QString emptyText MEMBER emptyText)

 public:
  QString heading;
  QString legend;
  QDateTime from;
  QDateTime to;
  QDateTime now;
  QList<TimelineEvent> events;
  QString nowLabel;
  QVariantMap dayLabels;
  QString semantics;
  bool scanning = false;
  QString emptyText;
  QVariantList eventList() const;
};

TimelineView timelineView(const QList<records::ActivityEntry>& activity, bool scanning,
                          const std::optional<QDateTime>& lastScan, AutoScanSchedule schedule,
                          const DashboardContext& context);

struct RecordFigure {
  Q_GADGET
  QML_VALUE_TYPE(recordFigure)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QString unit MEMBER unit)
  Q_PROPERTY(QString caption MEMBER caption)

 public:
  QString value;
  QString unit;
  QString caption;
  bool operator==(const RecordFigure&) const = default;
};

// The mission record's totals; not shown while the record is off.
struct MissionRecordView {
  Q_GADGET
  QML_VALUE_TYPE(missionRecordView)
  Q_PROPERTY(bool shown MEMBER shown)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString local MEMBER local)
  Q_PROPERTY(QString hide MEMBER hide)
  // Empty while nothing has been counted: the text takes the figures' place.
  Q_PROPERTY(QString emptyText MEMBER emptyText)
  Q_PROPERTY(QList<zt::app::dashboard::RecordFigure> figures MEMBER figures)

 public:
  bool shown = false;
  QString title;
  QString local;
  QString hide;
  QString emptyText;
  QList<RecordFigure> figures;
};

MissionRecordView missionRecordView(const records::MissionRecord& record,
                                    const AppLocalizations& l10n);

}  // namespace zt::app::dashboard
