// The network page's notifiers against a fake core, runner, TLS prober and Wi-Fi host:
// port and device scans, the DNS operations with the leak test, Wi-Fi with its fallback and
// retry, the polled connections and the overview's readings.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

#include "features/network/presenters/dns_view.h"
#include "features/network/presenters/wifi_view.h"
#include "features/network/state/connections_notifier.h"
#include "features/network/state/dns_notifier.h"
#include "features/network/state/leak_test_record.h"
#include "features/network/state/network_scan_notifier.h"
#include "features/network/state/overview_notifier.h"
#include "features/network/state/port_scan_notifier.h"
#include "features/network/state/wifi_notifier.h"
#include "l10n/catalogue_fixture.h"
#include "network/network_fakes.h"

namespace zt::app::network {
namespace {

using namespace testing;

bool pumpUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 5000) {
    QCoreApplication::processEvents();
    QThread::msleep(1);
  }
  return done();
}

template <typename T>
void finish(QFuture<T> future) {
  ASSERT_TRUE(pumpUntil([&] { return future.isFinished(); }));
}

PortScanResultData portResult() {
  return PortScanResultData({PortResultData(22, 0, QStringLiteral("ssh"), std::nullopt,
                                            std::nullopt, {QStringLiteral("127.0.0.1")})},
                            12, 1, 1, std::nullopt);
}

// --- port scan -------------------------------------------------------------------------

// A stored time-out of whole seconds that never changes.
PortScanNotifier::TimeoutSource storedSeconds(int seconds) {
  return [seconds] { return std::chrono::seconds(seconds); };
}

TEST(PortScanNotifier, StartsFromTheStoredTimeout) {
  FakeNetworkCore core;
  PortScanNotifier notifier(core, storedSeconds(10));
  EXPECT_EQ(notifier.state().timeoutMs, 10000);
  EXPECT_EQ(notifier.state().target, "localhost");
  EXPECT_EQ(notifier.state().concurrency, 100);
}

TEST(PortScanNotifier, HandsThePresetToTheCore) {
  struct Case {
    PortScanType type;
    int ports;
  };
  for (const Case c : {Case{PortScanType::quick, 20}, Case{PortScanType::standard, 67},
                       Case{PortScanType::full, 1024}}) {
    FakeNetworkCore core;
    core.portResult.value = portResult();
    PortScanNotifier notifier(core, storedSeconds(5));
    notifier.setScanType(c.type);
    finish(notifier.scan());
    ASSERT_EQ(core.portScans.size(), 1);
    EXPECT_EQ(core.portScans[0].ports.size(), c.ports);
    EXPECT_EQ(core.portScans[0].timeoutMs, 5000u);
    ASSERT_TRUE(notifier.state().result);
    EXPECT_EQ(notifier.state().result->openCount(), 1u);
    EXPECT_EQ(notifier.state().result->results().first().service(), QStringLiteral("ssh"));
  }
}

TEST(PortScanNotifier, RefusedTargetKeepsTheResultAndSendsNothing) {
  FakeNetworkCore core;
  core.portResult.value = portResult();
  PortScanNotifier notifier(core, storedSeconds(5));
  finish(notifier.scan());
  notifier.setTarget(QStringLiteral("host;reboot"));
  finish(notifier.scan());
  EXPECT_EQ(core.portScans.size(), 1);
  EXPECT_EQ(notifier.state().error, kTargetInvalid);
  EXPECT_TRUE(notifier.state().result.has_value());
}

TEST(PortScanNotifier, EmptyCustomListDoesNothing) {
  FakeNetworkCore core;
  PortScanNotifier notifier(core, storedSeconds(5));
  notifier.setScanType(PortScanType::custom);
  notifier.setCustomPorts(QStringLiteral("abc"));
  QSignalSpy changes(&notifier, &PortScanNotifier::stateChanged);
  finish(notifier.scan());
  EXPECT_EQ(changes.count(), 0);
  EXPECT_TRUE(core.portScans.isEmpty());
}

