#include <gtest/gtest.h>

#include "fakes.h"
#include "features/cleaner/state/scan_notifier.h"

namespace zt::app::cleaner {
namespace {

using C = ScanCategory;
using namespace testing;

struct ScanFlowTest : ::testing::Test {
  FakeJunkCore core;
  MemoryPreferences prefs;
  RecordingFeedback feedback;
  JunkCategoryScanner scanner{core, prefs};
  ScanResultsNotifier results{prefs, [](const QString&) { return false; }};
  ScanNotifier scan{core, scanner, results, prefs, feedback};

  void run(std::optional<CategorySet> only = std::nullopt, bool merge = false) {
    waitFor(scan.runScan(only, merge));
  }
};

TEST_F(ScanFlowTest, AFullScanWalksThePhasesAndReports) {
  core.scans["logs"] = {categoryRecord("logs", {entry("/s/big", 900), entry("/s/small", 100)})};
  core.scans["downloads"] = {categoryRecord("downloads", {entry("/d/a", 24)})};
  core.progressPerScan = {JunkScanProgressData(10, "/p/1", std::nullopt, 4, 400),
                          JunkScanProgressData(20, "", std::nullopt, 9, 900)};
  QList<double> progress;
  QObject::connect(&scan, &ScanNotifier::stateChanged, [&] { progress << scan.progress(); });
  run();
  const ScanState& state = scan.state();
  EXPECT_EQ(state.status, ScanStatus::complete);
  // This build runs on Linux, where the machine-wide caches are no category.
  EXPECT_EQ(core.scanned,
            (QStringList{"logs", "devTools", "userCache", "creativeApps", "downloads"}));
  EXPECT_EQ(state.planned.size(), 5);
  ASSERT_EQ(state.found.size(), 5);
  EXPECT_EQ(state.found[0].paths, (QStringList{"/s/big", "/s/small"}));
  EXPECT_EQ(state.foundBytes(), 1024);
  EXPECT_EQ(state.entriesRead, 100);  // five categories of 20 entries each
  EXPECT_EQ(state.countedFiles, 45);  // and of 9 files each
  EXPECT_EQ(state.countingBytes, 0);  // no category runs any more
  EXPECT_EQ(state.reading, QStringList{"/p/1"});
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(results.state().result->totalBytes, 1024);
  EXPECT_EQ(feedback.sounds.count(CleanerSound::phaseClose), 3);
  EXPECT_EQ(feedback.sounds.last(), CleanerSound::sequenceClose);
  ASSERT_EQ(feedback.toasts.size(), 1);
  EXPECT_EQ(feedback.toasts[0].text, QStringLiteral("Scan complete: 1.0 KB junk found in 3 items"));
  EXPECT_EQ(feedback.sub(HealthCategory::cleaner).status, HealthStatus::healthy);
}

// A category the core could not read is named: beside results with a warning, alone as a
// failed scan, never as a machine without junk.
TEST_F(ScanFlowTest, ACategoryThatCouldNotBeReadIsNamedNotTakenForClean) {
  core.failingScans = {"logs"};
  core.scans["downloads"] = {categoryRecord("downloads", {entry("/d/a", 24)})};
  run();
  EXPECT_EQ(scan.state().status, ScanStatus::complete);
  EXPECT_EQ(scan.state().unreadCategories, QList<ScanCategory>{ScanCategory::logs});
  ASSERT_EQ(feedback.toasts.size(), 2);
  EXPECT_EQ(feedback.toasts[0].severity, ToastSeverity::warning);
  EXPECT_EQ(feedback.toasts[0].text,
            QStringLiteral("Not scanned, so their junk is not listed: User Log Files (scanner "
                           "crashed)"));

  // From a page without results: nothing read at all.
  core.scans.clear();
  results.clear();
  feedback.toasts.clear();
  run();
  EXPECT_EQ(scan.state().status, ScanStatus::error);
  ASSERT_EQ(feedback.toasts.size(), 1);
  EXPECT_EQ(feedback.toasts[0].severity, ToastSeverity::error);
  EXPECT_TRUE(feedback.toasts[0].text.startsWith(QStringLiteral("Scan failed: Not scanned")));

  core.failingScans.clear();
  run();
  EXPECT_EQ(scan.state().status, ScanStatus::complete);
  EXPECT_TRUE(scan.state().unreadCategories.isEmpty());
}

// A long category shows what it has counted while it is walked, before anything is found.
TEST_F(ScanFlowTest, FilesAndBytesCountWhileACategoryIsWalked) {
  core.scans["logs"] = {categoryRecord("logs", {entry("/l/a", 700)})};
  core.progressPerScan = {JunkScanProgressData(64, "/l/x", std::nullopt, 60000, 5000000),
                          JunkScanProgressData(128, "/l/y", std::nullopt, 150000, 9000000)};
  QList<std::pair<qint64, qint64>> duringUserCache;
  core.duringScan = [&](const QString& key) {
    if (key == QStringLiteral("userCache"))
      duringUserCache << std::pair{scan.state().countedFiles, scan.state().runningBytes()};
  };
  scan.setPreset(ScanPreset::quick);  // logs, then userCache
  run();
  // Inside userCache: logs' 150,000 files and 700 found bytes, with userCache's own counts.
  ASSERT_EQ(duringUserCache.size(), 1);
  EXPECT_EQ(duringUserCache[0], (std::pair<qint64, qint64>{300000, 700 + 9000000}));
  EXPECT_EQ(scan.state().countedFiles, 300000);
  EXPECT_EQ(scan.state().runningBytes(), 700);
  // A rescan has no token, yet counts the same way.
  waitFor(scan.rescanCategories({ScanCategory::logs}));
  EXPECT_EQ(scan.state().countedFiles, 150000);
}

TEST_F(ScanFlowTest, TheJunkThresholdAndTheDiskUseSetTheSubScores) {
  core.systemInfoFails = false;
  core.diskTotal = 100;
  core.diskUsed = 86;
  core.scans["logs"] = {categoryRecord("logs", {entry("/l", 524288001)})};
  scan.setPreset(ScanPreset::quick);
  run();
  EXPECT_EQ(feedback.sub(HealthCategory::cleaner).status, HealthStatus::warning);
  EXPECT_EQ(feedback.sub(HealthCategory::performance).status, HealthStatus::warning);
  EXPECT_EQ(feedback.score, 50);
  core.scans["logs"] = {categoryRecord("logs", {entry("/l", 524288000)})};
  core.diskUsed = 85;
  run();
  EXPECT_EQ(feedback.sub(HealthCategory::cleaner).status, HealthStatus::healthy);
  EXPECT_EQ(feedback.sub(HealthCategory::performance).status, HealthStatus::healthy);
}

TEST_F(ScanFlowTest, AStopEndsTheScanAndKeepsTheEarlierResults) {
  core.scans["logs"] = {categoryRecord("logs", {entry("/old", 5)})};
  scan.setPreset(ScanPreset::quick);
  run();
  scan.setPreset(ScanPreset::standard);
  core.scans["logs"] = {categoryRecord("logs", {entry("/new", 5)})};
  core.duringScan = [&](const QString& key) {
    if (key == QStringLiteral("devTools")) {
      scan.stop();
      scan.stop();
    }
  };
  feedback.toasts.clear();
  run();
  EXPECT_EQ(scan.state().status, ScanStatus::idle);
  EXPECT_EQ(scan.state().progress, 0.0);
  EXPECT_FALSE(scan.state().stopping);
  EXPECT_EQ(core.cancelled.size(), 1);
  EXPECT_EQ(core.scanned.last(), QStringLiteral("devTools"));
  EXPECT_EQ(results.state().result->categories[0].files[0].path, QStringLiteral("/old"));
  ASSERT_EQ(feedback.toasts.size(), 1);
  EXPECT_EQ(feedback.toasts[0].text, QStringLiteral("Scan stopped. Nothing was removed."));
}

TEST_F(ScanFlowTest, AStoppedRescanMergesOnlyWhatItFinished) {
  scan.setPreset(ScanPreset::deep);
  core.scans["systemLogs"] = {categoryRecord("systemLogs", {entry("/s/old", 5)})};
  core.scans["logs"] = {categoryRecord("logs", {entry("/l/old", 5)})};
  core.scans["userCache"] = {categoryRecord("userCache", {entry("/c/old", 5)})};
  run();
  core.scans["systemLogs"] = {categoryRecord("systemLogs", {entry("/s/new", 5)})};
  core.scans["logs"] = {categoryRecord("logs", {entry("/l/new", 5)})};
  core.scans["userCache"] = {categoryRecord("userCache", {entry("/c/new", 5)})};
  core.duringScan = [&](const QString& key) {
    if (key == QStringLiteral("logs")) scan.stop();
  };
  core.scanned.clear();
  feedback.toasts.clear();
  waitFor(scan.rescanCategories({C::systemLogs, C::logs, C::userCache}));
  EXPECT_EQ(core.scanned, (QStringList{"systemLogs", "logs"}));
  EXPECT_EQ(scan.state().status, ScanStatus::idle);
  QStringList paths;
  for (const auto& c : results.state().result->categories) paths << c.files[0].path;
  paths.sort();
  // systemLogs finished before the stop; logs was cut short and userCache never ran.
  EXPECT_EQ(paths, (QStringList{"/c/old", "/l/old", "/s/new"}));
  ASSERT_EQ(feedback.toasts.size(), 1);
  EXPECT_EQ(feedback.toasts[0].text, QStringLiteral("Scan stopped. Nothing was removed."));
}

TEST_F(ScanFlowTest, ARescanOfADisabledCategoryDropsItsOldResult) {
  core.scans["logs"] = {categoryRecord("logs", {entry("/l", 5)})};
  core.scans["downloads"] = {categoryRecord("downloads", {entry("/d", 5)})};
  run();
  scan.setPreset(ScanPreset::quick);
  waitFor(scan.rescanCategories({C::downloads}));
  EXPECT_EQ(results.state().result->categories.size(), 1);
  EXPECT_EQ(scan.state().status, ScanStatus::complete);
}

TEST_F(ScanFlowTest, EmptyFullScanSaysNoJunk) {
  run();
  EXPECT_EQ(feedback.toasts.last().text, QStringLiteral("Scan complete: no junk found"));
  EXPECT_EQ(feedback.toasts.last().severity, ToastSeverity::success);
}

TEST_F(ScanFlowTest, ResetKeepsThePresetAndClearsTheResults) {
  core.scans["logs"] = {categoryRecord("logs", {entry("/l", 5)})};
  scan.setPreset(ScanPreset::deep);
  run();
  scan.reset();
  EXPECT_EQ(scan.state().preset, ScanPreset::deep);
  EXPECT_EQ(scan.state().enabledCategories, categoriesFor(ScanPreset::deep));
  EXPECT_EQ(scan.state().status, ScanStatus::idle);
  EXPECT_FALSE(results.hasResults());
}

}  // namespace
}  // namespace zt::app::cleaner
