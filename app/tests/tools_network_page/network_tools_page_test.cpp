// The network tools in the Tools page's dialog: ping, Wake-on-LAN, speed test and SSL
// checker driven through fakes, pictured in each state in dark and light
// (build/artifacts/tools); fails on any QML warning.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickView>

#include "core/preferences/preference_store.h"
#include "core/router/shell_settings.h"
#include "core/shell/services/tarvo_platform.h"
#include "core/shell/shell_scope.h"
#include "features/tools/presenters/tools_scope.h"
#include "support/warning_collector.h"
#include "tools/tools_fakes.h"
#include "tools/tools_view_test.h"
#include "tools_network/network_fakes.h"
#include "tools_network/test_certificates.h"

namespace zt::app::tools {
namespace {

using zt::test::pump;
using zt::test::pumpUntil;

class NetworkTools : public testing::ToolsViewTest {
 protected:
  void SetUp() override {
    ToolsViewTest::SetUp();
    desktop = std::make_shared<testing::RecordingDesktop>();
    ToolsServices services;
    services.core = std::make_shared<testing::FakeToolsCore>();
    services.desktop = desktop;
    services.probe = [](const QString&) { return true; };
    services.platform = TarvoPlatform::linux;
    services.runner = std::make_shared<ProcessProgramRunner>();
    services.pingProcesses = processes.factory();
    services.wolSender = sender;
    services.preferences = &store;
    services.speedTestHttp = http;
    services.speedTestBase = QUrl(QStringLiteral("https://speed.test.invalid"));
    services.tlsProbe = tls;
    openToolsPage(std::move(services));
  }

  void type(const QString& field, const QString& text) {
    QQuickItem* item = find(field);
    ASSERT_NE(item, nullptr) << field.toStdString();
    item->setProperty("text", text);
    pump();
  }
  void pictureBoth(const QString& name) {
    picture(QStringLiteral("tools"), name);
    page.view->resize(900, 600);
    pump();
    zt::test::pictureInBothThemes(*page.view, QStringLiteral("tools"),
                                  name + QStringLiteral("-900x600"));
    page.view->resize(1440, 900);
    pump();
  }

  // The middle of each bar of the speed history is painted in its bar's colour, not left
  // as the card behind it.
  void expectBarsFilled() {
    QQuickItem* chart = find(QStringLiteral("tools.speed.chart.bars"));
    ASSERT_NE(chart, nullptr);
    const QImage shot = page.view->grabWindow();
    const QColor colours[2] = {chart->property("downloadColor").value<QColor>(),
                               chart->property("uploadColor").value<QColor>()};
    const int bars = 2 * int(chart->property("downloads").value<QList<double>>().size());
    int looked = 0;
    for (int bar = 0; bar < bars; ++bar) {
      QRectF box;
      QMetaObject::invokeMethod(chart, "barBounds", Q_RETURN_ARG(QRectF, box), Q_ARG(int, bar));
      if (box.height() < 8) continue;  // too low a rate to show more than its cap
      ++looked;
      const double ratio = shot.devicePixelRatio();
      const QColor seen = shot.pixelColor((chart->mapToScene(box.center()) * ratio).toPoint());
      const QColor behind = shot.pixelColor(
          (chart->mapToScene(QPointF(box.center().x(), box.top() - 3)) * ratio).toPoint());
      const QColor& drawn = colours[bar % 2];
      const auto over = [&](int paint, int under) {
        return paint * drawn.alphaF() + under * (1 - drawn.alphaF());
      };
      const double off = std::abs(seen.red() - over(drawn.red(), behind.red())) +
                         std::abs(seen.green() - over(drawn.green(), behind.green())) +
                         std::abs(seen.blue() - over(drawn.blue(), behind.blue()));
      EXPECT_LT(off, 24) << "bar " << bar << " shows " << seen.name().toStdString() << " over "
                         << behind.name().toStdString();
    }
    EXPECT_GE(looked, 2);
  }

