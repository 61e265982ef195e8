// The network page against the real core library on a temporary home: a port scan of
// loopback finds the one port a test server listens on, the connections come from the
// real core, the DNS configuration and this machine's interfaces fill their tabs, and every
// tab is pictured with this machine's readings (build/artifacts/network/machine-*). No
// device discovery, lookup, leak test or geolocation request leaves the machine: those
// buttons are not pressed, the only trace goes to loopback, and the geolocation service
// points at a closed local port.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include "core/bridge/bridge_service.h"
#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "features/network/presenters/network_scope.h"
#include "features/network/state/connections_notifier.h"
#include "features/network/state/dns_notifier.h"
#include "features/network/state/overview_notifier.h"
#include "features/network/state/port_scan_notifier.h"
#include "main/app_entry.h"
#include "network/network_fakes.h"
#include "support/bridge_test_support.h"
#include "support/page_view_test.h"
#include "support/preference_world.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "support/warning_collector.h"
#include "theme/zm_motion.h"

namespace zt::app::network {
namespace {

bool pumpUntil(const std::function<bool()>& done, int limitMs = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < limitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return done();
}

TEST(NetworkEndToEnd, TheRealCoreScansLoopbackAndThisMachineFillsTheTabs) {
  zt::test::ensureQtApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = QDir(home.path()).canonicalPath();
  qputenv("HOME", QFile::encodeName(root));
  qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/.local/share")));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/.config")));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     root + QStringLiteral("/.config"));
  ASSERT_EQ(app::testing::failureOf(BridgeService::initialize()), nullptr)
      << "the core did not start";

  ShellScope::setShared(std::make_unique<ShellScope>(std::make_shared<MemoryShellSettings>()));
  kit::ZmMotion::instance()->setAnimationsDisabled(true);
  zt::test::PreferenceWorld preferences;
  NetworkServices services;
  services.core = std::make_unique<BridgeNetworkCore>();
  services.runner = std::make_shared<ProcessProgramRunner>(10000);
  services.prober = std::make_unique<testing::FakeProber>();      // never used: no leak test
  services.wifiHost = std::make_unique<testing::FakeWifiHost>();  // no host in this process
  services.interfaces = std::make_unique<SystemInterfaceLister>();
  services.clipboard = std::make_unique<SystemClipboard>();
  services.preferences = &preferences.preferences;
  // A closed port on this machine: public remote addresses stay unresolved.
  services.geoIp.base = QUrl(QStringLiteral("http://127.0.0.1:9"));
  NetworkScope::setShared(std::make_unique<NetworkScope>(std::move(services)));
  NetworkScope& scope = NetworkScope::shared();

  QTcpServer listening;
  ASSERT_TRUE(listening.listen(QHostAddress::LocalHost));
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
  const quint16 closedPort = probe.serverPort();
  probe.close();  // free again: nothing answers there

  zt::test::startCollectingWarnings();
  {
    QQuickView view;
    prepareEngine(*view.engine());
    view.setSource(QUrl(QString::fromLatin1(kRootQmlUrl)));
    view.resize(1280, 820);
    view.show();
    ShellScope::shared().router()->go(QStringLiteral("/network"));
    auto find = [&](const QString& name) {
      return zt::test::findItem(view.contentItem(), name, true);
    };
    auto picture = [&](const QString& name) {
      zt::test::pictureInBothThemes(view, QStringLiteral("network"),
                                    QStringLiteral("machine-") + name);
    };
    auto showTab = [&](const QString& key) {
      QQuickItem* tab = find(QStringLiteral("section-tab-") + key);
      ASSERT_NE(tab, nullptr) << key.toStdString();
      QMetaObject::invokeMethod(tab, "clicked");
      pumpUntil([] { return false; }, 50);
    };

    ASSERT_TRUE(pumpUntil([&] {
      return scope.overviewNotifier() && scope.overviewNotifier()->state().facts.has_value();
    }));
    picture(QStringLiteral("overview"));

    showTab(QStringLiteral("network.tab.ports"));
    scope.setPortTarget(QStringLiteral("127.0.0.1"));
    scope.setScanType(QStringLiteral("custom"));
    scope.setCustomPorts(QString::number(listening.serverPort()) + QLatin1Char(',') +
                         QString::number(closedPort));
    scope.setPortTimeout(QStringLiteral("1000"));
    scope.scanPorts();
    ASSERT_TRUE(pumpUntil([&] { return scope.portScanNotifier().state().result.has_value(); }))
        << scope.portScanNotifier().state().error.value_or(QString()).toStdString();
    const auto& result = *scope.portScanNotifier().state().result;
    ASSERT_EQ(result.results().size(), 2);
    for (const auto& port : result.results()) {
      EXPECT_EQ(port.state(), port.port() == listening.serverPort() ? 0 : 1) << port.port();
    }
    EXPECT_EQ(result.openCount(), 1u);
    pumpUntil([] { return false; }, 100);
    picture(QStringLiteral("ports"));

    showTab(QStringLiteral("network.tab.connections"));
    ASSERT_TRUE(pumpUntil([&] {
      return scope.connectionsNotifier() && !scope.connectionsNotifier()->state().isLoading &&
             scope.connectionsNotifier()->state().isPolling;
    }));
    pumpUntil([] { return false; }, 200);
    picture(QStringLiteral("connections"));

    showTab(QStringLiteral("network.tab.dns"));
    ASSERT_TRUE(pumpUntil([&] { return !scope.dnsNotifier().state().isLoadingConfig; }));
    pumpUntil([] { return false; }, 100);
    picture(QStringLiteral("dns"));

    // A trace of loopback: its hop, or without traceroute the package that provides it.
    scope.setTraceTarget(QStringLiteral("127.0.0.1"));
    scope.trace();
    ASSERT_TRUE(
        pumpUntil([&] { return !scope.dnsNotifier().state().isRunningTraceroute; }, 120000));
    const DnsState& dns = scope.dnsNotifier().state();
    if (QStandardPaths::findExecutable(QStringLiteral("traceroute")).isEmpty()) {
      ASSERT_TRUE(dns.traceError);
      EXPECT_EQ(dns.traceError->missingTool, QStringLiteral("traceroute"));
      EXPECT_EQ(scope.dns().traceError,
                QStringLiteral("traceroute is not installed. Install it with: sudo apt install "
                               "traceroute"));
      EXPECT_TRUE(scope.dns().noHops.isEmpty()) << "no \"No hop came back\" line";
    } else {
      EXPECT_FALSE(dns.tracerouteHops.isEmpty());
    }
    pumpUntil([] { return false; }, 100);
    picture(QStringLiteral("dns-trace"));

    showTab(QStringLiteral("network.tab.devices"));
    picture(QStringLiteral("devices"));
    showTab(QStringLiteral("network.tab.wifi"));
    ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("network.wifi.notConnected")); }));
    picture(QStringLiteral("wifi"));
    EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
  }
  NetworkScope::setShared(nullptr);
  zt::test::stopCollectingWarnings();
}

}  // namespace
}  // namespace zt::app::network
