// The speed test: rates and the median, a run through fake requests (phases, progress,
// cancellation, disposal, history), the view records, and whole runs against an HTTP
// server on loopback, one of which drops the upload.
#include "features/tools/models/speed_test.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>

#include "features/tools/presenters/speed_tool_view.h"
#include "features/tools/state/speed_test_notifier.h"
#include "local_http_server.h"
#include "network_fakes.h"
#include "support/qt_app.h"
#include "support/view_driver.h"

namespace zt::app::tools {
namespace {

using testing::english;
using zt::test::pump;
using zt::test::pumpUntil;

TEST(SpeedModel, RatesMedianAndHistory) {
  EXPECT_DOUBLE_EQ(speedMbps(10'000'000, 1000), 80);
  EXPECT_DOUBLE_EQ(speedMbps(5'000'000, 0), 0);
  EXPECT_EQ(medianLatencyMs({30, 20, 40, 10}), 30);
  EXPECT_EQ(medianLatencyMs({17}), 17);
  EXPECT_EQ(medianLatencyMs({}), 0);
  QList<SpeedTestResult> history;
  for (int i = 1; i <= 11; ++i)
    history = withSpeedResult(history, SpeedTestResult{double(i), std::nullopt, 0, QDateTime()});
  ASSERT_EQ(history.size(), 10);
  EXPECT_EQ(history.first().downloadMbps, 2);
  EXPECT_EQ(history.last().downloadMbps, 11);
}

class SpeedRun : public ::testing::Test {
 protected:
  void SetUp() override { zt::test::ensureQtApp(); }
  const SpeedTestState& state() const { return notifier->state(); }
  // Answers every pending latency request in turn (true: reached).
  void answerLatency(bool reached) {
    for (int i = 0; i < SpeedTestNotifier::kLatencyAttempts; ++i) {
      ASSERT_TRUE(pumpUntil([&] { return http->heads.size() > i; }));
      testing::answer(http->heads[i], reached);
    }
    ASSERT_TRUE(pumpUntil([&] { return !http->downloads.isEmpty(); }));
  }
  void finishDownload(qint64 bytes) {
    http->sinks.last()(bytes);
    testing::answer(http->downloads.last(), bytes > 0);
    ASSERT_TRUE(pumpUntil([&] { return !http->uploads.isEmpty(); }));
  }