  std::shared_ptr<testing::RecordingDesktop> desktop;
  testing::FakeProcesses processes;
  std::shared_ptr<testing::FakeWolSender> sender = std::make_shared<testing::FakeWolSender>();
  MemoryPreferenceStore store;
  std::shared_ptr<testing::FakeSpeedHttp> http = std::make_shared<testing::FakeSpeedHttp>();
  std::shared_ptr<testing::FakeTlsProbe> tls = std::make_shared<testing::FakeTlsProbe>();
};

TEST_F(NetworkTools, PingRunsDrawsTheChartAndEndsWithTheDialog) {
  openTool(QStringLiteral("pingTool"));
  ASSERT_NE(find(QStringLiteral("tools.ping.placeholder")), nullptr) << zt::test::warningText();
  pictureBoth(QStringLiteral("ping-idle"));

  // A NUL would end the host for ping: nothing starts and the field says why.
  type(QStringLiteral("tools.ping.host"),
       QStringLiteral("127.0.0.1") + QChar(u'\0') + QStringLiteral(";id"));
  click(QStringLiteral("tools.ping.startStop"));
  EXPECT_EQ(processes.started, 0);
  ASSERT_NE(find(QStringLiteral("tools.ping.error")), nullptr);
  pictureBoth(QStringLiteral("ping-invalid-host"));

  click(QStringLiteral("tools.ping.count.10"));
  type(QStringLiteral("tools.ping.host"), QStringLiteral(" 127.0.0.1 "));
  click(QStringLiteral("tools.ping.startStop"));
  ASSERT_EQ(processes.started, 1);
  EXPECT_EQ(processes.log->arguments,
            (QStringList{"-O", "-c", "10", "-i", "1.0", "--", "127.0.0.1"}));
  pump();
  pictureBoth(QStringLiteral("ping-waiting"));

  QByteArray output;
  for (int i = 0; i < 30; ++i) {
    const QByteArray seq = QByteArray::number(i + 1);
    output += i % 9 == 8 ? "no answer yet for icmp_seq=" + seq + "\n"
                         : "64 bytes from 127.0.0.1: icmp_seq=" + seq +
                               " ttl=64 time=" + QByteArray::number(12 + (i * 7) % 19) + ".4 ms\n";
  }
  processes.last->out(output);
  processes.last->err("ping: sendmsg: No buffer space available\n");
  pump();
  ASSERT_NE(find(QStringLiteral("tools.ping.chart")), nullptr);
  EXPECT_EQ(textOf(QStringLiteral("tools.ping.count")), QStringLiteral("30 pings"));
  EXPECT_NE(find(QStringLiteral("tools.ping.error")), nullptr);
  pictureBoth(QStringLiteral("ping-running"));

  click(QStringLiteral("tools.ping.startStop"));
  EXPECT_TRUE(processes.log->killed);
  click(QStringLiteral("tools.ping.reset"));
  EXPECT_NE(find(QStringLiteral("tools.ping.placeholder")), nullptr);
  EXPECT_NE(find(QStringLiteral("tools.ping.recent.0")), nullptr);

  processes.log->killed = false;
  click(QStringLiteral("tools.ping.recent.0"));
  EXPECT_EQ(textOf(QStringLiteral("tools.ping.host")), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(processes.started, 1);  // choosing a recent host starts nothing
  click(QStringLiteral("tools.ping.startStop"));
  EXPECT_EQ(processes.started, 2);
  closeTool();
  pump();
  EXPECT_TRUE(processes.log->killed);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(NetworkTools, WakeOnLanWakesSavesAndKeepsItsResultAcrossOpenings) {
  openTool(QStringLiteral("wakeOnLan"));
  ASSERT_NE(find(QStringLiteral("tools.wol.empty")), nullptr) << zt::test::warningText();
  pictureBoth(QStringLiteral("wol-empty"));

  type(QStringLiteral("tools.wol.mac"), QStringLiteral("AA:BB:CC"));
  click(QStringLiteral("tools.wol.wake"));
  EXPECT_EQ(desktop->errors.last(),
            QStringLiteral("Invalid MAC format (expected XX:XX:XX:XX:XX:XX)"));
  type(QStringLiteral("tools.wol.mac"), QStringLiteral("01:23:45:67:89:AB"));
  type(QStringLiteral("tools.wol.name"), QStringLiteral("   "));
  click(QStringLiteral("tools.wol.save"));
  EXPECT_EQ(desktop->errors.last(), QStringLiteral("Device name is required to save"));
  EXPECT_EQ(textOf(QStringLiteral("tools.wol.mac")), QStringLiteral("01:23:45:67:89:AB"));
  type(QStringLiteral("tools.wol.name"), QStringLiteral("Office NAS"));
  click(QStringLiteral("tools.wol.save"));
  EXPECT_EQ(textOf(QStringLiteral("tools.wol.mac")), QString());
  ToolsScope::shared().wol()->save(QStringLiteral("Media PC"), QStringLiteral("aa-bb-cc-dd-ee-ff"));
  pump();

  click(QStringLiteral("tools.wol.wakeDevice.0"));
  EXPECT_EQ(textOf(QStringLiteral("tools.wol.mac")), QStringLiteral("01:23:45:67:89:AB"));
  ASSERT_EQ(sender->packets.size(), 1);
  pictureBoth(QStringLiteral("wol-sending"));
  testing::answer(sender->held.last(), std::optional<QString>());
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.wol.result")) != nullptr; }));
  EXPECT_EQ(textOf(QStringLiteral("tools.wol.lastWake.0")), QStringLiteral("Just now"));
  EXPECT_EQ(textOf(QStringLiteral("tools.wol.lastWake.1")), QStringLiteral("Never"));
  pictureBoth(QStringLiteral("wol-devices"));

  // A send the system refused says why, in its own words.
  click(QStringLiteral("tools.wol.wakeDevice.1"));
  testing::answer(sender->held.last(),
                  std::optional<QString>(QStringLiteral("Network is unreachable")));
  ASSERT_TRUE(pumpUntil([&] {
    QQuickItem* result = find(QStringLiteral("tools.wol.result"));
    return result && result->property("message").toString() ==
                         QStringLiteral("Failed to send packet: Network is unreachable");
  }));
  pictureBoth(QStringLiteral("wol-send-failed"));

  closeTool();
  openTool(QStringLiteral("wakeOnLan"));
  EXPECT_NE(find(QStringLiteral("tools.wol.result")), nullptr);
  click(QStringLiteral("tools.wol.remove.1"));
  EXPECT_EQ(decodeWolDevices(store.value(WolNotifier::kStoreKey).toString()).size(), 1);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(NetworkTools, SpeedTestGoesThroughItsPhasesToTheResults) {
  openTool(QStringLiteral("speedTest"));
  ASSERT_NE(find(QStringLiteral("tools.speed.start")), nullptr) << zt::test::warningText();
  EXPECT_EQ(find(QStringLiteral("tools.speed.badge")), nullptr);
  pictureBoth(QStringLiteral("speed-idle"));

  for (int run = 0; run < 2; ++run) {
    click(run == 0 ? QStringLiteral("tools.speed.start") : QStringLiteral("tools.speed.runAgain"));
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(pumpUntil([&] { return http->heads.size() > run * 5 + i; }));
      if (run == 0 && i == 2) pictureBoth(QStringLiteral("speed-latency"));
      testing::answer(http->heads[run * 5 + i], true);
    }
    ASSERT_TRUE(pumpUntil([&] { return http->downloads.size() == run + 1; }));
    http->sinks.last()(run == 0 ? 4'200'000 : 10'000'000);
    pump();
    if (run == 0) pictureBoth(QStringLiteral("speed-download"));
    testing::answer(http->downloads.last(), true);
    ASSERT_TRUE(pumpUntil([&] { return http->uploads.size() == run + 1; }));
    testing::answer(http->uploads.last(), run == 0);
    ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.speed.results")) != nullptr; }));
  }
  EXPECT_NE(find(QStringLiteral("tools.speed.chart")), nullptr);
  EXPECT_EQ(find(QStringLiteral("tools.speed.badge"))->property("label").toString(),
            QStringLiteral("2 tests"));
  pictureBoth(QStringLiteral("speed-results"));
  expectBarsFilled();

  // A service whose certificate is not trusted: the alert names the trust failure.
  click(QStringLiteral("tools.speed.runAgain"));
  const SpeedExchange refused{
      false, QStringLiteral("The certificate is self-signed, and untrusted"), std::nullopt};
  for (int i = 10; i < 15; ++i) {
    ASSERT_TRUE(pumpUntil([&] { return http->heads.size() > i; }));
    testing::answer(http->heads[i], refused);
  }
  ASSERT_TRUE(pumpUntil([&] { return http->downloads.size() == 3; }));
  testing::answer(http->downloads.last(), refused);
  ASSERT_TRUE(pumpUntil([&] { return http->uploads.size() == 3; }));
  testing::answer(http->uploads.last(), refused);
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.speed.error")) != nullptr; }));
  EXPECT_EQ(find(QStringLiteral("tools.speed.error"))->property("message").toString(),
            QStringLiteral("Speed test failed: The speed-test service's certificate is not "
                           "trusted: The certificate is self-signed, and untrusted"));
  pictureBoth(QStringLiteral("speed-untrusted"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(NetworkTools, SslCheckerShowsTheCertificateCard) {
  if (!testing::TestCertificates::available()) GTEST_SKIP() << "openssl is not installed";
  testing::TestCertificates certificates;
  ASSERT_TRUE(certificates.ok());
  openTool(QStringLiteral("sslChecker"));
  ASSERT_NE(find(QStringLiteral("tools.ssl.idle")), nullptr) << zt::test::warningText();
  pictureBoth(QStringLiteral("ssl-idle"));

  click(QStringLiteral("tools.ssl.check"));
  EXPECT_TRUE(tls->targets.isEmpty());  // an empty field starts nothing
  type(QStringLiteral("tools.ssl.domain"), QStringLiteral("https://LocalHost:8443/"));
  click(QStringLiteral("tools.ssl.check"));
  ASSERT_EQ(tls->targets, QStringList{"localhost:8443"});
  pump();
  EXPECT_NE(find(QStringLiteral("tools.ssl.checking")), nullptr);
  pictureBoth(QStringLiteral("ssl-checking"));

  TlsProbeResult result;
  result.certificate = certificates.pair("server").certificate;
  result.trusted = true;
  result.issuedForHost = true;
  testing::answer(tls->held.last(), result);
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.ssl.card")) != nullptr; }));
  EXPECT_EQ(find(QStringLiteral("tools.ssl.status"))->property("label").toString(),
            QStringLiteral("Valid"));
  pictureBoth(QStringLiteral("ssl-valid"));
  click(QStringLiteral("tools.ssl.copy"));
  EXPECT_EQ(desktop->copied.last().size(), 95);
  EXPECT_EQ(desktop->successes.last(), QStringLiteral("Fingerprint copied to clipboard"));
  click(QStringLiteral("tools.ssl.card.header"));
  EXPECT_EQ(find(QStringLiteral("tools.ssl.details")), nullptr);
  click(QStringLiteral("tools.ssl.card.header"));
  EXPECT_NE(find(QStringLiteral("tools.ssl.details")), nullptr);

  click(QStringLiteral("tools.ssl.recent.0"));
  EXPECT_EQ(tls->targets.last(), QStringLiteral("localhost:8443"));  // the port is kept
  TlsProbeResult expired;
  expired.certificate = certificates.pair("expired").certificate;
  testing::answer(tls->held.last(), expired);
  ASSERT_TRUE(pumpUntil([&] {
    QQuickItem* status = find(QStringLiteral("tools.ssl.status"));
    return status && status->property("label").toString() == QStringLiteral("Invalid");
  }));
  pictureBoth(QStringLiteral("ssl-untrusted-expired"));

  click(QStringLiteral("tools.ssl.recent.0"));
  TlsProbeResult refused;
  refused.failure = TlsProbeResult::Failure::connection;
  refused.detail = QStringLiteral("Connection refused");
  testing::answer(tls->held.last(), refused);
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.ssl.error")) != nullptr; }));
  pictureBoth(QStringLiteral("ssl-error"));

  // An IPv6 address in brackets with its port.
  type(QStringLiteral("tools.ssl.domain"), QStringLiteral("[::1]:8443"));
  click(QStringLiteral("tools.ssl.check"));
  ASSERT_EQ(tls->targets.last(), QStringLiteral("::1:8443"));  // host ::1, port 8443
  TlsProbeResult selfSigned;
  selfSigned.certificate = certificates.pair("self").certificate;
  selfSigned.issuedForHost = false;
  testing::answer(tls->held.last(), selfSigned);
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.ssl.card")) != nullptr; }));
  EXPECT_EQ(find(QStringLiteral("tools.ssl.recent.0"))->property("label").toString(),
            QStringLiteral("[::1]:8443"));
  pictureBoth(QStringLiteral("ssl-ipv6"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::tools
