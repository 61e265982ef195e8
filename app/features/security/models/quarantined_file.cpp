#include "features/security/models/quarantined_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zt::app::security {

namespace {

QByteArray jsonString(const QString& text) {
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return array.mid(1, array.size() - 2);
}

}  // namespace

QByteArray quarantineRecordJson(const QuarantinedFile& file) {
  QByteArray json = "{";
  json += "\"originalPath\":" + jsonString(file.originalPath);
  json += ",\"quarantinePath\":" + jsonString(file.quarantinePath);
  json += ",\"threatName\":" + jsonString(file.threatName);
  json += ",\"severity\":" + QByteArray::number(file.severity);
  json += ",\"quarantinedAt\":" +
          jsonString(file.quarantinedAt.toLocalTime().toString(Qt::ISODateWithMs));
  return json + "}";
}

std::optional<QuarantinedFile> parseQuarantineRecord(const QByteArray& json) {
  const QJsonDocument document = QJsonDocument::fromJson(json);
  if (!document.isObject()) return std::nullopt;
  const QJsonObject object = document.object();
  const QJsonValue original = object.value(QStringLiteral("originalPath"));
  const QJsonValue quarantined = object.value(QStringLiteral("quarantinePath"));
  const QJsonValue at = object.value(QStringLiteral("quarantinedAt"));
  if (!original.isString() || !quarantined.isString() || !at.isString()) return std::nullopt;
  QDateTime when = QDateTime::fromString(at.toString(), Qt::ISODateWithMs);
  if (!when.isValid()) return std::nullopt;
  const QJsonValue name = object.value(QStringLiteral("threatName"));
  const QJsonValue severity = object.value(QStringLiteral("severity"));
  return QuarantinedFile{original.toString(), quarantined.toString(),
                         name.isString() ? name.toString() : QStringLiteral("Unknown"),
                         severity.isDouble() ? severity.toInt() : 0, when.toLocalTime()};
}

QString quarantinedName(const QDateTime& at, const QString& originalPath) {
  return QString::number(at.toMSecsSinceEpoch()) + QLatin1Char('_') +
         originalPath.mid(originalPath.lastIndexOf(QLatin1Char('/')) + 1);
}

QString quarantineAttributeValue(const QDateTime& at) {
  return QStringLiteral("0182;") + QString::number(at.toSecsSinceEpoch(), 16) +
         QStringLiteral(";ZelmorTarvo;quarantine");
}

bool quarantineExpired(const QuarantinedFile& file, const QDateTime& now, int keepDays,
                       const std::optional<QDateTime>& purgeSince) {
  QDateTime start = file.quarantinedAt;
  if (purgeSince && *purgeSince > start) start = *purgeSince;
  return start.msecsTo(now) > qint64(keepDays) * 24 * 3600 * 1000;
}

}  // namespace zt::app::security
