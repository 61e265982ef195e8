// Opens the network page inside the application's shell with a fake core, runner, TLS
// prober, Wi-Fi host and interface listing, walks its six tabs, runs their actions and
// pictures every tab in dark and light at 1280 × 820 and 900 × 600
// (build/artifacts/network); fails on any QML warning.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QQuickItem>
#include <QQuickView>
#include <functional>

#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "features/network/models/topology_geometry.h"
#include "features/network/presenters/network_scope.h"
#include "features/network/state/connections_notifier.h"
#include "features/network/state/dns_notifier.h"
#include "features/network/state/leak_test_record.h"
#include "features/network/state/network_scan_notifier.h"
#include "features/network/state/overview_notifier.h"
#include "features/network/state/port_scan_notifier.h"
#include "features/network/state/wifi_notifier.h"
#include "l10n/localization_scope.h"
#include "network/fake_geo_service.h"
#include "network/network_fakes.h"
#include "network/network_world.h"
#include "shared/metrics/metrics_stream_provider.h"
#include "support/accessibility_tree.h"
#include "support/page_tabs.h"
#include "support/page_view_test.h"
#include "support/preference_world.h"
#include "support/qt_app.h"
#include "support/scan_range_cases.h"
#include "support/text_fit.h"
#include "support/warning_collector.h"
#include "theme/zm_fonts.h"

namespace zt::app::network {
namespace {

using namespace testing;
using zt::test::pump;
using zt::test::pumpUntil;

class NetworkPage : public zt::test::PageViewTest {
 protected:
  void SetUp() override {
    PageViewTest::SetUp();
    NetworkScope::setShared(std::make_unique<NetworkScope>(world.take(geo.options().base)));
  }
  void TearDown() override {
    page.close();
    pump();
    NetworkScope::setShared(nullptr);
    PageViewTest::TearDown();
  }
  void open(QSize size = QSize(1280, 820)) {
    openRoot(size);
    ShellScope::shared().router()->go(QStringLiteral("/network"));
    pump();
  }
  void showTab(const QString& key) {
    click(QStringLiteral("section-tab-") + key);
    pump();
  }
  void pictureSizes(const QString& name) {
    page.view->resize(900, 600);
    pump(4);
    zt::test::pictureInBothThemes(*page.view, QStringLiteral("network"),
                                  name + QStringLiteral("-900x600"));
    page.view->resize(1280, 820);
    pump(4);
    picture(QStringLiteral("network"), name + QStringLiteral("-1280x820"));
  }
  NetworkScope& scope() { return NetworkScope::shared(); }

