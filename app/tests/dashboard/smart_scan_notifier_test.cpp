// The smart scan run on a clock the test moves: its phases and progress, a stop in each
// phase, the drive reader that never answers, failures that fall back to the phase's
// defaults, and what a finished run records.

#include "features/dashboard/state/smart_scan_notifier.h"

#include <gtest/gtest.h>

#include "core/shell/services/first_scan_request.h"
#include "dashboard/fakes.h"

namespace zt::app::dashboard {
namespace {

using cleaner::ScanCategory;
using records::HealthCategory;
using records::HealthStatus;
using testing::FakeClock;
using testing::FakeFeedback;
using testing::FakeWorld;
using testing::Pending;

class SmartScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.junk[ScanCategory::userCache] = {testing::junkOf(ScanCategory::userCache, 300, 3)};
    world.junk[ScanCategory::logs] = {testing::junkOf(ScanCategory::logs, 200, 2)};
  }
  SmartScanNotifier& make(FirstScanRequest* request = nullptr) {
    notifier = std::make_unique<SmartScanNotifier>(world.sources(), feedback, clock, request);
    QObject::connect(notifier.get(), &SmartScanNotifier::stateChanged,
                     [this] { published << notifier->state(); });
    return *notifier;
  }
  // Runs the clock until the scan is over.
  void finishRun() {
    for (int i = 0; i < 200 && notifier->isScanning(); ++i) clock->advance(50);
  }
  QList<double> progressesIn(ScanPhase phase) const {
    QList<double> values;
    for (const SmartScanState& state : published) {
      if (state.phase == phase) values << state.progress;
    }
    return values;
  }
  const SmartScanResult& result() const { return *notifier->state().lastResult; }

  FakeWorld world;
  std::shared_ptr<FakeFeedback> feedback = std::make_shared<FakeFeedback>();
  std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
  std::unique_ptr<SmartScanNotifier> notifier;
  QList<SmartScanState> published;
};

TEST_F(SmartScanTest, AFullRunPassesEachPhaseAndRecordsItsResult) {
  world.audit = SecurityAuditData({testing::check(QStringLiteral("firewall"), 2, 2),
                                   testing::check(QStringLiteral("updates"), 0, 1),
                                   testing::check(QStringLiteral("gatekeeper"), 1, 1)},
                                  60);
  world.risky = {QStringLiteral("Firefox: X")};
  SmartScanNotifier& scan = make();
  scan.runScan();
  EXPECT_EQ(scan.state().phase, ScanPhase::systemInfo);
  EXPECT_EQ(scan.state().startedAt, clock->wallStart);
  finishRun();

  ASSERT_EQ(scan.state().phase, ScanPhase::complete);
  EXPECT_DOUBLE_EQ(scan.state().progress, 1.0);
  // Two categories: 0.1 and 0.3; the audit rests at 0.6; the disk check ends at 1.0.
  const QList<double> junk = progressesIn(ScanPhase::junkScan);
  ASSERT_GE(junk.size(), 2);
  EXPECT_DOUBLE_EQ(junk[0], 0.1);
  EXPECT_DOUBLE_EQ(junk[1], 0.3);
  EXPECT_DOUBLE_EQ(progressesIn(ScanPhase::securityAudit).first(), 0.5);
  EXPECT_DOUBLE_EQ(progressesIn(ScanPhase::securityAudit).last(), 0.6);
  EXPECT_DOUBLE_EQ(progressesIn(ScanPhase::diskCheck).first(), 0.8);
  EXPECT_DOUBLE_EQ(progressesIn(ScanPhase::diskCheck).last(), 1.0);
  EXPECT_EQ(progressesIn(ScanPhase::systemInfo).size(), 1 + 8);

  const SmartScanResult& r = result();
  EXPECT_EQ(r.junkSizeBytes, 500);
  EXPECT_EQ(r.junkFileCount, 5);
  EXPECT_EQ(r.threatsFound, 1);
  EXPECT_EQ(r.securityIssues,
            (QStringList{QStringLiteral("firewall"), QStringLiteral("gatekeeper")}));
  EXPECT_EQ(r.checksRun, 3);
  EXPECT_DOUBLE_EQ(r.diskUsagePercent, 50.0);
  EXPECT_EQ(r.phases, (PhaseList{ScanPhase::systemInfo, ScanPhase::junkScan,
                                 ScanPhase::securityAudit, ScanPhase::diskCheck}));
  EXPECT_FALSE(r.stopped);
  EXPECT_EQ(r.riskyExtensions, QStringList{QStringLiteral("Firefox: X")});
  EXPECT_EQ(r.healthScore, 100 - 15 - 10);
  EXPECT_EQ(r.scanDurationMs, clock->monotonic - 1'000'000);
  EXPECT_EQ(r.completedAt, clock->now());
  ASSERT_EQ(world.handedToCleaner.size(), 1);
  EXPECT_EQ(world.handedToCleaner[0].categories.size(), 2);
  EXPECT_EQ(world.shownAudits.size(), 1);

  // Three phase sounds, then attention (there are findings); an info toast; the records.
  EXPECT_EQ(feedback->sounds, (QList<ScanSound>{ScanSound::phaseClose, ScanSound::phaseClose,
                                                ScanSound::phaseClose, ScanSound::attention}));
  ASSERT_EQ(feedback->toasts.size(), 1);
  EXPECT_EQ(feedback->toasts[0].first, ScanToast::info);
  EXPECT_EQ(feedback->toasts[0].second,
            QStringLiteral("Smart Scan complete: 500 B and 2 security issues found"));
  ASSERT_TRUE(feedback->health);
  EXPECT_EQ(feedback->health->first, 75);
  EXPECT_EQ(feedback->health->second[1].status, HealthStatus::warning);
  EXPECT_EQ(feedback->activities, QList<int>{3});         // two checks and the extensions
  EXPECT_EQ(feedback->missionScans, QList<bool>{false});  // a critical check
  EXPECT_EQ(feedback->missionAudits, 1);
  EXPECT_EQ(world.stored, QString::fromUtf8(resultToJson(r)));
}

