#include "shared/utils/endpoint_text.h"

namespace zt::app {

QString endpointText(const QString& host, quint16 port) {
  // Only an IPv6 address holds a colon: names and IPv4 addresses never do.
  const bool bracketed = host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['));
  const QString shownHost = bracketed ? QLatin1Char('[') + host + QLatin1Char(']') : host;
  return shownHost + QLatin1Char(':') + QString::number(port);
}

}  // namespace zt::app