TEST(PortScanNotifier, OneRunAtATimeAndFailuresEndIt) {
  FakeNetworkCore core;
  core.portResult.hold = true;
  PortScanNotifier notifier(core, storedSeconds(5));
  auto first = notifier.scan();
  notifier.scan();
  EXPECT_EQ(core.portScans.size(), 1);
  EXPECT_TRUE(notifier.state().isScanning);
  EXPECT_FALSE(notifier.state().result);
  core.portResult.releaseFailure("bridge not initialised");
  finish(first);
  EXPECT_FALSE(notifier.state().isScanning);
  EXPECT_EQ(notifier.state().error, QStringLiteral("bridge not initialised"));
}

TEST(PortScanNotifier, AnswerAfterDestructionPublishesNothing) {
  FakeNetworkCore core;
  core.portResult.hold = true;
  auto notifier = std::make_unique<PortScanNotifier>(core, storedSeconds(5));
  auto run = notifier->scan();
  notifier.reset();
  core.portResult.release(portResult());
  finish(run);
}

// The stored time-out is read at the start of every run: a change in the settings counts from
// the next scan, and a time-out picked in the tab holds until the stored one changes again.
TEST(PortScanNotifier, ReadsTheStoredTimeoutAtEachRun) {
  FakeNetworkCore core;
  core.portResult.value = portResult();
  std::chrono::milliseconds stored = std::chrono::seconds(5);
  PortScanNotifier notifier(core, [&stored] { return stored; });
  const auto scanned = [&] {
    finish(notifier.scan());
    return core.portScans.isEmpty() ? 0u : core.portScans.last().timeoutMs;
  };
  EXPECT_EQ(scanned(), 5000u);
  notifier.setTimeoutMs(1000);
  EXPECT_EQ(scanned(), 1000u);
  stored = std::chrono::seconds(10);
  EXPECT_EQ(scanned(), 10000u);
  EXPECT_EQ(notifier.state().timeoutMs, 10000);
  notifier.setTimeoutMs(2000);
  EXPECT_EQ(scanned(), 2000u);
  EXPECT_EQ(scanned(), 2000u);
}

// --- device scan -----------------------------------------------------------------------

// The range is read at the start of every run, so a range changed in the settings counts
// from the next scan; one the scan cannot take is refused before the core sees it.
TEST(NetworkScanNotifier, ReadsTheRangeAtEachRun) {
  FakeNetworkCore core;
  QString stored = QStringLiteral("auto");
  NetworkScanNotifier notifier(core, [&stored] { return stored; });
  EXPECT_EQ(notifier.state().range, "auto");
  finish(notifier.discoverDevices());
  stored = QStringLiteral("10.0.0.0/24");
  finish(notifier.discoverDevices());
  EXPECT_EQ(core.ranges, (QStringList{"auto", "10.0.0.0/24"}));
  EXPECT_EQ(notifier.state().range, "10.0.0.0/24");

  stored = QStringLiteral("-oX /tmp/x");
  finish(notifier.discoverDevices());
  EXPECT_EQ(core.ranges.size(), 2);
  EXPECT_EQ(notifier.state().error, kInvalidScanRangePrefix + "-oX /tmp/x");
  stored = QStringLiteral("192.168.7.1");
  finish(notifier.discoverDevices());
  EXPECT_EQ(core.ranges.last(), "192.168.7.1");
  EXPECT_FALSE(notifier.state().error);
}

TEST(NetworkScanNotifier, KeepsOldDevicesWhileScanningAndOnFailure) {
  FakeNetworkCore core;
  const NetworkDeviceData router(QStringLiteral("10.0.0.1"), std::nullopt, std::nullopt,
                                 std::nullopt, 1, true);
  core.devices.value = {router};
  NetworkScanNotifier notifier(core, [] { return QStringLiteral("auto"); });
  finish(notifier.discoverDevices());
  core.devices.hold = true;
  auto second = notifier.discoverDevices();
  notifier.discoverDevices();
  EXPECT_EQ(core.ranges.size(), 2);
  EXPECT_EQ(notifier.state().devices.size(), 1);
  core.devices.releaseFailure("scan failed");
  finish(second);
  EXPECT_EQ(notifier.state().devices.size(), 1);
  EXPECT_EQ(notifier.state().error, QStringLiteral("scan failed"));
  core.devices.hold = false;
  core.devices.value = {};
  finish(notifier.discoverDevices());
  EXPECT_TRUE(notifier.state().devices.isEmpty());
  EXPECT_FALSE(notifier.state().error);
}

// --- DNS -------------------------------------------------------------------------------

