#pragma once

#include <QDate>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>
#include <optional>

#include "core/records/milestone.h"

namespace zt::app::records {

// The local tally of what the user achieved: counts, healthy weeks and milestone days.
struct MissionRecord {
  bool enabled = true;
  qint64 reclaimedBytes = 0;
  qint64 auditsRun = 0;
  qint64 scansRun = 0;
  qint64 cleansRun = 0;
  QSet<QString> healthyWeeks;           // "2026-W07"
  QMap<Milestone, QString> milestones;  // the day reached, "2026-02-15"

  // The longest run of healthy weeks that follow each other.
  int longestStreak() const;

  QJsonObject toJson() const;
  // Fields of the wrong type count as absent; the result is never refused.
  static MissionRecord fromJson(const QJsonObject& object);

  bool operator==(const MissionRecord&) const = default;
};

// The milestones whose condition holds and that the record does not carry yet, in order.
QList<Milestone> reachedMilestones(const MissionRecord& record);

// The ISO 8601 week of a calendar date, as "YYYY-Www".
QString isoWeekText(const QDate& date);
// The Monday of a week text; nullopt for any other text.
std::optional<QDate> weekStart(const QString& week);
// A day as "YYYY-MM-DD".
QString dayText(const QDate& date);

}  // namespace zt::app::records