TEST_F(SmartScanTest, ACleanMachineSoundsTheSequenceCloseAndASuccessToast) {
  world.junk.clear();
  SmartScanNotifier& scan = make();
  scan.runScan();
  finishRun();
  EXPECT_EQ(result().healthScore, 100);
  EXPECT_EQ(feedback->sounds.last(), ScanSound::sequenceClose);
  EXPECT_EQ(feedback->toasts.last(),
            std::make_pair(ScanToast::success,
                           QStringLiteral("Smart Scan complete: system looks clean")));
  EXPECT_EQ(feedback->missionScans, QList<bool>{true});
}

TEST_F(SmartScanTest, ASecondRunAndAStrayStopDoNothing) {
  SmartScanNotifier& scan = make();
  scan.stop();
  EXPECT_TRUE(published.isEmpty());
  scan.runScan();
  const int before = static_cast<int>(published.size());
  EXPECT_TRUE(scan.runScan().isFinished());
  EXPECT_EQ(published.size(), before);
  scan.stop();
  EXPECT_TRUE(scan.state().stopping);
  const int afterStop = static_cast<int>(published.size());
  scan.stop();  // a second stop publishes nothing
  EXPECT_EQ(published.size(), afterStop);
  finishRun();
  scan.stop();  // complete: nothing
  EXPECT_EQ(scan.state().phase, ScanPhase::complete);
}

// A stop in each phase: the work in hand finishes, the rest is skipped, and the result is
// stored as stopped without touching the shared records.
struct StopCase {
  const char* name;
  ScanPhase stopIn;
  PhaseList phases;
  qint64 junk;
  bool handed;
  bool auditShown;
  bool extensionsChecked;
};

class SmartScanStop : public SmartScanTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SmartScanStop, FinishesWhatIsInHandAndSkipsTheRest) {
  const StopCase& c = GetParam();
  Pending<QList<cleaner::CategoryResult>> firstCategory;
  Pending<SecurityAuditData> audit;
  Pending<QList<DriveReading>> drives;  // never answers
  int categoriesScanned = 0;
  if (c.stopIn == ScanPhase::junkScan) {
    world.scanHook = [&](ScanCategory category) {
      ++categoriesScanned;
      return category == ScanCategory::userCache ? firstCategory.future()
                                                 : readyFuture(world.junk[category]);
    };
  }
  if (c.stopIn == ScanPhase::securityAudit) world.auditHook = [&] { return audit.future(); };
  world.drivesHook = [&] { return drives.future(); };
  SmartScanNotifier& scan = make();
  scan.runScan();
  for (int i = 0; i < 100 && scan.state().phase != c.stopIn; ++i) clock->advance(50);
  ASSERT_EQ(scan.state().phase, c.stopIn);
  scan.stop();
  EXPECT_TRUE(scan.state().stopping);
  if (c.stopIn == ScanPhase::junkScan) {
    firstCategory.answer({testing::junkOf(ScanCategory::userCache, 300, 3)});
    EXPECT_EQ(categoriesScanned, 1);  // the category in flight finished, the next never began
  }
  if (c.stopIn == ScanPhase::securityAudit) {
    clock->advance(400);
    audit.answer(world.audit);
  }
  clock->advance(0);
  finishRun();

