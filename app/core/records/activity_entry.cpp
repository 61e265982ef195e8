#include "core/records/activity_entry.h"

#include <QJsonDocument>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "l10n/app_localizations.h"
#include "services/os_name.h"
#include "shared/utils/formatters.h"
#include "shared/utils/shown_name.h"

namespace zt::app::records {
namespace {

constexpr std::array<const char*, 5> kTypeNames{"scan", "clean", "security", "network", "system"};
constexpr std::array<const char*, 4> kStatusNames{"info", "success", "warning", "error"};
constexpr std::array<const char*, 10> kCodeNames{
    "cleanCompleted",    "smartScanCompleted", "maintenanceCompleted", "appUninstalled",
    "backgroundAppQuit", "backgroundAppsQuit", "auditCompleted",       "duplicatesRemoved",
    "milestone",         "appNotUninstalled"};

template <std::size_t N>
std::optional<std::size_t> indexOf(const std::array<const char*, N>& names, const QString& name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (name == QLatin1StringView(names[i])) return i;
  }
  return std::nullopt;
}

// An integer argument: integers as they are, other numbers truncated, anything else absent.
std::optional<qint64> intArg(const QVariantMap& args, const char* key) {
  const QVariant value = args.value(QString::fromLatin1(key));
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return value.toLongLong();
    case QMetaType::Double: {
      const double number = std::trunc(value.toDouble());
      if (!(number >= -9.2e18 && number <= 9.2e18)) return std::nullopt;
      return static_cast<qint64>(number);
    }
    default:
      return std::nullopt;
  }
}

std::optional<QString> textArg(const QVariantMap& args, const char* key) {
  const QVariant value = args.value(QString::fromLatin1(key));
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return value.toString();
}

int asInt(qint64 value) { return static_cast<int>(std::clamp<qint64>(value, INT_MIN, INT_MAX)); }

std::optional<QString> wordMilestone(const QVariantMap& args, const AppLocalizations& l10n) {
  const auto name = textArg(args, "milestone");
  const auto milestone = name ? parseMilestone(*name) : std::nullopt;
  if (!milestone) return std::nullopt;
  switch (*milestone) {
    case Milestone::firstScan:
      return l10n.milestone_firstScan();
    case Milestone::firstClean:
      return l10n.milestone_firstClean();
    case Milestone::reclaimed10:
      return l10n.milestone_reclaimed(10);
    case Milestone::reclaimed50:
      return l10n.milestone_reclaimed(50);
    case Milestone::reclaimed100:
      return l10n.milestone_reclaimed(100);
    case Milestone::audits5:
      return l10n.milestone_audits(5);
    case Milestone::healthyWeek:
      return l10n.milestone_healthyWeek();
    case Milestone::healthyStreak4:
      return l10n.milestone_healthyStreak(4);
  }
  return std::nullopt;
}

std::optional<QString> wordMaintenance(const QVariantMap& args, const AppLocalizations& l10n) {
  const auto name = textArg(args, "action");
  const auto action = name ? maintenanceActionFromName(*name) : std::nullopt;
  if (!action) return std::nullopt;
  return l10n.activity_maintenanceCompleted(maintenanceTitle(*action, l10n, kit::runningOsName()));
}

// How an application's name stands in the wording: as it came in the stored record, and
// isolated in what is shown, so a right-to-left or override-bearing name cannot turn the
// sentence around.
enum class AppNameForm { stored, shown };

std::optional<QString> phrase(const std::optional<QString>& code, const QVariantMap& args,
                              const AppLocalizations& l10n, AppNameForm form);

}  // namespace

QString activityTypeName(ActivityType type) {
  return QString::fromLatin1(kTypeNames[static_cast<std::size_t>(type)]);
}
QString activityStatusName(ActivityStatus status) {
  return QString::fromLatin1(kStatusNames[static_cast<std::size_t>(status)]);
}
QString activityCodeName(ActivityCode code) {
  return QString::fromLatin1(kCodeNames[static_cast<std::size_t>(code)]);
}

std::optional<ActivityCode> parseActivityCode(const QString& name) {
  const auto index = indexOf(kCodeNames, name);
  if (!index) return std::nullopt;
  return static_cast<ActivityCode>(*index);
}

std::optional<QString> wordActivity(const std::optional<QString>& code, const QVariantMap& args,
                                    const AppLocalizations& l10n) {
  return phrase(code, args, l10n, AppNameForm::shown);
}