struct DnsWorld {
  FakeNetworkCore core;
  FakeRunner runner;
  FakeProber prober;
  DnsNotifier notifier{core, runner, prober};
};

TEST(DnsNotifier, LookupGuardsAndResults) {
  DnsWorld w;
  QSignalSpy changes(&w.notifier, &DnsNotifier::stateChanged);
  finish(w.notifier.lookup());
  EXPECT_EQ(changes.count(), 0);  // empty name: nothing at all
  w.notifier.setLookupHostname(QStringLiteral("example.com"));
  w.notifier.setLookupRecordType(QStringLiteral("MX"));
  w.notifier.setLookupRecordType(QString());
  w.core.records.hold = true;
  auto first = w.notifier.lookup();
  w.notifier.lookup();
  EXPECT_EQ(w.core.lookups.size(), 1);
  EXPECT_EQ(w.core.lookups[0], qMakePair(QStringLiteral("example.com"), QStringLiteral("MX")));
  w.core.records.release({DnsRecordData("MX", "example.com", "10 mail.example.com", 0)});
  finish(first);
  EXPECT_TRUE(w.notifier.state().lookupRan);
  EXPECT_EQ(w.notifier.state().lookupResults.size(), 1);
}

TEST(DnsNotifier, FailedLookupEmptiesTheOldResults) {
  DnsWorld w;
  w.core.records.value = {DnsRecordData("A", "example.com", "93.184.216.34", 60)};
  w.notifier.setLookupHostname(QStringLiteral("example.com"));
  finish(w.notifier.lookup());
  w.core.records.failure = "bridge down";
  finish(w.notifier.lookup());
  EXPECT_FALSE(w.notifier.state().lookupRan);
  EXPECT_TRUE(w.notifier.state().lookupResults.isEmpty());
  EXPECT_EQ(w.notifier.state().lookupError, (DnsFailure{QStringLiteral("bridge down"), {}}));
  EXPECT_FALSE(w.notifier.state().isRunningLookup);
}

TEST(DnsNotifier, TargetsThatAreNoHostNeverReachTheCore) {
  for (const char* target : {"   ", "-I eth0", "a;b"}) {
    DnsWorld w;
    w.notifier.setTracerouteTarget(QString::fromUtf8(target));
    finish(w.notifier.runTraceroute());
    w.notifier.setLookupHostname(QString::fromUtf8(target));
    finish(w.notifier.lookup());
    EXPECT_TRUE(w.core.traces.isEmpty()) << target;
    EXPECT_TRUE(w.core.lookups.isEmpty()) << target;
    EXPECT_TRUE(w.notifier.state().tracerouteRan) << target;  // shows the no-hops line
    EXPECT_TRUE(w.notifier.state().lookupRan) << target;
  }
}

TEST(DnsNotifier, TracerouteOnceAtATime) {
  DnsWorld w;
  finish(w.notifier.runTraceroute());
  EXPECT_TRUE(w.core.traces.isEmpty());
  w.notifier.setTracerouteTarget(QStringLiteral("wikipedia.org"));
  w.core.hops.hold = true;
  auto run = w.notifier.runTraceroute();
  w.notifier.runTraceroute();
  EXPECT_EQ(w.core.traces, QStringList{"wikipedia.org"});
  w.core.hops.release({TracerouteHopData(1, QStringLiteral("10.0.0.1"), std::nullopt, 1, 2, -1)});
  finish(run);
  EXPECT_TRUE(w.notifier.state().tracerouteRan);
  EXPECT_EQ(w.notifier.state().tracerouteHops.size(), 1);
}

TEST(DnsNotifier, ConfigFailureKeepsTheOldConfiguration) {
  DnsWorld w;
  w.core.config.value = DnsConfigData({QStringLiteral("192.168.1.1")}, {});
  finish(w.notifier.loadConfig());
  w.core.config.failure = "not initialised";
  finish(w.notifier.loadConfig());
  ASSERT_TRUE(w.notifier.state().config);
  EXPECT_EQ(w.notifier.state().config->servers(), QStringList{"192.168.1.1"});
  EXPECT_EQ(w.notifier.state().configError, (DnsFailure{QStringLiteral("not initialised"), {}}));
  EXPECT_FALSE(w.notifier.state().isLoadingConfig);
}

