#pragma once

// The dashboard over fakes for the view tests: a smart scan on a clock the test moves, a
// metrics sample, the record stores on a store in memory and a desktop that records.

#include <QStringList>
#include <QUrl>
#include <memory>

#include "core/preferences/preference_store.h"
#include "core/preferences/preferences_service.h"
#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
#include "dashboard/fakes.h"
#include "features/dashboard/presenters/dashboard_scope.h"
#include "features/dashboard/state/dashboard_providers.h"
#include "shared/metrics/metrics_stream_provider.h"

namespace zt::app::dashboard::testing {

struct DashboardWorld {
  MemoryPreferenceStore store;
  PreferencesService preferences{store};
  records::ActivityNotifier activity{store};
  records::MissionRecordNotifier mission{std::nullopt, &activity};
  FakeWorld scan;
  std::shared_ptr<FakeFeedback> feedback = std::make_shared<FakeFeedback>();
  std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
  std::unique_ptr<SmartScanNotifier> smartScan;
  std::optional<SystemInfo> system = systemRecord(512 * kGiB, 301 * kGiB, 16 * kGiB, 9 * kGiB);
  std::unique_ptr<LiveMetrics> metrics;
  LeakFlags leaks;
  // The live stream: 2.4 MB/s in and 180 KB/s out.
  MetricsStreamProvider stream{[] {
    return readyFuture(DetailedMetricsData(
        CpuMetricsData(17.4, {}), MemoryMetricsData(16 * kGiB, 9 * kGiB, 7 * kGiB, 0, 0),
        NetworkIoData(184'320, 2'516'582, 734'003'200, 5'905'580'032, QStringLiteral("wlp2s0"))));
  }};
  bool ferrowInstalled = false;
  QList<QUrl> opened;
  QStringList infos;
  QStringList copied;
  QStringList routes;

  DashboardWorld() {
    // The elapsed clock counts from the wall clock: the scan starts now.
    clock->wallStart = QDateTime::currentDateTime();
    scan.system = *system;
    scan.junk[cleaner::ScanCategory::userCache] = {
        junkOf(cleaner::ScanCategory::userCache, 2 * kGiB + 400'000'000, 812)};
    scan.junk[cleaner::ScanCategory::logs] = {junkOf(cleaner::ScanCategory::logs, 96'000'000, 41)};
    scan.audit = SecurityAuditData(
        {check(QStringLiteral("firewall"), 2, 2), check(QStringLiteral("auto_updates"), 1, 1),
         check(QStringLiteral("disk_encryption"), 0, 2)},
        70);
    scan.risky = {QStringLiteral("Chrome: Tab Saver"), QStringLiteral("Firefox: Page Notes")};
    scan.drives = {{QStringLiteral("nvme0n1"), QStringLiteral("healthy")}};
  }

  void make() {
    smartScan = std::make_unique<SmartScanNotifier>(scan.sources(), feedback, clock);
    metrics = std::make_unique<LiveMetrics>(SystemMetricsNotifier::Sources{
        [this] {
          if (!system) throw std::runtime_error("no record");
          return *system;
        },
        [] {
          return readyFuture(DetailedMetricsData(CpuMetricsData(17.4, {}),
                                                 MemoryMetricsData(0, 0, 0, 0, 0),
                                                 NetworkIoData(0, 0, 0, 0, QString())));
        },
        [] {
          return readyFuture(std::optional<BatteryInfoData>(
              BatteryInfoData(79.5, true, true, 0.9f, 120, QStringLiteral("Normal"), std::nullopt,
                              std::nullopt, 0, 0)));
        }});
    DashboardServices services;
    services.smartScan = smartScan.get();
    services.metrics = metrics.get();
    services.systemInfo = [this] {
      return system ? systemInfoDisplayOf(*system) : SystemInfoDisplay();
    };
    services.preferences = &preferences;
    services.activity = &activity;
    services.missionRecord = &mission;
    services.leakFlags = [this] { return leaks; };
    services.liveMetrics = &stream;
    services.openUrl = [this](const QUrl& url) {
      opened << url;
      return ferrowInstalled;
    };
    services.showInfo = [this](const QString& text) { infos << text; };
    services.copyText = [this](const QString& text) { copied << text; };
    services.navigate = [this](const QString& route) { routes << route; };
    services.now = [this] { return clock->now(); };
    DashboardScope::setShared(std::make_unique<DashboardScope>(std::move(services)));
  }

  // Runs the clock until the scan is over.
  void finishScan() {
    for (int i = 0; i < 400 && smartScan->isScanning(); ++i) clock->advance(50);
  }
};

}  // namespace zt::app::dashboard::testing
