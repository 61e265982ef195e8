#include "features/network/services/connection_info.h"

#include <QFile>
#include <QNetworkInterface>

#include "core/shell/services/tarvo_platform.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

namespace zt::app::network {
namespace {

using Output = std::optional<QString>;

bool keptAddress(const QHostAddress& address) {
  return !address.isLoopback() && !address.isLinkLocal();
}

std::optional<QString> readSystemFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(file.readAll());
}

// Linux: the desktop's proxy mode when it can be read, else the proxy variables of the
// environment.
std::optional<bool> linuxProxy(const Output& gnomeMode) {
  if (gnomeMode) {
    if (const auto mode = parseGnomeProxyMode(*gnomeMode)) return mode;
  }
  for (const char* name :
       {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
    if (!qEnvironmentVariableIsEmpty(name)) return true;
  }
  return false;
}

}  // namespace

QList<NetworkInterfaceEntry> SystemInterfaceLister::list() {
  QList<NetworkInterfaceEntry> entries;
  for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
    if (interface.flags().testFlag(QNetworkInterface::IsLoopBack)) continue;
    NetworkInterfaceEntry entry{interface.humanReadableName(), {}};
    for (const QNetworkAddressEntry& address : interface.addressEntries()) {
      if (keptAddress(address.ip())) entry.addresses.append(address.ip().toString());
    }
    entries.append(entry);
  }
  return entries;
}

ConnectionInfoReader::ConnectionInfoReader(ProgramRunner& runner, InterfaceLister& interfaces,
                                           TarvoPlatform platform, FileReader readFile)
    : runner_(runner),
      interfaces_(interfaces),
      platform_(platform),
      readFile_(readFile ? std::move(readFile) : FileReader(&readSystemFile)) {}

AddressFacts ConnectionInfoReader::readAddresses() {
  try {
    return addressFacts(interfaces_.list());
  } catch (...) {
    return {};
  }
}

QFuture<ConnectionFacts> ConnectionInfoReader::read() {
  return [](ConnectionInfoReader* self) -> LoopTask<ConnectionFacts> {
    ConnectionFacts facts;
    const AddressFacts addresses = self->readAddresses();
    facts.ipv6 = addresses.ipv6;
    facts.localIp = addresses.localIp;
    ProgramRunner& run = self->runner_;
    if (self->platform_ == TarvoPlatform::windows) co_return facts;
    if (self->platform_ == TarvoPlatform::macOS) {
      auto route = run.run(QStringLiteral("route"), {QStringLiteral("-n"), QStringLiteral("get"),
                                                     QStringLiteral("default")});
      auto dns = run.run(QStringLiteral("scutil"), {QStringLiteral("--dns")});
      auto proxy = run.run(QStringLiteral("scutil"), {QStringLiteral("--proxy")});
      const Output routeText = co_await awaitFuture(route);
      const Output dnsText = co_await awaitFuture(dns);
      const Output proxyText = co_await awaitFuture(proxy);
      if (routeText) facts.router = parseMacRouteGateway(*routeText);
      if (dnsText) facts.dns = parseScutilDns(*dnsText);
      if (proxyText) facts.proxy = parseScutilProxy(*proxyText);
      co_return facts;
    }
    auto route = run.run(QStringLiteral("ip"), {QStringLiteral("route"), QStringLiteral("show"),
                                                QStringLiteral("default")});
    auto dns = run.run(QStringLiteral("resolvectl"), {QStringLiteral("dns")});
    auto proxy = run.run(
        QStringLiteral("gsettings"),
        {QStringLiteral("get"), QStringLiteral("org.gnome.system.proxy"), QStringLiteral("mode")});
    const Output routeText = co_await awaitFuture(route);
    const Output dnsText = co_await awaitFuture(dns);
    const Output proxyText = co_await awaitFuture(proxy);
    if (routeText) facts.router = parseIpRouteGateway(*routeText);
    if (dnsText) facts.dns = parseResolvectlDns(*dnsText);
    // Without systemd-resolved the resolver file names the servers.
    if (facts.dns.isEmpty()) {
      if (const auto conf = self->readFile_(QStringLiteral("/etc/resolv.conf")))
        facts.dns = parseResolvConf(*conf);
    }
    facts.proxy = linuxProxy(proxyText);
    co_return facts;
  }(this)
                                               .future();
}

}  // namespace zt::app::network