TEST(DnsNotifier, LeakTestRowsAndProbes) {
  DnsWorld w;
  w.core.config.value = DnsConfigData({QStringLiteral("192.168.1.1")}, {});
  const auto& queries = leakQueries();
  auto key = [](const LeakQuery& q) { return (QStringList{"dig"} + q.arguments).join(' '); };
  w.runner.outputs[key(queries[0])] = QStringLiteral("203.0.113.7\n");
  w.runner.outputs[key(queries[1])] = QStringLiteral("\"203.0.113.7\"\n");
  w.runner.outputs[key(queries[2])] = QStringLiteral("198.51.100.4\n");
  w.prober.reachableEndpoints = {QStringLiteral("1.1.1.1:853")};
  w.prober.throwing = {QStringLiteral("dns.google:443")};
  finish(w.notifier.runLeakTest());
  const auto& rows = *w.notifier.state().leakTestResults;
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].ip, "203.0.113.7");
  EXPECT_TRUE(rows[0].isOwnAddress);
  EXPECT_FALSE(rows[0].isLeak);
  EXPECT_EQ(rows[1].ip, "198.51.100.4");
  EXPECT_TRUE(rows[1].isLeak);
  EXPECT_EQ(rows[2].ip, "1.1.1.1:853");
  EXPECT_EQ(w.prober.probed.size(), 5);
  EXPECT_EQ(w.prober.lastTimeoutMs, 2000);
  EXPECT_FALSE(w.notifier.state().isTestingLeak);
  EXPECT_TRUE(w.notifier.state().config);  // read on the way
}

TEST(DnsNotifier, LeakTestWithEveryQueryFailing) {
  DnsWorld w;
  w.core.config.value = DnsConfigData({QStringLiteral("192.168.1.1")}, {});
  finish(w.notifier.runLeakTest());
  const auto& rows = *w.notifier.state().leakTestResults;
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].ip, kUnableToDetectResolver);
  EXPECT_FALSE(rows[0].isLeak);
}

TEST(DnsNotifier, LeakTestFailsWhenTheConfigurationCannotBeRead) {
  DnsWorld w;
  w.core.config.failure = "not initialised";
  finish(w.notifier.runLeakTest());
  EXPECT_FALSE(w.notifier.state().leakTestResults);
  EXPECT_EQ(w.notifier.state().leakError,
            (DnsFailure{kLeakTestFailedPrefix + "not initialised", {}}));
  EXPECT_FALSE(w.notifier.state().isTestingLeak);
}

// Each operation keeps its own failure: a missing dig on the lookup, a missing traceroute
// on the trace and a failed configuration read all stand side by side, and an operation
// that starts again clears only its own.
TEST(DnsNotifier, EachOperationKeepsItsOwnFailure) {
  DnsWorld w;
  w.notifier.setLookupHostname(QStringLiteral("localhost"));
  w.core.records.failWith(MissingToolData(QStringLiteral("dig")));
  finish(w.notifier.lookup());
  EXPECT_FALSE(w.notifier.state().lookupRan) << "no \"No A records\" line";
  EXPECT_EQ(w.notifier.state().lookupError,
            (DnsFailure{QStringLiteral("dig is not installed"), QStringLiteral("dig")}));
  EXPECT_FALSE(w.notifier.state().isRunningLookup);

  w.notifier.setTracerouteTarget(QStringLiteral("127.0.0.1"));
  w.core.hops.failWith(MissingToolData(QStringLiteral("traceroute")));
  finish(w.notifier.runTraceroute());
  EXPECT_FALSE(w.notifier.state().tracerouteRan) << "no \"No hop came back\" line";
  EXPECT_EQ(w.notifier.state().traceError->missingTool, QStringLiteral("traceroute"));
  EXPECT_FALSE(w.notifier.state().isRunningTraceroute);

  w.core.config.failure = "not initialised";
  finish(w.notifier.loadConfig());
  EXPECT_EQ(w.notifier.state().configError, (DnsFailure{QStringLiteral("not initialised"), {}}));
  EXPECT_EQ(w.notifier.state().lookupError->missingTool, QStringLiteral("dig"));
  EXPECT_EQ(w.notifier.state().traceError->missingTool, QStringLiteral("traceroute"));

  w.core.hops.thrown = nullptr;
  w.core.hops.value = {TracerouteHopData(1, QStringLiteral("10.0.0.1"), std::nullopt, 1, 2, 3)};
  finish(w.notifier.runTraceroute());
  EXPECT_FALSE(w.notifier.state().traceError);
  EXPECT_TRUE(w.notifier.state().lookupError) << "the trace clears only its own failure";
  EXPECT_TRUE(w.notifier.state().configError);

  const auto l10n = app::testing::catalogue("en");
  const DnsView view = dnsView(w.notifier.state(), *l10n, TarvoPlatform::linux);
  EXPECT_EQ(
      view.lookupError,
      QStringLiteral("dig is not installed. Install it with: sudo apt install bind9-dnsutils"));
  EXPECT_EQ(view.configError, QStringLiteral("not initialised"));
  EXPECT_EQ(view.traceError, QString());
  EXPECT_EQ(view.leakError, QString());
}

