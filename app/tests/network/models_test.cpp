// The network page's pure rules: port lists and targets, private addresses and the
// geolocation answer, the leak test's rows, the Wi-Fi helpers, the overview's parsers,
// the connection filters and sorting, and the map's geometry.
#include <gtest/gtest.h>

#include "features/network/models/connection_facts.h"
#include "features/network/models/connection_rows.h"
#include "features/network/models/dns_leak.h"
#include "features/network/models/geoip_info.h"
#include "features/network/models/host_target.h"
#include "features/network/models/port_scan_plan.h"
#include "features/network/models/topology_geometry.h"
#include "features/network/models/wifi_helpers.h"

namespace zt::app::network {
namespace {

QList<quint16> range(int first, int last) {
  QList<quint16> ports;
  for (int port = first; port <= last; ++port) ports.append(static_cast<quint16>(port));
  return ports;
}

// --- port scan -------------------------------------------------------------------------

TEST(PortScanPlan, PresetsHoldTheirPortCounts) {
  EXPECT_EQ(presetPorts(PortScanType::quick).size(), 20);
  EXPECT_EQ(presetPorts(PortScanType::standard).size(), 67);
  EXPECT_EQ(presetPorts(PortScanType::full), range(1, 1024));
  EXPECT_TRUE(presetPorts(PortScanType::custom).isEmpty());
  EXPECT_EQ(presetPorts(PortScanType::quick).first(), 21);
  EXPECT_EQ(presetPorts(PortScanType::standard).last(), 50000);
}

TEST(PortScanPlan, CustomPortGrammar) {
  struct Case {
    const char* text;
    QList<quint16> ports;
  };
  const Case cases[] = {
      {"80, 443 ,8080-8082", {80, 443, 8080, 8081, 8082}},
      {"22,22,20-23", {20, 21, 22, 23}},
      {"100-90", {}},
      {"1-2-3", {}},
      {"-5", {}},
      {"http,ab-cd", {}},
      {"", {}},
      {"0,70000", {}},
      {"65530-70000", range(65530, 65535)},
      {"0-2", {0, 1, 2}},
      {"+25,0x50", {25, 80}},
      {" , ,8", {8}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(parseCustomPorts(QString::fromUtf8(c.text)), c.ports) << c.text;
  EXPECT_EQ(parseCustomPorts(QStringLiteral("1-65535")).size(), 65535);
}

TEST(PortScanPlan, TargetChecks) {
  struct Case {
    QString target;
    std::optional<QString> message;
  };
  const Case cases[] = {
      {QString(), kTargetEmpty},
      {QString(253, QLatin1Char('a')), std::nullopt},
      {QString(254, QLatin1Char('a')), kTargetTooLong},
      {QStringLiteral(" localhost"), kTargetInvalid},
      {QStringLiteral("_host"), kTargetInvalid},
      {QStringLiteral("localhost\n"), kTargetInvalid},
      {QStringLiteral("fe80::1"), std::nullopt},
      // IPv6 addresses in any form, bare or in brackets; the port is never part of it.
      {QStringLiteral("::1"), std::nullopt},
      {QStringLiteral("[::1]"), std::nullopt},
      {QStringLiteral("[fe80::1%eth0]"), std::nullopt},
      {QStringLiteral("::ffff:192.168.1.10"), std::nullopt},
      {QStringLiteral(" ::1"), kTargetInvalid},
      {QStringLiteral("::1\n"), kTargetInvalid},
      {QStringLiteral("[::1]:80"), kTargetInvalid},
      {QStringLiteral("[::1"), kTargetInvalid},
      {QStringLiteral("[localhost]"), kTargetInvalid},
      {QStringLiteral(":::1"), kTargetInvalid},
      {QStringLiteral("192.168.1.10"), std::nullopt},
      {QStringLiteral("my-host.local"), std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(validatePortScanTarget(c.target), c.message) << c.target.toStdString();
}

TEST(HostTargets, LookupAndTrace) {
  const std::pair<const char*, bool> cases[] = {
      {"example.com", true},
      {"192.168.1.1", true},
      {"2001:db8::1", true},
      {"-v", false},
      {"   ", false},
      {"a b", false},
      {"_sip._tcp.example", true},
      {"auto", true},
      {"10.0.0.0/24", false},
      {"10.0.0.0/33", false},
      {"300.1.1.1", true},
      {"10.0.0.0/", false},
      {"host;rm", false},
      {"", false},
  };
  for (const auto& [text, host] : cases) {
    EXPECT_EQ(isValidHostTarget(QString::fromUtf8(text)), host) << text;
  }
  EXPECT_FALSE(isValidHostTarget(QString(254, QLatin1Char('a'))));
}

// --- geolocation -----------------------------------------------------------------------

TEST(GeoIp, PrivateAndSpecialAddresses) {
  const std::pair<const char*, bool> cases[] = {
      {"", true},
      {"*", true},
      {"0.0.0.0", true},
      {"::", true},
      {"::1", true},
      {"127.0.0.5", true},
      {"10.1.2.3", true},
      {"192.168.0.9", true},
      {"169.254.1.1", true},
      {"172.16.0.1", true},
      {"172.31.255.255", true},
      {"172.15.0.1", false},
      {"172.32.0.1", false},
      {"172.x.0.1", false},
      {"FD12::1", true},
      {"fe80::1", true},
      {"fc00::1", true},
      {"2001:db8::1", false},
      {"100.64.0.1", false},
      {"224.0.0.251", false},
      {"8.8.8.8", false},
  };
  for (const auto& [address, isPrivate] : cases)
    EXPECT_EQ(isPrivateIp(QString::fromUtf8(address)), isPrivate) << address;
}

TEST(GeoIp, CanonicalAddressesOnly) {
  EXPECT_EQ(canonicalAddress(QStringLiteral("2001:DB8:0:0::1")), QStringLiteral("2001:db8::1"));
  EXPECT_EQ(canonicalAddress(QStringLiteral("8.8.8.8")), QStringLiteral("8.8.8.8"));
  EXPECT_FALSE(canonicalAddress(QStringLiteral("8.8.8.8/../admin")));
  EXPECT_FALSE(canonicalAddress(QStringLiteral("example.com")));
  EXPECT_FALSE(canonicalAddress(QStringLiteral("fe80::1%eth0")));
}

TEST(GeoIp, LocationLabel) {
  EXPECT_EQ((GeoIpInfo{"France", "FR", "Paris", "", ""}.locationLabel()), "Paris, FR");
  EXPECT_EQ((GeoIpInfo{"France", "FR", "", "", ""}.locationLabel()), "France");
  EXPECT_EQ(GeoIpInfo{}.locationLabel(), "");
}

TEST(GeoIp, ParsesAnswers) {
  const auto ok = parseGeoIpAnswer(
      R"({"status":"success","country":"Germany","countryCode":"DE","city":"Frankfurt am Main","isp":"X","org":null})");
  ASSERT_TRUE(std::holds_alternative<GeoIpInfo>(ok));
  EXPECT_EQ(std::get<GeoIpInfo>(ok).locationLabel(), "Frankfurt am Main, DE");
  EXPECT_EQ(std::get<GeoIpInfo>(ok).org, "");
  const auto refused = parseGeoIpAnswer(R"({"status":"fail","message":"reserved range"})");
  EXPECT_EQ(std::get<GeoIpRefusal>(refused).reason, "reserved range");
  const auto bare = parseGeoIpAnswer(R"({"status":"fail"})");
  EXPECT_EQ(std::get<GeoIpRefusal>(bare).reason, "fail");
  EXPECT_THROW(parseGeoIpAnswer("[1,2]"), std::runtime_error);
  EXPECT_THROW(parseGeoIpAnswer(R"({"status":"success","city":5})"), std::runtime_error);
}

// --- leak test -------------------------------------------------------------------------

TEST(DnsLeak, QueryOutputAddresses) {
  EXPECT_EQ(leakQueryAddresses(QStringLiteral(" 203.0.113.7 \n\n"), false),
            QStringList{"203.0.113.7"});
  EXPECT_EQ(leakQueryAddresses(QStringLiteral("\"203.0.113.7\"\n\"edns0-client-subnet x\""), true),
            QStringList{"203.0.113.7"});
  EXPECT_EQ(leakQueryAddresses(QStringLiteral("999.1.1.1\n2001:db8::53\nname.example."), false),
            (QStringList{"999.1.1.1", "2001:db8::53"}));
}

TEST(DnsLeak, ResolverRows) {
  const QStringList configured{QStringLiteral(" 192.168.1.1 #53"), QStringLiteral("9.9.9.10")};
  const auto rows = resolverRows(
      {{"203.0.113.7", true}, {"192.168.1.1", false}, {"1.1.1.1", false}, {"198.51.100.4", false}},
      configured);
  ASSERT_EQ(rows.size(), 4);
  EXPECT_FALSE(rows[0].isLeak);  // the machine's own public address is information only
  EXPECT_TRUE(rows[0].isOwnAddress);
  EXPECT_FALSE(rows[1].isLeak);  // configured, despite the blanks and the port
  EXPECT_FALSE(rows[2].isLeak);
  EXPECT_EQ(rows[2].provider, QStringLiteral("Cloudflare DNS"));
  EXPECT_TRUE(rows[3].isLeak);
  EXPECT_TRUE(anyLeak(rows));

  const auto unconfigured = resolverRows({{"198.51.100.4", false}}, {});
  EXPECT_FALSE(unconfigured[0].isLeak);
  const auto none = resolverRows({}, configured);
  ASSERT_EQ(none.size(), 1);
  EXPECT_EQ(none[0].ip, kUnableToDetectResolver);
  EXPECT_FALSE(anyLeak(none));
}

TEST(DnsLeak, ProbeRowsAndTables) {
  ASSERT_EQ(encryptedDnsEndpoints().size(), 5);
  const auto row = probeRow(encryptedDnsEndpoints()[3]);
  EXPECT_EQ(row.ip, "1.1.1.1:853");
  EXPECT_EQ(row.host, QStringLiteral("1.1.1.1"));
  EXPECT_EQ(row.provider, QStringLiteral("Cloudflare DoT"));
  EXPECT_EQ(knownResolverLabel(QStringLiteral("94.140.15.15")), knownResolverLabel("94.140.14.14"));
  EXPECT_FALSE(knownResolverLabel(QStringLiteral("1.1.1.1 ")));
  ASSERT_EQ(leakQueries().size(), 3);
  EXPECT_TRUE(leakQueries()[0].reportsOwnAddress);
  EXPECT_FALSE(leakQueries()[2].reportsOwnAddress);
}

// --- Wi-Fi -----------------------------------------------------------------------------

TEST(WifiHelpers, SignalClassesAndBars) {
  const std::tuple<int, SignalClass, int> cases[] = {
      {-50, SignalClass::excellent, 4}, {-51, SignalClass::good, 3}, {-60, SignalClass::good, 3},
      {-61, SignalClass::fair, 2},      {-80, SignalClass::weak, 1}, {-81, SignalClass::poor, 0},
  };
  for (const auto& [dbm, signal, bars] : cases) {
    EXPECT_EQ(signalClass(dbm), signal) << dbm;
    EXPECT_EQ(signalBars(signalClass(dbm)), bars) << dbm;
  }
  EXPECT_DOUBLE_EQ(rssiToPercent(-90), 0);
  EXPECT_DOUBLE_EQ(rssiToPercent(-60), 0.5);
  EXPECT_DOUBLE_EQ(rssiToPercent(-20), 1);
}

TEST(WifiHelpers, WeakSecurity) {
  const std::pair<const char*, bool> cases[] = {
      {"WPA2 Personal", false}, {"WPA Personal", true}, {"WEP", true},        {"", true},
      {"Open", true},           {"WPA3 SAE", false},    {"WPA2/WPA3", false}, {"Enterprise", false},
  };
  for (const auto& [text, weak] : cases)
    EXPECT_EQ(isWeakWifiSecurity(QString::fromUtf8(text)), weak) << text;
  EXPECT_TRUE(isSecuredWifi(QStringLiteral("WEP")));
  EXPECT_FALSE(isSecuredWifi(QStringLiteral("Open")));
  EXPECT_EQ(bandShortLabel(3), "?");
  EXPECT_EQ(bandLongLabel(3), "");
}

TEST(WifiHelpers, RecordsFromHostMaps) {
  const WifiInfoData info = wifiInfoFromMap({{"ssid", "Home"},
                                             {"bssid", "aa:bb"},
                                             {"channel", 36},
                                             {"band", 1},
                                             {"rssi_dbm", -55},
                                             {"tx_rate_mbps", 866.7}});
  EXPECT_EQ(info.ssid(), "Home");
  EXPECT_EQ(info.security(), "");
  EXPECT_EQ(info.noiseDbm(), 0);
  EXPECT_DOUBLE_EQ(info.txRateMbps(), 866.7);
  EXPECT_THROW(wifiInfoFromMap({{"channel", "six"}}), std::runtime_error);
  const WifiNetworkData network = wifiNetworkFromMap({{"ssid", ""}, {"is_current", true}});
  EXPECT_TRUE(network.isCurrent());
  EXPECT_THROW(wifiNetworkFromMap({{"is_current", 1}}), std::runtime_error);
}

// --- overview parsers ------------------------------------------------------------------

TEST(ConnectionFacts, MacParsers) {
  EXPECT_EQ(parseMacRouteGateway("   route to: default\n    gateway: 10.0.0.1\n"),
            QStringLiteral("10.0.0.1"));
  EXPECT_FALSE(parseMacRouteGateway("route to: default\ninterface: en0\n"));
  const QString dns = QStringLiteral(
      "resolver #1\n  nameserver[0] : 192.168.1.1\nresolver #2\n  nameserver[0] : 192.168.1.1\n"
      "resolver #3\n  nameserver[0] : 1.1.1.1\n");
  EXPECT_EQ(parseScutilDns(dns), (QStringList{"192.168.1.1", "1.1.1.1"}));
  EXPECT_TRUE(parseScutilProxy("HTTPEnable : 0\nSOCKSEnable : 1\n"));
  EXPECT_FALSE(parseScutilProxy("FTPEnable : 1\n"));
}

TEST(ConnectionFacts, LinuxParsers) {
  EXPECT_EQ(parseIpRouteGateway("default via 192.168.1.1 dev wlp2s0 proto dhcp metric 600\n"),
            QStringLiteral("192.168.1.1"));
  EXPECT_FALSE(parseIpRouteGateway(""));
  EXPECT_EQ(parseGnomeProxyMode("'none'\n"), false);
  EXPECT_EQ(parseGnomeProxyMode("'manual'\n"), true);
  EXPECT_FALSE(parseGnomeProxyMode("No such schema"));
}

TEST(ConnectionFacts, AddressFactsTakeTheFirstIpv4) {
  const auto facts =
      addressFacts({{"eth0", {"fe80::1", "192.168.1.5"}}, {"wlan0", {"10.0.0.7", "169.254.3.3"}}});
  EXPECT_EQ(facts.localIp, QStringLiteral("192.168.1.5"));
  EXPECT_FALSE(facts.ipv6);  // only a link-local IPv6 address
  EXPECT_TRUE(addressFacts({{"eth0", {"2001:db8::5"}}}).ipv6);
}

// --- connections -----------------------------------------------------------------------

ActiveConnectionData connection(const char* process, const char* protocol, const char* remote,
                                const char* state, quint16 remotePort = 443) {
  return ActiveConnectionData(QString::fromUtf8(process), 1, QString::fromUtf8(protocol),
                              QStringLiteral("10.0.0.2"), 50000, QString::fromUtf8(remote),
                              remotePort, std::nullopt, QString::fromUtf8(state));
}

TEST(ConnectionRows, FiltersAreCaseInsensitiveOnlyForTheProcess) {
  const QList<ActiveConnectionData> all{connection("Safari", "TCP", "1.2.3.4", "ESTABLISHED"),
                                        connection("curl", "tcp", "5.6.7.8", "ESTABLISHED"),
                                        connection("dnsmasq", "UDP", "*", "", 0)};
  EXPECT_EQ(filterConnections(all, "saf", "", "").size(), 1);
  EXPECT_EQ(filterConnections(all, "SAF", "", "").size(), 1);
  EXPECT_EQ(filterConnections(all, "", "TCP", "").size(), 1);  // "tcp" is dropped
  EXPECT_EQ(filterConnections(all, "", "", "ESTABLISHED").size(), 2);
  EXPECT_EQ(filterConnections(all, "", "", "").size(), 3);
}

TEST(ConnectionRows, SortsByCodeUnitsAndLocation) {
  const QList<ActiveConnectionData> all{connection("firefox", "TCP", "1.2.3.4", "LISTEN"),
                                        connection("Zoom", "TCP", "5.6.7.8", "ESTABLISHED")};
  const auto none = [](const QString&) { return QString(); };
  EXPECT_EQ(sortConnections(all, ConnectionColumn::process, true, none).first().process(), "Zoom");
  EXPECT_EQ(sortConnections(all, ConnectionColumn::process, false, none).first().process(),
            "firefox");
  const auto location = [](const QString& a) {
    return a == QLatin1String("1.2.3.4") ? QStringLiteral("Paris, FR") : QString();
  };
  EXPECT_EQ(sortConnections(all, ConnectionColumn::location, true, location).first().process(),
            "Zoom");
}

TEST(ConnectionRows, EndpointTextsAndRemoteAddresses) {
  const auto listening = connection("sshd", "TCP", "*", "LISTEN", 0);
  EXPECT_EQ(remoteEndpointText(listening), "*");
  EXPECT_EQ(remoteEndpointText(connection("a", "TCP", "", "", 0)), "-");
  EXPECT_EQ(remoteEndpointText(connection("a", "TCP", "2001:db8::1", "", 443)),
            "[2001:db8::1]:443");
  EXPECT_EQ(localEndpointText(listening), "10.0.0.2:50000");
  EXPECT_EQ(remoteAddresses({listening, connection("a", "TCP", "", "", 0),
                             connection("b", "TCP", "8.8.8.8", "")}),
            QStringList{"8.8.8.8"});
}

// --- topology --------------------------------------------------------------------------

NetworkDeviceData device(const char* ip, quint8 kind) {
  return NetworkDeviceData(QString::fromUtf8(ip), std::nullopt, std::nullopt, std::nullopt, kind,
                           true);
}

TEST(Topology, NodesKeepFurtherRoutersOnTheRing) {
  const auto nodes = topologyNodes(
      {device("10.0.0.5", 2), device("10.0.0.1", 1), device("10.0.0.1", 1), device("10.0.0.2", 1)});
  ASSERT_TRUE(nodes.gateway);
  EXPECT_EQ(nodes.gateway->ip(), "10.0.0.1");
  ASSERT_EQ(nodes.peripherals.size(), 2);  // the exact duplicate of the gateway is dropped
  EXPECT_EQ(nodes.peripherals[1].ip(), "10.0.0.2");
  EXPECT_FALSE(topologyNodes({device("10.0.0.5", 0)}).gateway);
}

TEST(Topology, GeometryOfTheRings) {
  const auto big = topologyGeometry(QSizeF(400, 400), 4);
  EXPECT_DOUBLE_EQ(big.radius, 140);
  EXPECT_DOUBLE_EQ(big.ringRadius, 184);
  EXPECT_EQ(big.ringDots, 144);
  EXPECT_NEAR(big.positions[0].x(), 200, 1e-9);  // straight above the centre
  EXPECT_NEAR(big.positions[0].y(), 60, 1e-9);
  EXPECT_NEAR(big.positions[1].x(), 340, 1e-9);  // then clockwise
  const auto small = topologyGeometry(QSizeF(200, 200), 1);
  EXPECT_DOUBLE_EQ(small.radius, 70);
  EXPECT_DOUBLE_EQ(small.ringRadius, 98);
  EXPECT_EQ(small.ringDots, 76);
}

}  // namespace
}  // namespace zt::app::network
