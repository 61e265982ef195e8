#include "features/security/models/audit_history.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace zt::app::security {

namespace {

QString isoLocal(const QDateTime& at) {
  return at.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// Local ISO-8601 without zone; fractions of up to six digits (only milliseconds are kept).
std::optional<QDateTime> parseIsoLocal(const QString& text) {
  static const QRegularExpression kIso(
      QStringLiteral(R"(^(\d{4}-\d{2}-\d{2})[T ](\d{2}:\d{2}(?::\d{2})?)(?:[.,](\d{1,6}))?$)"));
  const QRegularExpressionMatch match = kIso.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
  QTime time = QTime::fromString(match.captured(2), Qt::ISODate);
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  const QString fraction = (match.captured(3) + QStringLiteral("000")).left(3);
  time = time.addMSecs(fraction.toInt());
  return QDateTime(date, time);
}

std::optional<AuditHistoryEntry> entryOf(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject object = value.toObject();
  const QJsonValue at = object.value(QStringLiteral("at"));
  const QJsonValue score = object.value(QStringLiteral("score"));
  if (!at.isString() || !score.isDouble()) return std::nullopt;
  const std::optional<QDateTime> when = parseIsoLocal(at.toString());
  if (!when) return std::nullopt;
  return AuditHistoryEntry{*when, static_cast<int>(score.toDouble())};
}

}  // namespace

QString encodeAuditHistory(const QList<AuditHistoryEntry>& entries) {
  QJsonArray array;
  for (const AuditHistoryEntry& entry : entries) {
    array.append(QJsonObject{{QStringLiteral("at"), isoLocal(entry.at)},
                             {QStringLiteral("score"), entry.score}});
  }
  return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QList<AuditHistoryEntry> decodeAuditHistory(const std::optional<QString>& stored) {
  if (!stored) return {};
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !document.isArray()) return {};
  QList<AuditHistoryEntry> entries;
  for (const QJsonValue& value : document.array()) {
    const std::optional<AuditHistoryEntry> entry = entryOf(value);
    if (!entry) return {};
    entries.append(*entry);
  }
  return entries;
}

QList<AuditHistoryEntry> appendAuditHistory(QList<AuditHistoryEntry> entries,
                                            AuditHistoryEntry entry) {
  entries.append(std::move(entry));
  if (entries.size() > kAuditHistoryLength) {
    entries.remove(0, entries.size() - kAuditHistoryLength);
  }
  return entries;
}

}  // namespace zt::app::security