TEST(DnsNotifier, LeakTestWithoutDigGivesNoVerdict) {
  DnsWorld w;
  w.core.config.value = DnsConfigData({QStringLiteral("192.168.1.1")}, {});
  w.runner.missing = {QStringLiteral("dig")};
  w.prober.reachableEndpoints = {QStringLiteral("1.1.1.1:853")};
  LeakTestRecord record;
  QObject::connect(&w.notifier, &DnsNotifier::stateChanged, &record,
                   [&] { record.record(w.notifier.state().leakTestResults); });
  finish(w.notifier.runLeakTest());
  EXPECT_FALSE(w.notifier.state().leakTestResults) << "no \"No DNS leak detected\"";
  EXPECT_FALSE(record.flags()) << "nothing for the dashboard";
  EXPECT_EQ(w.notifier.state().leakError,
            (DnsFailure{kLeakTestFailedPrefix + "dig is not installed", QStringLiteral("dig")}));
  EXPECT_FALSE(w.notifier.state().isTestingLeak);
  EXPECT_EQ(w.runner.calls.size(), 1) << "the test stops at the first query";
  EXPECT_TRUE(w.prober.probed.isEmpty());
}

TEST(DnsNotifier, LeakTestComparesWithTheUpstreamBehindAStub) {
  // The core reads the upstream servers behind 127.0.0.53; the resolver Akamai sees is
  // one of them, so it is no leak.
  DnsWorld w;
  w.core.config.value =
      DnsConfigData({QStringLiteral("203.0.113.53"), QStringLiteral("192.168.1.1")}, {});
  const auto& queries = leakQueries();
  w.runner.outputs[(QStringList{"dig"} + queries[2].arguments).join(' ')] =
      QStringLiteral("203.0.113.53\n");
  finish(w.notifier.runLeakTest());
  const auto& rows = *w.notifier.state().leakTestResults;
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].ip, QStringLiteral("203.0.113.53"));
  EXPECT_FALSE(rows[0].isLeak);
}

TEST(DnsNotifier, SecondLeakTestWaitsForTheFirst) {
  DnsWorld w;
  w.core.config.hold = true;
  auto first = w.notifier.runLeakTest();
  w.notifier.runLeakTest();
  EXPECT_EQ(w.core.config.calls, 1);
  EXPECT_FALSE(w.notifier.state().leakTestResults);
  w.core.config.release(DnsConfigData({}, {}));
  finish(first);
  EXPECT_TRUE(w.notifier.state().leakTestResults);
}

// --- Wi-Fi -----------------------------------------------------------------------------

TEST(WifiNotifier, HostAnswersFirstCoreOnlyWithoutHost) {
  FakeWifiHost host;
  FakeNetworkCore core;
  host.infoAnswer.value = QVariantMap{{"ssid", "Home"}, {"rssi_dbm", -48}};
  WifiNotifier notifier(host, core, 1);
  finish(notifier.loadInfo());
  EXPECT_EQ(notifier.state().currentInfo->ssid(), "Home");
  EXPECT_EQ(core.wifi.calls, 0);
  host.infoAnswer.value = std::nullopt;
  core.wifi.value = std::nullopt;
  finish(notifier.loadInfo());
  EXPECT_EQ(core.wifi.calls, 1);
  EXPECT_FALSE(notifier.state().currentInfo);
}

