#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zt::app::network {

// One network interface as the overview lists it: loopback and link-local addresses left
// out.
struct NetworkInterfaceEntry {
  QString name;
  QStringList addresses;
  friend bool operator==(const NetworkInterfaceEntry&, const NetworkInterfaceEntry&) = default;
};

// The first IPv4 address that is not link-local, and whether any IPv6 address is global.
struct AddressFacts {
  bool ipv6 = false;
  std::optional<QString> localIp;
};
AddressFacts addressFacts(const QList<NetworkInterfaceEntry>& interfaces);

// What the overview's connection card shows; each fact absent when it could not be read.
struct ConnectionFacts {
  QStringList dns;
  bool ipv6 = false;
  std::optional<QString> localIp;
  std::optional<bool> proxy;
  std::optional<QString> router;
};

// macOS: "route -n get default", "scutil --dns", "scutil --proxy".
std::optional<QString> parseMacRouteGateway(const QString& text);
QStringList parseScutilDns(const QString& text);
bool parseScutilProxy(const QString& text);

// Linux: "ip route show default" and the desktop's proxy mode ("gsettings get
// org.gnome.system.proxy mode"); the DNS servers are the core's reading.
std::optional<QString> parseIpRouteGateway(const QString& text);
std::optional<bool> parseGnomeProxyMode(const QString& text);

}  // namespace zt::app::network
