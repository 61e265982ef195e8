#include "features/network/services/connection_info.h"

#include <QNetworkInterface>

#include "core/shell/services/tarvo_platform.h"
#include "features/network/services/network_core.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

namespace zt::app::network {
namespace {

using Output = std::optional<QString>;

bool keptAddress(const QHostAddress& address) {
  return !address.isLoopback() && !address.isLinkLocal();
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
                                           NetworkCore& core, TarvoPlatform platform)
    : runner_(runner), interfaces_(interfaces), core_(core), platform_(platform) {}

// The core's DNS servers; none when the core cannot be asked.
LoopTask<QStringList> ConnectionInfoReader::dnsServers() {
  try {
    auto call = core_.dnsConfig();
    const DnsConfigData config = co_await awaitFuture(call);
    co_return config.servers();
  } catch (...) {
    co_return QStringList();
  }
}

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
    auto dns = self->dnsServers().future();
    auto proxy = run.run(
        QStringLiteral("gsettings"),
        {QStringLiteral("get"), QStringLiteral("org.gnome.system.proxy"), QStringLiteral("mode")});
    const Output routeText = co_await awaitFuture(route);
    facts.dns = co_await awaitFuture(dns);
    const Output proxyText = co_await awaitFuture(proxy);
    if (routeText) facts.router = parseIpRouteGateway(*routeText);
    facts.proxy = linuxProxy(proxyText);
    co_return facts;
  }(this)
                                               .future();
}

}  // namespace zt::app::network