  // Answers only the connections test; the others show private addresses alone.
  FakeGeoService geo;
  FakeWorld world;
};

// The map's 440-pixel column, twelve devices with addresses of eleven characters: every
// label lies inside the map, whole or cut only at its end, so none reads as another address.
TEST(Topology, LabelsStayInsideTheMapAndAreCutOnlyAtTheirEnd) {
  zt::test::ensureQtApp();
  kit::ZmFonts::ensureLoaded();  // the map's face where the fonts are bundled
  QFont font(kit::ZmFonts::instance()->mono());
  font.setPixelSize(11);
  const QFontMetricsF metrics(font);
  const double width = 440;
  const auto geometry = topologyGeometry(QSizeF(width, 420), 12);
  int cut = 0;
  for (int i = 0; i < geometry.positions.size(); ++i) {
    const QString address = QStringLiteral("10.77.0.%1").arg(243 + i);
    const QPointF at = geometry.positions[i];
    const TopologyLabel label =
        topologyLabel(metrics, address, at, width, at.x() < geometry.center.x() - 1e-9, false);
    EXPECT_GE(label.rect.left(), 0) << address.toStdString();
    EXPECT_LE(label.rect.right(), width) << address.toStdString();
    if (label.shown == address) continue;
    ++cut;
    ASSERT_TRUE(label.shown.endsWith(QChar(0x2026))) << label.shown.toStdString();
    EXPECT_TRUE(address.startsWith(label.shown.chopped(1))) << label.shown.toStdString();
  }
  EXPECT_GT(cut, 0) << "the leftmost labels have less room than their text";
  const TopologyLabel router = topologyLabel(metrics, QStringLiteral("gateway.example.lan"),
                                             QPointF(6, 200), width, false, true);
  EXPECT_GE(router.rect.left(), 0);
}

// Maximised at 1920 × 1080 the map has its 440-pixel column: devices known only by addresses
// of eleven characters keep every label inside the map, cut only at its end (the picture),
// and each target's name tells the whole address.
TEST_F(NetworkPage, TheMapCutsAddressLabelsOnlyAtTheirEnd) {
  world.core->devices.value = {device("10.77.0.1", nullptr, nullptr, nullptr, 1)};
  for (int i = 0; i < 11; ++i) {
    const QByteArray ip = "10.77.0." + QByteArray::number(i < 6 ? 244 + i : 10 + i);
    world.core->devices.value.append(device(ip.constData(), nullptr, nullptr, nullptr, 2));
  }
  open(QSize(1920, 1080));
  showTab(QStringLiteral("network.tab.devices"));
  click(QStringLiteral("network.devices.discover"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.devices.map")); }))
      << zt::test::warningText();
  pump(4);
  QQuickItem* map = find(QStringLiteral("network.topology.map"));
  ASSERT_NE(map, nullptr);
  EXPECT_LE(map->width(), 460);
  QStringList names;
  const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
    if (item->objectName() == QStringLiteral("network.topology.target") && item->isVisible()) {
      QAccessibleInterface* node = zt::test::accessibleNodeOf(*page.view, item);
      names << (node ? node->text(QAccessible::Name) : QStringLiteral("<not in the tree>"));
    }
    for (QQuickItem* child : item->childItems()) walk(child);
  };
  walk(page.view->contentItem());
  EXPECT_TRUE(names.contains(QStringLiteral("10.77.0.249, Online")))
      << names.join(u'|').toStdString();
  EXPECT_TRUE(names.contains(QStringLiteral("10.77.0.20, Online")))
      << names.join(u'|').toStdString();
  picture(QStringLiteral("network"), QStringLiteral("devices-map-addresses-1920x1080"));
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

TEST_F(NetworkPage, EveryTabWithItsReadingsAndPicturesInDarkAndLight) {
  open();
  ASSERT_NE(find(QStringLiteral("page-network")), nullptr) << zt::test::warningText();
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.overview.interfaces")); }));
  ASSERT_TRUE(pumpUntil([&] {
    return scope().overviewNotifier() && scope().overviewNotifier()->state().facts.has_value();
  }));
  ASSERT_TRUE(pumpUntil([&] { return world.metrics.current() && world.polls == 1; }));
  for (int i = 0; i < 8; ++i) world.metrics.current()->poll();
  ASSERT_TRUE(pumpUntil([&] { return world.metrics.state().downloadHistory.size() == 9; }));
  pump();
  EXPECT_NE(find(QStringLiteral("network.overview.throughput")), nullptr);
  QQuickItem* chart = find(QStringLiteral("network.overview.chart"));
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->isVisible());
  EXPECT_EQ(find(QStringLiteral("network.overview.total.0"))->property("value").toString(),
            QStringLiteral("5.5 GB"));
  pictureSizes(QStringLiteral("overview"));

  showTab(QStringLiteral("network.tab.devices"));
  ASSERT_NE(find(QStringLiteral("network.devices.empty")), nullptr);
  click(QStringLiteral("network.devices.discover"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.devices.list")); }));
  pictureSizes(QStringLiteral("devices"));
  page.view->resize(1480, 900);
  pump(6);
  EXPECT_NE(find(QStringLiteral("network.devices.map")), nullptr);
  EXPECT_EQ(find(QStringLiteral("network.devices.modes")), nullptr);
  picture(QStringLiteral("network"), QStringLiteral("devices-map-1480x900"));
  page.view->resize(1280, 820);
  pump(4);
  click(QStringLiteral("network.devices.mode.topology"));
  ASSERT_NE(find(QStringLiteral("network.devices.map")), nullptr);
  pictureSizes(QStringLiteral("devices-topology"));

  showTab(QStringLiteral("network.tab.ports"));
  click(QStringLiteral("network.ports.scan"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.ports.rows")); }));
  EXPECT_EQ(world.core->portScans.size(), 1);
  EXPECT_EQ(scope().portRows()->count(), 4);
  pictureSizes(QStringLiteral("ports"));

  showTab(QStringLiteral("network.tab.connections"));
  ASSERT_TRUE(pumpUntil([&] { return scope().connectionRows()->count() == 4; }));
  pictureSizes(QStringLiteral("connections"));

  showTab(QStringLiteral("network.tab.dns"));
  ASSERT_TRUE(pumpUntil([&] { return scope().dnsNotifier().state().config.has_value(); }));
  scope().setLookupName(QStringLiteral("example.com"));
  scope().setLookupType(QStringLiteral("MX"));
  scope().lookup();
  scope().setTraceTarget(QStringLiteral("wikipedia.org"));
  scope().trace();
  click(QStringLiteral("network.dns.leak.run"));
  ASSERT_TRUE(pumpUntil([&] { return scope().dnsNotifier().state().leakTestResults.has_value(); }));
  pump();
  EXPECT_NE(find(QStringLiteral("network.dns.leak.found")), nullptr);
  // The verdicts are kept for other pages, one flag per resolver.
  QList<bool> leaked;
  for (const DnsLeakResult& row : *scope().dnsNotifier().state().leakTestResults) {
    leaked << row.isLeak;
  }
  EXPECT_EQ(world.leaks.flags(), std::optional<QList<bool>>(leaked));
  EXPECT_TRUE(leaked.contains(true));
  pictureSizes(QStringLiteral("dns"));

  showTab(QStringLiteral("network.tab.wifi"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.wifi.connection")); }));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.wifi.networks")); }));
  pictureSizes(QStringLiteral("wifi"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(NetworkPage, LeavingTheConnectionsTabStopsItsPolling) {
  open();
  showTab(QStringLiteral("network.tab.connections"));
  ASSERT_TRUE(pumpUntil([&] {
    return scope().connectionsNotifier() && scope().connectionsNotifier()->state().isPolling;
  }));
  showTab(QStringLiteral("network.tab.dns"));
  ASSERT_TRUE(pumpUntil([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return scope().connectionsNotifier() == nullptr;
  }));
  EXPECT_EQ(scope().overviewNotifier(), nullptr);
  EXPECT_EQ(world.metrics.current(), nullptr);  // the stream stopped with the overview
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(NetworkPage, ErrorsAndEmptyStatesShowTheirTexts) {
  world.core->portResult.failure = "bridge not initialised";
  world.core->connections.failure = "core gone";
  world.wifi->infoAnswer.value = std::nullopt;
  world.core->wifi.value = std::nullopt;
  world.wifi->scanAnswers = {QVariantList(), QVariantList()};
  open();
  showTab(QStringLiteral("network.tab.ports"));
  scope().setPortTarget(QStringLiteral("_bad"));
  click(QStringLiteral("network.ports.scan"));
  QQuickItem* alert = find(QStringLiteral("network.ports.error"));
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->property("message").toString(),
            QStringLiteral("Invalid target: only alphanumeric, dots, hyphens, and colons allowed"));
  picture(QStringLiteral("network"), QStringLiteral("ports-invalid-target"));

  showTab(QStringLiteral("network.tab.connections"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.connections.error")); }));
  EXPECT_NE(find(QStringLiteral("network.connections.empty")), nullptr);

  showTab(QStringLiteral("network.tab.wifi"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.wifi.notConnected")); }));
  ASSERT_TRUE(pumpUntil([&] { return world.wifi->scanCalls == 2; }));
  pump();
  EXPECT_NE(find(QStringLiteral("network.wifi.nearbyEmpty")), nullptr);
  picture(QStringLiteral("network"), QStringLiteral("wifi-not-connected"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// A scan that answered no device says that it found none, unlike the tab before any scan;
// a device that did not answer this scan reads "Offline".
TEST_F(NetworkPage, AFinishedScanThatFoundNothingSaysSo) {
  world.core->devices.value = {};
  open();
  showTab(QStringLiteral("network.tab.devices"));
  auto emptyTitle = [&] {
    QQuickItem* empty = find(QStringLiteral("network.devices.empty"));
    return empty ? empty->property("title").toString() : QString();
  };
  EXPECT_EQ(emptyTitle(), QStringLiteral("Discover devices on your local network"));
  click(QStringLiteral("network.devices.discover"));
  ASSERT_TRUE(pumpUntil([&] { return scope().networkScanNotifier().state().scanned; }));
  pump();
  EXPECT_EQ(emptyTitle(), QStringLiteral("No devices found"));
  EXPECT_EQ(find(QStringLiteral("network.devices.empty"))->property("message").toString(),
            QStringLiteral("The last scan found no devices on the local network"));
  pictureSizes(QStringLiteral("devices-none-found"));

  world.core->devices.value = {device("192.168.1.1", "fritz.box", "3C:A6:2F:11:22:33", nullptr, 1),
                               device("192.168.1.7", "gone-phone", nullptr, nullptr, 3, false)};
  click(QStringLiteral("network.devices.discover"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.devices.list")); }));
  EXPECT_EQ(scope().devices().devices.at(1).status, QStringLiteral("Offline"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// Open ports of this machine with neither lsof nor ss: the note names the tool to install
// above the table, whose address column says where each port answered.
TEST_F(NetworkPage, APortScanWithoutItsProcessToolNamesTheTool) {
  world.core->portResult.value = PortScanResultData(
      {PortResultData(631, 0, QStringLiteral("IPP"), std::nullopt, std::nullopt,
                      {QStringLiteral("127.0.0.1"), QStringLiteral("::1")}),
       PortResultData(8080, 0, QStringLiteral("HTTP-Proxy"), std::nullopt, std::nullopt,
                      {QStringLiteral("::1")}),
       PortResultData(8443, 1, QStringLiteral("HTTPS-Alt"), std::nullopt, std::nullopt, {})},
      87, 2, 3, QStringLiteral("lsof"));
  open();
  showTab(QStringLiteral("network.tab.ports"));
  click(QStringLiteral("network.ports.scan"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.ports.ownerNote")); }));
  EXPECT_EQ(find(QStringLiteral("network.ports.ownerNote"))->property("message").toString(),
            QStringLiteral("Processes are not named: lsof is not installed. Install it with: "
                           "sudo apt install lsof"));
  ASSERT_EQ(scope().portRows()->rows().size(), 3);
  EXPECT_EQ(scope().portRows()->rows()[1].address, QStringLiteral("::1"));
  pictureSizes(QStringLiteral("ports-no-process-tool"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// After a scan, switching tabs and back: the fields show the target and ports the next scan
// uses, and Scan scans them.
TEST_F(NetworkPage, ThePortFieldsShowWhatWillBeScannedAfterATabSwitch) {
  open();
  showTab(QStringLiteral("network.tab.ports"));
  auto edit = [&](const char* name, const QString& text) {
    QQuickItem* field = find(QString::fromLatin1(name));
    field->setProperty("text", text);
    QMetaObject::invokeMethod(field, "textEdited");
  };
  edit("network.ports.target", QStringLiteral("0:0:0:0:0:0:0:1"));
  scope().setScanType(QStringLiteral("custom"));
  pump();
  edit("network.ports.custom", QStringLiteral("8443, 9000-9001"));
  click(QStringLiteral("network.ports.scan"));
  ASSERT_TRUE(pumpUntil([&] { return world.core->portScans.size() == 1; }));
  EXPECT_EQ(world.core->portScans.last().target, QStringLiteral("0:0:0:0:0:0:0:1"));

  showTab(QStringLiteral("network.tab.connections"));
  showTab(QStringLiteral("network.tab.ports"));
  EXPECT_EQ(find(QStringLiteral("network.ports.target"))->property("text").toString(),
            QStringLiteral("0:0:0:0:0:0:0:1"));
  EXPECT_EQ(find(QStringLiteral("network.ports.custom"))->property("text").toString(),
            QStringLiteral("8443, 9000-9001"));
  click(QStringLiteral("network.ports.scan"));
  ASSERT_TRUE(pumpUntil([&] { return world.core->portScans.size() == 2; }));
  EXPECT_EQ(world.core->portScans.last().target, QStringLiteral("0:0:0:0:0:0:0:1"));
  EXPECT_EQ(world.core->portScans.last().ports, (QList<quint16>{8443, 9000, 9001}));

  // IPv6 addresses in every form are scanned; the field still refuses what is none.
  for (const char* target : {"::1", "[::1]", "fe80::1%wlp2s0"}) {
    edit("network.ports.target", QString::fromLatin1(target));
    click(QStringLiteral("network.ports.scan"));
    ASSERT_TRUE(pumpUntil([&] {
      return world.core->portScans.last().target == QLatin1String(target) &&
             !scope().portScan().scanning;
    })) << target;
    EXPECT_EQ(find(QStringLiteral("network.ports.error")), nullptr) << target;
  }
  pictureSizes(QStringLiteral("ports-ipv6-after-tab-switch"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// Without lsof (and ss) the tab names the tool and says the connections cannot be read:
// never "Loading connections..." or "0 connections". An empty answer says there are none.
TEST_F(NetworkPage, ConnectionsWithoutLsofNameTheTool) {
  world.core->connections.failWith(MissingToolData(QStringLiteral("lsof")));
  open();
  showTab(QStringLiteral("network.tab.connections"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.connections.error")); }));
  pump();
  EXPECT_EQ(find(QStringLiteral("network.connections.error"))->property("message").toString(),
            QStringLiteral("lsof is not installed. Install it with: sudo apt install lsof"));
  EXPECT_EQ(find(QStringLiteral("network.connections.empty"))->property("title").toString(),
            QStringLiteral("The open connections cannot be read"));
  EXPECT_EQ(find(QStringLiteral("network.connections.count"))->property("text").toString(),
            QString());
  pictureSizes(QStringLiteral("connections-without-lsof"));

  world.core->connections.thrown = nullptr;
  world.core->connections.value = {};
  scope().connectionsNotifier()->refresh();
  ASSERT_TRUE(
      pumpUntil([&] { return find(QStringLiteral("network.connections.error")) == nullptr; }));
  pump();
  EXPECT_EQ(find(QStringLiteral("network.connections.empty"))->property("title").toString(),
            QStringLiteral("No open connections"));
  EXPECT_EQ(find(QStringLiteral("network.connections.count"))->property("text").toString(),
            QStringLiteral("0 connections"));
  pictureSizes(QStringLiteral("connections-none-open"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// A current WEP network is weak, a hidden network is listed as "(Hidden)", and what the
// adapter did not measure (noise, SNR, the rate in use) reads "Not measured".
TEST_F(NetworkPage, WifiWepHiddenAndWhatIsNotMeasured) {
  world.wifi->infoAnswer.value = QVariantMap{{"ssid", "Dachboden"}, {"bssid", "3c:a6:2f:11:22:35"},
                                             {"security", "WEP"},   {"channel", 6},
                                             {"band", 0},           {"rssi_dbm", -58},
                                             {"noise_dbm", 0},      {"tx_rate_mbps", 0.0}};
  world.wifi->scanAnswers = {QVariantList{QVariantMap{{"ssid", ""},
                                                      {"bssid", "3c:a6:2f:11:22:40"},
                                                      {"channel", 11},
                                                      {"band", 0},
                                                      {"rssi_dbm", -46},
                                                      {"security", "WPA2 Personal"}},
                                          QVariantMap{{"ssid", "Dachboden"},
                                                      {"bssid", "3c:a6:2f:11:22:35"},
                                                      {"channel", 6},
                                                      {"band", 0},
                                                      {"rssi_dbm", -58},
                                                      {"security", "WEP"},
                                                      {"is_current", true}}}};
  open();
  showTab(QStringLiteral("network.tab.wifi"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.wifi.networks")); }));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.wifi.connection")); }));
  pump();
  const WifiView view = scope().wifi();
  ASSERT_EQ(view.networks.size(), 2);
  EXPECT_EQ(view.networks[0].name, QStringLiteral("(Hidden)"));
  EXPECT_TRUE(view.networks[1].weak) << "the current WEP network";
  QStringList details;
  for (const auto& row : view.details) details << row.label + QStringLiteral(": ") + row.value;
  EXPECT_TRUE(details.contains(QStringLiteral("Noise: Not measured")))
      << details.join('|').toStdString();
  EXPECT_TRUE(details.contains(QStringLiteral("SNR: Not measured")));
  EXPECT_TRUE(details.contains(QStringLiteral("Transmit Rate: Not measured")));
  pictureSizes(QStringLiteral("wifi-wep-hidden-unmeasured"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// Without nmcli the tab never says "Not Connected to Wi-Fi": the alert names the program
// and its package, both cards say what cannot be read, and Scan asks again and says so.
TEST_F(NetworkPage, WifiWithoutNmcliNamesTheMissingTool) {
  world.wifi->missingTool = QStringLiteral("nmcli");
  open();
  showTab(QStringLiteral("network.tab.wifi"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.wifi.unreadable")); }));
  pump();
  EXPECT_EQ(find(QStringLiteral("network.wifi.notConnected")), nullptr);
  EXPECT_EQ(find(QStringLiteral("network.wifi.error"))->property("message").toString(),
            QStringLiteral("nmcli is not installed. Install it with: sudo apt install "
                           "network-manager"));
  EXPECT_EQ(find(QStringLiteral("network.wifi.nearbyEmpty"))->property("title").toString(),
            QStringLiteral("Nearby networks cannot be scanned"));
  const int scans = world.wifi->scanCalls;
  click(QStringLiteral("network.wifi.scan"));
  ASSERT_TRUE(pumpUntil([&] { return !scope().wifiNotifier().state().isScanning; }));
  EXPECT_EQ(world.wifi->scanCalls, scans + 1);
  EXPECT_NE(find(QStringLiteral("network.wifi.error")), nullptr);
  picture(QStringLiteral("network"), QStringLiteral("wifi-without-nmcli"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(NetworkPage, DnsToolsThatAreNotInstalledSayWhichPackageProvidesThem) {
  world.runner->missing = {QStringLiteral("dig")};
  world.core->records.failWith(MissingToolData(QStringLiteral("dig")));
  world.core->hops.failWith(MissingToolData(QStringLiteral("traceroute")));
  open();
  showTab(QStringLiteral("network.tab.dns"));
  ASSERT_TRUE(pumpUntil([&] { return scope().dnsNotifier().state().config.has_value(); }));
  // Each card's own alert; a card without a failure shows none.
  auto alertText = [&](const char* card) {
    QQuickItem* alert = find(QStringLiteral("network.dns.%1.error").arg(QLatin1String(card)));
    return alert ? alert->property("message").toString() : QString();
  };

  click(QStringLiteral("network.dns.leak.run"));
  ASSERT_TRUE(pumpUntil([&] { return !scope().dnsNotifier().state().isTestingLeak; }));
  pump();
  const QString leakFailure = QStringLiteral(
      "DNS leak test failed: dig is not installed. Install it with: sudo apt install "
      "bind9-dnsutils");
  EXPECT_EQ(alertText("leak"), leakFailure);
  EXPECT_EQ(find(QStringLiteral("network.dns.leak.found")), nullptr);
  EXPECT_FALSE(world.leaks.flags()) << "no verdict for the dashboard";
  pictureSizes(QStringLiteral("dns-without-dig"));

  scope().setLookupName(QStringLiteral("localhost"));
  scope().lookup();
  pump();
  EXPECT_EQ(
      alertText("lookup"),
      QStringLiteral("dig is not installed. Install it with: sudo apt install bind9-dnsutils"));
  EXPECT_FALSE(scope().dns().noRecords.contains(QStringLiteral("No A records")));

  scope().setTraceTarget(QStringLiteral("127.0.0.1"));
  scope().trace();
  pump();
  EXPECT_EQ(alertText("trace"),
            QStringLiteral("traceroute is not installed. Install it with: sudo apt install "
                           "traceroute"));
  EXPECT_TRUE(scope().dns().noHops.isEmpty());
  // The later failures replaced nothing: every card still says its own.
  EXPECT_EQ(alertText("leak"), leakFailure);
  EXPECT_EQ(
      alertText("lookup"),
      QStringLiteral("dig is not installed. Install it with: sudo apt install bind9-dnsutils"));
  EXPECT_EQ(alertText("config"), QString());
  picture(QStringLiteral("network"), QStringLiteral("dns-each-card-its-failure"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// A located public address.
const FakeGeoService::Reply kFrankfurt{
    200, R"({"status":"success","country":"Germany","countryCode":"DE",)"
         R"("regionName":"Hesse","city":"Frankfurt am Main","isp":"Loop ISP","org":"Back"})"};

// The lookups go through the real HTTP client to a service on loopback: an answer fills the
// Location column, a failed lookup shows a dash instead of waiting dots.
TEST_F(NetworkPage, ConnectionsShowWhereTheirPublicAddressesAre) {
  geo.respond = [](const QString& path) {
    if (path.startsWith(QStringLiteral("/json/9.9.9.9?"))) return FakeGeoService::Reply{503, "{}"};
    return kFrankfurt;
  };
  world.core->connections.value = {
      connection("firefox", 4120, "TCP", "192.168.1.23", 50412, "8.8.8.8", 443, "ESTABLISHED"),
      connection("curl", 4200, "TCP", "192.168.1.23", 50413, "9.9.9.9", 443, "ESTABLISHED"),
      connection("sshd", 812, "TCP", "0.0.0.0", 22, "*", 0, "LISTEN")};
  open();
  showTab(QStringLiteral("network.tab.connections"));
  auto rowOf = [&](const QString& remote) -> std::optional<ConnectionRow> {
    for (const ConnectionRow& row : scope().connectionRows()->rows())
      if (row.remote.startsWith(remote)) return row;
    return std::nullopt;
  };
  ASSERT_TRUE(pumpUntil([&] {
    const auto found = rowOf(QStringLiteral("8.8.8.8"));
    const auto failed = rowOf(QStringLiteral("9.9.9.9"));
    return found && found->locationKind == 0 && failed && failed->locationKind == 3;
  }));
  EXPECT_TRUE(geo.paths.contains(
      QStringLiteral("/json/8.8.8.8?fields=status,country,countryCode,regionName,city,isp,org")));
  EXPECT_EQ(rowOf(QStringLiteral("8.8.8.8"))->location, QStringLiteral("Frankfurt am Main, DE"));
  EXPECT_EQ(rowOf(QStringLiteral("8.8.8.8"))->locationTooltip,
            QStringLiteral("Germany\nISP: Loop ISP\nOrg: Back"));
  EXPECT_EQ(rowOf(QStringLiteral("9.9.9.9"))->location, QStringLiteral("\u2014"));
  EXPECT_EQ(rowOf(QStringLiteral("9.9.9.9"))->locationTooltip,
            QStringLiteral("The location lookup failed; it is tried again at the next refresh"));
  EXPECT_EQ(rowOf(QStringLiteral("*"))->location, QStringLiteral("Local"));
  pump(4);
  picture(QStringLiteral("network"), QStringLiteral("connections-located"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// The range the settings store counts from the next scan, and the scan takes exactly the
// ranges the settings accept.
TEST_F(NetworkPage, TheDeviceScanReadsTheStoredRangeAtEachScan) {
  open();
  showTab(QStringLiteral("network.tab.devices"));
  PreferencesService& preferences = world.preferences.preferences;
  click(QStringLiteral("network.devices.discover"));
  ASSERT_TRUE(pumpUntil([&] { return world.core->ranges.size() == 1; }));
  EXPECT_EQ(world.core->ranges.last(), QStringLiteral("auto"));
  for (const auto& c : zt::test::kScanRangeCases) {
    const QString range = QString::fromUtf8(c.text);
    preferences.setDefaultScanRange(range);
    const qsizetype before = world.core->ranges.size();
    NetworkScanNotifier& scan = scope().networkScanNotifier();
    const QFuture<void> run = scan.discoverDevices();
    ASSERT_TRUE(pumpUntil([&] { return run.isFinished() && !scan.state().isScanning; })) << c.text;
    if (c.accepted) {
      ASSERT_EQ(world.core->ranges.size(), before + 1) << c.text;
      EXPECT_EQ(world.core->ranges.last(), range.isEmpty() ? QStringLiteral("auto") : range);
      EXPECT_FALSE(scan.state().error) << c.text;
    } else {
      EXPECT_EQ(world.core->ranges.size(), before) << c.text;
      EXPECT_EQ(scan.state().error, kInvalidScanRangePrefix + range) << c.text;
    }
  }
  // A range left in the store by hand shows what the scan refused.
  preferences.setDefaultScanRange(QStringLiteral("fd00::/64"));
  click(QStringLiteral("network.devices.discover"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.devices.error")); }));
  EXPECT_EQ(find(QStringLiteral("network.devices.error"))->property("message").toString(),
            QStringLiteral("Invalid scan range: fd00::/64"));
  pictureSizes(QStringLiteral("devices-range-refused"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// The time-out the settings store counts from the next port scan, even when the tab was made
// before the change; one picked in the tab holds until the setting changes again.
TEST_F(NetworkPage, ThePortScanReadsTheStoredTimeoutAtEachScan) {
  PreferencesService& preferences = world.preferences.preferences;
  preferences.setPortScanTimeout(5);
  open();
  showTab(QStringLiteral("network.tab.ports"));
  const auto scanWith = [&] {
    const qsizetype before = world.core->portScans.size();
    click(QStringLiteral("network.ports.scan"));
    EXPECT_TRUE(pumpUntil([&] {
      return world.core->portScans.size() == before + 1 && !scope().portScan().scanning;
    }));
    return world.core->portScans.isEmpty() ? 0u : world.core->portScans.last().timeoutMs;
  };
  EXPECT_EQ(scanWith(), 5000u);
  preferences.setPortScanTimeout(10);
  EXPECT_EQ(scanWith(), 10000u);
  EXPECT_EQ(find(QStringLiteral("network.ports.timeout"))->property("value").toString(),
            QStringLiteral("10000"));
  scope().setPortTimeout(QStringLiteral("1000"));
  EXPECT_EQ(scanWith(), 1000u);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// Endpoints of IPv6 connections keep the address's colons apart from the port's.
TEST_F(NetworkPage, IPv6EndpointsShowInBrackets) {
  world.core->connections.value = {
      connection("python3", 9001, "TCP", "::1", 8081, "::1", 50522, "ESTABLISHED"),
      connection("sshd", 812, "TCP", "::", 22, "*", 0, "LISTEN"),
      connection("firefox", 4120, "TCP", "fd12:3456::23", 50412, "fd12:3456::1", 8443,
                 "ESTABLISHED"),
      connection("firefox", 4120, "TCP", "192.168.1.23", 50413, "192.168.1.1", 53, "ESTABLISHED")};
  open();
  showTab(QStringLiteral("network.tab.connections"));
  ASSERT_TRUE(pumpUntil([&] { return scope().connectionRows()->count() == 4; }));
  QStringList endpoints;
  for (const ConnectionRow& row : scope().connectionRows()->rows())
    endpoints << row.local + QStringLiteral(" > ") + row.remote;
  endpoints.sort();
  EXPECT_EQ(endpoints,
            (QStringList{"192.168.1.23:50413 > 192.168.1.1:53", "[::1]:8081 > [::1]:50522",
                         "[::]:22 > *", "[fd12:3456::23]:50412 > [fd12:3456::1]:8443"}));
  pump(4);
  pictureSizes(QStringLiteral("connections-ipv6"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// The address columns take what their endpoints need before the process and location do:
// an IPv4 endpoint and a bracketed IPv6 one read whole on one line in the smallest window,
// a long IPv6 endpoint and a long place wrap whole, and no heading is cut.
TEST_F(NetworkPage, TheConnectionColumnsAreSizedByWhatTheyHold) {
  geo.respond = [](const QString&) { return kFrankfurt; };
  world.core->connections.value = {
      connection("cupsd", 655, "TCP", "127.0.0.1", 631, "127.0.0.1", 45012, "ESTABLISHED"),
      connection("python3", 9001, "TCP", "::1", 8081, "::1", 50522, "ESTABLISHED"),
      connection("firefox", 4120, "TCP", "2a02:8109:b6c0:1f00:1234:5678:9abc:def0", 50412,
                 "2a00:1450:4001:82a::200e", 443, "ESTABLISHED"),
      connection("firefox", 4120, "TCP", "192.168.100.123", 50413, "8.8.8.8", 443, "ESTABLISHED")};
  open(QSize(900, 600));
  showTab(QStringLiteral("network.tab.connections"));
  ASSERT_TRUE(pumpUntil([&] {
    for (const ConnectionRow& row : scope().connectionRows()->rows())
      if (row.remote.startsWith(QStringLiteral("8.8.8.8"))) return row.locationKind == 0;
    return false;
  }));
  // Endpoints of at most this many characters stay on one line beside the long ones.
  constexpr qsizetype kOneLine = 15;
  LocalizationScope& localization = LocalizationScope::shared();
  for (const QString& code : {QStringLiteral("de"), QStringLiteral("pt")}) {
    localization.setExplicitLanguage(code);
    pump();
    QQuickItem* table = find(QStringLiteral("network.connections.rows"));
    ASSERT_NE(table, nullptr);
    auto* rows = table->property("contentItem").value<QQuickItem*>();
    int seen = 0;
    for (QQuickItem* row : rows->childItems()) {
      if (row->objectName() != QLatin1String("network.connection")) continue;
      ++seen;
      for (const char* key : {"local", "remote", "location"}) {
        QQuickItem* cell = zt::test::findItem(row, QStringLiteral("network.connection.") + key);
        ASSERT_NE(cell, nullptr) << key;
        const QString text = cell->property("text").toString();
        const QString where = code + u' ' + text;
        const bool endpoint = QByteArray(key) != "location";
        EXPECT_FALSE(cell->property("truncated").toBool()) << where.toStdString();
        EXPECT_LE(endpoint ? cell->childrenRect().width() : cell->property("contentWidth").toReal(),
                  cell->width())
            << where.toStdString();
        if (endpoint && text.size() <= kOneLine) {
          EXPECT_EQ(cell->property("lineCount").toInt(), 1) << where.toStdString();
        }
      }
    }
    EXPECT_EQ(seen, 4) << code.toStdString();
    const std::function<void(QQuickItem*)> wholeHeadings = [&](QQuickItem* item) {
      if (item->inherits("QQuickText")) {
        EXPECT_FALSE(item->property("truncated").toBool())
            << code.toStdString() << ' ' << item->property("text").toString().toStdString();
      }
      for (QQuickItem* child : item->childItems()) wholeHeadings(child);
    };
    wholeHeadings(table->property("headerItem").value<QQuickItem*>());
    const QStringList cut = zt::test::cutTexts(find(QStringLiteral("page-network")), 900);
    EXPECT_TRUE(cut.isEmpty()) << code.toStdString() << ": " << cut.join(u'|').toStdString();
    page.picture(QStringLiteral("network"), QStringLiteral("connections-columns-900x600-") + code);
  }
  localization.setExplicitLanguage(QString());
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(NetworkPage, DeviceCopyActionsAndTheMapPanel) {
  open(QSize(1480, 900));
  showTab(QStringLiteral("network.tab.devices"));
  click(QStringLiteral("network.devices.discover"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.devices.map")); }));
  EXPECT_TRUE(scope().hasMapDevice(-1));
  EXPECT_EQ(scope().mapDevice(-1).name, QStringLiteral("fritz.box"));
  EXPECT_EQ(scope().mapDevice(0).name, QStringLiteral("ada-laptop"));
  EXPECT_FALSE(scope().hasMapDevice(5));
  const auto actions = scope().devices().devices[4].copyActions;
  ASSERT_EQ(actions.size(), 2);  // no hardware address: the IP and the host name
  scope().copyText(actions[1].value);
  EXPECT_EQ(world.clipboard->copied, QStringList{"shelly-plug"});
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(NetworkPage, EveryTabLabelOpensItsOwnView) {
  open();
  zt::test::expectEveryTabShowsItsView(*page.view, zt::test::pageTabsOf(QStringLiteral("network")));
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::network