  std::shared_ptr<testing::FakeSpeedHttp> http = std::make_shared<testing::FakeSpeedHttp>();
  std::unique_ptr<SpeedTestNotifier> notifier =
      std::make_unique<SpeedTestNotifier>(http, QUrl(QStringLiteral("https://speed.test.invalid")));
};

TEST_F(SpeedRun, RunsThePhasesInOrderOnTheirPaths) {
  notifier->runTest();
  EXPECT_TRUE(state().isRunning);
  EXPECT_EQ(state().phase, SpeedTestPhase::latency);
  notifier->runTest();  // ignored while running
  answerLatency(true);
  EXPECT_EQ(http->headTimeout, 5000);
  EXPECT_EQ(state().phase, SpeedTestPhase::download);
  EXPECT_EQ(state().progress, 0);
  http->sinks.last()(2'500'000);
  EXPECT_NEAR(state().progress, 0.25, 1e-9);
  finishDownload(7'500'000);
  EXPECT_EQ(state().phase, SpeedTestPhase::upload);
  EXPECT_EQ(state().progress, 0.1);
  EXPECT_FALSE(state().currentMbps);
  EXPECT_EQ(http->uploadSize, 5'000'000);
  testing::answer(http->uploads.last(), true);
  ASSERT_TRUE(pumpUntil([&] { return !state().isRunning; }));
  EXPECT_EQ(state().phase, SpeedTestPhase::complete);
  EXPECT_EQ(state().progress, 1.0);
  ASSERT_TRUE(state().result);
  EXPECT_TRUE(state().result->uploadMbps);
  EXPECT_EQ(state().history.size(), 1);
  QStringList paths;
  for (const QUrl& url : http->urls)
    paths << url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
  EXPECT_EQ(paths.count(QStringLiteral("/__down?bytes=0")), 5);
  EXPECT_TRUE(paths.contains(QStringLiteral("/__down?bytes=10000000")));
  EXPECT_EQ(paths.last(), QStringLiteral("/__up"));
}

TEST_F(SpeedRun, NothingReachableEndsWithAnErrorAndWritesNoHistory) {
  notifier->runTest();
  answerLatency(false);
  EXPECT_EQ(state().progress, 0);  // the download phase has begun afresh
  testing::answer(http->downloads.last(), false);
  ASSERT_TRUE(pumpUntil([&] { return !http->uploads.isEmpty(); }));
  testing::answer(http->uploads.last(), false);
  ASSERT_TRUE(pumpUntil([&] { return !state().isRunning; }));
  EXPECT_EQ(state().phase, SpeedTestPhase::idle);
  EXPECT_EQ(state().error, SpeedTestError::unreachable);
  EXPECT_FALSE(state().result);
  EXPECT_TRUE(state().history.isEmpty());
  const SpeedToolView view = speedToolView(state(), english());
  EXPECT_EQ(view.errorText,
            QStringLiteral("Speed test failed: The speed-test service could not be reached"));
  EXPECT_EQ(view.body, QStringLiteral("idle"));
}

TEST_F(SpeedRun, AFailedUploadAloneHasNoRateAndTheRunCompletes) {
  notifier->runTest();
  answerLatency(false);
  testing::answer(http->downloads.last(), false);
  ASSERT_TRUE(pumpUntil([&] { return !http->uploads.isEmpty(); }));
  testing::answer(http->uploads.last(), false);
  ASSERT_TRUE(pumpUntil([&] { return !state().isRunning; }));
  ASSERT_EQ(state().error, SpeedTestError::unreachable);

  http->heads.clear();
  http->downloads.clear();
  http->uploads.clear();
  notifier->runTest();
  EXPECT_FALSE(state().error);  // a new run clears the last one's failure
  answerLatency(true);
  finishDownload(1'000'000);
  testing::answer(http->uploads.last(), false);
  ASSERT_TRUE(pumpUntil([&] { return !state().isRunning; }));
  EXPECT_EQ(state().phase, SpeedTestPhase::complete);
  EXPECT_FALSE(state().error);
  EXPECT_GT(state().result->downloadMbps, 0);
  EXPECT_FALSE(state().result->uploadMbps);
  EXPECT_EQ(state().history.size(), 1);
  const SpeedToolView view = speedToolView(state(), english());
  EXPECT_EQ(view.cards[1].value, QStringLiteral("--"));
  EXPECT_EQ(view.rows[0].upload, QStringLiteral("-- Mbps"));
}

TEST_F(SpeedRun, AnUnansweredLatencyHasNoFigureButTheRunCompletes) {
  notifier->runTest();
  answerLatency(false);
  finishDownload(1'000'000);
  testing::answer(http->uploads.last(), true);
  ASSERT_TRUE(pumpUntil([&] { return !state().isRunning; }));
  EXPECT_EQ(state().phase, SpeedTestPhase::complete);
  EXPECT_FALSE(state().result->latencyMs);
  const SpeedToolView view = speedToolView(state(), english());
  EXPECT_EQ(view.cards[2].value, QStringLiteral("--"));
  EXPECT_EQ(view.cards[2].tone, QString());
  EXPECT_EQ(view.rows[0].latency, QStringLiteral("-- ms"));
}

// The upload's rate is its body over the time it took on the link, which the client reports;
// a service whose certificate is refused is named as such, not as unreachable.
TEST_F(SpeedRun, TheUploadIsTimedOnTheLinkAndAnUntrustedServiceIsNamed) {
  notifier->runTest();
  answerLatency(true);
  finishDownload(1'000'000);
  testing::answer(http->uploads.last(), SpeedExchange{true, std::nullopt, 100});
  ASSERT_TRUE(pumpUntil([&] { return !state().isRunning; }));
  EXPECT_DOUBLE_EQ(*state().result->uploadMbps, 400.0) << "5,000,000 bytes in 100 ms";

  http->heads.clear();
  notifier->runTest();
  const SpeedExchange refused{
      false, QStringLiteral("The certificate is self-signed, and untrusted"), std::nullopt};
  for (int i = 0; i < SpeedTestNotifier::kLatencyAttempts; ++i) {
    ASSERT_TRUE(pumpUntil([&] { return http->heads.size() > i; }));
    testing::answer(http->heads[i], refused);
  }
  ASSERT_TRUE(pumpUntil([&] { return http->downloads.size() == 2; }));
  testing::answer(http->downloads.last(), refused);
  ASSERT_TRUE(pumpUntil([&] { return http->uploads.size() == 2; }));
  testing::answer(http->uploads.last(), refused);
  ASSERT_TRUE(pumpUntil([&] { return !state().isRunning; }));
  EXPECT_EQ(state().error, SpeedTestError::untrusted);
  EXPECT_EQ(speedToolView(state(), english()).errorText,
            QStringLiteral("Speed test failed: The speed-test service's certificate is not "
                           "trusted: The certificate is self-signed, and untrusted"));
  EXPECT_EQ(state().history.size(), 1) << "the failed run adds nothing";
}

// The download's rate is the body's bytes over its time on the link as the download's own
// thread took them, not the time until this thread saw the end.
TEST_F(SpeedRun, TheDownloadIsTimedOnTheLink) {
  notifier->runTest();
  answerLatency(true);
  http->sinks.last()(4'000'000);
  testing::answer(http->downloads.last(), SpeedExchange{true, std::nullopt, 40, 10'000'000});
  ASSERT_TRUE(pumpUntil([&] { return !http->uploads.isEmpty(); }));
  testing::answer(http->uploads.last(), true);
  ASSERT_TRUE(pumpUntil([&] { return !state().isRunning; }));
  EXPECT_DOUBLE_EQ(*state().result->downloadMbps, 2000.0) << "10,000,000 bytes in 40 ms";
}

TEST_F(SpeedRun, CancellingDuringTheDownloadKeepsTheEarlierResult) {
  notifier->runTest();
  answerLatency(true);
  finishDownload(10'000'000);
  testing::answer(http->uploads.last(), true);
  ASSERT_TRUE(pumpUntil([&] { return !state().isRunning; }));
  const SpeedTestResult first = *state().result;

  http->heads.clear();
  http->downloads.clear();
  notifier->runTest();
  answerLatency(true);
  notifier->cancel();
  EXPECT_FALSE(state().isRunning);
  EXPECT_EQ(state().phase, SpeedTestPhase::idle);
  EXPECT_FALSE(http->sinks.last()(1000));  // the abandoned body is no longer read
  testing::answer(http->downloads.last(), true);
  pump();
  EXPECT_EQ(*state().result, first);
  EXPECT_EQ(state().history.size(), 1);
}

TEST_F(SpeedRun, ARunStartedAfterACancelIsTheOnlyOneThatWrites) {
  notifier->runTest();
  ASSERT_TRUE(pumpUntil([&] { return !http->heads.isEmpty(); }));
  notifier->cancel();
  notifier->runTest();  // the first run's request is still open
  ASSERT_EQ(http->heads.size(), 2);
  testing::answer(http->heads[0], true);  // the cancelled run ends here
  testing::answer(http->heads[1], true);
  for (int i = 2; i < 6; ++i) {
    ASSERT_TRUE(pumpUntil([&] { return http->heads.size() > i; }));
    testing::answer(http->heads[i], true);
  }
  ASSERT_TRUE(pumpUntil([&] { return http->downloads.size() == 1; }));
  finishDownload(1000);
  testing::answer(http->uploads.last(), true);
  ASSERT_TRUE(pumpUntil([&] { return !state().isRunning; }));
  pump();
  EXPECT_EQ(state().history.size(), 1);
  EXPECT_EQ(http->downloads.size(), 1);
}

TEST_F(SpeedRun, ClosingTheToolStopsTheRun) {
  notifier->runTest();
  ASSERT_TRUE(pumpUntil([&] { return !http->heads.isEmpty(); }));
  notifier.reset();
  testing::answer(http->heads[0], true);
  pump();
  EXPECT_EQ(http->heads.size(), 1);  // no further attempt
}

TEST(SpeedView, BodiesBadgeChartAndLatencyTones) {
  SpeedTestState state;
  SpeedToolView view = speedToolView(state, english());
  EXPECT_EQ(view.body, QStringLiteral("idle"));
  EXPECT_TRUE(view.badge.isEmpty());
  EXPECT_FALSE(view.showTable);

  state.isRunning = true;
  state.phase = SpeedTestPhase::download;
  state.progress = 0.456;
  view = speedToolView(state, english());
  EXPECT_EQ(view.body, QStringLiteral("running"));
  EXPECT_EQ(view.phaseTitle, QStringLiteral("Downloading..."));
  EXPECT_EQ(view.phaseText, QStringLiteral("Testing download..."));
  EXPECT_EQ(view.percent, QStringLiteral("46%"));
  state.currentMbps = 93.26;
  EXPECT_EQ(speedToolView(state, english()).phaseTitle, QStringLiteral("93.3 Mbps"));

  const SpeedTestResult result{0, 0.0, 30, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))};
  state = SpeedTestState{};
  state.result = result;
  state.history = {result};
  state.phase = SpeedTestPhase::complete;
  view = speedToolView(state, english());
  EXPECT_EQ(view.body, QStringLiteral("results"));
  EXPECT_EQ(view.badge, QStringLiteral("1 test"));
  EXPECT_TRUE(view.showTable);
  EXPECT_FALSE(view.showChart);
  EXPECT_EQ(view.rows[0].time, QStringLiteral("03:04:05"));
  state.history.append(result);
  view = speedToolView(state, english());
  EXPECT_TRUE(view.showChart);
  EXPECT_DOUBLE_EQ(view.chart.top, 1.2);
  state.error = SpeedTestError::failed;
  state.errorDetail = QStringLiteral("boom");
  state.isRunning = true;
  view = speedToolView(state, english());
  EXPECT_EQ(view.errorText, QStringLiteral("Speed test failed: boom"));
  EXPECT_TRUE(view.badge.isEmpty());

