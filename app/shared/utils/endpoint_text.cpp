#include "shared/utils/endpoint_text.h"

#include <QHostAddress>
#include <QRegularExpression>

#include "shared/utils/text_pieces.h"

namespace zt::app {

QString endpointText(const QString& host, quint16 port) { return endpointParts(host, port).text(); }

QStringList EndpointParts::pieces() const {
  QStringList cut = piecesAfter(host, QLatin1Char(':'));
  if (!port.isEmpty()) cut << port;
  return cut;
}

EndpointParts endpointParts(const QString& host, quint16 port) {
  // Only an IPv6 address holds a colon: names and IPv4 addresses never do.
  const bool bracketed = host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['));
  const QString shownHost = bracketed ? QLatin1Char('[') + host + QLatin1Char(']') : host;
  return EndpointParts{shownHost, QLatin1Char(':') + QString::number(port)};
}

bool isIpv6Address(const QString& text) {
  // Checked character by character first: the address parser forgives white space around it.
  static const QRegularExpression kLiteral(
      QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f:.]+(%[A-Za-z0-9_.\\-]+)?")));
  if (!kLiteral.match(text).hasMatch()) return false;
  QHostAddress address;
  return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv6Protocol;
}

}  // namespace zt::app
