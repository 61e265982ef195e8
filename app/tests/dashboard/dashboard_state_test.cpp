// The scheduled scan's checks, the dashboard metrics' samples and the triage state.

#include <gtest/gtest.h>

#include "dashboard/fakes.h"
#include "features/dashboard/models/dashboard_finding.h"
#include "features/dashboard/services/scheduled_scan.h"
#include "features/dashboard/state/smart_scan_state.h"
#include "features/dashboard/state/system_metrics_notifier.h"
#include "features/dashboard/state/triage_state.h"

namespace zt::app::dashboard {
namespace {

using testing::drain;
using testing::Pending;

using testing::kGiB;

struct ScheduleWorld {
  AutoScanSchedule schedule = AutoScanSchedule::daily;
  std::optional<QDateTime> last;
  bool busy = false;
  int scans = 0;
  std::optional<Pending<void>> running;
  QDateTime now = QDateTime(QDate(2026, 12, 16), QTime(12, 0));

  ScheduledScan::Sources sources() {
    return {[this] { return schedule; }, [this] { return last; }, [this] { return busy; },
            [this] {
              ++scans;
              running.emplace();
              return running->future();
            },
            [this] { return now; }};
  }
};

TEST(ScheduledScan, StartsADueScanWhenNothingElseRuns) {
  ScheduleWorld world;
  ScheduledScan scheduled(world.sources());
  world.busy = true;  // the cleaner is cleaning: this hour is skipped
  EXPECT_FALSE(scheduled.check().result());
  EXPECT_EQ(world.scans, 0);
  world.busy = false;
  QFuture<bool> first = scheduled.check();
  EXPECT_EQ(world.scans, 1);
  EXPECT_FALSE(scheduled.check().result());  // its own run is still going
  world.running->answer();
  drain();
  ASSERT_TRUE(first.isFinished());
  EXPECT_TRUE(first.result());
  world.last = world.now.addSecs(-(86'400 - 60));
  EXPECT_FALSE(scheduled.check().result());
  world.now = world.now.addSecs(60);
  QFuture<bool> next = scheduled.check();
  EXPECT_EQ(world.scans, 2);
  world.running->answer();
}

TEST(ScheduledScan, KeepsOneTimerAndChecksAtEveryStart) {
  ScheduleWorld world;
  world.schedule = AutoScanSchedule::off;
  ScheduledScan scheduled(world.sources());
  scheduled.start();
  scheduled.start();
  EXPECT_TRUE(scheduled.timerRunning());
  scheduled.stop();
  EXPECT_FALSE(scheduled.timerRunning());
  world.schedule = AutoScanSchedule::weekly;
  scheduled.start();
  EXPECT_EQ(world.scans, 1);  // checked at once
  EXPECT_TRUE(scheduled.timerRunning());
  world.running->answer();
  scheduled.stop();
}

struct MetricsWorld {
  SystemInfo system = testing::systemRecord(500 * kGiB, 250 * kGiB, 16 * kGiB, 8 * kGiB);
  bool systemFails = false;
  bool cpuFails = false;
  std::optional<BatteryInfoData> battery;

  SystemMetricsNotifier::Sources sources() {
    return {[this] {
              if (systemFails) throw std::runtime_error("no record");
              return system;
            },
            [this]() -> QFuture<DetailedMetricsData> {
              if (cpuFails) {
                return QtFuture::makeExceptionalFuture<DetailedMetricsData>(
                    std::make_exception_ptr(std::runtime_error("no metrics")));
              }
              return readyFuture(DetailedMetricsData(CpuMetricsData(23.5, {}),
                                                     MemoryMetricsData(0, 0, 0, 0, 0),
                                                     NetworkIoData(0, 0, 0, 0, QString())));
            },
            [this] { return readyFuture(battery); }};
  }
};

TEST(SystemMetrics, SamplesTheMachineAtOnce) {
  MetricsWorld world;
  world.battery = BatteryInfoData(79.5, true, true, 0.9f, 100, QStringLiteral("Normal"),
                                  std::nullopt, std::nullopt, 0, 0);
  SystemMetricsNotifier metrics(world.sources());
  drain();
  ASSERT_TRUE(metrics.state());
  EXPECT_DOUBLE_EQ(*metrics.state()->cpuPercent, 23.5);
  EXPECT_EQ(metrics.state()->memoryUsed, 8 * kGiB);
  EXPECT_EQ(metrics.state()->diskTotal, 500 * kGiB);
  EXPECT_DOUBLE_EQ(*metrics.state()->batteryPercent, 79.5);
  EXPECT_EQ(metrics.state()->charging, true);
  EXPECT_DOUBLE_EQ(*metrics.state()->diskPercentUsed(), 50.0);
}

TEST(SystemMetrics, TheDiskShareIsDfsTheAdministratorsReserveLeftOut) {
  // 100 GiB with 5 GiB kept for root: 53 GiB in use and 42 GiB left to the user read as
  // 55.8 % (df: 56 %); total minus available would claim 58 %.
  MetricsWorld world;
  world.system = testing::systemRecord(100 * kGiB, 53 * kGiB, 16 * kGiB, 8 * kGiB, 42 * kGiB);
  SystemMetricsNotifier metrics(world.sources());
  drain();
  ASSERT_TRUE(metrics.state());
  EXPECT_NEAR(*metrics.state()->diskPercentUsed(), 53.0 / 95.0 * 100.0, 1e-9);
  const QList<DashboardFinding> findings = dashboardFindings(SmartScanResult(), metrics.state());
  ASSERT_EQ(findings.size(), 0) << "42 GiB left to the user is no pressure";
  world.system = testing::systemRecord(100 * kGiB, 75 * kGiB, 16 * kGiB, 8 * kGiB, 20 * kGiB);
  metrics.refresh();
  drain();
  const QList<DashboardFinding> pressed = dashboardFindings(SmartScanResult(), metrics.state());
  ASSERT_EQ(pressed.size(), 1);
  EXPECT_EQ(pressed[0].bytes, 20 * kGiB) << "free is what the user may still write";
}

TEST(SystemMetrics, AFailedCpuReadingIsUnknownNeverAnEstimate) {
  MetricsWorld world;
  world.cpuFails = true;
  SystemMetricsNotifier metrics(world.sources());
  drain();
  ASSERT_TRUE(metrics.state());
  EXPECT_FALSE(metrics.state()->cpuPercent);
  EXPECT_FALSE(metrics.state()->batteryPercent);  // no battery
  EXPECT_FALSE(metrics.state()->charging);
}

TEST(SystemMetrics, AFailedSystemRecordKeepsThePreviousSample) {
  MetricsWorld world;
  SystemMetricsNotifier metrics(world.sources());
  drain();
  const std::optional<SystemMetrics> first = metrics.state();
  world.systemFails = true;
  world.system = testing::systemRecord(1, 1);
  metrics.refresh();
  drain();
  EXPECT_EQ(metrics.state(), first);
}

TEST(SystemMetrics, ARefreshEndingAfterTheWatcherLeftPublishesNothing) {
  MetricsWorld world;
  Pending<DetailedMetricsData> cpu;
  SystemMetricsNotifier::Sources sources = world.sources();
  sources.detailedMetrics = [&] { return cpu.future(); };
  bool published = false;
  {
    SystemMetricsNotifier metrics(sources);
    QObject::connect(&metrics, &SystemMetricsNotifier::stateChanged, [&] { published = true; });
  }
  cpu.answer(DetailedMetricsData(CpuMetricsData(1, {}), MemoryMetricsData(0, 0, 0, 0, 0),
                                 NetworkIoData(0, 0, 0, 0, QString())));
  EXPECT_FALSE(published);
}

TEST(Triage, WithoutAResultItKeepsTheMetricsDiskFigure) {
  SmartScanState scanning;
  scanning.phase = ScanPhase::junkScan;
  scanning.category = cleaner::ScanCategory::logs;
  SystemMetrics metrics;
  metrics.diskTotal = 200;
  metrics.diskUsed = 50;
  metrics.diskAvailable = 150;
  const TriageState triage = triageStateOf(scanning, metrics);
  EXPECT_FALSE(triage.hasResult);
  EXPECT_EQ(triage.diskPercentUsed, 25.0);
  EXPECT_EQ(triage.category, cleaner::ScanCategory::logs);
  EXPECT_FALSE(triageStateOf(SmartScanState(), std::nullopt).diskPercentUsed);
}

TEST(Triage, ReadsTheResultWithTheLiveDiskFigure) {
  SmartScanResult result;
  result.junkSizeBytes = 2 * kGiB;
  result.junkFileCount = 40;
  result.threatsFound = 1;
  result.securityIssues = {QStringLiteral("a"), QStringLiteral("b")};
  result.diskUsagePercent = 61.5;
  const SmartScanState done = SmartScanState::completed(result, 1.0);
  const TriageState withoutMetrics = triageStateOf(done, std::nullopt);
  EXPECT_TRUE(withoutMetrics.hasResult);
  EXPECT_EQ(withoutMetrics.issueCount, 2);
  EXPECT_EQ(withoutMetrics.diskPercentUsed, 61.5);
  EXPECT_EQ(withoutMetrics.breakdown, (SeverityBreakdown{0, 0, 1}));
  SystemMetrics metrics;
  metrics.diskTotal = 100 * kGiB;
  metrics.diskUsed = 80 * kGiB;
  metrics.diskAvailable = 20 * kGiB;
  const TriageState live = triageStateOf(done, metrics);
  EXPECT_EQ(live.diskPercentUsed, 80.0);
  EXPECT_EQ(live.breakdown, (SeverityBreakdown{0, 1, 1}));  // 20 GiB free: important
}

}  // namespace
}  // namespace zt::app::dashboard
