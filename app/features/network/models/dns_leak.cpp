#include "features/network/models/dns_leak.h"

#include <QRegularExpression>
#include <algorithm>

#include "shared/utils/endpoint_text.h"

namespace zt::app::network {
namespace {

struct KnownResolver {
  const char* address;
  const char* label;
};

constexpr KnownResolver kKnownResolvers[] = {
    {"8.8.8.8", "Google Public DNS"},
    {"8.8.4.4", "Google Public DNS"},
    {"1.1.1.1", "Cloudflare DNS"},
    {"1.0.0.1", "Cloudflare DNS"},
    {"9.9.9.9", "Quad9 DNS"},
    {"149.112.112.112", "Quad9 DNS"},
    {"208.67.222.222", "OpenDNS (Cisco)"},
    {"208.67.220.220", "OpenDNS (Cisco)"},
    {"76.76.2.0", "Control D"},
    {"76.76.10.0", "Control D"},
    {"94.140.14.14", "AdGuard DNS"},
    {"94.140.15.15", "AdGuard DNS"},
};

bool isConfigured(const QString& address, const QStringList& configuredServers) {
  for (const QString& server : configuredServers) {
    if (server.section(QLatin1Char('#'), 0, 0).trimmed() == address) return true;
  }
  return false;
}

}  // namespace

std::optional<QString> knownResolverLabel(const QString& address) {
  for (const auto& known : kKnownResolvers) {
    if (address == QLatin1String(known.address)) return QString::fromLatin1(known.label);
  }
  return std::nullopt;
}

const QList<LeakQuery>& leakQueries() {
  static const QList<LeakQuery> kQueries = {
      {{QStringLiteral("+short"), QStringLiteral("myip.opendns.com"),
        QStringLiteral("@resolver1.opendns.com")},
       true,
       false},
      {{QStringLiteral("+short"), QStringLiteral("TXT"), QStringLiteral("o-o.myaddr.l.google.com"),
        QStringLiteral("@ns1.google.com")},
       true,
       true},
      {{QStringLiteral("+short"), QStringLiteral("whoami.akamai.net")}, false, false},
  };
  return kQueries;
}

QStringList leakQueryAddresses(const QString& output, bool txt) {
  static const QRegularExpression kDottedQuad(
      QRegularExpression::anchoredPattern(QStringLiteral("\\d{1,3}(\\.\\d{1,3}){3}")));
  QStringList addresses;
  for (QString line : output.trimmed().split(QLatin1Char('\n'))) {
    line = line.trimmed();
    if (txt) line.remove(QLatin1Char('"'));
    if (line.isEmpty()) continue;
    const bool quad = kDottedQuad.match(line).hasMatch();
    const bool v6 = line.contains(QLatin1Char(':')) && !line.contains(QLatin1Char(' '));
    if (quad || v6) addresses.append(line);
  }
  return addresses;
}

const QList<EncryptedDnsEndpoint>& encryptedDnsEndpoints() {
  static const QList<EncryptedDnsEndpoint> kEndpoints = {
      {QStringLiteral("cloudflare-dns.com"), 443, QStringLiteral("Cloudflare DoH")},
      {QStringLiteral("dns.google"), 443, QStringLiteral("Google DoH")},
      {QStringLiteral("dns.quad9.net"), 443, QStringLiteral("Quad9 DoH")},
      {QStringLiteral("1.1.1.1"), 853, QStringLiteral("Cloudflare DoT")},
      {QStringLiteral("dns.google"), 853, QStringLiteral("Google DoT")},
  };
  return kEndpoints;
}

DnsLeakResult probeRow(const EncryptedDnsEndpoint& endpoint) {
  return DnsLeakResult{endpointText(endpoint.host, endpoint.port), endpoint.host, endpoint.label,
                       false, false};
}

QList<DnsLeakResult> resolverRows(const QList<DetectedAddress>& detected,
                                  const QStringList& configuredServers) {
  QList<DnsLeakResult> rows;
  for (const DetectedAddress& seen : detected) {
    const auto known = knownResolverLabel(seen.address);
    const bool configured = isConfigured(seen.address, configuredServers);
    const bool leak = !configuredServers.isEmpty() && !configured && !known && !seen.ownAddress;
    rows.append(DnsLeakResult{seen.address, std::nullopt, known, leak, seen.ownAddress});
  }
  if (rows.isEmpty())
    rows.append(DnsLeakResult{kUnableToDetectResolver, std::nullopt, std::nullopt, false, false});
  return rows;
}

bool anyLeak(const QList<DnsLeakResult>& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const DnsLeakResult& row) { return row.isLeak; });
}

}  // namespace zt::app::network