  ASSERT_EQ(scan.state().phase, ScanPhase::complete);
  const SmartScanResult& r = result();
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.phases, c.phases);
  EXPECT_EQ(r.junkSizeBytes, c.junk);
  EXPECT_EQ(world.handedToCleaner.isEmpty(), !c.handed);
  EXPECT_EQ(world.shownAudits.size(), c.auditShown ? 1 : 0);
  EXPECT_EQ(world.extensionScans, c.extensionsChecked ? 1 : 0);
  EXPECT_EQ(r.riskyExtensions.has_value(), c.extensionsChecked);
  EXPECT_FALSE(r.drives);
  EXPECT_FALSE(scan.state().stopping);
  // Stored, but no health score, activity, mission record or closing sound.
  EXPECT_EQ(world.stored, QString::fromUtf8(resultToJson(r)));
  EXPECT_FALSE(feedback->health);
  EXPECT_TRUE(feedback->activities.isEmpty());
  EXPECT_TRUE(feedback->missionScans.isEmpty());
  EXPECT_EQ(feedback->missionAudits, 0);
  EXPECT_FALSE(feedback->sounds.contains(ScanSound::sequenceClose));
  EXPECT_FALSE(feedback->sounds.contains(ScanSound::attention));
  ASSERT_EQ(feedback->toasts.size(), 1);
  const int count = c.phases.size();
  EXPECT_EQ(feedback->toasts[0].second,
            QStringLiteral("Smart Scan stopped: %1 %2 of 4 checked")
                .arg(count)
                .arg(count == 1 ? QStringLiteral("phase") : QStringLiteral("phases")));
}

