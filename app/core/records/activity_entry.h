#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "core/records/maintenance_action_type.h"
#include "core/records/milestone.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::records {

enum class ActivityType { scan, clean, security, network, system };
enum class ActivityStatus { info, success, warning, error };
enum class ActivityCode {
  cleanCompleted,
  smartScanCompleted,
  maintenanceCompleted,
  appUninstalled,
  backgroundAppQuit,
  backgroundAppsQuit,
  auditCompleted,
  duplicatesRemoved,
  milestone,
  appNotUninstalled,
};

QString activityTypeName(ActivityType type);
QString activityStatusName(ActivityStatus status);
QString activityCodeName(ActivityCode code);
std::optional<ActivityCode> parseActivityCode(const QString& name);

// One thing the user did, as the activity log keeps it. Coded entries are worded again in
// the current language when shown; `description` is their English text from the moment
// they were made, shown when the code cannot be worded.
struct ActivityEntry {
  QString id;
  ActivityType type = ActivityType::system;
  QString description;
  QDateTime timestamp;
  ActivityStatus status = ActivityStatus::info;
  std::optional<QString> code;
  QVariantMap args;

  static ActivityEntry smartScanCompleted(qint64 findings, const QDateTime& at = {});
  static ActivityEntry cleanCompleted(qint64 bytes, ActivityStatus status,
                                      const QDateTime& at = {});
  static ActivityEntry maintenanceCompleted(MaintenanceActionType action, const QDateTime& at);
  static ActivityEntry appUninstalled(const QString& app, qint64 bytes, ActivityStatus status,
                                      const QDateTime& at = {});
  static ActivityEntry appNotUninstalled(const QString& app, const QString& reason,
                                         const QDateTime& at = {});
  static ActivityEntry backgroundAppQuit(const QString& app, qint64 bytes,
                                         const QDateTime& at = {});
  static ActivityEntry backgroundAppsQuit(qint64 count, qint64 bytes, const QDateTime& at = {});
  static ActivityEntry auditCompleted(qint64 failed, const QDateTime& at = {});
  static ActivityEntry duplicatesRemoved(qint64 count, qint64 bytes, const QDateTime& at = {});
  static ActivityEntry milestone(Milestone milestone, const QDateTime& at = {});

  // A coded entry at `at` (now when invalid), described in English.
  static ActivityEntry coded(ActivityCode code, QVariantMap args, const QDateTime& at,
                             ActivityStatus status, ActivityType type);

  // The entry in the given catalogue, or its stored description when it cannot be worded.
  QString text(const AppLocalizations& l10n) const;
  std::optional<ActivityCode> knownCode() const;
  // The "bytes" argument when it is an integer.
  std::optional<qint64> bytes() const;

  QJsonObject toJson() const;
  // Refuses (nullopt, with the reason in `error`) an object without a numeric "timestamp".
  static std::optional<ActivityEntry> fromJson(const QJsonObject& object, QString* error = nullptr);

  bool operator==(const ActivityEntry&) const = default;
};

// The wording of a code and its arguments in a catalogue, as it is shown (an application's
// name isolated in the sentence); nullopt when a requirement is missing or the code is
// unknown. The stored description keeps the name as it came.
std::optional<QString> wordActivity(const std::optional<QString>& code, const QVariantMap& args,
                                    const AppLocalizations& l10n);

}  // namespace zt::app::records