  EXPECT_EQ(speedLatencyTone(30), QString());
  EXPECT_EQ(speedLatencyTone(31), QStringLiteral("warning"));
  EXPECT_EQ(speedLatencyTone(100), QStringLiteral("warning"));
  EXPECT_EQ(speedLatencyTone(101), QStringLiteral("critical"));
}

// Whole runs through the real HTTP client against a server on loopback.
TEST(SpeedLive, MeasuresAgainstALocalServer) {
  zt::test::ensureQtApp();
  testing::LocalHttpServer server;
  SpeedTestNotifier notifier(std::make_shared<QtSpeedTestHttp>(), server.base());
  notifier.runTest();
  ASSERT_TRUE(pumpUntil([&] { return notifier.state().phase == SpeedTestPhase::complete; }));
  const SpeedTestResult& result = *notifier.state().result;
  EXPECT_GT(result.downloadMbps, 0);
  ASSERT_TRUE(result.uploadMbps);
  EXPECT_GT(*result.uploadMbps, 0);
  EXPECT_EQ(server.uploaded, kSpeedUploadBytes);
  EXPECT_EQ(server.requests.count(QStringLiteral("HEAD /__down?bytes=0")), 5);
  EXPECT_TRUE(server.requests.contains(QStringLiteral("GET /__down?bytes=10000000")));

  server.dropUploads = true;
  notifier.runTest();
  ASSERT_TRUE(pumpUntil([&] {
    return notifier.state().phase == SpeedTestPhase::complete &&
           notifier.state().history.size() == 2;
  }));
  EXPECT_GT(notifier.state().result->downloadMbps, 0);
  EXPECT_FALSE(notifier.state().result->uploadMbps);
}

