#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "channels/channel_names.h"
#include "channels/host_channels.h"
#include "support/host_test_support.h"
#include "wifi/nmcli_wifi_source.h"
#include "wifi/wifi_handler.h"

namespace zt::host {
namespace {

using test::FakeCommandRunner;
namespace sec = security;

const QStringList kDevicesArgs = {"-t", "-e", "yes", "-f", "DEVICE,TYPE", "device"};
const QStringList kListArgs = {
    "-t",     "-e",   "yes", "-f", "IN-USE,SSID,BSSID,CHAN,FREQ,SIGNAL,SECURITY",
    "device", "wifi", "list"};

class NmcliSource : public ::testing::Test {
 protected:
  void SetUp() override {
    runner.answer("/usr/bin/nmcli", kDevicesArgs,
                  FakeCommandRunner::exited(0, test::readFixture("nmcli_devices.txt")));
    const QByteArray list = test::readFixture("nmcli_wifi_list.txt");
    runner.answer("/usr/bin/nmcli", kListArgs + QStringList{"ifname", "wlp2s0", "--rescan", "no"},
                  FakeCommandRunner::exited(0, list));
    runner.answer("/usr/bin/nmcli", kListArgs + QStringList{"--rescan", "auto"},
                  FakeCommandRunner::exited(0, list));
  }
  NmcliWifiSource source() {
    return NmcliWifiSource(runner, "/usr/bin/nmcli",
                           QStringLiteral(ZT_FIXTURES_DIR "/proc_net_wireless.txt"), QString());
  }
  FakeCommandRunner runner;
};

TEST(NmcliParsing, TerseLinesUnescape) {
  EXPECT_EQ(splitNmcliTerseLine(QStringLiteral(" :Home\\:Net:AA\\:BB:36")),
            (QStringList{" ", "Home:Net", "AA:BB", "36"}));
  EXPECT_EQ(splitNmcliTerseLine(QStringLiteral("x:Old\\\\Lab:")),
            (QStringList{"x", "Old\\Lab", ""}));
}

TEST(NmcliParsing, SignalPercentMapsBackOntoNetworkManagersDbmRange) {
  struct Case {
    int percent, dbm;
  } cases[] = {{100, -40}, {82, -51}, {50, -70}, {0, -100}, {130, -40}, {-3, -100}};
  for (const Case& c : cases) EXPECT_EQ(signalPercentToDbm(c.percent), c.dbm) << c.percent;
}

TEST(NmcliParsing, NoiseComesFromTheKernelOnlyWhenTheDriverReportsIt) {
  const QString proc = QString::fromUtf8(test::readFixture("proc_net_wireless.txt"));
  EXPECT_EQ(noiseFromProcNetWireless(proc, "wlp2s0"), -92);
  EXPECT_EQ(noiseFromProcNetWireless(proc, "wlan9"), std::nullopt);
  EXPECT_EQ(noiseFromProcNetWireless(proc, "wlan0"), std::nullopt);
}

TEST(NmcliParsing, SecurityFlagsBecomeKinds) {
  struct Case {
    const char* flags;
    const char* network;
    const char* interface;
  } cases[] = {
      {"WPA2 WPA3", "WPA2/WPA3", "WPA3 Transition"},
      {"WPA3", "WPA3 Personal", "WPA3 Personal"},
      {"WPA3 802.1X", "WPA3 Enterprise", "WPA3 Enterprise"},
      {"WPA2 802.1X", "WPA2 Enterprise", "WPA2 Enterprise"},
      {"WPA1 WPA2 802.1X", "WPA2 Enterprise", "WPA/WPA2 Ent."},
      {"WPA2", "WPA2 Personal", "WPA2 Personal"},
      {"WPA1 WPA2", "WPA2 Personal", "WPA/WPA2"},
      {"WPA1", "WPA Personal", "WPA Personal"},
      {"WEP", "WEP", "WEP"},
      {"WEP 802.1X", "WEP", "Dynamic WEP"},
      {"", "Open", "Open"},
      {"OWE", "Unknown", "OWE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(networkSecurityString(securityKindsFromNmcli(QString::fromLatin1(c.flags))),
              QString::fromLatin1(c.network))
        << c.flags;
    EXPECT_EQ(interfaceSecurityString(interfaceSecurityFromNmcli(QString::fromLatin1(c.flags))),
              QString::fromLatin1(c.interface))
        << c.flags;
  }
}

TEST_F(NmcliSource, ScanListsEveryNetworkStrongestFirst) {
  auto wifi = source();
  const QVariantList list = scanNetworks(wifi);
  QStringList order;
  for (const QVariant& entry : list) order.append(entry.toMap().value("ssid").toString());
  EXPECT_EQ(order, (QStringList{"Home:Net", "Office", "Corp", "Lab6E", "Cafe", "Old\\Lab"}))
      << "hidden networks (an empty SSID, or nmcli's \"--\") are neither listed nor counted";
  const QVariantMap home = list[0].toMap();
  EXPECT_EQ(home.value("bssid"), "AA:BB:CC:DD:EE:01");
  EXPECT_EQ(home.value("channel"), 36);
  EXPECT_EQ(home.value("band"), 1);
  EXPECT_EQ(home.value("rssi_dbm"), -51);
  EXPECT_EQ(home.value("security"), "WPA2/WPA3");
  EXPECT_EQ(home.value("is_current"), false);
  EXPECT_EQ(list[1].toMap().value("is_current"), true);
  EXPECT_EQ(list[1].toMap().value("bssid"), "aa:bb:cc:dd:ee:02");
  EXPECT_EQ(list[3].toMap().value("band"), 2);
  EXPECT_EQ(list[4].toMap().value("security"), "Open");
  EXPECT_EQ(list[2].toMap().value("security"), "WPA2 Enterprise");
}

TEST_F(NmcliSource, InfoOfTheCurrentAssociation) {
  auto wifi = source();
  const QVariantMap info = getWifiInfo(wifi).toMap();
  EXPECT_EQ(info.value("ssid"), "Office");
  EXPECT_EQ(info.value("bssid"), "aa:bb:cc:dd:ee:02");
  EXPECT_EQ(info.value("security"), "WPA2 Personal");
  EXPECT_EQ(info.value("channel"), 6);
  EXPECT_EQ(info.value("band"), 0);
  EXPECT_EQ(info.value("rssi_dbm"), -62);
  EXPECT_EQ(info.value("noise_dbm"), -92);
  EXPECT_DOUBLE_EQ(info.value("tx_rate_mbps").toDouble(), 0.0)
      << "without iw the rate in use is not known; the access point's best rate is no answer";
}

// WEP is weak wherever it is: the current WEP network and a dynamic-WEP one read "WEP", and
// the strongest network here, a hidden one, is left out. Noise that no driver measured and the
// rate in use that iw cannot tell read 0, "not measured"; iw's tx bitrate is the rate.
TEST(NmcliSourceEdges, WepAHiddenNetworkAndWhatIsNotMeasured) {
  FakeCommandRunner runner;
  runner.answer("/usr/bin/nmcli", kDevicesArgs, FakeCommandRunner::exited(0, "wlp2s0:wifi\n"));
  const QByteArray list = test::readFixture("nmcli_wifi_wep_hidden.txt");
  runner.answer("/usr/bin/nmcli", kListArgs + QStringList{"ifname", "wlp2s0", "--rescan", "no"},
                FakeCommandRunner::exited(0, list));
  runner.answer("/usr/bin/nmcli", kListArgs + QStringList{"--rescan", "auto"},
                FakeCommandRunner::exited(0, list));
  runner.answer("/usr/sbin/iw", {"dev", "wlp2s0", "link"},
                FakeCommandRunner::exited(0, test::readFixture("iw_link.txt")));
  NmcliWifiSource wifi(runner, "/usr/bin/nmcli", "/nonexistent", "/usr/sbin/iw");

  struct Row {
    QString ssid, security;
    bool current;
  };
  const QList<Row> expected = {{"Attic", "WEP", true}, {"Cellar", "WEP", false}};
  const QVariantList scan = scanNetworks(wifi);
  ASSERT_EQ(scan.size(), expected.size());
  for (qsizetype i = 0; i < scan.size(); ++i) {
    const QVariantMap entry = scan[i].toMap();
    EXPECT_EQ(entry.value("ssid").toString(), expected[i].ssid) << i;
    EXPECT_EQ(entry.value("security").toString(), expected[i].security) << i;
    EXPECT_EQ(entry.value("is_current").toBool(), expected[i].current) << i;
  }

  const QVariantMap info = getWifiInfo(wifi).toMap();
  EXPECT_EQ(info.value("ssid"), "Attic");
  EXPECT_EQ(info.value("security"), "WEP");
  EXPECT_EQ(info.value("noise_dbm"), 0) << "no driver reading: not measured";
  EXPECT_DOUBLE_EQ(info.value("tx_rate_mbps").toDouble(), 24.0) << "iw's rate, not nmcli's 54";

  EXPECT_EQ(txBitrateFromIwLink("Not connected.\n"), std::nullopt);
  EXPECT_EQ(txBitrateFromIwLink("\ttx bitrate: 866.7 MBit/s VHT-MCS 9 80MHz short GI\n"), 866.7);
  EXPECT_EQ(txBitrateFromIwLink("\trx bitrate: 866.7 MBit/s\n"), std::nullopt);
}

TEST(NmcliSourceEdges, NoWifiDeviceNoNmcliAndNoAssociation) {
  FakeCommandRunner none;
  none.answer("/usr/bin/nmcli", kDevicesArgs, FakeCommandRunner::exited(0, "eth0:ethernet\n"));
  NmcliWifiSource wired(none, "/usr/bin/nmcli", "/nonexistent", QString());
  EXPECT_TRUE(scanNetworks(wired).isEmpty());
  EXPECT_FALSE(getWifiInfo(wired).isValid());

  FakeCommandRunner unused;
  NmcliWifiSource missing(unused, QString(), "/nonexistent", QString());
  EXPECT_EQ(missing.missingTool(), QStringLiteral("nmcli"));
  EXPECT_FALSE(wired.missingTool().has_value());
  EXPECT_TRUE(scanNetworks(missing).isEmpty());
  EXPECT_TRUE(unused.calls().isEmpty());

  FakeCommandRunner idle;
  idle.answer("/usr/bin/nmcli", kDevicesArgs, FakeCommandRunner::exited(0, "wlan0:wifi\n"));
  const QByteArray list = " :Cafe:AA\\:01:1:2412 MHz:30::54 Mbit/s\n";
  idle.answer("/usr/bin/nmcli", kListArgs + QStringList{"ifname", "wlan0", "--rescan", "no"},
              FakeCommandRunner::exited(0, list));
  idle.answer("/usr/bin/nmcli", kListArgs + QStringList{"--rescan", "auto"},
              FakeCommandRunner::exited(0, list));
  NmcliWifiSource notAssociated(idle, "/usr/bin/nmcli", "/nonexistent", QString());
  EXPECT_FALSE(getWifiInfo(notAssociated).isValid());
  const QVariantList scan = scanNetworks(notAssociated);
  ASSERT_EQ(scan.size(), 1);
  EXPECT_EQ(scan[0].toMap().value("is_current"), false);
}

TEST(WifiRecords, NetworkSecurityTableOrder) {
  using S = QSet<int>;
  EXPECT_EQ(networkSecurityString(S{sec::kWpa2Personal, sec::kWpa3Personal}), "WPA2/WPA3");
  EXPECT_EQ(networkSecurityString(S{sec::kWpa3Enterprise}), "WPA3 Enterprise");
  EXPECT_EQ(networkSecurityString(S{sec::kNone}), "Open");
  EXPECT_EQ(networkSecurityString(S{sec::kOwe, sec::kWpa3Transition}), "Unknown");
  EXPECT_EQ(networkSecurityString(S{sec::kWep, sec::kOwe}), "WEP");
  EXPECT_EQ(networkSecurityString(S{sec::kNone, sec::kWpaPersonal}), "WPA Personal");
  EXPECT_EQ(interfaceSecurityString(8), "WPA/WPA2 Ent.");
  EXPECT_EQ(interfaceSecurityString(15), "OWE Transition");
  EXPECT_EQ(interfaceSecurityString(16), "Unknown");
  EXPECT_EQ(interfaceSecurityString(-1), "Unknown");
}

TEST(WifiRecords, CurrentRssiFallsBackOnTheCachedScan) {
  WifiInterfaceRecord interface;
  interface.ssid = "Home";
  interface.bssid = "AA:BB:CC:00:00:01";
  WifiNetworkRecord zero, other, match;
  zero.bssid = "aa:bb:cc:00:00:01";
  zero.rssiDbm = 0;
  other.bssid = "aa:bb:cc:00:00:09";
  other.rssiDbm = -40;
  match.bssid = "aa:bb:cc:00:00:01";
  match.rssiDbm = -58;
  interface.cachedScan = {zero, other, match};
  EXPECT_EQ(currentRssi(interface), -58);
  interface.cachedScan = {other};
  EXPECT_EQ(currentRssi(interface), 0);
  interface.rssiDbm = -61;
  EXPECT_EQ(currentRssi(interface), -61);
}

// The gate: a status the test decides.
struct ControlledAuthority : LocationAuthority {
  LocationStatus current = LocationStatus::NotDetermined;
  std::function<void()> decided;
  int requests = 0;
  LocationStatus status() override { return current; }
  void requestAuthorization(std::function<void()> onDecided) override {
    ++requests;
    decided = std::move(onDecided);
  }
};

struct OneNetwork : WifiSource {
  std::atomic<int> reads{0};
  std::optional<WifiInterfaceRecord> defaultInterface() override {
    ++reads;
    WifiInterfaceRecord interface;
    interface.ssid = "Home";
    return interface;
  }
  std::optional<QList<WifiNetworkRecord>> scan() override {
    WifiNetworkRecord network;
    network.ssid = "Home";
    return QList<WifiNetworkRecord>{network};
  }
};

class WifiGate : public ::testing::Test {
 protected:
  void SetUp() override {
    handler = std::make_shared<WifiHandler>(source, authority);
    std::weak_ptr<WifiHandler> weak = handler;
    messenger.setHandler(channel::kWifi,
                         [weak](const zmkit::MethodCall& c, const zmkit::MethodResult& r) {
                           if (auto h = weak.lock()) h->route(c, r);
                         });
  }
  void invoke(const QString& method, std::optional<zmkit::MethodReply>& reply) {
    messenger.invokeMethod(
        channel::kWifi, method, {}, [&reply](const zmkit::MethodReply& r) { reply = r; },
        zmkit::MethodMessenger::kNoLimit);
  }
  zmkit::MethodMessenger messenger;
  std::shared_ptr<ControlledAuthority> authority = std::make_shared<ControlledAuthority>();
  std::shared_ptr<OneNetwork> source = std::make_shared<OneNetwork>();
  std::shared_ptr<WifiHandler> handler;
};

TEST_F(WifiGate, ParkedCallsWaitForTheDecisionAndDisplacedOnesAreAnsweredAtOnce) {
  std::optional<zmkit::MethodReply> first, second, info;
  invoke("scanNetworks", first);
  invoke("scanNetworks", second);
  invoke("getWifiInfo", info);
  ASSERT_TRUE(test::waitUntil([&] { return first.has_value(); }, 2000));
  EXPECT_TRUE(first->value.toList().isEmpty()) << "the displaced call gets the refused answer";
  test::waitUntil([] { return false; }, 100);
  EXPECT_FALSE(second.has_value());
  EXPECT_FALSE(info.has_value());
  EXPECT_EQ(source->reads, 0);

  authority->current = LocationStatus::Denied;  // a refusal still releases the parked reads
  authority->decided();
  ASSERT_TRUE(test::waitUntil([&] { return second && info; }));
  EXPECT_EQ(second->value.toList().size(), 1);
  EXPECT_EQ(info->value.toMap().value("ssid"), "Home");
}

TEST_F(WifiGate, StillUndecidedReleasesNothing) {
  std::optional<zmkit::MethodReply> scan;
  invoke("scanNetworks", scan);
  test::waitUntil([] { return false; }, 50);
  authority->decided();
  test::waitUntil([] { return false; }, 100);
  EXPECT_FALSE(scan.has_value());
  authority->current = LocationStatus::Authorized;
  authority->decided();
  EXPECT_TRUE(test::waitUntil([&] { return scan.has_value(); }));
}

// Without nmcli the channel cannot tell "not connected" from "not known": both calls answer
// an error naming the missing program, and nothing is read.
TEST_F(WifiGate, AMissingToolIsAnErrorNamingItNeverAnEmptyAnswer) {
  struct WithoutTool : OneNetwork {
    std::optional<QString> missingTool() const override { return QStringLiteral("nmcli"); }
  };
  auto toolless = std::make_shared<WithoutTool>();
  auto toolHandler = std::make_shared<WifiHandler>(toolless, authority);
  messenger.setHandler(channel::kWifi,
                       [toolHandler](const zmkit::MethodCall& c, const zmkit::MethodResult& r) {
                         toolHandler->route(c, r);
                       });
  authority->current = LocationStatus::Authorized;
  for (const char* method : {"scanNetworks", "getWifiInfo"}) {
    const zmkit::MethodReply reply = test::callChannel(messenger, channel::kWifi, method);
    EXPECT_EQ(reply.kind, zmkit::MethodReply::Kind::Error) << method;
    EXPECT_EQ(reply.errorCode, QStringLiteral("commandNotFound")) << method;
    EXPECT_EQ(reply.errorDetails.toString(), QStringLiteral("nmcli")) << method;
  }
  EXPECT_EQ(toolless->reads, 0);
}

TEST_F(WifiGate, RefusedAccessAnswersAtOnceWithoutReading) {
  authority->current = LocationStatus::Restricted;
  const zmkit::MethodReply scan = test::callChannel(messenger, channel::kWifi, "scanNetworks");
  const zmkit::MethodReply info = test::callChannel(messenger, channel::kWifi, "getWifiInfo");
  EXPECT_EQ(scan.value.metaType().id(), QMetaType::QVariantList);
  EXPECT_FALSE(info.value.isValid());
  EXPECT_EQ(source->reads, 0);
  EXPECT_EQ(authority->requests, 0);
}

}  // namespace
}  // namespace zt::host
