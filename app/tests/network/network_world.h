#pragma once

// One machine on a home network for the network page's views: its interfaces and default
// route, six devices, a port scan, four connections, the DNS settings and a lookup, a
// traceroute with a silent hop, the leak test's answers and the Wi-Fi around it.

#include "features/network/models/dns_leak.h"
#include "features/network/presenters/network_services.h"
#include "features/network/state/leak_test_record.h"
#include "network/network_fakes.h"
#include "shared/metrics/metrics_stream_provider.h"
#include "support/preference_world.h"

namespace zt::app::network::testing {

class RecordingClipboard : public Clipboard {
 public:
  void copyText(const QString& text) override { copied.append(text); }
  QStringList copied;
};

inline NetworkDeviceData device(const char* ip, const char* host, const char* mac,
                                const char* vendor, quint8 kind, bool online = true) {
  auto text = [](const char* value) {
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
  };
  return NetworkDeviceData(QString::fromUtf8(ip), text(mac), text(host), text(vendor), kind,
                           online);
}

inline ActiveConnectionData connection(const char* process, quint32 pid, const char* protocol,
                                       const char* local, quint16 localPort, const char* remote,
                                       quint16 remotePort, const char* state) {
  return ActiveConnectionData(QString::fromUtf8(process), pid, QString::fromUtf8(protocol),
                              QString::fromUtf8(local), localPort, QString::fromUtf8(remote),
                              remotePort, std::nullopt, QString::fromUtf8(state));
}

// Fakes of one machine on a home network.
struct FakeWorld {
  FakeNetworkCore* core = new FakeNetworkCore;
  FakeRunner* runner = new FakeRunner;
  FakeProber* prober = new FakeProber;
  FakeWifiHost* wifi = new FakeWifiHost;
  FakeInterfaces* interfaces = new FakeInterfaces;
  RecordingClipboard* clipboard = new RecordingClipboard;
  zt::test::PreferenceWorld preferences;

