#include "features/dashboard/presenters/mission_views.h"

#include <QVariantMap>

#include "features/dashboard/models/scan_schedule.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/local_dates.h"

namespace zt::app::dashboard {
namespace {

constexpr qint64 kDaysBack = 1'209'600;
constexpr qint64 kDaysAhead = 604'800;

// The Monday ticks' labels, by ISO date, as the shared timeline takes them.
QVariantMap mondayLabels(const QDateTime& from, const QDateTime& to, const QLocale& locale) {
  QVariantMap labels;
  for (QDate day = from.date(); day <= to.date(); day = day.addDays(1)) {
    if (day.dayOfWeek() == Qt::Monday) {
      labels.insert(day.toString(Qt::ISODate), weekdayMonthDay(day, locale));
    }
  }
  return labels;
}

std::optional<TimelineEvent> eventOf(const records::ActivityEntry& entry,
                                     const AppLocalizations& l) {
  TimelineEvent event{entry.timestamp, entry.text(l), QString(), QString()};
  switch (entry.type) {
    case records::ActivityType::clean: {
      event.kind = QStringLiteral("clean");
      const std::optional<qint64> bytes = entry.bytes();
      if (bytes && *bytes > 0) event.figure = QStringLiteral("+") + formatBytes(*bytes);
      return event;
    }
    case records::ActivityType::scan:
    case records::ActivityType::security:
      event.kind = QStringLiteral("scan");
      return event;
    case records::ActivityType::network:
    case records::ActivityType::system:
      break;
  }
  return std::nullopt;
}

}  // namespace

QVariantList TimelineView::eventList() const {
  QVariantList list;
  for (const TimelineEvent& event : events) {
    QVariantMap map{{QStringLiteral("at"), event.at},
                    {QStringLiteral("description"), event.description},
                    {QStringLiteral("kind"), event.kind}};
    if (!event.figure.isEmpty()) map.insert(QStringLiteral("figure"), event.figure);
    list << map;
  }
  return list;
}

TimelineView timelineView(const QList<records::ActivityEntry>& activity, bool scanning,
                          const std::optional<QDateTime>& lastScan, AutoScanSchedule schedule,
                          const DashboardContext& c) {
  const AppLocalizations& l = c.l10n;
  TimelineView v;
  const QDateTime midnight(c.now.date(), QTime(0, 0));
  v.from = midnight.addSecs(-kDaysBack);
  v.to = midnight.addSecs(kDaysAhead);
  v.now = c.now;
  v.dayLabels = mondayLabels(v.from, v.to, c.locale);
  for (const records::ActivityEntry& entry : activity) {
    if (entry.timestamp < v.from || entry.timestamp > c.now) continue;
    if (const std::optional<TimelineEvent> event = eventOf(entry, l)) v.events << *event;
  }
  const int past = static_cast<int>(v.events.size());
  if (const auto next = nextScheduledScan(schedule, lastScan, c.now); next && *next < v.to) {
    v.events << TimelineEvent{
        *next, l.dash_timelineNext() + QStringLiteral(" · ") + weekdayMonthDayTime(*next, c.locale),
        QString(), QStringLiteral("planned")};
  }
  v.heading = l.dash_timeline().toUpper();
  v.legend = l.dash_timelineLegend();
  v.nowLabel = scanning ? l.dash_timelineScanning()
                        : l.dash_timelineNow(weekdayMonthDayTime(c.now, c.locale));
  v.semantics = l.dash_timelineSemantics(past);
  v.scanning = scanning;
  if (past == 0) v.emptyText = l.dash_timelineEmpty();
  return v;
}

MissionRecordView missionRecordView(const records::MissionRecord& record,
                                    const AppLocalizations& l) {
  MissionRecordView v;
  v.shown = record.enabled;
  v.title = l.settings_missionRecord();
  v.local = l.dash_recordLocal();
  v.hide = l.dash_recordHide();
  if (record.reclaimedBytes == 0 && record.auditsRun == 0 && record.healthyWeeks.isEmpty()) {
    v.emptyText = l.dash_recordEmpty();
    return v;
  }
  const ByteParts reclaimed = splitBytes(record.reclaimedBytes);
  v.figures = {{reclaimed.number, reclaimed.unit, l.dash_recordReclaimed()},
               {QString::number(record.auditsRun), QString(), l.dash_recordAudits()},
               {QString::number(record.healthyWeeks.size()), QString(), l.dash_recordWeeks()}};
  return v;
}

}  // namespace zt::app::dashboard
