#include "features/tools/models/wake_on_lan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>

#include "l10n/app_localizations.h"

namespace zt::app::tools {
namespace {

const QRegularExpression& separators() {
  static const QRegularExpression pattern(QStringLiteral("[:\\-]"));
  return pattern;
}

std::optional<WolDevice> deviceFrom(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject object = value.toObject();
  WolDevice device;
  for (const char* key : {"name", "macAddress"}) {
    const QJsonValue field = object.value(QLatin1String(key));
    if (!field.isUndefined() && !field.isNull() && !field.isString()) return std::nullopt;
  }
  device.name = object.value(QLatin1String("name")).toString();
  device.macAddress = object.value(QLatin1String("macAddress")).toString();
  const QJsonValue ip = object.value(QLatin1String("ip"));
  if (!ip.isUndefined() && !ip.isNull()) {
    if (!ip.isString()) return std::nullopt;
    device.ip = ip.toString();
  }
  const QJsonValue lastWake = object.value(QLatin1String("lastWake"));
  if (!lastWake.isUndefined() && !lastWake.isNull()) {
    const double ms = lastWake.toDouble(-1);
    if (!lastWake.isDouble() || ms != std::floor(ms)) return std::nullopt;
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(qint64(ms));
    if (!when.isValid()) return std::nullopt;
    device.lastWake = when;
  }
  return device;
}

}  // namespace

std::optional<WolMacError> validateMac(const QString& mac) {
  static const QRegularExpression pattern(
      QStringLiteral("^([0-9A-Fa-f]{2}[:\\-]){5}[0-9A-Fa-f]{2}$"));
  if (mac.isEmpty()) return WolMacError::missing;
  if (!pattern.match(mac).hasMatch()) return WolMacError::invalidFormat;
  return std::nullopt;
}

QString wolMacErrorText(WolMacError error, const AppLocalizations& l10n) {
  return error == WolMacError::missing ? l10n.toolWol_macRequired() : l10n.toolWol_macInvalid();
}

std::optional<QByteArray> parseMac(const QString& mac) {
  QString digits = mac;
  digits.remove(separators());
  if (digits.size() != 12) return std::nullopt;
  QByteArray address;
  for (int i = 0; i < 12; i += 2) {
    bool ok = false;
    const uint value = digits.mid(i, 2).toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    address.append(char(value));
  }
  return address;
}

QByteArray magicPacket(const QByteArray& address) {
  QByteArray packet(6, char(0xFF));
  for (int i = 0; i < 16; ++i) packet.append(address);
  return packet;
}

QString normalizedMac(const QString& mac) {
  QString text = mac;
  text.replace(QLatin1Char('-'), QLatin1Char(':'));
  return text.toUpper();
}

QString formattedMacInput(const QString& text) {
  static const QRegularExpression other(QStringLiteral("[^0-9A-F]"));
  QString digits = text.toUpper();
  digits.remove(other);
  digits.truncate(12);
  QString formatted;
  for (int i = 0; i < digits.size(); ++i) {
    if (i > 0 && i % 2 == 0) formatted.append(QLatin1Char(':'));
    formatted.append(digits.at(i));
  }
  return formatted;
}

QString encodeWolDevices(const QList<WolDevice>& devices) {
  QJsonArray array;
  for (const WolDevice& device : devices) {
    QJsonObject object{{QStringLiteral("name"), device.name},
                       {QStringLiteral("macAddress"), device.macAddress}};
    if (device.ip) object.insert(QStringLiteral("ip"), *device.ip);
    if (device.lastWake) {
      object.insert(QStringLiteral("lastWake"), double(device.lastWake->toMSecsSinceEpoch()));
    }
    array.append(object);
  }
  return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QList<WolDevice> decodeWolDevices(const QString& text) {
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
  if (!document.isArray()) return {};
  QList<WolDevice> devices;
  for (const QJsonValue& value : document.array()) {
    const std::optional<WolDevice> device = deviceFrom(value);
    if (!device) return {};
    devices.append(*device);
  }
  return devices;
}

QString wolLastWakeText(const AppLocalizations& l10n, const std::optional<QDateTime>& lastWake,
                        const QDateTime& now) {
  if (!lastWake) return l10n.toolWol_never();
  const qint64 seconds = lastWake->secsTo(now);
  if (seconds < 60) return l10n.time_justNow();
  const qint64 minutes = seconds / 60;
  if (minutes < 60) return l10n.time_minutesAgo(int(minutes));
  const qint64 hours = minutes / 60;
  if (hours > 23) return l10n.time_daysAgo(int(hours / 24));
  return l10n.time_hoursAgo(int(hours));
}

}  // namespace zt::app::tools
