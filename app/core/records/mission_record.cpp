#include "core/records/mission_record.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <algorithm>

namespace zt::app::records {
namespace {

constexpr qint64 kGiB = 1024LL * 1024 * 1024;

bool holds(const MissionRecord& record, Milestone milestone) {
  switch (milestone) {
    case Milestone::firstScan:
      return record.scansRun >= 1;
    case Milestone::firstClean:
      return record.cleansRun >= 1;
    case Milestone::reclaimed10:
      return record.reclaimedBytes >= 10 * kGiB;
    case Milestone::reclaimed50:
      return record.reclaimedBytes >= 50 * kGiB;
    case Milestone::reclaimed100:
      return record.reclaimedBytes >= 100 * kGiB;
    case Milestone::audits5:
      return record.auditsRun >= 5;
    case Milestone::healthyWeek:
      return !record.healthyWeeks.isEmpty();
    case Milestone::healthyStreak4:
      return record.longestStreak() >= 4;
  }
  return false;
}

// An integer when the value is one; fractional numbers and anything else count as absent.
// The JSON reader keeps whole numbers as integers, however they were written.
qint64 counter(const QJsonValue& value) {
  const QVariant number = value.toVariant();
  return number.typeId() == QMetaType::LongLong ? number.toLongLong() : 0;
}

}  // namespace

QString dayText(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QString isoWeekText(const QDate& date) {
  int year = 0;
  const int week = date.weekNumber(&year);
  return QString::number(year).rightJustified(4, QLatin1Char('0')) + QStringLiteral("-W") +
         QString::number(week).rightJustified(2, QLatin1Char('0'));
}

std::optional<QDate> weekStart(const QString& week) {
  static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-W(\\d{2})$"));
  const auto match = pattern.match(week);
  if (!match.hasMatch()) return std::nullopt;
  const QDate fourth(match.captured(1).toInt(), 1, 4);
  return fourth.addDays(-(fourth.dayOfWeek() - 1) + (match.captured(2).toInt() - 1) * 7);
}

int MissionRecord::longestStreak() const {
  QList<QDate> mondays;
  for (const QString& week : healthyWeeks) {
    if (const auto monday = weekStart(week)) mondays.append(*monday);
  }
  std::sort(mondays.begin(), mondays.end());
  int longest = 0;
  int run = 0;
  for (qsizetype i = 0; i < mondays.size(); ++i) {
    run = (i > 0 && mondays[i - 1].daysTo(mondays[i]) == 7) ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  return longest;
}

QList<Milestone> reachedMilestones(const MissionRecord& record) {
  QList<Milestone> reached;
  for (Milestone milestone : kMilestones) {
    if (!record.milestones.contains(milestone) && holds(record, milestone))
      reached.append(milestone);
  }
  return reached;
}

QJsonObject MissionRecord::toJson() const {
  QStringList weeks(healthyWeeks.cbegin(), healthyWeeks.cend());
  weeks.sort();
  QJsonObject reached;
  for (auto it = milestones.cbegin(); it != milestones.cend(); ++it)
    reached.insert(milestoneName(it.key()), *it);
  return {{QStringLiteral("version"), 1},
          {QStringLiteral("enabled"), enabled},
          {QStringLiteral("reclaimedBytes"), reclaimedBytes},
          {QStringLiteral("auditsRun"), auditsRun},
          {QStringLiteral("scansRun"), scansRun},
          {QStringLiteral("cleansRun"), cleansRun},
          {QStringLiteral("healthyWeeks"), QJsonArray::fromStringList(weeks)},
          {QStringLiteral("milestones"), reached}};
}

MissionRecord MissionRecord::fromJson(const QJsonObject& object) {
  MissionRecord record;
  const QJsonValue enabled = object.value(QStringLiteral("enabled"));
  record.enabled = enabled.isBool() ? enabled.toBool() : true;
  record.reclaimedBytes = counter(object.value(QStringLiteral("reclaimedBytes")));
  record.auditsRun = counter(object.value(QStringLiteral("auditsRun")));
  record.scansRun = counter(object.value(QStringLiteral("scansRun")));
  record.cleansRun = counter(object.value(QStringLiteral("cleansRun")));
  for (const QJsonValue& week : object.value(QStringLiteral("healthyWeeks")).toArray()) {
    if (week.isString()) record.healthyWeeks.insert(week.toString());
  }
  const QJsonObject reached = object.value(QStringLiteral("milestones")).toObject();
  for (auto it = reached.constBegin(); it != reached.constEnd(); ++it) {
    const auto milestone = parseMilestone(it.key());
    if (milestone && it.value().isString())
      record.milestones.insert(*milestone, it.value().toString());
  }
  return record;
}

}  // namespace zt::app::records