namespace {

std::optional<QString> phrase(const std::optional<QString>& code, const QVariantMap& args,
                              const AppLocalizations& l10n, AppNameForm form) {
  const auto known = code ? parseActivityCode(*code) : std::nullopt;
  if (!known) return std::nullopt;
  const auto bytes = intArg(args, "bytes");
  const auto count = intArg(args, "count");
  std::optional<QString> app = textArg(args, "app");
  if (app && form == AppNameForm::shown) app = plainNameInSentence(*app);
  switch (*known) {
    case ActivityCode::cleanCompleted:
      if (!bytes) return std::nullopt;
      return l10n.activity_cleanCompleted(formatBytes(*bytes));
    case ActivityCode::smartScanCompleted:
      if (const auto findings = intArg(args, "findings"))
        return l10n.activity_smartScanFindings(asInt(*findings));
      if (const auto issues = intArg(args, "issues"))
        return l10n.activity_smartScanCompleted(asInt(*issues));
      return std::nullopt;
    case ActivityCode::maintenanceCompleted:
      return wordMaintenance(args, l10n);
    case ActivityCode::appUninstalled:
      if (!app || !bytes) return std::nullopt;
      return l10n.activity_appUninstalled(*app, formatBytes(*bytes));
    case ActivityCode::backgroundAppQuit:
      if (!app || !bytes) return std::nullopt;
      return l10n.activity_backgroundAppQuit(*app, formatBytes(*bytes));
    case ActivityCode::backgroundAppsQuit:
      if (!count || !bytes) return std::nullopt;
      return l10n.activity_backgroundAppsQuit(asInt(*count), formatBytes(*bytes));
    case ActivityCode::auditCompleted:
      if (const auto failed = intArg(args, "failed"))
        return l10n.activity_auditCompleted(asInt(*failed));
      return std::nullopt;
    case ActivityCode::duplicatesRemoved:
      if (!count || !bytes) return std::nullopt;
      return l10n.activity_duplicatesRemoved(asInt(*count), formatBytes(*bytes));
    case ActivityCode::milestone:
      return wordMilestone(args, l10n);
    case ActivityCode::appNotUninstalled: {
      const auto reason = textArg(args, "reason");
      if (!app || !reason) return std::nullopt;
      return l10n.activity_appNotUninstalled(*app, *reason);
    }
  }
  return std::nullopt;
}

}  // namespace

ActivityEntry ActivityEntry::coded(ActivityCode code, QVariantMap args, const QDateTime& at,
                                   ActivityStatus status, ActivityType type) {
  ActivityEntry entry;
  entry.timestamp = at.isValid() ? at : QDateTime::currentDateTime();
  entry.id = QString::number(entry.timestamp.toMSecsSinceEpoch());
  entry.type = type;
  entry.status = status;
  entry.code = activityCodeName(code);
  entry.args = std::move(args);
  const auto english = lookupAppLocalizations(QStringLiteral("en"));
  entry.description =
      phrase(entry.code, entry.args, *english, AppNameForm::stored).value_or(*entry.code);
  return entry;
}

ActivityEntry ActivityEntry::smartScanCompleted(qint64 findings, const QDateTime& at) {
  return coded(ActivityCode::smartScanCompleted, {{QStringLiteral("findings"), findings}}, at,
               findings != 0 ? ActivityStatus::warning : ActivityStatus::success,
               ActivityType::scan);
}

ActivityEntry ActivityEntry::cleanCompleted(qint64 bytes, ActivityStatus status,
                                            const QDateTime& at) {
  return coded(ActivityCode::cleanCompleted, {{QStringLiteral("bytes"), bytes}}, at, status,
               ActivityType::clean);
}

ActivityEntry ActivityEntry::maintenanceCompleted(MaintenanceActionType action,
                                                  const QDateTime& at) {
  return coded(ActivityCode::maintenanceCompleted,
               {{QStringLiteral("action"), maintenanceActionName(action)}}, at,
               ActivityStatus::success, ActivityType::system);
}

ActivityEntry ActivityEntry::appUninstalled(const QString& app, qint64 bytes, ActivityStatus status,
                                            const QDateTime& at) {
  return coded(ActivityCode::appUninstalled,
               {{QStringLiteral("app"), app}, {QStringLiteral("bytes"), bytes}}, at, status,
               ActivityType::clean);
}

