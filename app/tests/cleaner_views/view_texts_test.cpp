// The texts and figures the junk views show, worked out from scan, clean and result states.
#include <gtest/gtest.h>

#include "features/cleaner/presenters/browser_views.h"
#include "features/cleaner/presenters/clean_confirmation_view.h"
#include "features/cleaner/presenters/clean_summary_card_view.h"
#include "features/cleaner/presenters/junk_cleaning_view.h"
#include "features/cleaner/presenters/junk_idle_view.h"
#include "features/cleaner/presenters/junk_scanning_view.h"
#include "features/cleaner/presenters/junk_summary_view.h"
#include "features/cleaner/views/trajectory_chart.h"
#include "l10n/catalogue_fixture.h"

namespace zt::app::cleaner {
namespace {

using C = ScanCategory;

const QDateTime kNow(QDate(2026, 12, 16), QTime(9, 0));

struct ViewTexts : ::testing::Test {
  std::unique_ptr<AppLocalizations> en = app::testing::catalogue("en");
  ViewContext context{*en, QLocale(QLocale::English), QStringLiteral("linux"), kNow,
                      QStringLiteral("/home/ada")};
};

JunkFile junk(const QString& path, qint64 size, bool command = false) {
  JunkFile file;
  file.path = path;
  file.size = size;
  if (command) {
    file.toolCommand =
        ToolCommandData(QStringLiteral("docker"), QStringLiteral("rmi"), {path}, std::nullopt, 0);
  }
  return file;
}

ScanResultsState selection(const QList<CategoryResult>& categories) {
  ScanResultsState state;
  state.result = ScanResult{categories, 0, 0, 0};
  for (const auto& category : categories) {
    for (const auto& file : category.files) state.selectedFiles.insert(file.path);
  }
  return state;
}

TEST_F(ViewTexts, PathsUnderTheHomeFolderStartWithATilde) {
  const std::optional<QString> home = QStringLiteral("/home/ada");
  EXPECT_EQ(tildePath(QStringLiteral("/home/ada/.cache/x"), home), QStringLiteral("~/.cache/x"));
  EXPECT_EQ(tildePath(QStringLiteral("/var/log/x"), home), QStringLiteral("/var/log/x"));
  EXPECT_EQ(tildePath(QStringLiteral("/home/ada"), home), QStringLiteral("~"));
  EXPECT_EQ(tildePath(QStringLiteral("/home/adam/x"), home), QStringLiteral("/home/adam/x"));
  EXPECT_EQ(tildePath(QStringLiteral("/home/ada/x"), std::nullopt), QStringLiteral("/home/ada/x"));
  EXPECT_EQ(tildePath(QStringLiteral("/home/ada/x"), QString()), QStringLiteral("/home/ada/x"));
}

TEST_F(ViewTexts, CleaningViewCountsCategoriesWithinTheirTotalAndCutsThePercent) {
  CleanState state;
  state.status = CleanStatus::cleaning;
  state.totalCategories = 3;
  state.categoriesDone = 3;
  state.progress = 0.999;
  state.processedFiles = 1200;
  state.totalFiles = 1500;
  state.toTrash = false;
  state.currentPath = QStringLiteral("/home/ada/.cache/thumbs");
  JunkCleaningView view = junkCleaningView(state, context);
  ASSERT_EQ(view.stats.size(), 2);                            // no error row
  EXPECT_EQ(view.stats[0].caption, QStringLiteral("Items"));  // a folder is one, whatever it holds
  EXPECT_EQ(view.stats[0].value, QStringLiteral("1,200 of 1,500"));
  EXPECT_EQ(view.stats[1].value, QStringLiteral("3 of 3"));
  EXPECT_EQ(view.percentText, QStringLiteral("99%"));
  EXPECT_EQ(view.caption, QStringLiteral("Deleting for good"));
  EXPECT_EQ(view.title, QStringLiteral("Preparing…"));
  EXPECT_EQ(view.currentPath, QStringLiteral("~/.cache/thumbs"));

  state.totalCategories = 0;
  state.categoriesDone = 0;
  state.errorCount = 2;
  state.toTrash = true;
  view = junkCleaningView(state, context);
  ASSERT_EQ(view.stats.size(), 3);
  EXPECT_EQ(view.stats[1].value, QStringLiteral("1 of 0"));
  EXPECT_EQ(view.stats[2].caption, QStringLiteral("Errors"));
  EXPECT_EQ(view.caption, QStringLiteral("Moving to the Trash"));
}

TEST_F(ViewTexts, SummaryCountsUpInTheUnitOfTheFreedSize) {
  struct Case {
    qint64 freed;
    double target;
    int decimals;
    const char* unit;
  };
  for (const Case& c : {Case{1023, 1023, 0, "B returned"}, Case{1536, 1.5, 1, "KB returned"},
                        Case{3 * 1073741824LL, 3, 1, "GB returned"}}) {
    CleanState state;
    state.status = CleanStatus::complete;
    state.summary = CleanSummary{c.freed, 1, 0, {}, {}, 0, {}};
    const JunkSummaryView view = junkSummaryView(state, std::nullopt, context);
    EXPECT_DOUBLE_EQ(view.countTarget, c.target) << c.freed;
    EXPECT_EQ(view.decimals, c.decimals) << c.freed;
    EXPECT_EQ(view.unitText, QLatin1String(c.unit));
    EXPECT_TRUE(view.tiles.isEmpty());
  }
}

TEST_F(ViewTexts, SummaryOfCommandRemovalsNamesEachFailureOnce) {
  CleanState state;
  state.status = CleanStatus::complete;
  state.toTrash = false;
  state.startedAt = kNow;
  state.finishedAt = kNow.addSecs(65);
  state.summary = CleanSummary{2048,
                               0,
                               3,
                               {{C::devEnvironments, 1024}, {C::userCache, 1024}},
                               {{C::devEnvironments, 1}},
                               1,
                               {{QStringLiteral("toolMissing"), QStringLiteral("ollama")},
                                {QStringLiteral("toolMissing"), QStringLiteral("ollama")}}};
  state.freeAfter = 5000;
  records::MissionRecord record;
  record.reclaimedBytes = 4096;
  const JunkSummaryView view = junkSummaryView(state, record, context);
  EXPECT_EQ(view.header, QStringLiteral("Clean finished, not everything was removed · T+ 01:05"));
  EXPECT_TRUE(view.warning);
  // Only command removals: no line on files, the two equal failures named once.
  ASSERT_EQ(view.lines.size(), 3) << view.lines.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(view.lines[0],
            QStringLiteral("Removed by its own tool: 1 item. Its space is free now."));
  EXPECT_TRUE(view.lines[1].startsWith(QStringLiteral("ollama was not found")));
  EXPECT_EQ(view.lines[2], QStringLiteral("1 item could not be removed"));
  ASSERT_EQ(view.rows.size(), 2);
  EXPECT_EQ(view.rows[0].label, QStringLiteral("Dev Environments"));  // equal bytes keep order
  EXPECT_EQ(view.rows[1].files, QStringLiteral("0 items"));
  ASSERT_EQ(view.tiles.size(), 2);
  EXPECT_EQ(view.tiles[0].note, QString());
  EXPECT_EQ(view.tiles[1].value, QStringLiteral("4.0 KB"));
  EXPECT_FALSE(view.showOpenTrash);
}

// Each item the clean could not remove is named on the page with the core's reason, up to ten;
// the rest are counted. A clean without failures reads as finished.
TEST_F(ViewTexts, SummaryNamesEachPathThatStayedWithItsReason) {
  CleanState state;
  state.status = CleanStatus::complete;
  state.startedAt = kNow;
  state.finishedAt = kNow.addSecs(5);
  CleanSummary summary{100, 1, 12, {{C::userCache, 100}}, {{C::userCache, 1}}, 0, {}};
  summary.failureLines << QStringLiteral("/home/u/.cache/tmpfsapp: Device or resource busy");
  for (int i = 0; i < 11; ++i) {
    summary.failureLines << QStringLiteral("\tBlocked: /x/%1 (protected)").arg(i);
  }
  state.summary = summary;
  const JunkSummaryView view = junkSummaryView(state, std::nullopt, context);
  EXPECT_TRUE(view.warning);
  ASSERT_EQ(view.lines.size(), 13) << view.lines.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(view.lines[1], QStringLiteral("12 items could not be removed"));
  EXPECT_EQ(view.lines[2], QStringLiteral("/home/u/.cache/tmpfsapp: Device or resource busy"));
  EXPECT_EQ(view.lines[3], QStringLiteral("Blocked: /x/0 (protected)"));
  EXPECT_EQ(view.lines[12], QStringLiteral("and 2 more items not removed (see the log)"));
  state.summary = CleanSummary{100, 1, 0, {{C::userCache, 100}}, {{C::userCache, 1}}, 0, {}};
  EXPECT_FALSE(junkSummaryView(state, std::nullopt, context).warning);
  EXPECT_EQ(junkSummaryView(state, std::nullopt, context).header,
            QStringLiteral("Clean finished · T+ 00:05"));
}

TEST_F(ViewTexts, ConfirmationFollowsTheKindsOfItemsAndTheTrashChoice) {
  const CategoryResult docker{
      C::devEnvironments,
      {junk("docker://image/a", 100, true), junk("docker://image/b", 50, true)},
      150,
      {}};
  const CategoryResult caches{
      C::userCache, {junk("/c/1", 1024), junk("/c/2", 1024), junk("/c/3", 1024)}, 3072, {}};

  CleanPreview preview = previewClean(selection({docker}));
  CleanConfirmationView view = cleanConfirmationView(preview, true, context);
  EXPECT_EQ(view.okLabel, QStringLiteral("Remove 2 items"));
  EXPECT_FALSE(view.whereVisible);
  EXPECT_FALSE(view.toolsVisible);
  EXPECT_TRUE(view.body.startsWith(QStringLiteral("2 items are removed by their own tool")));

  preview = previewClean(selection({caches, docker}));
  EXPECT_EQ(preview.totalBytes, 3222);
  view = cleanConfirmationView(preview, false, context);
  EXPECT_EQ(view.title, QStringLiteral("Clean 3.1 KB of junk?"));
  EXPECT_EQ(view.okLabel, QStringLiteral("Delete 3 items"));
  EXPECT_TRUE(view.body.startsWith(QStringLiteral("Tarvo deletes 3 items for good.")));
  EXPECT_EQ(view.whereText, QStringLiteral("Deleted for good: they cannot be restored."));
  EXPECT_TRUE(view.toolsVisible);
  ASSERT_FALSE(view.rows.isEmpty());
  EXPECT_EQ(view.rows[0].label, QStringLiteral("Application Caches"));

  EXPECT_TRUE(previewClean(ScanResultsState{}).empty());

  // A folder of 300,000 files is one item: the confirmation does not call it one file.
  const CategoryResult folder{C::userCache, {junk("/home/ada/.cache/thumbnails", 23278387)}, 0, {}};
  view = cleanConfirmationView(previewClean(selection({folder})), true, context);
  EXPECT_EQ(view.okLabel, QStringLiteral("Move 1 item to the Trash"));
  EXPECT_TRUE(view.body.startsWith(QStringLiteral("Tarvo moves 1 item to the Trash.")));
}

// The Browsers tab's confirmation says which will happen, in the words of this platform.
TEST_F(ViewTexts, BrowsersConfirmationSaysWhereTheItemsGo) {
  BrowserCleanState browsers;
  browsers.data = BrowserScanResult{
      {BrowserKind::chrome,
       {BrowserDataItem{
            BrowserKind::chrome, BrowserDataType::cache, {QStringLiteral("/c")}, 2048, {2048}},
        BrowserDataItem{
            BrowserKind::chrome, BrowserDataType::history, {QStringLiteral("/h")}, 1024, {1024}}}}};
  browsers.selectedItems = {QStringLiteral("chrome:cache"), QStringLiteral("chrome:history")};
  const QString open =
      QStringLiteral("\n\nA browser that is open is left untouched: close it first.");
  EXPECT_EQ(browsersConfirmView(browsers, true, context).body,
            QStringLiteral("2 items (3.0 KB) will be moved to the Trash, so you can restore them "
                           "until you empty it.") +
                open);
  EXPECT_EQ(
      browsersConfirmView(browsers, false, context).body,
      QStringLiteral("2 items (3.0 KB) will be deleted for good: they cannot be restored.") + open);
  ViewContext windows = context;
  windows.platform = QStringLiteral("windows");
  EXPECT_TRUE(browsersConfirmView(browsers, true, windows).body.contains(u"Recycle Bin"));
  EXPECT_FALSE(browsersConfirmView(browsers, true, context).body.contains(u"Recycle Bin"));
}

// After the clean the items are counted as they were picked: a folder is one, whatever it held.
TEST_F(ViewTexts, SummaryCountsTheItemsThatWent) {
  CleanState state;
  state.status = CleanStatus::complete;
  state.toTrash = false;
  state.summary =
      CleanSummary{23278387, 1, 0, {{C::userCache, 23278387}}, {{C::userCache, 1}}, 0, {}};
  const JunkSummaryView view = junkSummaryView(state, std::nullopt, context);
  ASSERT_FALSE(view.lines.isEmpty());
  EXPECT_EQ(view.lines[0], QStringLiteral("Deleted for good: 1 item."));
  ASSERT_EQ(view.rows.size(), 1);
  EXPECT_EQ(view.rows[0].files, QStringLiteral("1 item"));

  state.status = CleanStatus::cancelled;
  state.summary = CleanSummary{9311354, 0, 0, {{C::userCache, 9311354}}, {}, 0, {}};
  EXPECT_EQ(cleanSummaryCardView(state, context).deletedText, QStringLiteral("0 items removed"));
}

TEST_F(ViewTexts, IdleFootLineNamesTheLastCleanAndWhatTheDepthLeavesOut) {
  EXPECT_EQ(idleFootLine(ScanPreset::deep, {}, context), QStringLiteral("No clean yet"));
  const QString quick = idleFootLine(ScanPreset::quick, {}, context);
  EXPECT_TRUE(quick.startsWith(
      QStringLiteral("No clean yet · Left out at this depth: System Log Files, Downloads")))
      << quick.toStdString();
  EXPECT_FALSE(quick.contains(QStringLiteral("Browser Data")));

  const auto older = records::ActivityEntry::cleanCompleted(1024, records::ActivityStatus::success,
                                                            kNow.addDays(-3));
  const auto newer = records::ActivityEntry::cleanCompleted(2048, records::ActivityStatus::success,
                                                            kNow.addDays(-1));
  EXPECT_EQ(idleFootLine(ScanPreset::deep, {older, newer}, context),
            QStringLiteral("Last clean · Dec 15 · 2.0 KB returned"));
}

// Without results the panel tells no scan yet, a scan that found nothing and a failed one
// apart: the toast of the last two goes, the panel stays.
TEST_F(ViewTexts, TheIdlePanelSaysWhatTheLastScanFound) {
  struct Case {
    ScanStatus status;
    std::optional<QString> error;
    const char* title;
    const char* description;
    const char* button;
    bool failed;
  };
  const Case cases[] = {
      {ScanStatus::idle, std::nullopt, "Scan for junk", "Tarvo reads caches", "Scan for junk",
       false},
      {ScanStatus::complete, std::nullopt, "No junk found", "This scan found nothing to clean",
       "Scan again", false},
      {ScanStatus::error, QStringLiteral("the core stopped answering"), "The scan failed",
       "the core stopped answering", "Retry", true},
  };
  for (const Case& c : cases) {
    ScanState scan;
    scan.status = c.status;
    scan.errorMessage = c.error;
    const JunkIdleView view = junkIdleView(scan, {}, context);
    SCOPED_TRACE(view.scanTitle.toStdString());
    EXPECT_EQ(view.scanTitle, QString::fromUtf8(c.title));
    EXPECT_TRUE(view.scanDescription.startsWith(QString::fromUtf8(c.description)))
        << view.scanDescription.toStdString();
    EXPECT_EQ(view.scanButton, QString::fromUtf8(c.button));
    EXPECT_EQ(view.error, c.failed);
  }
}

TEST_F(ViewTexts, PhaseRowsMarkTheRunningPhaseAndTheNextOne) {
  ScanState scan;
  scan.status = ScanStatus::scanning;
  scan.planned = {C::systemCache, C::logs, C::userCache};
  scan.currentCategory = C::systemCache;
  JunkScanningView view = junkScanningView(scan, context);
  EXPECT_EQ(view.phaseTrailer, QStringLiteral("phase 1 of 3"));
  ASSERT_EQ(view.phases.size(), 3);
  EXPECT_EQ(view.phases[0].state, QStringLiteral("running"));
  EXPECT_EQ(view.phases[0].time, QStringLiteral("T+ 00:00"));
  EXPECT_TRUE(view.phases[1].time.isEmpty());

  scan.currentCategory.reset();
  scan.found = {FoundRecord{4000, 10, C::systemCache, 1, {}}};
  view = junkScanningView(scan, context);
  ASSERT_EQ(view.phases.size(), 3);
  EXPECT_EQ(view.phases[0].state, QStringLiteral("done"));
  EXPECT_EQ(view.phases[1].time, QStringLiteral("next"));
  EXPECT_EQ(view.phaseTrailer, QStringLiteral("phase 2 of 3"));
  EXPECT_EQ(view.stepText, QStringLiteral("Starting scan..."));
}

TEST_F(ViewTexts, FoundChartPicksItsUnitAndRateStartsAtZero) {
  struct Case {
    qint64 bytes;
    double unit;
  };
  for (const Case& c :
       {Case{900000, 1024.0}, Case{5000000, 1048576.0}, Case{3000000000LL, 1073741824.0}}) {
    ScanState scan;
    scan.startedAt = kNow.addMSecs(-500);
    scan.found = {FoundRecord{2000, c.bytes, C::logs, 3, {QStringLiteral("/home/ada/a.log")}}};
    const JunkScanningView view = junkScanningView(scan, context);
    ASSERT_EQ(view.chartPoints.size(), 2);
    EXPECT_DOUBLE_EQ(view.chartPoints[1].y(), double(c.bytes) / c.unit) << c.bytes;
    EXPECT_DOUBLE_EQ(view.chartXMax, 2.0);
    ASSERT_EQ(view.tiles.size(), 3);
    EXPECT_EQ(view.tiles[0].value, QStringLiteral("0 B/s"));
    EXPECT_EQ(view.readingPaths.value(0), QStringLiteral("~/a.log"));
  }
  EXPECT_EQ(TrajectoryChart::axisLabel(2.5), QStringLiteral("2.5"));
  EXPECT_EQ(TrajectoryChart::axisLabel(12.4), QStringLiteral("12"));
}

// While a long category is walked its measured files and bytes show at once.
TEST_F(ViewTexts, FoundCardCountsWhatTheRunningCategoryMeasured) {
  ScanState scan;
  scan.status = ScanStatus::scanning;
  scan.startedAt = kNow.addSecs(-10);
  scan.planned = {C::logs, C::userCache};
  scan.currentCategory = C::userCache;
  scan.found = {FoundRecord{2000, 1048576, C::logs, 3, {}}};
  scan.countedFiles = 150000;
  scan.countingBytes = 9 * 1048576;
  const JunkScanningView view = junkScanningView(scan, context);
  EXPECT_EQ(view.figureNumber + QLatin1Char(' ') + view.figureUnit, QStringLiteral("10.0 MB"));
  ASSERT_EQ(view.tiles.size(), 3);
  EXPECT_EQ(view.tiles[0].value, QStringLiteral("1.0 MB/s"));
  EXPECT_EQ(view.tiles[1].value, QStringLiteral("150,000"));
}

TEST_F(ViewTexts, SummaryCardOfAStoppedCleanThatFreedNothing) {
  CleanState clean;
  clean.status = CleanStatus::cancelled;
  clean.summary = CleanSummary{};
  CleanSummaryCardView view = cleanSummaryCardView(clean, context);
  EXPECT_EQ(view.freedText, QStringLiteral("Freed 0 B"));
  EXPECT_EQ(view.deletedText, QStringLiteral("0 items removed"));
  EXPECT_TRUE(view.rows.isEmpty());
  EXPECT_TRUE(view.alertText.isEmpty());

  clean = CleanState{};
  clean.status = CleanStatus::error;
  clean.errorMessage = QStringLiteral("disk went away");
  view = cleanSummaryCardView(clean, context);
  EXPECT_TRUE(view.failed);
  EXPECT_EQ(view.failureBody, QStringLiteral("Cleanup failed: disk went away"));
}

}  // namespace
}  // namespace zt::app::cleaner
