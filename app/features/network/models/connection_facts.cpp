#include "features/network/models/connection_facts.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace zt::app::network {
namespace {

QStringList uniqueMatches(const QRegularExpression& pattern, const QString& text) {
  QStringList found;
  auto matches = pattern.globalMatch(text);
  while (matches.hasNext()) {
    const QString value = matches.next().captured(1);
    if (!found.contains(value)) found.append(value);
  }
  return found;
}

bool isLinkLocal(const QHostAddress& address) {
  return address.isInSubnet(QHostAddress(QStringLiteral("169.254.0.0")), 16) ||
         address.isInSubnet(QHostAddress(QStringLiteral("fe80::")), 10);
}

}  // namespace

AddressFacts addressFacts(const QList<NetworkInterfaceEntry>& interfaces) {
  AddressFacts facts;
  for (const auto& entry : interfaces) {
    for (const QString& text : entry.addresses) {
      const QHostAddress address(text.section(QLatin1Char('%'), 0, 0));
      if (address.isNull() || isLinkLocal(address)) continue;
      if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        if (!facts.localIp) facts.localIp = address.toString();
      } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        facts.ipv6 = true;
      }
    }
  }
  return facts;
}

std::optional<QString> parseMacRouteGateway(const QString& text) {
  static const QRegularExpression kGateway(QStringLiteral("^\\s*gateway:\\s*(\\S+)"),
                                           QRegularExpression::MultilineOption);
  const auto match = kGateway.match(text);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1);
}

QStringList parseScutilDns(const QString& text) {
  static const QRegularExpression kServer(QStringLiteral("nameserver\\[\\d+\\]\\s*:\\s*(\\S+)"));
  return uniqueMatches(kServer, text);
}

bool parseScutilProxy(const QString& text) {
  static const QRegularExpression kEnabled(
      QStringLiteral("(HTTPEnable|HTTPSEnable|SOCKSEnable|ProxyAutoConfigEnable)\\s*:\\s*1"));
  return kEnabled.match(text).hasMatch();
}

std::optional<QString> parseIpRouteGateway(const QString& text) {
  static const QRegularExpression kGateway(QStringLiteral("^\\s*default\\s+via\\s+(\\S+)"),
                                           QRegularExpression::MultilineOption);
  const auto match = kGateway.match(text);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1);
}

std::optional<bool> parseGnomeProxyMode(const QString& text) {
  QString mode = text.trimmed();
  mode.remove(QLatin1Char('\''));
  if (mode == QLatin1String("none")) return false;
  if (mode == QLatin1String("manual") || mode == QLatin1String("auto")) return true;
  return std::nullopt;
}

}  // namespace zt::app::network