ActivityEntry ActivityEntry::appNotUninstalled(const QString& app, const QString& reason,
                                               const QDateTime& at) {
  return coded(ActivityCode::appNotUninstalled,
               {{QStringLiteral("app"), app}, {QStringLiteral("reason"), reason}}, at,
               ActivityStatus::error, ActivityType::clean);
}

ActivityEntry ActivityEntry::backgroundAppQuit(const QString& app, qint64 bytes,
                                               const QDateTime& at) {
  return coded(ActivityCode::backgroundAppQuit,
               {{QStringLiteral("app"), app}, {QStringLiteral("bytes"), bytes}}, at,
               ActivityStatus::success, ActivityType::system);
}

ActivityEntry ActivityEntry::backgroundAppsQuit(qint64 count, qint64 bytes, const QDateTime& at) {
  return coded(ActivityCode::backgroundAppsQuit,
               {{QStringLiteral("count"), count}, {QStringLiteral("bytes"), bytes}}, at,
               ActivityStatus::success, ActivityType::system);
}

ActivityEntry ActivityEntry::auditCompleted(qint64 failed, const QDateTime& at) {
  return coded(ActivityCode::auditCompleted, {{QStringLiteral("failed"), failed}}, at,
               failed != 0 ? ActivityStatus::warning : ActivityStatus::success,
               ActivityType::security);
}

ActivityEntry ActivityEntry::duplicatesRemoved(qint64 count, qint64 bytes, const QDateTime& at) {
  return coded(ActivityCode::duplicatesRemoved,
               {{QStringLiteral("count"), count}, {QStringLiteral("bytes"), bytes}}, at,
               ActivityStatus::success, ActivityType::clean);
}

ActivityEntry ActivityEntry::milestone(Milestone milestone, const QDateTime& at) {
  return coded(ActivityCode::milestone, {{QStringLiteral("milestone"), milestoneName(milestone)}},
               at, ActivityStatus::info, ActivityType::system);
}

QString ActivityEntry::text(const AppLocalizations& l10n) const {
  return wordActivity(code, args, l10n).value_or(description);
}

std::optional<ActivityCode> ActivityEntry::knownCode() const {
  return code ? parseActivityCode(*code) : std::nullopt;
}

std::optional<qint64> ActivityEntry::bytes() const {
  const QVariant value = args.value(QStringLiteral("bytes"));
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return value.toLongLong();
    case QMetaType::Double: {
      const double number = value.toDouble();
      if (number != std::trunc(number) || !(std::abs(number) <= 9.2e18)) return std::nullopt;
      return static_cast<qint64>(number);
    }
    default:
      return std::nullopt;
  }
}

QJsonObject ActivityEntry::toJson() const {
  QJsonObject object{{QStringLiteral("id"), id},
                     {QStringLiteral("type"), activityTypeName(type)},
                     {QStringLiteral("description"), description},
                     {QStringLiteral("timestamp"), timestamp.toMSecsSinceEpoch()},
                     {QStringLiteral("status"), activityStatusName(status)}};
  if (code) {
    object.insert(QStringLiteral("code"), *code);
    object.insert(QStringLiteral("args"), QJsonObject::fromVariantMap(args));
  }
  return object;
}

std::optional<ActivityEntry> ActivityEntry::fromJson(const QJsonObject& object, QString* error) {
  const QJsonValue stamp = object.value(QStringLiteral("timestamp"));
  if (!stamp.isDouble()) {
    if (error) {
      *error = QStringLiteral("activity entry without a timestamp: ") +
               QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
    return std::nullopt;
  }
  ActivityEntry entry;
  const auto millis = static_cast<qint64>(std::trunc(stamp.toDouble()));
  entry.timestamp = QDateTime::fromMSecsSinceEpoch(millis);
  const QJsonValue id = object.value(QStringLiteral("id"));
  entry.id = id.isString() ? id.toString() : QString::number(millis);
  const auto type = indexOf(kTypeNames, object.value(QStringLiteral("type")).toString());
  entry.type = type ? static_cast<ActivityType>(*type) : ActivityType::system;
  const auto status = indexOf(kStatusNames, object.value(QStringLiteral("status")).toString());
  entry.status = status ? static_cast<ActivityStatus>(*status) : ActivityStatus::info;
  entry.description = object.value(QStringLiteral("description")).toString();
  const QJsonValue code = object.value(QStringLiteral("code"));
  if (code.isString()) entry.code = code.toString();
  const QJsonValue args = object.value(QStringLiteral("args"));
  if (args.isObject()) entry.args = args.toObject().toVariantMap();
  return entry;
}

}  // namespace zt::app::records