// An HTTPS service on loopback that begins each handshake half a second late and reads the
// body at a steady pace: the upload's rate is the one the receiver timed, the handshake left
// out.
TEST(SpeedLive, TheUploadIsTimedAsTheReceiverTimesIt) {
  zt::test::ensureQtApp();
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
  if (!testing::TestCertificates::available()) GTEST_SKIP() << "openssl is not installed";
  testing::TestCertificates certificates;
  ASSERT_TRUE(certificates.ok());
  testing::PacedHttpsReceiver receiver(certificates.pair("server"));
  receiver.handshakeDelayMs = 500;
  QtSpeedTestHttp http({certificates.authority()});
  const QByteArray body(kSpeedUploadBytes, 'x');
  QFuture<SpeedExchange> sent = http.upload(receiver.base().resolved(QUrl("/__up")), body, 30000);
  ASSERT_TRUE(pumpUntil([&] { return sent.isFinished(); }, 20000));
  const SpeedExchange exchange = sent.result();
  ASSERT_TRUE(exchange.answered) << exchange.untrusted.value_or(QString()).toStdString();
  ASSERT_TRUE(exchange.transferMs);
  ASSERT_TRUE(receiver.bodyMs);
  ASSERT_EQ(receiver.bodyBytes, kSpeedUploadBytes);
  const double here = speedMbps(kSpeedUploadBytes, *exchange.transferMs);
  const double there = speedMbps(kSpeedUploadBytes, std::max<qint64>(*receiver.bodyMs, 1));
  EXPECT_GT(here, there * 0.7) << here << " Mbps sent, " << there << " Mbps received";
  EXPECT_LT(here, there * 1.3) << here << " Mbps sent, " << there << " Mbps received";
}

