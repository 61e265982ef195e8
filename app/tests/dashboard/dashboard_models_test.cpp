// The rules of the dashboard without state: the health score, the findings, the stored
// result's JSON, the schedule, the junk categories and the risky extensions.

#include <gtest/gtest.h>

#include <QJsonDocument>

#include "dashboard/fakes.h"
#include "features/cleaner/models/junk_categories.h"
#include "features/dashboard/models/dashboard_finding.h"
#include "features/dashboard/models/health_rules.h"
#include "features/dashboard/models/scan_coverage.h"
#include "features/dashboard/models/scan_schedule.h"
#include "features/dashboard/models/smart_scan_result.h"

namespace zt::app::dashboard {
namespace {

using testing::kGiB;

struct ScoreCase {
  const char* name;
  HealthInputs inputs;
  int score;
};

class HealthScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(HealthScore, FollowsTheThresholds) {
  EXPECT_EQ(healthScoreOf(GetParam().inputs), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HealthScore,
    ::testing::Values(ScoreCase{"clean", {0, 0, 0, 50.0}, 100},
                      ScoreCase{"junkAtHundredMiB", {104'857'600, 0, 0, 0}, 100},
                      ScoreCase{"junkOneByteMore", {104'857'601, 0, 0, 0}, 95},
                      ScoreCase{"junkAtFiveGiB", {5 * kGiB, 0, 0, 0}, 90},
                      ScoreCase{"junkAboveFiveGiB", {5 * kGiB + 1, 0, 0, 0}, 80},
                      ScoreCase{"mixed", {3 * kGiB, 2, 3, 85.0}, 40},
                      ScoreCase{"capped", {0, 3, 5, 0}, 50},
                      ScoreCase{"diskAtNinety", {0, 0, 0, 90.0}, 95},
                      ScoreCase{"diskAtEighty", {0, 0, 0, 80.0}, 100},
                      ScoreCase{"lowest", {6 * kGiB, 9, 9, 99.0}, 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HealthSubScores, FollowTheResult) {
  SmartScanResult r;
  r.junkSizeBytes = 524'288'001;
  r.securityIssues = {QStringLiteral("a"), QStringLiteral("b")};
  r.diskUsagePercent = 85.0;
  r.phases = {ScanPhase::securityAudit};
  r.checksRun = 8;
  const QList<records::HealthSubScore> parts = healthSubScoresOf(r);
  ASSERT_EQ(parts.size(), 4);
  EXPECT_EQ(parts[0].status, records::HealthStatus::warning);
  EXPECT_EQ(parts[1].status, records::HealthStatus::warning);
  EXPECT_DOUBLE_EQ(parts[1].metricValue, 0.2);
  EXPECT_EQ(parts[2].status, records::HealthStatus::unknown);
  EXPECT_EQ(parts[3].status, records::HealthStatus::healthy);  // warning only above 85
  EXPECT_DOUBLE_EQ(parts[3].metricValue, 0.85);
}

SmartScanResult resultWith(qint64 junk) {
  SmartScanResult r;
  r.junkSizeBytes = junk;
  return r;
}

TEST(Findings, FollowTheRulesInOrder) {
  SmartScanResult r = resultWith(5 * kGiB + 1);
  r.securityChecks = {testing::check(QStringLiteral("a"), 2, 2),
                      testing::check(QStringLiteral("b"), 2, 0),
                      testing::check(QStringLiteral("c"), 1, 1)};
  r.riskyExtensions = QStringList{QStringLiteral("Chrome: Y")};
  r.drives = QList<DriveReading>{{QStringLiteral("a"), QStringLiteral("warning")},
                                 {QStringLiteral("b"), QStringLiteral("failing")},
                                 {QStringLiteral("c"), QStringLiteral("unknown")}};
  const QList<DashboardFinding> findings = findingsFromScan(r, 10 * kGiB, 50.0);
  const QList<DashboardFinding> expected{
      {FindingSeverity::critical, FindingKind::securityCheck, std::nullopt},
      {FindingSeverity::advisory, FindingKind::securityCheck, std::nullopt},
      {FindingSeverity::important, FindingKind::securityCheck, std::nullopt},
      {FindingSeverity::critical, FindingKind::diskPressure, 10 * kGiB},
      {FindingSeverity::important, FindingKind::reclaimableJunk, 5 * kGiB + 1},
      {FindingSeverity::important, FindingKind::riskyExtensions, std::nullopt},
      {FindingSeverity::critical, FindingKind::driveHealth, std::nullopt}};
  EXPECT_EQ(findings, expected);
  EXPECT_EQ(breakdownOf(findings), (SeverityBreakdown{3, 3, 1}));
}

struct DiskCase {
  const char* name;
  qint64 free;
  double percent;
  std::optional<FindingSeverity> severity;
};

class DiskPressure : public ::testing::TestWithParam<DiskCase> {};

TEST_P(DiskPressure, FollowsFreeBytesAndPercentage) {
  const QList<DashboardFinding> findings =
      findingsFromScan(resultWith(0), GetParam().free, GetParam().percent);
  if (!GetParam().severity) {
    EXPECT_TRUE(findings.isEmpty());
    return;
  }
  ASSERT_EQ(findings.size(), 1);
  EXPECT_EQ(findings[0].severity, *GetParam().severity);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiskPressure,
    ::testing::Values(DiskCase{"tenGiB", 10 * kGiB, 50, FindingSeverity::critical},
                      DiskCase{"tenGiBAndAByte", 10 * kGiB + 1, 50, FindingSeverity::important},
                      DiskCase{"twentyFiveGiBAndAByte", 25 * kGiB + 1, 89.9, std::nullopt},
                      DiskCase{"fullByPercent", 100 * kGiB, 97.0, FindingSeverity::critical}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Findings, JunkAndEmptyListsAtTheirEdges) {
  EXPECT_TRUE(findingsFromScan(resultWith(kGiB)).isEmpty());
  EXPECT_EQ(findingsFromScan(resultWith(kGiB + 1))[0].severity, FindingSeverity::advisory);
  EXPECT_EQ(findingsFromScan(resultWith(5 * kGiB))[0].severity, FindingSeverity::advisory);
  SmartScanResult r;
  r.riskyExtensions = QStringList();
  r.drives = QList<DriveReading>();
  EXPECT_TRUE(findingsFromScan(r).isEmpty());
}

TEST(Findings, DiskFiguresComeOnlyFromMetricsThatKnowTheDisk) {
  SmartScanResult r = resultWith(0);
  r.diskUsagePercent = 99;
  EXPECT_TRUE(dashboardFindings(r, std::nullopt).isEmpty());
  SystemMetrics metrics;
  EXPECT_TRUE(dashboardFindings(r, metrics).isEmpty());
  metrics.diskTotal = 100 * kGiB;
  metrics.diskUsed = 95 * kGiB;
  metrics.diskAvailable = 5 * kGiB;
  const QList<DashboardFinding> findings = dashboardFindings(r, metrics);
  ASSERT_EQ(findings.size(), 1);
  EXPECT_EQ(findings[0].bytes, 5 * kGiB);
  EXPECT_EQ(findings[0].severity, FindingSeverity::critical);
}

SmartScanResult fullResult() {
  SmartScanResult r;
  r.healthScore = 40;
  r.junkSizeBytes = 3 * kGiB;
  r.junkFileCount = 1234;
  r.threatsFound = 1;
  r.securityIssues = {QStringLiteral("firewall")};
  r.securityChecks = {testing::check(QStringLiteral("firewall"), 2, 2)};
  r.diskUsagePercent = 85.25;
  r.scanDurationMs = 9123;
  r.completedAt = QDateTime::fromMSecsSinceEpoch(1'765'890'300'123);
  r.phases = {ScanPhase::systemInfo, ScanPhase::junkScan};
  r.stopped = true;
  r.riskyExtensions = QStringList{QStringLiteral("Firefox: \"X\"")};
  r.checksRun = 8;
  r.drives = QList<DriveReading>{{QStringLiteral("nvme0n1"), QStringLiteral("healthy")}};
  return r;
}

std::optional<SmartScanResult> read(const QByteArray& json) {
  return resultFromJson(QJsonDocument::fromJson(json).object());
}

TEST(StoredResult, RoundTripsByteForByte) {
  const QByteArray json = resultToJson(fullResult());
  EXPECT_TRUE(json.startsWith(R"({"healthScore":40,"junkSizeBytes":3221225472,)"));
  const std::optional<SmartScanResult> back = read(json);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, fullResult());
  EXPECT_EQ(resultToJson(*back), json);
}

TEST(StoredResult, AbsentChecksAndReadingsAreNull) {
  const QByteArray json = resultToJson(SmartScanResult());
  EXPECT_TRUE(json.contains(R"("riskyExtensions":null)"));
  EXPECT_TRUE(json.contains(R"("drives":null)"));
  EXPECT_TRUE(json.contains(R"("completedAt":null)"));
  EXPECT_TRUE(json.endsWith(R"("checksRun":0,"drives":null})"));
}

TEST(StoredResult, ReadsMissingKeysWithTheirDefaults) {
  const std::optional<SmartScanResult> old = read(R"({"healthScore": 90})");
  ASSERT_TRUE(old);
  EXPECT_EQ(old->phases.size(), 4);  // stored before phases were kept: a complete run
  EXPECT_FALSE(old->completedAt);
  const std::optional<SmartScanResult> none = read(R"({"phases": [], "stopped": true})");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->phases.size(), 0);
  EXPECT_TRUE(none->stopped);
}

TEST(StoredResult, AWronglyTypedValueRejectsTheRecord) {
  for (const char* json :
       {R"({"healthScore": "90"})", R"({"drives": [["sda"]]})", R"({"drives": ["sda"]})",
        R"({"securityChecks": [1]})", R"({"stopped": 1})", R"({"completedAt": 1e300})",
        R"({"junkSizeBytes": 1.5})"}) {
    EXPECT_FALSE(read(json)) << json;
  }
}

struct DueCase {
  const char* name;
  AutoScanSchedule schedule;
  std::optional<qint64> secondsAgo;
  bool due;
};

class ScanDue : public ::testing::TestWithParam<DueCase> {};

TEST_P(ScanDue, FollowsTheScheduleAndTheLastScan) {
  const QDateTime now(QDate(2026, 12, 16), QTime(12, 0));
  std::optional<QDateTime> last;
  if (GetParam().secondsAgo) last = now.addSecs(-*GetParam().secondsAgo);
  EXPECT_EQ(isScanDue(GetParam().schedule, last, now), GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanDue,
    ::testing::Values(DueCase{"offNeverScanned", AutoScanSchedule::off, std::nullopt, false},
                      DueCase{"dailyNeverScanned", AutoScanSchedule::daily, std::nullopt, true},
                      DueCase{"dailyAlmostADay", AutoScanSchedule::daily, 86'340, false},
                      DueCase{"dailyADay", AutoScanSchedule::daily, 86'400, true},
                      DueCase{"weeklyInTheFuture", AutoScanSchedule::weekly, -60, true},
                      DueCase{"monthlyTwentyNineDays", AutoScanSchedule::monthly, 29 * 86'400,
                              false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NextScheduledScan, IsNeverBeforeNow) {
  const QDateTime now(QDate(2026, 12, 16), QTime(12, 0));
  EXPECT_FALSE(nextScheduledScan(AutoScanSchedule::off, std::nullopt, now));
  EXPECT_EQ(nextScheduledScan(AutoScanSchedule::daily, std::nullopt, now), now.addDays(1));
  EXPECT_EQ(nextScheduledScan(AutoScanSchedule::weekly, now.addDays(-10), now), now);
  EXPECT_EQ(nextScheduledScan(AutoScanSchedule::monthly, now, now), now.addDays(30));
}

TEST(SmartScanCategories, AreTheCleanersPresetsInScanOrder) {
  for (ScanDepth depth : {ScanDepth::quick, ScanDepth::standard, ScanDepth::deep}) {
    const cleaner::CategorySet preset =
        cleaner::categoriesFor(static_cast<cleaner::ScanPreset>(depth));
    EXPECT_EQ(smartScanCategories(depth),
              QList<cleaner::ScanCategory>(preset.begin(), preset.end()));
  }
  EXPECT_EQ(smartScanCategories(ScanDepth::quick),
            (QList<cleaner::ScanCategory>{cleaner::ScanCategory::userCache,
                                          cleaner::ScanCategory::logs}));
}

TEST(RiskyExtensions, ListEnabledExtensionsThatReadEverySite) {
  apps::BrowserExtension disabled;
  disabled.name = QStringLiteral("Off");
  disabled.active = false;
  disabled.permissions = {QStringLiteral("<all_urls>")};
  apps::BrowserExtension firefox;
  firefox.name = QStringLiteral("X");
  firefox.browser = BrowserKind::firefox;
  firefox.permissions = {QStringLiteral("storage"), QStringLiteral("https://*/*")};
  apps::BrowserExtension narrow;
  narrow.name = QStringLiteral("Narrow");
  narrow.permissions = {QStringLiteral("https://example.org/*")};
  EXPECT_EQ(riskyExtensionTexts({{disabled, firefox, narrow}, {}}),
            QStringList{QStringLiteral("Firefox: X")});
  for (const char* permission : {"<all_urls>", "*://*/*", "http://*/*", "https://*/*"}) {
    EXPECT_TRUE(readsEverySite(QString::fromLatin1(permission)));
  }
  EXPECT_FALSE(readsEverySite(QStringLiteral("tabs")));
}

}  // namespace
}  // namespace zt::app::dashboard
