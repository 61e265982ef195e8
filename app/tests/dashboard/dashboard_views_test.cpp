// The dashboard's view records, worded in English: the header's faces, the sequence and
// poll cards, the telemetry card and host line, the timeline and record, the feed's ages.

#include <gtest/gtest.h>

#include "dashboard/fakes.h"
#include "features/dashboard/presenters/activity_age.h"
#include "features/dashboard/presenters/header_view.h"
#include "features/dashboard/presenters/mission_views.h"
#include "features/dashboard/presenters/scan_cards_view.h"
#include "features/dashboard/presenters/telemetry_view.h"
#include "features/dashboard/state/activity_feed_model.h"

namespace zt::app::dashboard {
namespace {

using testing::kGiB;

class DashboardViews : public ::testing::Test {
 protected:
  DashboardContext context() const { return {*l10n, QLocale(QLocale::English), now}; }
  std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(QStringLiteral("en"));
  QDateTime now = QDateTime(QDate(2026, 12, 16), QTime(10, 0));
};

SmartScanState after(SmartScanResult result) { return SmartScanState::completed(result, 1.0); }

TEST_F(DashboardViews, HeaderFacesFollowTheMode) {
  const DashboardHeaderView first =
      dashboardHeaderView(SmartScanState(), {}, ScanDepth::standard, {}, context());
  EXPECT_EQ(first.mode, QStringLiteral("first"));
  EXPECT_EQ(first.title, QStringLiteral("No Smart Scan yet"));
  EXPECT_EQ(first.runLabel, QStringLiteral("Run Smart Scan"));

  SmartScanState scanning;
  scanning.phase = ScanPhase::junkScan;
  scanning.startedAt = QDateTime(QDate(2026, 12, 16), QTime(9, 5));
  scanning.stopping = true;
  const DashboardHeaderView running =
      dashboardHeaderView(scanning, {}, ScanDepth::deep, {}, context());
  EXPECT_EQ(running.title, QStringLiteral("Smart Scan in progress"));
  EXPECT_TRUE(running.sub.startsWith(QStringLiteral("Deep depth · started 9:05")));
  EXPECT_EQ(running.stopLabel, QStringLiteral("Stopping…"));
  EXPECT_FALSE(running.stopEnabled);
}

TEST_F(DashboardViews, AfterAStoppedScanWithoutFindingsTheTitleSaysSo) {
  SmartScanResult r;
  r.stopped = true;
  r.phases = {ScanPhase::systemInfo, ScanPhase::junkScan};
  r.completedAt = now.addSecs(-120);
  r.scanDurationMs = 4600;
  const DashboardHeaderView v = dashboardHeaderView(after(r), {}, ScanDepth::quick, {}, context());
  EXPECT_EQ(v.titleKind, QStringLiteral("stopped"));
  EXPECT_EQ(v.title, QStringLiteral("Smart Scan stopped: 2 phases of 4 checked"));
  EXPECT_EQ(v.sub, QStringLiteral("Last Smart Scan 2m ago · Quick depth · ran for 5 s · "
                                  "nothing has been cleaned yet"));
  EXPECT_EQ(v.runLabel, QStringLiteral("Scan again"));
}

TEST_F(DashboardViews, AfterAStoppedScanWithFindingsTheSubLineSaysWhere) {
  SmartScanResult r;
  r.stopped = true;
  r.phases = {ScanPhase::systemInfo};
  r.completedAt = now.addSecs(-3600);
  const QList<records::ActivityEntry> activity{
      records::ActivityEntry::cleanCompleted(1'610'612'736, records::ActivityStatus::success,
                                             now.addSecs(-60)),
      records::ActivityEntry::cleanCompleted(999, records::ActivityStatus::success,
                                             now.addSecs(-7200))};
  const DashboardHeaderView v =
      dashboardHeaderView(after(r), {1, 2, 0}, ScanDepth::standard, activity, context());
  EXPECT_EQ(v.titleKind, QStringLiteral("count"));
  EXPECT_EQ(v.count, 3);
  EXPECT_EQ(v.title, QStringLiteral("3 things need your attention"));
  EXPECT_EQ(v.sub, QStringLiteral("Last Smart Scan 1h ago · Standard depth · ran for 0 s · "
                                  "stopped after 1 phase of 4 · 1.5 GB cleaned since · "
                                  "1 critical, 2 warnings"));
}

TEST_F(DashboardViews, TheSequenceCardFollowsTheRunningPhase) {
  SmartScanState s;
  s.phase = ScanPhase::junkScan;
  s.progress = 0.3;
  s.category = cleaner::ScanCategory::logs;
  s.phaseStarts = {{ScanPhase::systemInfo, 0}, {ScanPhase::junkScan, 65'000}};
  s.completedPhases = {ScanPhase::systemInfo, ScanPhase::junkScan};
  s.phase = ScanPhase::securityAudit;
  s.progress = 0.6;
  s.junkBytesSoFar = 6 * kGiB;
  s.checks = {testing::check(QStringLiteral("a"), 1, 1), testing::check(QStringLiteral("b"), 1, 1),
              testing::check(QStringLiteral("c"), 2, 2)};
  const SequenceCardView v = sequenceCardView(s, ScanDepth::standard, context());
  EXPECT_EQ(v.trailer, QStringLiteral("phase 3 of 4 · Standard depth"));
  ASSERT_EQ(v.phases.size(), 4);
  EXPECT_EQ(v.phases[1].state, QStringLiteral("done"));
  EXPECT_EQ(v.phases[1].clock, QStringLiteral("T+ 01:05"));
  EXPECT_EQ(v.phases[2].state, QStringLiteral("running"));
  EXPECT_NEAR(v.phases[2].progress, 1.0 / 3.0, 1e-9);
  EXPECT_EQ(v.phases[3].state, QStringLiteral("waiting"));
  EXPECT_EQ(v.phases[3].clock, QString());
  EXPECT_EQ(v.junkNumber, QStringLiteral("6.0"));
  EXPECT_EQ(v.junkUnit, QStringLiteral("GB"));
  // The critical check first, the two others in built order, the junk (important) last.
  ASSERT_EQ(v.findings.size(), 4);
  EXPECT_EQ(v.findings[0].severity, 2);
  EXPECT_EQ(v.findings[1].severity, 1);
  EXPECT_EQ(v.findings[3].text, QStringLiteral("6.0 GB of junk can be reviewed"));
  EXPECT_EQ(v.findings[3].note, QStringLiteral("Junk phase"));

  SmartScanState junk;
  junk.phase = ScanPhase::junkScan;
  junk.progress = 0.3;
  junk.category = cleaner::ScanCategory::logs;
  const SequenceCardView j = sequenceCardView(junk, ScanDepth::standard, context());
  EXPECT_EQ(j.phases[1].state, QStringLiteral("running"));
  EXPECT_DOUBLE_EQ(j.phases[1].progress, 0.5);
  EXPECT_TRUE(j.phases[1].caption.startsWith(QStringLiteral("Scanning ")));
  EXPECT_EQ(j.findings.size(), 0);
}

QString textOfRow(const QList<PollRow>& rows, int i) { return rows[i].text; }

TEST_F(DashboardViews, PollRowsBeforeDuringAndAfter) {
  const QList<PollRow> first = pollRows(std::nullopt, SmartScanState(), {}, *l10n);
  ASSERT_EQ(first.size(), 6);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(textOfRow(first, i), QStringLiteral("not checked yet"));
  EXPECT_EQ(textOfRow(first, 5), QStringLiteral("no DNS leak test yet"));

  SmartScanState scanning;
  scanning.phase = ScanPhase::securityAudit;
  scanning.completedPhases = {ScanPhase::systemInfo, ScanPhase::junkScan, ScanPhase::securityAudit};
  const QList<PollRow> during = pollRows(QList<bool>{false}, scanning, {}, *l10n);
  EXPECT_EQ(textOfRow(during, 0), QStringLiteral("no check ran"));
  EXPECT_EQ(textOfRow(during, 3), QStringLiteral("waiting for its phase"));
  EXPECT_EQ(textOfRow(during, 5), QStringLiteral("nominal · no DNS leak at the last test"));

  SmartScanResult r;
  r.phases = {ScanPhase::systemInfo, ScanPhase::junkScan, ScanPhase::securityAudit};
  r.checksRun = 8;
  r.riskyExtensions = QStringList();
  r.drives = QList<DriveReading>{{QStringLiteral("sda"), QStringLiteral("unknown")}};
  const PollCardView card = pollCardView(QList<bool>{true}, after(r), {}, *l10n);
  EXPECT_EQ(card.rows[0].text, QStringLiteral("nominal · all 8 checks passed"));
  EXPECT_EQ(card.rows[1].text, QStringLiteral("nominal · no extension reads every site"));
  EXPECT_EQ(card.rows[2].text, QStringLiteral("nominal · no junk worth cleaning"));
  EXPECT_EQ(card.rows[3].text, QStringLiteral("not checked: the scan was stopped"));
  EXPECT_TRUE(card.rows[3].action.isEmpty());
  EXPECT_EQ(card.rows[4].text, QStringLiteral("not checked: the scan was stopped"));
  EXPECT_EQ(card.rows[5].text, QStringLiteral("a DNS leak at the last test, see Network"));
  EXPECT_EQ(card.rows[5].action, QStringLiteral("Open"));
  EXPECT_EQ(card.rows[5].severity, -1);  // never counted as waiting
  EXPECT_EQ(card.trailer, QStringLiteral("6 systems · none waiting on you"));
}

TEST_F(DashboardViews, PollRowsNameWhatWaits) {
  SmartScanResult r;
  r.securityChecks = {testing::check(QStringLiteral("a"), 1, 1),
                      testing::check(QStringLiteral("b"), 2, 2)};
  r.riskyExtensions = QStringList{QStringLiteral("Chrome: A"), QStringLiteral("Brave: B"),
                                  QStringLiteral("Edge: C")};
  r.junkSizeBytes = kGiB + 1;
  r.junkFileCount = 1;
  r.drives = QList<DriveReading>{{QStringLiteral("sda"), QStringLiteral("warning")},
                                 {QStringLiteral("sdb"), QStringLiteral("healthy")}};
  r.phases = {ScanPhase::systemInfo, ScanPhase::junkScan, ScanPhase::securityAudit,
              ScanPhase::diskCheck};
  TriageState triage;
  triage.findings = {{FindingSeverity::important, FindingKind::diskPressure, 20 * kGiB}};
  const PollCardView card = pollCardView(std::nullopt, after(r), triage, *l10n);
  EXPECT_EQ(card.rows[0].text, QStringLiteral("b name"));
  EXPECT_EQ(card.rows[0].detail, QStringLiteral("and 1 more check"));
  EXPECT_EQ(card.rows[0].severity, 2);
  EXPECT_EQ(card.rows[0].route, QStringLiteral("/security"));
  EXPECT_EQ(card.rows[1].text, QStringLiteral("3 extensions can read every site"));
  EXPECT_EQ(card.rows[1].detail, QStringLiteral("Chrome: A, Brave: B"));
  EXPECT_EQ(card.rows[2].detail, QStringLiteral("1 item, nothing removed yet"));
  EXPECT_EQ(card.rows[2].severity, 0);
  EXPECT_EQ(card.rows[3].text, QStringLiteral("20.0 GB free on the startup disk"));
  EXPECT_EQ(card.rows[4].text, QStringLiteral("1 drive reports a problem"));
  EXPECT_EQ(card.trailer, QStringLiteral("5 of 6 systems waiting on you"));
}

TEST_F(DashboardViews, TelemetryAndHostLine) {
  SystemMetrics m;
  m.memoryUsed = 8 * kGiB;
  m.memoryTotal = 16 * kGiB;
  m.batteryPercent = 79.5;
  m.charging = true;
  SystemInfoDisplay info;
  const TelemetryView v = telemetryView(m, std::nullopt, info, *l10n);
  ASSERT_EQ(v.rings.size(), 3);
  EXPECT_EQ(v.rings[0].centre, QStringLiteral("-"));  // no CPU reading
  EXPECT_EQ(v.rings[1].centre, QStringLiteral("8.0"));
  EXPECT_EQ(v.rings[2].centre, QStringLiteral("-"));
  EXPECT_DOUBLE_EQ(v.rings[2].fraction, 0.0);
  ASSERT_EQ(v.rows.size(), 1);
  EXPECT_EQ(v.rows[0].value, QStringLiteral("80 % · on adapter"));
  EXPECT_TRUE(telemetryView(std::nullopt, NetworkRates{1024, 0}, info, *l10n).rings.isEmpty());
  EXPECT_EQ(telemetryView(std::nullopt, NetworkRates{1024, 0}, info, *l10n).rows[0].value,
            QStringLiteral("in 1.0 KB/s · out 0 B/s"));

  EXPECT_EQ(hostLine(info, *l10n), QString());
  info = {QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("C"), 8, 0,
          16 * kGiB,           qint64(23.5 * kGiB)};
  EXPECT_EQ(hostLine(info, *l10n), QStringLiteral("H · S · C, 8 cores · 16.0 GB · 23.5 GB"));
  info.chip = QStringLiteral("  ");
  info.cpuCores = 0;
  info.memoryTotal = 0;  // unknown: left out, never "0 B"
  EXPECT_EQ(hostLine(info, *l10n), QStringLiteral("H · S · 23.5 GB"));
}

TEST_F(DashboardViews, TimelineEventsAndThePlannedScan) {
  const QList<records::ActivityEntry> log{
      records::ActivityEntry::cleanCompleted(2'147'483'648, records::ActivityStatus::success,
                                             now.addDays(-1)),
      records::ActivityEntry::cleanCompleted(0, records::ActivityStatus::success, now.addDays(-2)),
      records::ActivityEntry::auditCompleted(0, now.addDays(-15)),
      records::ActivityEntry::auditCompleted(0, now.addSecs(60))};
  const TimelineView v =
      timelineView(log, false, now.addDays(-10), AutoScanSchedule::weekly, context());
  ASSERT_EQ(v.events.size(), 3);
  EXPECT_EQ(v.events[0].figure, QStringLiteral("+2.0 GB"));
  EXPECT_EQ(v.events[1].figure, QString());
  EXPECT_EQ(v.events[2].kind, QStringLiteral("planned"));
  EXPECT_EQ(v.events[2].at, now);  // overdue: at now
  EXPECT_EQ(v.semantics, QStringLiteral("Timeline: 2 events in the last 14 days"));
  EXPECT_TRUE(v.emptyText.isEmpty());

  const TimelineView empty =
      timelineView({}, false, std::nullopt, AutoScanSchedule::daily, context());
  ASSERT_EQ(empty.events.size(), 1);
  EXPECT_EQ(empty.events[0].at, now.addDays(1));
  EXPECT_EQ(empty.semantics, QStringLiteral("Timeline: no events yet"));
  EXPECT_FALSE(timelineView({}, false, now, AutoScanSchedule::monthly, context()).events.size());

  // The planned scan and "NOW" name the weekday, month and day and a 24-hour time.
  DashboardContext late = context();
  late.now = QDateTime(QDate(2026, 12, 17), QTime(23, 52));
  const TimelineView english = timelineView({}, false, std::nullopt, AutoScanSchedule::daily, late);
  ASSERT_EQ(english.events.size(), 1);
  EXPECT_EQ(english.events[0].description,
            QStringLiteral("Next scheduled scan · Fri, Dec 18 23:52"));
  EXPECT_EQ(english.nowLabel, QStringLiteral("NOW · Thu, Dec 17 23:52"));

  // The Mondays' ticks, weekday first, in the language's own order.
  DashboardContext german = context();
  german.locale = QLocale(QLocale::German);
  const QVariantMap days =
      timelineView({}, false, std::nullopt, AutoScanSchedule::daily, german).dayLabels;
  EXPECT_EQ(days.keys(), (QStringList{"2026-12-07", "2026-12-14", "2026-12-21"}));
  EXPECT_EQ(days.value(QStringLiteral("2026-12-07")).toString(), QStringLiteral("Mo., 7. Dez."));
}

TEST_F(DashboardViews, MissionRecordFigures) {
  records::MissionRecord record;
  EXPECT_FALSE(missionRecordView(record, *l10n).emptyText.isEmpty());
  record.auditsRun = 3;
  const MissionRecordView v = missionRecordView(record, *l10n);
  ASSERT_EQ(v.figures.size(), 3);
  EXPECT_EQ(v.figures[0].value, QStringLiteral("0"));
  EXPECT_EQ(v.figures[0].unit, QStringLiteral("B"));
  EXPECT_EQ(v.figures[1].value, QStringLiteral("3"));
  EXPECT_EQ(v.figures[2].value, QStringLiteral("0"));
  record.enabled = false;
  EXPECT_FALSE(missionRecordView(record, *l10n).shown);
}

TEST_F(DashboardViews, ActivityAges) {
  const QLocale english(QLocale::English);
  const auto age = [&](const QDateTime& at, const QDateTime& reference) {
    return activityAge(at, reference, english, *l10n);
  };
  EXPECT_EQ(age(now.addSecs(-59), now), QStringLiteral("Just now"));
  EXPECT_EQ(age(now.addSecs(60), now), QStringLiteral("Just now"));
  EXPECT_EQ(age(now.addSecs(-60), now), QStringLiteral("1 minute ago"));
  EXPECT_EQ(age(now.addSecs(-59 * 60), now), QStringLiteral("59 minutes ago"));
  EXPECT_EQ(age(now.addSecs(-3600), now), QStringLiteral("1 hour ago"));
  const QDateTime twoAm(QDate(2026, 12, 16), QTime(2, 0));
  EXPECT_EQ(age(QDateTime(QDate(2026, 12, 15), QTime(21, 0)), twoAm),
            QStringLiteral("5 hours ago"));
  const QDateTime wednesday(QDate(2026, 12, 16), QTime(10, 0));
  EXPECT_EQ(age(QDateTime(QDate(2026, 12, 15), QTime(9, 0)), wednesday),
            QStringLiteral("Yesterday"));
  EXPECT_EQ(age(QDateTime(QDate(2026, 12, 14), QTime(11, 0)), wednesday),
            QStringLiteral("2 days ago"));
  EXPECT_EQ(age(QDateTime(QDate(2026, 12, 8), QTime(11, 0)), wednesday),
            QStringLiteral("Dec 8, 2026"));
}

TEST_F(DashboardViews, MilestonesLeaveTheFeedWhileTheRecordIsOff) {
  const QList<records::ActivityEntry> log{
      records::ActivityEntry::milestone(records::Milestone::firstScan, now),
      records::ActivityEntry::auditCompleted(0, now)};
  EXPECT_EQ(visibleActivity(log, true).size(), 2);
  EXPECT_EQ(visibleActivity(log, false).size(), 1);
  const ActivityRow warning =
      activityRow(records::ActivityEntry::auditCompleted(2, now), 0, now, QLocale(), *l10n);
  EXPECT_EQ(warning.tone, QStringLiteral("warning"));
}

}  // namespace
}  // namespace zt::app::dashboard