// The upload is sent and timed off the interface thread: while this (the interface) thread
// is held and handles no event at all, the body reaches a receiver on a thread of its own and
// the upload's time is taken. An upload that needed this thread would still be waiting when
// the hold ends, and a time taken here would include the hold.
TEST(SpeedLive, TheUploadIsSentAndTimedWhileTheInterfaceThreadIsHeld) {
  zt::test::ensureQtApp();
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
  if (!testing::TestCertificates::available()) GTEST_SKIP() << "openssl is not installed";
  testing::TestCertificates certificates;
  ASSERT_TRUE(certificates.ok());
  testing::ThreadedHttpsReceiver receiver(certificates.pair("server"));
  QtSpeedTestHttp http({certificates.authority()});
  QFuture<SpeedExchange> sent = http.upload(receiver.base().resolved(QUrl("/__up")),
                                            QByteArray(kSpeedUploadBytes, 'x'), 30000);
  QElapsedTimer held;
  held.start();
  while (!sent.isFinished() && held.elapsed() < 30000) QThread::msleep(5);
  const qint64 heldMs = held.elapsed();
  ASSERT_TRUE(sent.isFinished()) << "the upload waited for the interface thread";
  const SpeedExchange exchange = sent.result();
  ASSERT_TRUE(exchange.answered) << exchange.untrusted.value_or(QString()).toStdString();
  ASSERT_TRUE(exchange.transferMs);
  EXPECT_LE(*exchange.transferMs, heldMs);
  EXPECT_EQ(receiver.bodyBytes(), kSpeedUploadBytes);
}

// The download is read and timed off the interface thread, as the upload is: while this (the
// interface) thread is held and handles no event, the whole body arrives from a sender on a
// thread of its own and is timed there; the chunks reach the sink here once the hold ends.
TEST(SpeedLive, TheDownloadIsReadAndTimedWhileTheInterfaceThreadIsHeld) {
  zt::test::ensureQtApp();
  testing::ThreadedHttpSender sender;
  QtSpeedTestHttp http;
  qint64 told = 0;
  QFuture<SpeedExchange> body = http.download(
      sender.base().resolved(QUrl(QStringLiteral("/__down?bytes=%1").arg(kSpeedDownloadBytes))),
      10000, [&told](qint64 bytes) {
        told += bytes;
        return true;
      });
  QElapsedTimer held;
  held.start();
  while (!body.isFinished() && held.elapsed() < 30000) QThread::msleep(5);
  const qint64 heldMs = held.elapsed();
  ASSERT_TRUE(body.isFinished()) << "the download waited for the interface thread";
  const SpeedExchange exchange = body.result();
  ASSERT_TRUE(exchange.answered);
  EXPECT_EQ(exchange.receivedBytes, kSpeedDownloadBytes);
  ASSERT_TRUE(exchange.transferMs);
  EXPECT_LE(*exchange.transferMs, heldMs);
  EXPECT_EQ(told, 0) << "the sink is told on this thread, not during the hold";
  ASSERT_TRUE(pumpUntil([&] { return told == kSpeedDownloadBytes; }));
}

// A service whose certificate the system does not trust: the run names verification's
// reason instead of "could not be reached".
TEST(SpeedLive, ASelfSignedServiceIsNamedUntrusted) {
  zt::test::ensureQtApp();
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
  if (!testing::TestCertificates::available()) GTEST_SKIP() << "openssl is not installed";
  testing::TestCertificates certificates;
  ASSERT_TRUE(certificates.ok());
  testing::PacedHttpsReceiver receiver(certificates.pair("self"));
  SpeedTestNotifier notifier(std::make_shared<QtSpeedTestHttp>(), receiver.base());
  notifier.runTest();
  ASSERT_TRUE(pumpUntil([&] { return !notifier.state().isRunning; }, 20000));
  EXPECT_EQ(notifier.state().error, SpeedTestError::untrusted);
  EXPECT_TRUE(
      notifier.state().errorDetail.value_or(QString()).contains(QStringLiteral("self-signed")))
      << notifier.state().errorDetail.value_or(QString()).toStdString();
  EXPECT_TRUE(notifier.state().history.isEmpty());
}

// Offline: every request to a closed port on loopback is refused.
TEST(SpeedLive, AClosedServiceEndsWithAnErrorAndNoHistory) {
  zt::test::ensureQtApp();
  quint16 closedPort = 0;
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    closedPort = probe.serverPort();
  }
  SpeedTestNotifier notifier(std::make_shared<QtSpeedTestHttp>(),
                             QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closedPort)));
  notifier.runTest();
  ASSERT_TRUE(pumpUntil([&] { return !notifier.state().isRunning; }));
  EXPECT_EQ(notifier.state().error, SpeedTestError::unreachable);
  EXPECT_FALSE(notifier.state().result);
  EXPECT_TRUE(notifier.state().history.isEmpty());
}

}  // namespace
}  // namespace zt::app::tools
