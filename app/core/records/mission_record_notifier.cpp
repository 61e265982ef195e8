#include "core/records/mission_record_notifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <algorithm>

#include "core/log/log.h"
#include "core/records/activity_notifier.h"

namespace zt::app::records {
namespace {

const QString kTag = QStringLiteral("MissionRecord");

// Moves an unreadable record out of the way under a name that no earlier one took.
void keepAside(const QString& path) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString target = path + QStringLiteral(".unreadable-") + stamp;
  for (int n = 1; QFileInfo::exists(target); ++n) {
    target = path + QStringLiteral(".unreadable-") + stamp + QLatin1Char('-') + QString::number(n);
  }
  if (!QFile::rename(path, target)) {
    Log::warning(QStringLiteral("Unreadable mission record could not be moved aside: ") + path,
                 kTag);
  }
}

}  // namespace

std::optional<QString> missionRecordFile(const std::optional<QString>& dataFolder) {
  if (!dataFolder) return std::nullopt;
  return QDir(*dataFolder).filePath(MissionRecordNotifier::kFileName);
}

MissionRecordNotifier::MissionRecordNotifier(std::optional<QString> filePath,
                                             ActivityNotifier* activity, Clock clock,
                                             QObject* parent)
    : QObject(parent),
      filePath_(std::move(filePath)),
      activity_(activity),
      clock_(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); }),
      record_(load()) {}

MissionRecord MissionRecordNotifier::load() {
  if (!filePath_ || !QFileInfo::exists(*filePath_)) return {};
  QFile file(*filePath_);
  if (!file.open(QIODevice::ReadOnly)) {
    Log::warning(QStringLiteral("Mission record unreadable, reset: ") + file.errorString(), kTag);
    return {};
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  file.close();
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    const QString why = error.error != QJsonParseError::NoError ? error.errorString()
                                                                : QStringLiteral("not an object");
    Log::warning(QStringLiteral("Mission record unreadable, reset: ") + why, kTag);
    keepAside(*filePath_);
    return {};
  }
  return MissionRecord::fromJson(document.object());
}

void MissionRecordNotifier::count(const std::function<void(MissionRecord&)>& change) {
  if (!record_.enabled) return;
  MissionRecord next = record_;
  change(next);
  const QString today = dayText(clock_().date());
  std::optional<Milestone> awarded;
  const bool awardedToday = std::any_of(next.milestones.cbegin(), next.milestones.cend(),
                                        [&](const QString& day) { return day == today; });
  if (!awardedToday) {
    const QList<Milestone> reached = reachedMilestones(next);
    if (!reached.isEmpty()) {
      awarded = reached.first();
      next.milestones.insert(*awarded, today);
    }
  }
  save(next);
  if (awarded && activity_) activity_->addActivity(ActivityEntry::milestone(*awarded, clock_()));
}

void MissionRecordNotifier::recordScan(bool healthy) {
  count([&](MissionRecord& record) {
    ++record.scansRun;
    if (healthy) record.healthyWeeks.insert(isoWeekText(clock_().date()));
  });
}

void MissionRecordNotifier::recordClean(qint64 bytes) {
  count([&](MissionRecord& record) {
    ++record.cleansRun;
    if (bytes >= 1) record.reclaimedBytes += bytes;
  });
}

void MissionRecordNotifier::recordAudit() {
  count([](MissionRecord& record) { ++record.auditsRun; });
}

void MissionRecordNotifier::setEnabled(bool enabled) {
  MissionRecord next = record_;
  next.enabled = enabled;
  save(next);
}

void MissionRecordNotifier::reset() {
  MissionRecord fresh;
  fresh.enabled = record_.enabled;
  save(fresh);
}

void MissionRecordNotifier::save(const MissionRecord& record) {
  record_ = record;
  emit stateChanged();
  if (!filePath_) return;
  const QFileInfo info(*filePath_);
  if (!QDir().mkpath(info.absolutePath())) {
    Log::warning(QStringLiteral("Mission record not saved: cannot create ") + info.absolutePath(),
                 kTag);
    return;
  }
  QSaveFile file(*filePath_);
  if (!file.open(QIODevice::WriteOnly)) {
    Log::warning(QStringLiteral("Mission record not saved: ") + file.errorString(), kTag);
    return;
  }
  file.write(QJsonDocument(record.toJson()).toJson(QJsonDocument::Indented));
  if (!file.commit())
    Log::warning(QStringLiteral("Mission record not saved: ") + file.errorString(), kTag);
}

}  // namespace zt::app::records