  FakeWorld() {
    interfaces->entries = {{"wlp2s0", {"192.168.1.23", "2a02:8109:b6c0:1f00::23"}},
                           {"docker0", {"172.17.0.1"}},
                           {"enp1s0", {}}};
    runner->outputs["ip route show default"] = "default via 192.168.1.1 dev wlp2s0 proto dhcp\n";
    runner->outputs["gsettings get org.gnome.system.proxy mode"] = "'none'\n";
    core->devices.value = {
        device("192.168.1.1", "fritz.box", "3C:A6:2F:11:22:33", "AVM GmbH", 1),
        device("192.168.1.23", "ada-laptop", "F4:5C:89:AA:BB:CC", "Apple, Inc.", 2),
        device("192.168.1.40", "pixel-8", "9C:5A:81:01:02:03", "Google, Inc.", 3),
        device("192.168.1.51", nullptr, "00:1B:A9:44:55:66", "Brother Industries", 4),
        device("192.168.1.77", "shelly-plug", nullptr, nullptr, 5, false),
        device("192.168.1.90", nullptr, nullptr, nullptr, 0)};
    core->portResult.value = PortScanResultData(
        {PortResultData(22, 0, QStringLiteral("ssh"), QStringLiteral("sshd"), 812,
                        {QStringLiteral("127.0.0.1"), QStringLiteral("::1")}),
         PortResultData(80, 1, QStringLiteral("http"), std::nullopt, std::nullopt, {}),
         PortResultData(443, 2, QStringLiteral("https"), std::nullopt, std::nullopt, {}),
         PortResultData(631, 0, QStringLiteral("ipp"), QStringLiteral("cupsd"), std::nullopt,
                        {QStringLiteral("::1")})},
        1234, 2, 4, std::nullopt);
    core->connections.value = {
        connection("firefox", 4120, "TCP", "192.168.1.23", 50412, "192.168.1.1", 53, "ESTABLISHED"),
        connection("sshd", 812, "TCP", "0.0.0.0", 22, "*", 0, "LISTEN"),
        connection("", 0, "UDP", "0.0.0.0", 5353, "*", 0, ""),
        connection("Zoom", 5120, "TCP", "192.168.1.23", 50520, "10.20.30.40", 443, "CLOSE_WAIT")};
    core->config.value = DnsConfigData({QStringLiteral("192.168.1.1"), QStringLiteral("9.9.9.9")},
                                       {QStringLiteral("fritz.box")});
    core->records.value = {DnsRecordData("MX", "example.com", "10 mail.example.com", 3600),
                           DnsRecordData("MX", "example.com", "20 backup.example.com", 0)};
    core->hops.value = {
        TracerouteHopData(1, QStringLiteral("192.168.1.1"), QStringLiteral("fritz.box"), 1.2, 0.9,
                          1.1),
        TracerouteHopData(2, std::nullopt, std::nullopt, -1, -1, -1),
        TracerouteHopData(3, QStringLiteral("62.155.243.90"), std::nullopt, 49.96, 55.2, -1),
        TracerouteHopData(4, QStringLiteral("91.198.174.192"), QStringLiteral("text-lb.wikimedia"),
                          101.4, 99.9, 100.0)};
    const auto& queries = leakQueries();
    runner->outputs[(QStringList{"dig"} + queries[0].arguments).join(' ')] = "203.0.113.7\n";
    runner->outputs[(QStringList{"dig"} + queries[2].arguments).join(' ')] = "198.51.100.4\n";
    prober->reachableEndpoints = {QStringLiteral("cloudflare-dns.com:443"),
                                  QStringLiteral("1.1.1.1:853")};
    wifi->infoAnswer.value = QVariantMap{{"ssid", "Heimnetz"},
                                         {"bssid", "3c:a6:2f:11:22:34"},
                                         {"security", "WPA2 Personal"},
                                         {"channel", 36},
                                         {"band", 1},
                                         {"rssi_dbm", -56},
                                         {"noise_dbm", -92},
                                         {"tx_rate_mbps", 866.7}};
    wifi->scanAnswers = {QVariantList{QVariantMap{{"ssid", "Heimnetz"},
                                                  {"bssid", "3c:a6:2f:11:22:34"},
                                                  {"channel", 36},
                                                  {"band", 1},
                                                  {"rssi_dbm", -56},
                                                  {"security", "WPA2 Personal"},
                                                  {"is_current", true}},
                                      QVariantMap{{"ssid", "Cafe Ost"},
                                                  {"channel", 6},
                                                  {"band", 0},
                                                  {"rssi_dbm", -71},
                                                  {"security", "Open"}},
                                      // Names as long as they come, read whole.
                                      QVariantMap{{"ssid", "Cafe, Free WiFi for Guests"},
                                                  {"channel", 11},
                                                  {"band", 0},
                                                  {"rssi_dbm", -77},
                                                  {"security", "Open"}},
                                      QVariantMap{{"ssid", "OldRouter-Basement-2.4GHz"},
                                                  {"channel", 1},
                                                  {"band", 0},
                                                  {"rssi_dbm", -81},
                                                  {"security", "WPA2 Personal"}},
                                      QVariantMap{{"ssid", ""},
                                                  {"channel", 149},
                                                  {"band", 1},
                                                  {"rssi_dbm", -84},
                                                  {"security", "WPA3 SAE"}}}};
  }

  // The live metrics: download and upload rates that grow by 40 KB/s with every poll.
  int polls = 0;
  MetricsStreamProvider metrics{[this] {
    ++polls;
    const quint64 step = quint64(polls) * 40960;
    return QtFuture::makeReadyFuture(DetailedMetricsData(
        CpuMetricsData(12, {}), MemoryMetricsData(16ull << 30, 4ull << 30, 12ull << 30, 0, 0),
        NetworkIoData(step / 4, step, 734003200, 5905580032, QStringLiteral("wlp2s0"))));
  }};

  // Where the leak test's verdicts are kept for the dashboard.
  LeakTestRecord leaks;

  NetworkServices take(const QUrl& geoBase) {
    NetworkServices services;
    services.core.reset(core);
    services.runner.reset(runner);
    services.prober.reset(prober);
    services.wifiHost.reset(wifi);
    services.interfaces.reset(interfaces);
    services.clipboard.reset(clipboard);
    services.preferences = &preferences.preferences;
    services.platform = TarvoPlatform::linux;
    services.geoIp.base = geoBase;
    services.wifiRetryMs = 1;
    services.metrics = &metrics;
    services.leakRecord = &leaks;
    return services;
  }
};

}  // namespace zt::app::network::testing