INSTANTIATE_TEST_SUITE_P(
    EachPhase, SmartScanStop,
    ::testing::Values(
        StopCase{"system", ScanPhase::systemInfo, {ScanPhase::systemInfo}, 0, false, false, false},
        StopCase{"junk", ScanPhase::junkScan, {ScanPhase::systemInfo}, 0, false, false, false},
        StopCase{"security",
                 ScanPhase::securityAudit,
                 {ScanPhase::systemInfo, ScanPhase::junkScan, ScanPhase::securityAudit},
                 500,
                 true,
                 true,
                 false},
        StopCase{"disk",
                 ScanPhase::diskCheck,
                 {ScanPhase::systemInfo, ScanPhase::junkScan, ScanPhase::securityAudit},
                 500,
                 true,
                 true,
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmartScanTest, ADriveReaderThatNeverAnswersEndsTheDiskCheckAfterThirtySeconds) {
  Pending<QList<DriveReading>> drives;
  world.drivesHook = [&] { return drives.future(); };
  SmartScanNotifier& scan = make();
  scan.runScan();
  for (int i = 0; i < 100 && scan.state().phase != ScanPhase::diskCheck; ++i) clock->advance(50);
  ASSERT_EQ(scan.state().phase, ScanPhase::diskCheck);
  clock->advance(29'999);
  EXPECT_EQ(scan.state().phase, ScanPhase::diskCheck);
  clock->advance(1);
  finishRun();
  ASSERT_EQ(scan.state().phase, ScanPhase::complete);
  EXPECT_EQ(result().drives, QList<DriveReading>());
  EXPECT_TRUE(result().covers(ScanPhase::diskCheck));
  EXPECT_EQ(feedback->warnings,
            QStringList{QStringLiteral("Drive health took over 30000 ms: not read")});
}

TEST_F(SmartScanTest, FailuresFallBackToEachPhasesDefaults) {
  world.systemFails = true;
  world.auditFails = true;
  world.extensionsFail = true;
  world.drivesHook = [] {
    return QtFuture::makeExceptionalFuture<QList<DriveReading>>(
        std::make_exception_ptr(std::runtime_error("smartctl missing")));
  };
  SmartScanNotifier& scan = make();
  scan.runScan();
  finishRun();
  const SmartScanResult& r = result();
  EXPECT_DOUBLE_EQ(r.diskUsagePercent, 0.0);
  EXPECT_EQ(r.checksRun, 0);
  EXPECT_TRUE(r.covers(ScanPhase::securityAudit));
  EXPECT_TRUE(world.shownAudits.isEmpty());
  EXPECT_FALSE(r.riskyExtensions);
  EXPECT_FALSE(r.drives);
  EXPECT_EQ(feedback->warnings,
            (QStringList{QStringLiteral("Smart scan system info error: no system record"),
                         QStringLiteral("Smart scan security audit error: audit broke"),
                         QStringLiteral("Smart scan extension check error: no profiles"),
                         QStringLiteral("Smart scan drive health error: smartctl missing")}));
  // An audit that failed is no healthy security part and counts as no audit run.
  ASSERT_TRUE(feedback->health);
  EXPECT_EQ(feedback->health->second[1].category, HealthCategory::security);
  EXPECT_EQ(feedback->health->second[1].status, HealthStatus::unknown);
  EXPECT_EQ(feedback->missionAudits, 0);
}

TEST_F(SmartScanTest, TheJunkFiguresAreWhatTheCleanerSelectsByDefault) {
  world.selection = JunkSelection{120, 1};
  SmartScanNotifier& scan = make();
  scan.runScan();
  finishRun();
  EXPECT_EQ(result().junkSizeBytes, 120);
  EXPECT_EQ(result().junkFileCount, 1);
}

TEST_F(SmartScanTest, NoCategoryStillCompletesTheJunkPhaseWithNothing) {
  world.categories.clear();
  SmartScanNotifier& scan = make();
  scan.runScan();
  finishRun();
  EXPECT_TRUE(result().covers(ScanPhase::junkScan));
  EXPECT_EQ(result().junkSizeBytes, 0);
  ASSERT_EQ(world.handedToCleaner.size(), 1);
  EXPECT_TRUE(progressesIn(ScanPhase::junkScan).isEmpty());
}

TEST_F(SmartScanTest, StartsFromTheStoredResultAndResetHidesIt) {
  SmartScanResult stored;
  stored.healthScore = 80;
  stored.completedAt = QDateTime::fromMSecsSinceEpoch(1'765'000'000'000);
  world.stored = QString::fromUtf8(resultToJson(stored));
  SmartScanNotifier& scan = make();
  EXPECT_EQ(scan.state().phase, ScanPhase::complete);
  EXPECT_DOUBLE_EQ(scan.state().progress, 0.0);
  EXPECT_EQ(scan.state().lastResult, stored);
  scan.reset();
  EXPECT_EQ(scan.state(), SmartScanState());
  EXPECT_TRUE(world.stored);  // the stored one stays
}

TEST_F(SmartScanTest, AnUnreadableStoredResultStartsIdle) {
  world.stored = QStringLiteral("{not json");
  EXPECT_EQ(make().state().phase, ScanPhase::idle);
  EXPECT_EQ(feedback->warnings.size(), 1);
  EXPECT_TRUE(
      feedback->warnings[0].startsWith(QStringLiteral("Could not restore last scan result: ")));
  feedback->warnings.clear();
  world.stored = QStringLiteral(R"({"drives": [["sda"]]})");
  EXPECT_EQ(make().state().phase, ScanPhase::idle);
  EXPECT_TRUE(feedback->warnings.isEmpty());  // a wrongly typed value is not logged
}

TEST_F(SmartScanTest, OnboardingsRequestStartsAScanOnceServed) {
  FirstScanRequest request;
  request.request();
  SmartScanNotifier& scan = make(&request);
  EXPECT_TRUE(scan.isScanning());
  finishRun();
  request.request();
  EXPECT_TRUE(scan.isScanning());
  EXPECT_FALSE(scan.state().lastResult);  // reset first
}

TEST_F(SmartScanTest, PhaseStartsAreMeasuredFromTheRunsStart) {
  SmartScanNotifier& scan = make();
  scan.runScan();
  for (int i = 0; i < 100 && scan.state().phase != ScanPhase::securityAudit; ++i)
    clock->advance(50);
  const auto& starts = scan.state().phaseStarts;
  EXPECT_EQ(starts.at(ScanPhase::systemInfo), 0);
  EXPECT_EQ(starts.at(ScanPhase::junkScan), 400);
  EXPECT_EQ(starts.at(ScanPhase::securityAudit), 400);
  EXPECT_EQ(scan.state().completedPhases, (PhaseList{ScanPhase::systemInfo, ScanPhase::junkScan}));
  finishRun();
}

}  // namespace
}  // namespace zt::app::dashboard
