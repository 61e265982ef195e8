#include "features/dashboard/models/smart_scan_result.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <algorithm>
#include <cmath>

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::dashboard {
namespace {

// The furthest instant a date can be stored at, either side of the epoch.
constexpr qint64 kMaxEpochMs = 8'640'000'000'000'000;

// One JSON value as compact text.
QByteArray textOf(const QJsonValue& value) {
  const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return array.mid(1, array.size() - 2);
}

QJsonArray textArray(const QStringList& texts) {
  QJsonArray array;
  for (const QString& text : texts) array.append(text);
  return array;
}

QJsonValue optionalText(const std::optional<QString>& text) {
  return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// Writes the keys in the order they are added.
class OrderedObject {
 public:
  OrderedObject& add(const char* key, const QJsonValue& value) {
    return addRaw(key, textOf(value));
  }
  OrderedObject& addRaw(const char* key, const QByteArray& json) {
    if (!text_.isEmpty()) text_ += ',';
    text_ += textOf(QString::fromLatin1(key)) + ':' + json;
    return *this;
  }
  QByteArray text() const { return '{' + text_ + '}'; }

 private:
  QByteArray text_;
};

QByteArray checkToJson(const AuditCheckData& check) {
  return OrderedObject()
      .add("id", check.id())
      .add("name", check.name())
      .add("description", check.description())
      .add("status", static_cast<int>(check.status()))
      .add("currentValue", check.currentValue())
      .add("valueCode", check.valueCode())
      .add("valueArgs", textArray(check.valueArgs()))
      .add("severity", static_cast<int>(check.severity()))
      .add("fixAction", optionalText(check.fixAction()))
      .text();
}

QByteArray rawArray(const QList<QByteArray>& items) {
  QByteArray text = "[";
  for (qsizetype i = 0; i < items.size(); ++i) text += (i ? "," : "") + items[i];
  return text + ']';
}

// Reading: every reader returns false on a value of the wrong type; a missing or null key
// keeps the default.
struct WrongType {};

bool absent(const QJsonValue& value) { return value.isUndefined() || value.isNull(); }

qint64 integerOr(const QJsonValue& value, qint64 fallback) {
  if (absent(value)) return fallback;
  if (!value.isDouble()) throw WrongType();
  const double number = value.toDouble();
  if (number != std::floor(number) || std::fabs(number) > 9.0e18) throw WrongType();
  return value.toInteger(static_cast<qint64>(number));
}

QString textOr(const QJsonValue& value) {
  if (absent(value)) return {};
  if (!value.isString()) throw WrongType();
  return value.toString();
}

// An element turned into its text form, as a stored list of texts is read.
QString elementText(const QJsonValue& value) {
  if (value.isString()) return value.toString();
  if (value.isNull()) return QStringLiteral("null");
  return QString::fromUtf8(textOf(value));
}

std::optional<QJsonArray> arrayOr(const QJsonValue& value) {
  if (absent(value)) return std::nullopt;
  if (!value.isArray()) throw WrongType();
  return value.toArray();
}

QStringList textsOf(const std::optional<QJsonArray>& array) {
  QStringList texts;
  if (array) {
    for (const QJsonValue& element : *array) texts << elementText(element);
  }
  return texts;
}

AuditCheckData checkFromJson(const QJsonValue& value) {
  if (!value.isObject()) throw WrongType();
  const QJsonObject o = value.toObject();
  const QJsonValue fix = o.value(QLatin1String("fixAction"));
  std::optional<QString> fixAction;
  if (!absent(fix)) fixAction = textOr(fix);
  return AuditCheckData(
      textOr(o.value(QLatin1String("id"))), textOr(o.value(QLatin1String("name"))),
      textOr(o.value(QLatin1String("description"))),
      static_cast<quint8>(integerOr(o.value(QLatin1String("status")), 0)),
      textOr(o.value(QLatin1String("currentValue"))), textOr(o.value(QLatin1String("valueCode"))),
      textsOf(arrayOr(o.value(QLatin1String("valueArgs")))),
      static_cast<quint8>(integerOr(o.value(QLatin1String("severity")), 0)), fixAction);
}

PhaseList phasesFrom(const QJsonValue& value) {
  if (!value.isArray()) {
    return {ScanPhase::systemInfo, ScanPhase::junkScan, ScanPhase::securityAudit,
            ScanPhase::diskCheck};
  }
  PhaseList phases;
  for (const QJsonValue& element : value.toArray()) {
    if (const std::optional<ScanPhase> phase = phaseFromName(element.toString())) {
      phases.add(*phase);
    }
  }
  return phases;
}

std::optional<QList<DriveReading>> drivesFrom(const QJsonValue& value) {
  const std::optional<QJsonArray> array = arrayOr(value);
  if (!array) return std::nullopt;
  QList<DriveReading> drives;
  for (const QJsonValue& element : *array) {
    if (!element.isArray() || element.toArray().size() < 2) throw WrongType();
    const QJsonArray pair = element.toArray();
    drives.append({elementText(pair.at(0)), elementText(pair.at(1))});
  }
  return drives;
}

std::optional<QDateTime> completedAtFrom(const QJsonValue& value) {
  if (absent(value)) return std::nullopt;
  const qint64 ms = integerOr(value, 0);
  if (ms > kMaxEpochMs || ms < -kMaxEpochMs) throw WrongType();
  return QDateTime::fromMSecsSinceEpoch(ms);
}

}  // namespace

int SmartScanResult::issueCount() const {
  return std::max(threatsFound, static_cast<int>(securityIssues.size()));
}

QString SmartScanResult::toastText(const AppLocalizations& l10n) const {
  const QString size = formatBytes(junkSizeBytes);
  const int issues = issueCount();
  if (issues <= 0) {
    return junkSizeBytes < 1 ? l10n.dashboard_smartScanToastClean()
                             : l10n.dashboard_smartScanToastJunk(size);
  }
  return junkSizeBytes > 0 ? l10n.smartScan_toastJunkAndIssues(size, issues)
                           : l10n.smartScan_toastIssues(issues);
}

QByteArray resultToJson(const SmartScanResult& r) {
  QList<QByteArray> checks;
  for (const AuditCheckData& check : r.securityChecks) checks << checkToJson(check);
  QJsonArray phases;
  for (ScanPhase phase : r.phases.list()) phases.append(phaseName(phase));
  QJsonValue completedAt(QJsonValue::Null);
  if (r.completedAt) completedAt = r.completedAt->toMSecsSinceEpoch();
  QJsonValue risky(QJsonValue::Null);
  if (r.riskyExtensions) risky = textArray(*r.riskyExtensions);
  QJsonValue drives(QJsonValue::Null);
  if (r.drives) {
    QJsonArray list;
    for (const DriveReading& drive : *r.drives) list.append(QJsonArray{drive.name, drive.status});
    drives = list;
  }
  return OrderedObject()
      .add("healthScore", r.healthScore)
      .add("junkSizeBytes", r.junkSizeBytes)
      .add("junkFileCount", r.junkFileCount)
      .add("threatsFound", r.threatsFound)
      .add("securityIssues", textArray(r.securityIssues))
      .addRaw("securityChecks", rawArray(checks))
      .add("diskUsagePercent", r.diskUsagePercent)
      .add("scanDurationMs", r.scanDurationMs)
      .add("completedAt", completedAt)
      .add("phases", phases)
      .add("stopped", r.stopped)
      .add("riskyExtensions", risky)
      .add("checksRun", r.checksRun)
      .add("drives", drives)
      .text();
}

std::optional<SmartScanResult> resultFromJson(const QJsonObject& o) {
  const auto at = [&o](const char* key) { return o.value(QLatin1String(key)); };
  try {
    SmartScanResult r;
    r.healthScore = static_cast<int>(integerOr(at("healthScore"), 0));
    r.junkSizeBytes = integerOr(at("junkSizeBytes"), 0);
    r.junkFileCount = integerOr(at("junkFileCount"), 0);
    r.threatsFound = static_cast<int>(integerOr(at("threatsFound"), 0));
    r.securityIssues = textsOf(arrayOr(at("securityIssues")));
    if (const std::optional<QJsonArray> checks = arrayOr(at("securityChecks"))) {
      for (const QJsonValue& check : *checks) r.securityChecks << checkFromJson(check);
    }
    const QJsonValue disk = at("diskUsagePercent");
    if (!absent(disk) && !disk.isDouble()) throw WrongType();
    r.diskUsagePercent = disk.toDouble(0);
    r.scanDurationMs = integerOr(at("scanDurationMs"), 0);
    r.completedAt = completedAtFrom(at("completedAt"));
    r.phases = phasesFrom(at("phases"));
    const QJsonValue stopped = at("stopped");
    if (!absent(stopped) && !stopped.isBool()) throw WrongType();
    r.stopped = stopped.toBool(false);
    if (const std::optional<QJsonArray> risky = arrayOr(at("riskyExtensions"))) {
      r.riskyExtensions = textsOf(risky);
    }
    r.checksRun = static_cast<int>(integerOr(at("checksRun"), 0));
    r.drives = drivesFrom(at("drives"));
    return r;
  } catch (const WrongType&) {
    return std::nullopt;
  }
}

}  // namespace zt::app::dashboard