TEST(WifiNotifier, EmptyScanIsAskedOnceMore) {
  struct Case {
    std::deque<std::optional<QVariantList>> answers;
    int hostCalls;
    int coreCalls;
    qsizetype networks;
  };
  const QVariantList one{QVariantMap{{"ssid", "Cafe"}, {"rssi_dbm", -70}}};
  const Case cases[] = {
      {{QVariantList(), QVariantList()}, 2, 0, 0},
      {{QVariantList(), one}, 2, 0, 1},
      {{std::nullopt}, 1, 1, 0},
  };
  for (const auto& c : cases) {
    FakeWifiHost host;
    FakeNetworkCore core;
    host.scanAnswers = c.answers;
    WifiNotifier notifier(host, core, 1);
    finish(notifier.scanNetworks());
    EXPECT_EQ(host.scanCalls, c.hostCalls);
    EXPECT_EQ(core.networks.calls, c.coreCalls);
    EXPECT_EQ(notifier.state().nearbyNetworks.size(), c.networks);
    EXPECT_FALSE(notifier.state().isScanning);
  }
}

TEST(WifiNotifier, MalformedMapFailsAndKeepsTheReading) {
  FakeWifiHost host;
  FakeNetworkCore core;
  host.infoAnswer.value = QVariantMap{{"ssid", "Home"}};
  WifiNotifier notifier(host, core, 1);
  finish(notifier.loadInfo());
  host.infoAnswer.value = QVariantMap{{"channel", "eleven"}};
  finish(notifier.loadInfo());
  EXPECT_EQ(notifier.state().currentInfo->ssid(), "Home");
  EXPECT_TRUE(notifier.state().error);
  EXPECT_FALSE(notifier.state().isLoadingInfo);
}

TEST(WifiNotifier, RefreshAllReadsTwiceAndScansOnce) {
  FakeWifiHost host;
  FakeNetworkCore core;
  host.infoAnswer.value = QVariantMap{{"ssid", "Home"}};
  host.scanAnswers = {QVariantList{QVariantMap{{"ssid", "Cafe"}}}};
  WifiNotifier notifier(host, core, 1);
  finish(notifier.refreshAll());
  EXPECT_EQ(host.infoAnswer.calls, 2);
  EXPECT_EQ(host.scanCalls, 1);
}

// Without nmcli on the host, nothing about Wi-Fi is known: no "not connected", no empty
// scan, no retry and no core fallback, but the missing program named with its package; an
// answer once it is installed clears it.
TEST(WifiNotifier, AMissingHostToolIsNamedNeverNotConnected) {
  FakeWifiHost host;
  FakeNetworkCore core;
  host.missingTool = QStringLiteral("nmcli");
  WifiNotifier notifier(host, core, 1);
  finish(notifier.refreshAll());
  EXPECT_EQ(notifier.state().missingTool, QStringLiteral("nmcli"));
  EXPECT_FALSE(notifier.state().currentInfo);
  EXPECT_TRUE(notifier.state().nearbyNetworks.isEmpty());
  EXPECT_FALSE(notifier.state().error);
  EXPECT_EQ(host.scanCalls, 1) << "no retry of an answer that is no empty scan";
  EXPECT_EQ(core.wifi.calls + core.networks.calls, 0);
  const auto l10n = app::testing::catalogue("en");
  const WifiView view = wifiView(notifier.state(), *l10n, TarvoPlatform::linux);
  EXPECT_EQ(view.error, QStringLiteral("nmcli is not installed. Install it with: sudo apt install "
                                       "network-manager"));
  EXPECT_EQ(view.card, 3);
  EXPECT_EQ(view.nearbyEmpty, QStringLiteral("Nearby networks cannot be scanned"));

  host.missingTool.reset();
  host.infoAnswer.value = QVariantMap{{"ssid", "Home"}};
  finish(notifier.loadInfo());
  EXPECT_FALSE(notifier.state().missingTool);
  EXPECT_EQ(wifiView(notifier.state(), *l10n, TarvoPlatform::linux).card, 0);
}

// --- connections -----------------------------------------------------------------------

TEST(ConnectionsNotifier, PollingRefreshesAndStops) {
  FakeNetworkCore core;
  ConnectionsNotifier notifier(core);
  notifier.startPolling();
  EXPECT_TRUE(notifier.state().isPolling);
  EXPECT_EQ(core.connections.calls, 1);
  notifier.stopPolling();
  EXPECT_FALSE(notifier.state().isPolling);
  notifier.startPolling();
  EXPECT_EQ(core.connections.calls, 2);  // starting again refreshes at once
}

