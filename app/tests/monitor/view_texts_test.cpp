// The texts, figures and statuses the monitor's views show, worked out from their states
// in English.
#include <gtest/gtest.h>

#include "core/shell/services/tarvo_platform.h"
#include "features/monitor/models/disk_health_entry.h"
#include "features/monitor/models/gpu_info.h"
#include "features/monitor/presenters/background_apps_view.h"
#include "features/monitor/presenters/battery_tab_view.h"
#include "features/monitor/presenters/disk_health_view.h"
#include "features/monitor/presenters/gpu_section_view.h"
#include "features/monitor/presenters/monitor_header_view.h"
#include "features/monitor/presenters/monitor_texts.h"
#include "features/monitor/presenters/overview_view.h"
#include "features/monitor/presenters/process_tab_view.h"
#include "l10n/catalogue_fixture.h"
#include "shared/utils/readings.h"

namespace zt::app::monitor {
namespace {

using S = BatteryReadingStatus;

struct ViewTexts : ::testing::Test {
  std::unique_ptr<AppLocalizations> en = app::testing::catalogue("en");
};

TEST_F(ViewTexts, UptimeRunningTimeAndTimeLeft) {
  EXPECT_EQ(uptimeText(std::nullopt, *en), QStringLiteral("--"));
  EXPECT_EQ(uptimeText(59, *en), QStringLiteral("00:00"));
  EXPECT_EQ(uptimeText(3 * 3600 + 7 * 60, *en), QStringLiteral("03:07"));
  EXPECT_EQ(uptimeText(90000, *en), QStringLiteral("1d 01:00"));

  const std::pair<qint64, const char*> running[] = {
      {3599, "59m"}, {3600, "1h 0m"}, {86399, "23h 59m"}, {90000, "1d 1h"}};
  for (const auto& [seconds, text] : running) {
    EXPECT_EQ(runningTimeText(seconds, *en), QString::fromUtf8(text)) << seconds;
  }
  EXPECT_EQ(timeLeftText(59, *en), QStringLiteral("59m"));
  EXPECT_EQ(timeLeftText(61, *en), QStringLiteral("1h 1m"));
}

TEST_F(ViewTexts, BatteryStatusesChangeAtTheirBounds) {
  const std::pair<double, S> health[] = {{80.1, S::Normal},
                                         {80.0, S::Warning},
                                         {60.0, S::Warning},
                                         {59.9, S::Critical},
                                         {std::nan(""), S::Critical}};
  for (const auto& [percent, status] : health) {
    EXPECT_EQ(batteryHealthStatus(percent), status) << percent;
  }
  const std::pair<double, S> temperature[] = {
      {40.0, S::Normal}, {40.1, S::Warning}, {45.0, S::Warning}, {45.1, S::Critical}};
  for (const auto& [celsius, status] : temperature) {
    EXPECT_EQ(batteryTemperatureStatus(celsius), status) << celsius;
  }
  const std::pair<double, S> wear[] = {
      {50.0, S::Normal}, {50.1, S::Warning}, {70.0, S::Warning}, {70.1, S::Critical}};
  for (const auto& [percent, status] : wear) EXPECT_EQ(diskWearStatus(percent), status) << percent;
  EXPECT_EQ(diskTemperatureStatus(50.0), S::Normal);
  EXPECT_EQ(diskTemperatureStatus(50.4), S::Warning);
}

TEST_F(ViewTexts, PowerLabelFollowsChargingAdapterAndFullness) {
  struct Case {
    double percent;
    bool charging;
    std::optional<bool> adapter;
    const char* label;
  };
  const Case cases[] = {
      {99.0, false, true, "Fully charged, plugged in"},
      {98.9, false, true, "Plugged in, not charging"},
      {50, true, true, "Charging"},
  };
  for (const Case& c : cases) {
    BatteryReading reading;
    reading.percent = c.percent;
    reading.isCharging = c.charging;
    reading.externalConnected = c.adapter;
    EXPECT_EQ(powerLabel(reading, *en), QString::fromUtf8(c.label)) << c.percent;
  }
  EXPECT_EQ(capacityText(0), QStringLiteral("-"));
  EXPECT_EQ(capacityText(4790), QStringLiteral("4790 mAh"));
}

TEST_F(ViewTexts, TheBatteryTabHidesUnreportedFiguresAndNeedsTwoSamplesForTheChart) {
  BatteryState state;
  state.isLoading = false;
  state.hasBattery = true;
  state.reading.percent = 80;
  state.reading.health = 95;
  state.reading.condition = QStringLiteral("Unknown");
  state.reading.timeRemaining = 61;
  const QDateTime at(QDate(2026, 3, 1), QTime(9, 0));
  const BatteryTabView one =
      batteryTabView(state, std::nullopt, {}, {{at, 80}}, QStringLiteral("linux"), *en);
  EXPECT_FALSE(one.showChart);
  EXPECT_EQ(one.timeLeft, QStringLiteral("1h 1m remaining"));
  EXPECT_TRUE(one.nowRows.isEmpty());
  ASSERT_EQ(one.healthRows.size(), 2);  // no health row while the condition is unreported
  EXPECT_EQ(one.healthRows[0].value, QStringLiteral("Not reported by this device"));
  EXPECT_EQ(one.healthRows[0].status, 0);
  EXPECT_EQ(one.healthRows[1].value, QStringLiteral("-"));

  state.reading.isCharging = true;
  state.reading.condition = QStringLiteral("Fair");
  const BatteryTabView two = batteryTabView(
      state, std::nullopt, {}, {{at, 80}, {at.addSecs(300), 81}}, QStringLiteral("linux"), *en);
  EXPECT_TRUE(two.showChart);
  EXPECT_TRUE(two.timeLeft.isEmpty());
  ASSERT_EQ(two.healthRows.size(), 3);
  EXPECT_EQ(two.healthRows[1].status, statusCode(S::Warning));
}

TEST_F(ViewTexts, TheHeaderShowsTheBatteryTabOnlyWithABattery) {
  BatteryState none;
  none.isLoading = false;
  const MonitorHeaderView four = monitorHeaderView(none, std::nullopt, false, *en);
  EXPECT_EQ(four.tabKeys.size(), 4);
  EXPECT_EQ(four.uptime, QStringLiteral("Uptime: --"));
  BatteryState present = none;
  present.hasBattery = true;
  present.reading.percent = 76.5;
  const MonitorHeaderView five = monitorHeaderView(present, 59, false, *en);
  ASSERT_EQ(five.tabs.size(), 5);
  EXPECT_EQ(five.tabKeys[3], QStringLiteral("monitor.tab.battery"));
  EXPECT_EQ(five.tabs[3].trailing, QStringLiteral("77%"));
  EXPECT_EQ(five.uptime, QStringLiteral("Uptime: 00:00"));
}

TEST_F(ViewTexts, OverviewWaitsForTheFirstSampleAndClampsItsBars) {
  EXPECT_TRUE(overviewView({}, {}, *en, QStringLiteral("linux")).waiting);
  MetricsStreamState stream;
  MetricsSnapshot sample;
  sample.cpuUsage = 120;
  sample.perCoreUsage = QList<double>(10, 5.0);
  sample.memoryUsed = 4ll << 30;
  sample.memoryTotal = 16ll << 30;
  sample.memoryFree = 2ll << 30;
  stream = withSample(stream, sample);
  OverviewView view = overviewView(stream, {}, *en, QStringLiteral("linux"));
  EXPECT_FALSE(view.waiting);
  EXPECT_EQ(view.cpu.value, QStringLiteral("120.0%"));
  EXPECT_EQ(view.cpu.gauge, 1.0);
  EXPECT_EQ(view.cpu.columns, 4);
  EXPECT_EQ(view.cpu.coresCaption, QStringLiteral("Per Core (10)"));
  EXPECT_EQ(view.memory.caption, QStringLiteral("Used: 4.0 GB  ·  Free: 2.0 GB"));
  EXPECT_TRUE(view.network.interfaceName.isEmpty());

  sample.cpuUsage = -3;
  sample.swapTotal = 2ll << 30;
  sample.swapUsed = 1ll << 29;
  view = overviewView(withSample(stream, sample), {}, *en, QStringLiteral("linux"));
  EXPECT_EQ(view.cpu.gauge, 0.0);
  EXPECT_EQ(view.memory.caption,
            QStringLiteral("Used: 4.0 GB  ·  Free: 2.0 GB  ·  Swap: 0.5 / 2.0 GB"));
  EXPECT_EQ(coreColumns(2), 2);
}

// Linux names the memory figures and a minimized window in its own words, in every
// language; macOS keeps its own.
TEST_F(ViewTexts, EachSystemNamesMemoryAndHiddenWindowsInItsOwnWords) {
  MetricsSnapshot sample;
  sample.memoryTotal = 16ll << 30;
  const MetricsStreamState stream = withSample({}, sample);
  ExtraReadings readings;
  readings.memory = MemoryBreakdown{1, 2, 3, 4};
  ExtraReadingsState extra;
  extra.latest = readings;
  BackgroundApp hidden;
  hidden.pid = 2315;
  hidden.name = QStringLiteral("Nextcloud");
  hidden.isHidden = true;
  BackgroundAppsState apps;
  apps.apps = {hidden};
  struct Case {
    const char* language;
    const char* platform;
    const char* wired;
    const char* compressed;
    const char* hiddenText;
  };
  const Case cases[] = {
      {"en", "linux", "Kernel & locked", "Compressed (zswap)", "Minimized"},
      {"en", "macos", "Wired", "Compressed", "Hidden (Cmd+H)"},
      {"de", "linux", "Kernel & gesperrt", "Komprimiert (zswap)", "Minimiert"},
      {"pt", "linux", "Kernel e bloqueada", "Comprimida (zswap)", "Minimizada"},
  };
  for (const Case& c : cases) {
    const auto l10n = app::testing::catalogue(c.language);
    const QString platform = QString::fromLatin1(c.platform);
    const OverviewView view = overviewView(stream, extra, *l10n, platform);
    ASSERT_EQ(view.memory.breakdown.size(), 4) << c.language << c.platform;
    EXPECT_EQ(view.memory.breakdown[1].label, QString::fromUtf8(c.wired));
    EXPECT_EQ(view.memory.breakdown[2].label, QString::fromUtf8(c.compressed));
    EXPECT_EQ(backgroundAppsView(apps, platform, *l10n).hiddenText,
              QString::fromUtf8(c.hiddenText));
  }
}

TEST_F(ViewTexts, ChartsShowTheNewestSixtyAndScaleTheirTop) {
  QList<double> history;
  for (int i = 0; i < 75; ++i) history << i;
  const MetricChartView percent = metricChartView(history, 100, QStringLiteral("%"), *en);
  ASSERT_EQ(percent.values.size(), 60);
  EXPECT_EQ(percent.values.front(), 15);
  EXPECT_EQ(percent.top, 100);
  EXPECT_EQ(percent.tooltips.back(), QStringLiteral("74.0%"));
  const MetricChartView rate = metricChartView({0.2}, std::nullopt, QString(), *en);
  EXPECT_EQ(rate.top, 1);
  EXPECT_FALSE(rate.waiting);
  EXPECT_NEAR(metricChartView({10, 50}, std::nullopt, QString(), *en).top, 55, 1e-9);
  const MetricChartView none = metricChartView({}, std::nullopt, QString(), *en);
  EXPECT_TRUE(none.waiting);
  EXPECT_EQ(none.waitingLabel, QStringLiteral("Chart: waiting for data"));
}

TEST_F(ViewTexts, BackgroundAppCardsAndTheirGrid) {
  BackgroundAppsState state;
  BackgroundApp app;
  app.pid = 20;
  app.name = QStringLiteral("Sync");
  app.memoryBytes = 524288000;
  app.cpuPercent = 12.345;
  app.uptimeSeconds = 3600;
  state.apps = {app};
  app.memoryBytes = 524288001;
  state.apps << app;
  const BackgroundAppsView view = backgroundAppsView(state, QStringLiteral("linux"), *en);
  ASSERT_EQ(view.cards.size(), 2);
  EXPECT_FALSE(view.cards[0].highMemory);
  EXPECT_TRUE(view.cards[1].highMemory);
  EXPECT_EQ(view.cards[0].figures, QStringLiteral("500.0 MB RAM  ·  12.3% CPU"));
  EXPECT_EQ(view.count, QStringLiteral("2 background apps"));
  EXPECT_TRUE(backgroundAppsView({}, QStringLiteral("linux"), *en).empty);
  EXPECT_EQ(backgroundAppsView({}, QStringLiteral("linux"), *en).emptyMessage,
            QStringLiteral("All running apps have visible windows."));
  // Where the host cannot tell, the tab says so and offers no cards and no quit-all.
  state.unavailable = true;
  const BackgroundAppsView unavailable = backgroundAppsView(state, QStringLiteral("linux"), *en);
  EXPECT_TRUE(unavailable.empty);
  EXPECT_TRUE(unavailable.unavailable);
  EXPECT_TRUE(unavailable.cards.isEmpty());
  EXPECT_EQ(unavailable.emptyTitle, QStringLiteral("Background apps cannot be listed here"));
  EXPECT_NE(unavailable.emptyMessage, view.emptyMessage);
  EXPECT_TRUE(unavailable.emptyMessage.startsWith(QStringLiteral("This desktop does not share")));
  // A session that cannot be placed is not blamed on the desktop's window list.
  state.sessionUnknown = true;
  EXPECT_TRUE(backgroundAppsView(state, QStringLiteral("linux"), *en)
                  .emptyMessage.startsWith(QStringLiteral(
                      "The login session this app runs in could not be identified")));
  // Only a program with a window is offered Activate.
  state = {};
  app.hasWindow = false;
  state.apps = {app};
  EXPECT_FALSE(backgroundAppsView(state, QStringLiteral("linux"), *en).cards[0].canActivate);
  const std::pair<double, int> columns[] = {{801, 3}, {800, 2}, {501, 2}, {500, 1}};
  for (const auto& [width, count] : columns) EXPECT_EQ(backgroundAppColumns(width), count) << width;
}

TEST_F(ViewTexts, DiskCapacitiesVerdictsAndKinds) {
  const std::pair<qint64, const char*> capacities[] = {{500107862016, "466 GB"},
                                                       {1000204886016, "932 GB"},
                                                       {1073741824000, "1.0 TB"},
                                                       {2000398934016, "1.8 TB"}};
  for (const auto& [bytes, text] : capacities) {
    EXPECT_EQ(diskCapacityText(bytes), QString::fromUtf8(text)) << bytes;
  }
  EXPECT_EQ(diskHealthLabel(QStringLiteral("  Warning "), *en), QStringLiteral("Warning"));
  EXPECT_EQ(diskHealthLabel(QStringLiteral("Degraded"), *en), QStringLiteral("Degraded"));
  EXPECT_EQ(diskHealthLabel(QStringLiteral("unknown"), *en), QStringLiteral("Unknown"));

  DiskHealthState state;
  state.isLoading = false;
  DiskHealthEntry disk{QStringLiteral("sda"),
                       QStringLiteral("WDC"),
                       QStringLiteral("Unknown"),
                       1000204886016,
                       QStringLiteral("Failing"),
                       51,
                       std::nullopt,
                       70.1,
                       QString()};
  state.entries = {disk};
  const DiskHealthView view = diskHealthView(state, {}, *en, TarvoPlatform::linux);
  ASSERT_EQ(view.disks.size(), 1);
  EXPECT_EQ(view.disks[0].tone, QStringLiteral("error"));
  ASSERT_EQ(view.disks[0].chips.size(), 4);  // kind, capacity, temperature, wear
  EXPECT_EQ(view.disks[0].chips[0].value, QStringLiteral("Unknown"));
  EXPECT_EQ(view.disks[0].chips[2].value, QStringLiteral("51 C"));
  EXPECT_EQ(view.disks[0].chips[3].status, statusCode(S::Critical));
  EXPECT_EQ(view.disks[0].note, QString()) << "a known verdict needs no reason";
  EXPECT_FALSE(view.showWritten);
}

// An unknown verdict says why: smartctl missing (with its package), not allowed to open
// the disk, or no verdict from it; without a reason from the core, nothing is guessed.
TEST_F(ViewTexts, AnUnknownDiskHealthSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"smartctlMissing",
       "smartctl is not installed. Install it with: sudo apt install smartmontools"},
      {"smartctlNoAccess", "smartctl may not read this disk without administrator rights"},
      {"smartctlNoVerdict", "smartctl reported no health verdict for this disk"},
      {"", ""},
  };
  for (const auto& [reason, note] : cases) {
    DiskHealthState state;
    state.isLoading = false;
    DiskHealthEntry disk;
    disk.name = QStringLiteral("sda");
    disk.kind = QStringLiteral("HDD");
    disk.health = QStringLiteral("Unknown");
    disk.healthReason = QString::fromLatin1(reason);
    state.entries = {disk};
    const DiskHealthView view = diskHealthView(state, {}, *en, TarvoPlatform::linux);
    EXPECT_EQ(view.disks.at(0).note, QString::fromUtf8(note)) << reason;
  }
}

