#include "features/network/models/geoip_info.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace zt::app::network {
namespace {

// A member as text: absent or null is empty; any other kind is a malformed answer.
QString textMember(const QJsonObject& object, const char* name) {
  const QJsonValue value = object.value(QLatin1String(name));
  if (value.isUndefined() || value.isNull()) return {};
  if (!value.isString()) throw std::runtime_error(std::string("member ") + name + " is not text");
  return value.toString();
}

bool inPrivate172(const QString& address) {
  if (!address.startsWith(QLatin1String("172."))) return false;
  const QStringList parts = address.split(QLatin1Char('.'));
  if (parts.size() < 2) return false;
  bool ok = false;
  const int second = parts[1].toInt(&ok);
  return ok && second >= 16 && second <= 31;
}

}  // namespace

QString GeoIpInfo::locationLabel() const {
  if (!city.isEmpty() && !countryCode.isEmpty()) return city + QStringLiteral(", ") + countryCode;
  return country;
}

bool isPrivateIp(const QString& address) {
  static const QString kSpecial[] = {QString(), QStringLiteral("*"), QStringLiteral("0.0.0.0"),
                                     QStringLiteral("::"), QStringLiteral("::1")};
  for (const QString& special : kSpecial) {
    if (address == special) return true;
  }
  static const char* const kPrefixes[] = {"127.", "10.", "192.168.", "169.254."};
  for (const char* prefix : kPrefixes) {
    if (address.startsWith(QLatin1String(prefix))) return true;
  }
  if (inPrivate172(address)) return true;
  const QString lower = address.toLower();
  return lower.startsWith(QLatin1String("fe80:")) || lower.startsWith(QLatin1String("fd")) ||
         lower.startsWith(QLatin1String("fc"));
}

std::optional<QString> canonicalAddress(const QString& address) {
  QHostAddress parsed;
  if (address.contains(QLatin1Char('%')) || !parsed.setAddress(address)) return std::nullopt;
  return parsed.toString();
}

GeoIpAnswer parseGeoIpAnswer(const QByteArray& body) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject())
    throw std::runtime_error("the answer is not a JSON object");
  const QJsonObject object = document.object();
  const QString status = textMember(object, "status");
  if (status != QLatin1String("success")) {
    const QString message = textMember(object, "message");
    return GeoIpRefusal{object.contains(QLatin1String("message")) ? message : status};
  }
  return GeoIpInfo{textMember(object, "country"), textMember(object, "countryCode"),
                   textMember(object, "city"), textMember(object, "isp"),
                   textMember(object, "org")};
}

}  // namespace zt::app::network