TEST(ConnectionsNotifier, FailureKeepsTheRows) {
  FakeNetworkCore core;
  core.connections.value = {ActiveConnectionData("curl", 7, "TCP", "10.0.0.2", 5000, "8.8.8.8", 443,
                                                 std::nullopt, "ESTABLISHED")};
  ConnectionsNotifier notifier(core);
  finish(notifier.refresh());
  core.connections.failure = "core gone";
  finish(notifier.refresh());
  EXPECT_EQ(notifier.state().connections.size(), 1);
  EXPECT_EQ(notifier.state().error, QStringLiteral("core gone"));
  EXPECT_FALSE(notifier.state().isLoading);
  notifier.setFilterProcess(QStringLiteral("CU"));
  EXPECT_EQ(notifier.state().filteredConnections().size(), 1);
  notifier.setFilterProtocol(QStringLiteral("UDP"));
  EXPECT_TRUE(notifier.state().filteredConnections().isEmpty());
}

TEST(ConnectionsNotifier, LastFinishedRefreshWinsAndDestructionDropsAnswers) {
  FakeNetworkCore core;
  core.connections.hold = true;
  auto notifier = std::make_unique<ConnectionsNotifier>(core);
  auto first = notifier->refresh();
  auto second = notifier->refresh();
  core.connections.release({ActiveConnectionData()});
  finish(first);
  EXPECT_FALSE(notifier->state().isLoading);
  EXPECT_EQ(notifier->state().connections.size(), 1);
  notifier.reset();
  core.connections.release({});
  finish(second);
}

// --- overview --------------------------------------------------------------------------

TEST(OverviewNotifier, ReadsInterfacesAndLinuxFacts) {
  FakeInterfaces interfaces;
  interfaces.entries = {{"eth0", {"192.168.1.5", "2001:db8::5"}}};
  FakeRunner runner;
  runner.outputs["ip route show default"] = "default via 192.168.1.1 dev eth0\n";
  runner.outputs["gsettings get org.gnome.system.proxy mode"] = "'none'\n";
  FakeNetworkCore core;
  // The core's reading: behind a local stub, the upstream servers.
  core.config.value = DnsConfigData({QStringLiteral("9.9.9.9"), QStringLiteral("192.168.1.1")},
                                    {QStringLiteral("lan")});
  ConnectionInfoReader reader(runner, interfaces, core, TarvoPlatform::linux);
  OverviewNotifier notifier(interfaces, reader);
  finish(notifier.loaded());
  const auto& facts = *notifier.state().facts;
  EXPECT_EQ(facts.router, QStringLiteral("192.168.1.1"));
  EXPECT_EQ(facts.dns, (QStringList{"9.9.9.9", "192.168.1.1"}));
  EXPECT_FALSE(runner.calls.contains("resolvectl dns")) << "one reader: the core's";
  EXPECT_EQ(facts.proxy, false);
  EXPECT_TRUE(facts.ipv6);
  EXPECT_EQ(facts.localIp, QStringLiteral("192.168.1.5"));
  EXPECT_EQ(notifier.state().interfaces->size(), 1);
}

TEST(OverviewNotifier, MacToolsAndFailures) {
  FakeInterfaces interfaces;
  interfaces.fail = true;
  FakeRunner runner;
  runner.outputs["scutil --dns"] = "nameserver[0] : 1.1.1.1\n";
  FakeNetworkCore core;
  ConnectionInfoReader reader(runner, interfaces, core, TarvoPlatform::macOS);
  OverviewNotifier notifier(interfaces, reader);
  finish(notifier.loaded());
  const auto& facts = *notifier.state().facts;
  EXPECT_FALSE(facts.router);
  EXPECT_FALSE(facts.proxy);
  EXPECT_EQ(facts.dns, QStringList{"1.1.1.1"});
  EXPECT_FALSE(facts.localIp);
  EXPECT_TRUE(notifier.state().interfaces->isEmpty());
  EXPECT_TRUE(runner.calls.contains("route -n get default"));
}

}  // namespace
}  // namespace zt::app::network
