#pragma once

#include <QString>
#include <QStringList>

namespace zt::app {

// A host and port as one text: "192.168.1.1:53", "dns.google:853", and an IPv6 address in
// brackets ("[::1]:8081", "[fe80::1%eth0]:22"), so that its own colons never read as the
// port's.
QString endpointText(const QString& host, quint16 port);

// An IPv6 address without brackets, with its zone if it has one ("::1", "fe80::1%eth0");
// nothing around it, white space included.
bool isIpv6Address(const QString& text);

// The two parts of endpointText: the host as shown there and ":port" (empty for none).
struct EndpointParts {
  QString host;
  QString port;
  QString text() const { return host + port; }
  // The pieces a narrow column may put on lines of their own, never breaking inside one:
  // the host whole (an IPv6 address cut after each of its colons), then the port.
  QStringList pieces() const;
};
EndpointParts endpointParts(const QString& host, quint16 port);

}  // namespace zt::app
