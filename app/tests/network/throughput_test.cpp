// The overview's throughput and totals, read from the application's one live metrics
// stream, which the monitor page shares: one poll for both pages, and the stream stops
// once neither watches it.
#include <gtest/gtest.h>

#include <QDir>

#include "features/monitor/presenters/monitor_scope.h"
#include "features/network/presenters/network_scope.h"
#include "features/network/presenters/overview_view.h"
#include "l10n/app_localizations.h"
#include "monitor/monitor_fakes.h"
#include "network_fakes.h"
#include "shared/metrics/metrics_stream_provider.h"
#include "support/qt_app.h"
#include "support/view_driver.h"

namespace zt::app::network {
namespace {

const AppLocalizations& english() {
  static const std::unique_ptr<AppLocalizations> catalogue =
      lookupAppLocalizations(QStringLiteral("en"));
  return *catalogue;
}

MetricsSnapshot sample(qint64 down, qint64 up) {
  MetricsSnapshot snapshot;
  snapshot.downloadRate = down;
  snapshot.uploadRate = up;
  snapshot.totalReceived = 5368709120;
  snapshot.totalSent = 1536;
  return snapshot;
}

TEST(Throughput, RatesChartAndTotalsFollowTheStream) {
  const NetworkOverviewView empty = networkOverviewView({}, {}, english());
  ASSERT_EQ(empty.rates.size(), 2);
  EXPECT_EQ(empty.rates.at(0).label, QStringLiteral("IN"));
  EXPECT_EQ(empty.rates.at(0).number, QStringLiteral("0"));
  EXPECT_EQ(empty.rates.at(0).unit, QStringLiteral("B/s"));
  EXPECT_EQ(empty.rates.at(1).label, QStringLiteral("OUT"));
  EXPECT_FALSE(empty.chartShown);
  EXPECT_EQ(empty.totals.at(0).value, QStringLiteral("0 B"));
  EXPECT_EQ(empty.totals.at(1).label, QStringLiteral("Sent"));

  MetricsStreamState stream;
  stream = withSample(stream, sample(0, 0));
  NetworkOverviewView view = networkOverviewView({}, stream, english());
  EXPECT_FALSE(view.chartShown);  // one sample
  for (int i = 1; i < 75; ++i) stream = withSample(stream, sample(i == 74 ? 1536 : 0, 0));
  view = networkOverviewView({}, stream, english());
  EXPECT_TRUE(view.chartShown);
  EXPECT_EQ(view.inPoints.size(), 60);
  EXPECT_EQ(view.outPoints.size(), 60);
  EXPECT_DOUBLE_EQ(view.chartTop, 1536 * 1.15);
  EXPECT_EQ(view.rates.at(0).number, QStringLiteral("1.5"));
  EXPECT_EQ(view.rates.at(0).unit, QStringLiteral("KB/s"));
  EXPECT_EQ(view.totals.at(0).value, QStringLiteral("5.0 GB"));
  EXPECT_EQ(view.totals.at(1).value, QStringLiteral("1.5 KB"));

  MetricsStreamState quiet;
  quiet = withSample(withSample(quiet, sample(0, 0)), sample(0, 0));
  EXPECT_DOUBLE_EQ(networkOverviewView({}, quiet, english()).chartTop, 1);
}

TEST(Throughput, BothPagesShareOneStreamThatStopsWhenNeitherWatches) {
  zt::test::ensureQtApp();
  int polls = 0;
  MetricsStreamProvider metrics([&polls] {
    ++polls;
    return QtFuture::makeReadyFuture(
        monitor::testing::metricsRecord(20, 4ull << 30, 16ull << 30, 2048, 4096));
  });
  monitor::testing::FakeServices monitorFakes;
  monitor::MonitorServices monitorServices = monitorFakes.take(QDir::tempPath());
  monitorServices.metrics = &metrics;
  monitor::MonitorScope monitorPage(std::move(monitorServices));
  NetworkServices networkServices;
  networkServices.core = std::make_unique<testing::FakeNetworkCore>();
  networkServices.runner = std::make_shared<testing::FakeRunner>();
  networkServices.interfaces = std::make_unique<testing::FakeInterfaces>();
  networkServices.platform = TarvoPlatform::linux;
  networkServices.metrics = &metrics;
  NetworkScope networkPage(std::move(networkServices));

  std::shared_ptr<MetricsStreamNotifier> monitorWatch = monitorPage.watchMetrics();
  networkPage.overviewShown();
  zt::test::pump(3);
  EXPECT_EQ(polls, 1);
  EXPECT_EQ(monitorFakes.core->metricsCalls, 0);  // the page's own core is not asked
  EXPECT_EQ(networkPage.overview().rates.at(0).number, QStringLiteral("4.0"));
  EXPECT_EQ(monitorPage.metricsStream(), metrics.current());

  monitorWatch.reset();
  ASSERT_NE(metrics.current(), nullptr);
  EXPECT_TRUE(metrics.current()->polling());
  networkPage.overviewHidden();
  EXPECT_EQ(metrics.current(), nullptr);
  EXPECT_EQ(networkPage.overview().rates.at(0).number, QStringLiteral("0"));

  networkPage.overviewShown();
  zt::test::pump(3);
  EXPECT_EQ(polls, 2);
  ASSERT_NE(metrics.current(), nullptr);
  EXPECT_EQ(metrics.current()->state().downloadHistory.size(), 1);  // a new stream
  networkPage.overviewHidden();
}

}  // namespace
}  // namespace zt::app::network