TEST_F(ViewTexts, GpuMemoryVendorsAndTheLoadHistory) {
  const std::pair<const char*, std::optional<qint64>> vram[] = {
      {"512 MB", 512},       {"1536 MB", 1536},      {"8 GB", 8192},    {"1.5 GB", std::nullopt},
      {"8GB", std::nullopt}, {"8 TB", std::nullopt}, {"", std::nullopt}};
  for (const auto& [text, mb] : vram) {
    EXPECT_EQ(parseVramMacOS(QString::fromUtf8(text)), mb) << text;
  }
  const std::pair<const char*, const char*> vendors[] = {{"sppci_vendor_Apple", "Apple"},
                                                         {"NVIDIA (0x10de)", "NVIDIA"},
                                                         {"ATI Technologies Inc.", "AMD"},
                                                         {"sppci_vendor_Matrox", "Matrox"}};
  for (const auto& [text, vendor] : vendors) {
    EXPECT_EQ(cleanVendor(QString::fromUtf8(text)), QString::fromUtf8(vendor)) << text;
  }
  EXPECT_TRUE(parseSystemProfiler(QStringLiteral("{}")).isEmpty());
  EXPECT_THROW(parseSystemProfiler(QStringLiteral("not json")), std::exception);

  GpuState gpus;
  gpus.isLoading = false;
  GpuInfo unnamed;
  unnamed.vramMb = 1536;
  gpus.gpus = {unnamed};
  ExtraReadingsState extra;
  ExtraReadings readings;
  readings.gpuLoad = 40;
  extra.latest = readings;
  extra.gpuHistory = {40};
  GpuSectionView view = gpuSectionView(gpus, extra, *en);
  ASSERT_EQ(view.cards.size(), 1);
  EXPECT_EQ(view.cards[0].name, QStringLiteral("Unnamed GPU"));
  EXPECT_EQ(view.cards[0].chips[0].value, QStringLiteral("1.5 GB"));
  EXPECT_TRUE(view.showLoad);
  EXPECT_EQ(view.load.value, QStringLiteral("40 %"));
  EXPECT_FALSE(view.showHistory);
  extra.gpuHistory << 12;
  EXPECT_TRUE(gpuSectionView(gpus, extra, *en).showHistory);
}

TEST_F(ViewTexts, TheEndDialogNamesTheSelectedProcessEvenWhenItIsFilteredOut) {
  ProcessListState state;
  ProcessEntry editor;
  editor.pid = 300;
  editor.name = QStringLiteral("editor");
  state.processes = {editor};
  state.selectedPid = 300;
  const EndProcessDialogView force =
      endProcessDialogView(state, state.displayList(), true, QStringLiteral("macos"), *en);
  EXPECT_EQ(force.title, QStringLiteral("Force Quit Process?"));
  EXPECT_TRUE(force.body.startsWith(
      QStringLiteral("Are you sure you want to force quit \"\u2068editor\u2069\" (PID 300)?")));
  state.searchQuery = QStringLiteral("zzz");
  const EndProcessDialogView plain =
      endProcessDialogView(state, state.displayList(), false, QStringLiteral("macos"), *en);
  EXPECT_EQ(plain.body, QStringLiteral("Are you sure you want to terminate \"\" (PID 300)?"));
  EXPECT_TRUE(processTabView(state, state.displayList(), QStringLiteral("macos"), *en).showEnd);
}

}  // namespace
}  // namespace zt::app::monitor
