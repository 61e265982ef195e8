#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <variant>

namespace zt::app::network {

// Where a public address is, as the geolocation service answers; each text is empty when
// the answer lacks it.
struct GeoIpInfo {
  QString country;
  QString countryCode;
  QString city;
  QString isp;
  QString org;

  // "City, CC" when both are known, else the country (possibly empty).
  QString locationLabel() const;
  friend bool operator==(const GeoIpInfo&, const GeoIpInfo&) = default;
};

// What the table knows about remote addresses: the answers so far, and the addresses whose
// last lookup failed (asked again with the next batch).
struct GeoIpState {
  QHash<QString, GeoIpInfo> cache;
  QSet<QString> failed;
};

// Private and special addresses never leave the machine: empty, "*", unspecified,
// loopback, 10/8, 172.16/12, 192.168/16, link-local and unique-local IPv6.
bool isPrivateIp(const QString& address);

// An address in its canonical written form (IPv4 dotted quad, IPv6 compressed lower case),
// or none when the text is not an address.
std::optional<QString> canonicalAddress(const QString& address);

// One answer of the service: the record, or the reason it gave none (its message, or its
// status when there is no message).
struct GeoIpRefusal {
  QString reason;
};
using GeoIpAnswer = std::variant<GeoIpInfo, GeoIpRefusal>;
// Throws std::runtime_error when the body is not a JSON object or a member is not text.
GeoIpAnswer parseGeoIpAnswer(const QByteArray& body);

}  // namespace zt::app::network
