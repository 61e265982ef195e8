#include <gtest/gtest.h>

#include "fakes.h"
#include "features/cleaner/presenters/clean_summary_card_view.h"
#include "features/cleaner/presenters/junk_summary_view.h"
#include "features/cleaner/state/clean_notifier.h"
#include "l10n/app_localizations.h"

namespace zt::app::cleaner {
namespace {

using C = ScanCategory;
using namespace testing;

JunkFile item(const QString& path, qint64 size, QStringList extra = {},
              std::optional<ToolCommandData> command = std::nullopt) {
  JunkFile file;
  file.path = path;
  file.size = size;
  file.paths = extra;
  file.toolCommand = command;
  return file;
}

ToolCommandData dockerCommand() {
  return ToolCommandData(QStringLiteral("docker"), QStringLiteral("rmi"), {QStringLiteral("abc")},
                         std::nullopt, 0);
}

struct CleanFlowTest : ::testing::Test {
  FakeJunkCore core;
  MemoryPreferences prefs;
  RecordingFeedback feedback;
  JunkCategoryScanner scanner{core, prefs};
  ScanResultsNotifier results{prefs, [](const QString&) { return false; }};
  ScanNotifier scan{core, scanner, results, prefs, feedback};
  CleanNotifier clean{core, results, scan, feedback};

  void holdResult(QList<CategoryResult> categories) {
    for (auto& category : categories) {
      for (const auto& f : category.files) {
        category.bytes += f.size;
        core.sizes[f.path] = f.size;
      }
    }
    results.setResults(ScanResult{categories, 0, 0, 0});
  }

  void cleanNow(bool toTrash = true) { waitFor(clean.cleanSelected(toTrash)); }
};

TEST_F(CleanFlowTest, SixtyFiveItemsGoInBatchesOfThirtyTwo) {
  QList<JunkFile> files;
  for (int i = 0; i < 65; ++i) files << item(QStringLiteral("/cache/%1").arg(i), 10);
  holdResult({CategoryResult{C::userCache, files, 0, {}}});
  QList<double> progress;
  QObject::connect(&clean, &CleanNotifier::stateChanged, [&] {
    if (clean.state().status == CleanStatus::cleaning) progress << clean.progress();
  });
  cleanNow(false);
  ASSERT_EQ(core.cleanBatches.size(), 3);
  EXPECT_EQ(core.cleanBatches[0].size(), 32);
  EXPECT_EQ(core.cleanBatches[1].size(), 32);
  EXPECT_EQ(core.cleanBatches[2].size(), 1);
  EXPECT_EQ(core.cleanTrashFlags, (QList<bool>{false, false, false}));  // the confirmed choice
  EXPECT_EQ(core.cleanActions[0], QStringLiteral("Junk clean (userCache)"));
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

  const CleanState& state = clean.state();
  EXPECT_EQ(state.status, CleanStatus::complete);
  EXPECT_EQ(state.progress, 1.0);
  EXPECT_EQ(state.processedFiles, 65);
  EXPECT_EQ(state.categoriesDone, 1);
  EXPECT_FALSE(state.toTrash);
  ASSERT_TRUE(state.summary);
  EXPECT_EQ(state.summary->freedBytes, 650);
  EXPECT_EQ(state.summary->removedCount, 65);
  EXPECT_EQ(state.summary->bytesByCategory, (CategoryTotals{{C::userCache, 650}}));
  EXPECT_EQ(feedback.activities.size(), 1);
  EXPECT_FALSE(feedback.activities[0].warning);
  EXPECT_EQ(feedback.missionCleans, QList<qint64>{650});
  EXPECT_EQ(feedback.toasts.last().text, QStringLiteral("Cleaned 650 B (65 items)"));
  EXPECT_EQ(feedback.score, 60);
  EXPECT_EQ(feedback.sub(HealthCategory::cleaner).status, HealthStatus::healthy);
  EXPECT_EQ(core.scanned, QStringList{"userCache"});  // the touched category was rescanned
}

TEST_F(CleanFlowTest, ExtraPathsTravelWithTheirItemButCountOnce) {
  holdResult({CategoryResult{C::logs, {item("/l/a", 5, {"/l/a.1", "/l/a.2"})}, 0, {}}});
  cleanNow();
  EXPECT_EQ(core.cleanBatches[0], (QStringList{"/l/a", "/l/a.1", "/l/a.2"}));
  EXPECT_EQ(clean.state().totalFiles, 1);
  EXPECT_EQ(clean.state().processedFiles, 1);
}

TEST_F(CleanFlowTest, CommandItemsRunTheirCommandAndAreNeverDeletedByPath) {
  holdResult(
      {CategoryResult{C::devTools,
                      {item("docker://image/abc", 100, {}, dockerCommand()),
                       item("docker://image/def", 50, {}, dockerCommand()), item("/dev/cache", 10)},
                      0,
                      {}}});
  core.commandResult = [](const JunkFile& file) {
    const bool ok = file.path.endsWith("abc");
    return ToolCommandResultData("docker rmi", "docker", ok, std::nullopt, ok ? 0 : 1, ok ? 100 : 0,
                                 QString());
  };
  cleanNow();
  EXPECT_EQ(core.cleanBatches, QList<QStringList>{QStringList{"/dev/cache"}});
  EXPECT_EQ(core.commandsRun, (QStringList{"docker://image/abc", "docker://image/def"}));
  const CleanSummary& summary = *clean.state().summary;
  EXPECT_EQ(summary.toolRemovals, 1);
  EXPECT_EQ(summary.toolFailures, (QList<ToolFailure>{{"failed", "docker"}}));
  EXPECT_EQ(summary.failedCount, 1);
  EXPECT_EQ(summary.freedBytes, 110);
  EXPECT_EQ(feedback.toasts.last().text, QStringLiteral("Cleaned 110 B; 1 item failed"));
  EXPECT_TRUE(feedback.activities[0].warning);
  EXPECT_EQ(feedback.score, 50);  // a clean with failures leaves the score alone
}

// A stop while a tool command runs cancels the token the command was given (the core then
// ends the tool with everything it started); the stopped command counts as not done, and the
// next one does not start.
TEST_F(CleanFlowTest, AStopDuringAToolCommandEndsItAndCountsOnlyWhatWasDone) {
  holdResult({CategoryResult{C::devTools,
                             {item("docker://image/abc", 100, {}, dockerCommand()),
                              item("docker://image/def", 50, {}, dockerCommand())},
                             0,
                             {}}});
  core.commandResult = [&](const JunkFile&) {
    clean.cancel();
    return ToolCommandResultData("docker rmi", "docker", false, QStringLiteral("stopped"),
                                 std::nullopt, 0, QStringLiteral("stopped"));
  };
  cleanNow();
  EXPECT_EQ(core.commandsRun, QStringList{"docker://image/abc"});
  ASSERT_EQ(core.commandTokens.size(), 1);
  EXPECT_NE(core.commandTokens[0], 0u);
  EXPECT_EQ(core.cancelled, QList<quint64>{core.commandTokens[0]});
  const CleanState& state = clean.state();
  EXPECT_EQ(state.status, CleanStatus::cancelled);
  const CleanSummary& summary = *state.summary;
  EXPECT_EQ(summary.toolRemovals, 0);
  EXPECT_EQ(summary.toolFailures, (QList<ToolFailure>{{"stopped", "docker"}}));
  EXPECT_EQ(summary.freedBytes, 0);
}

TEST_F(CleanFlowTest, ABridgeFailureKeepsThePartialSummaryAndRescans) {
  QList<JunkFile> files;
  for (int i = 0; i < 65; ++i) files << item(QStringLiteral("/c/%1").arg(i), 1);
  holdResult({CategoryResult{C::userCache, files, 0, {}},
              CategoryResult{C::logs, {item("/l", 1)}, 0, {}}});
  core.failCleanCall = 1;
  cleanNow();
  EXPECT_EQ(core.cleanBatches.size(), 2);
  const CleanState& state = clean.state();
  EXPECT_EQ(state.status, CleanStatus::error);
  EXPECT_EQ(state.errorMessage, QStringLiteral("the core went away"));
  ASSERT_TRUE(state.summary);
  EXPECT_EQ(state.summary->freedBytes, 32);
  EXPECT_EQ(feedback.activities.size(), 1);
  EXPECT_TRUE(feedback.activities[0].warning);
  EXPECT_TRUE(feedback.missionCleans.isEmpty());
  EXPECT_EQ(feedback.sounds.last(), CleanerSound::attention);
  EXPECT_EQ(feedback.toasts.last().text, QStringLiteral("Cleanup failed: the core went away"));
  EXPECT_EQ(core.scanned, QStringList{"userCache"});
  EXPECT_EQ(feedback.score, 50);
}

TEST_F(CleanFlowTest, AStopDuringTheSecondBatchEndsCancelled) {
  QList<JunkFile> files;
  for (int i = 0; i < 65; ++i) files << item(QStringLiteral("/c/%1").arg(i), 1);
  holdResult({CategoryResult{C::userCache, files, 0, {}},
              CategoryResult{C::logs, {item("/l", 1)}, 0, {}}});
  core.duringClean = [&](int call) {
    if (call == 1) clean.cancel();
  };
  cleanNow();
  EXPECT_EQ(core.cleanBatches.size(), 2);
  EXPECT_EQ(core.cancelled.size(), 1);
  const CleanState& state = clean.state();
  EXPECT_EQ(state.status, CleanStatus::cancelled);
  EXPECT_EQ(state.categoriesDone, 0);
  EXPECT_EQ(feedback.toasts.last().text,
            QStringLiteral("Stopped after cleaning 64 B across 64 items"));
  EXPECT_EQ(core.scanned, QStringList{"userCache"});
}

// A folder is one item, whatever it held: whole, or stopped part way (then it is not
// removed, yet what went of it is freed).
TEST_F(CleanFlowTest, AFolderIsOneItemWholeOrStopped) {
  const QString folder = QStringLiteral("/c/thumbnails");
  core.filesIn[folder] = 300000;
  holdResult({CategoryResult{C::userCache, {item(folder, 23278387)}, 0, {}}});
  cleanNow(false);
  const CleanSummary whole = *clean.state().summary;
  EXPECT_EQ(whole.removedCount, 1);
  EXPECT_EQ(whole.removedByCategory, (CategoryTotals{{C::userCache, 1}}));
  EXPECT_EQ(feedback.toasts.last().text, QStringLiteral("Cleaned 22.2 MB (1 item)"));

  core.stopsInside[folder] = {120000, 9311354};
  holdResult({CategoryResult{C::userCache, {item(folder, 23278387)}, 0, {}}});
  core.duringClean = [&](int) { clean.cancel(); };
  cleanNow(false);
  EXPECT_EQ(clean.state().status, CleanStatus::cancelled);
  const CleanSummary stopped = *clean.state().summary;
  EXPECT_EQ(stopped.removedCount, 0);
  EXPECT_EQ(stopped.failedCount, 0);
  EXPECT_EQ(stopped.freedBytes, 9311354);
  EXPECT_EQ(feedback.toasts.last().text,
            QStringLiteral("Stopped after cleaning 8.9 MB across 0 items"));
}

// One clean that frees less than was selected (a file of the folder keeps another name), with
// a folder of 175 files and an item spread over two paths of which one could not go: the
// result, the toast, the deletion log, the activity log and the mission record hold one
// figure, and every count is of the items as they were picked, to the Trash or for good.
TEST_F(CleanFlowTest, OneFigureAndOneItemCountEverywhere) {
  const auto english = lookupAppLocalizations(QStringLiteral("en"));
  const ViewContext context{*english, QLocale(QLocale::English), QStringLiteral("linux"),
                            QDateTime::currentDateTime(), std::nullopt};
  for (const bool toTrash : {true, false}) {
    SCOPED_TRACE(toTrash ? "to the Trash" : "for good");
    feedback = RecordingFeedback();
    QList<JunkFile> logs;
    for (int i = 0; i < 5; ++i) logs << item(QStringLiteral("/l/%1.log").arg(i), 10 + 2 * i);
    holdResult(
        {CategoryResult{C::logs, logs, 0, {}},
         CategoryResult{
             C::userCache, {item("/c/viewer", 300), item("/c/pair", 20, {"/c/pair.1"})}, 0, {}}});
    core.sizes["/c/viewer"] = 290;
    core.filesIn["/c/viewer"] = 175;
    core.failingPaths = {"/c/pair.1"};
    cleanNow(toTrash);

    const CleanSummary& summary = *clean.state().summary;
    EXPECT_EQ(summary.freedBytes, 380);
    EXPECT_EQ(summary.removedCount, 6);
    EXPECT_EQ(summary.failedCount, 1);
    const JunkSummaryView result = junkSummaryView(clean.state(), std::nullopt, context);
    EXPECT_EQ(QString::number(result.countTarget, 'f', result.decimals) + QLatin1Char(' ') +
                  result.unitText,
              QStringLiteral("380 B returned"));
    EXPECT_EQ(result.lines,
              (QStringList{toTrash ? QStringLiteral("In the Trash: 6 items. You can restore any "
                                                    "of them until you empty it.")
                                   : QStringLiteral("Deleted for good: 6 items."),
                           QStringLiteral("1 item could not be removed"),
                           QStringLiteral("/c/pair.1: denied")}));
    ASSERT_EQ(result.rows.size(), 2);
    EXPECT_EQ(result.rows[0].files, QStringLiteral("1 item"));  // the folder, 310 B
    EXPECT_EQ(result.rows[0].size, QStringLiteral("310 B"));
    EXPECT_EQ(result.rows[1].files, QStringLiteral("5 items"));
    const CleanSummaryCardView card = cleanSummaryCardView(clean.state(), context);
    EXPECT_EQ(card.freedText, QStringLiteral("Freed 380 B"));
    EXPECT_EQ(card.deletedText, QStringLiteral("6 items removed"));
    EXPECT_EQ(card.alertText, QStringLiteral("1 item could not be removed"));
    EXPECT_EQ(feedback.toasts.last().text, QStringLiteral("Cleaned 380 B; 1 item failed"));
    ASSERT_EQ(feedback.cleanTotals.size(), 1);
    EXPECT_EQ(feedback.cleanTotals[0].toTrash, toTrash);
    EXPECT_EQ(feedback.cleanTotals[0].removed, 6);
    EXPECT_EQ(feedback.cleanTotals[0].failed, 1);
    EXPECT_EQ(feedback.cleanTotals[0].bytes, 380);
    ASSERT_EQ(feedback.activities.size(), 1);
    EXPECT_EQ(feedback.activities[0].bytes, 380);
    EXPECT_EQ(feedback.missionCleans, QList<qint64>{380});
  }
}

// What the clean freed is the one figure of the result, the toast, the activity log and the
// mission record, whatever the selection was offered at.
TEST_F(CleanFlowTest, EveryPlaceCreditsWhatWasFreed) {
  holdResult({CategoryResult{C::userCache, {item("/c/a", 400000), item("/c/b", 213990)}, 0, {}}});
  core.sizes["/c/b"] = 212659;  // a file of it kept another name: less went than was selected
  cleanNow();
  const auto english = lookupAppLocalizations(QStringLiteral("en"));
  const ViewContext context{*english, QLocale(QLocale::English), QStringLiteral("linux"),
                            QDateTime::currentDateTime(), std::nullopt};
  const JunkSummaryView result = junkSummaryView(clean.state(), std::nullopt, context);
  EXPECT_EQ(QString::number(result.countTarget, 'f', result.decimals) + QLatin1Char(' ') +
                result.unitText,
            QStringLiteral("598.3 KB returned"));
  EXPECT_EQ(feedback.toasts.last().text, QStringLiteral("Cleaned 598.3 KB (2 items)"));
  ASSERT_EQ(feedback.activities.size(), 1);
  EXPECT_EQ(feedback.activities[0].bytes, 612659);
  EXPECT_EQ(feedback.missionCleans, QList<qint64>{612659});
}

// Folders are items, not files: what went by its own tool is counted in items, and then the
// whole clean is.
TEST_F(CleanFlowTest, ItemsRemovedByTheirOwnToolAreNotFiles) {
  QList<JunkFile> toolchains;
  for (int i = 0; i < 8; ++i) {
    toolchains << item(QStringLiteral("/r/toolchains/%1").arg(i), 1024, {}, dockerCommand());
  }
  core.commandResult = [](const JunkFile&) {
    return ToolCommandResultData("rustup", "rustup", true, std::nullopt, 0, 1024, QString());
  };
  holdResult({CategoryResult{C::devTools, toolchains, 0, {}}});
  cleanNow();
  EXPECT_EQ(feedback.toasts.last().text, QStringLiteral("Cleaned 8.0 KB (8 items)"));
  const auto english = lookupAppLocalizations(QStringLiteral("en"));
  const ViewContext context{*english, QLocale(QLocale::English), QStringLiteral("linux"),
                            QDateTime::currentDateTime(), std::nullopt};
  const JunkSummaryView result = junkSummaryView(clean.state(), std::nullopt, context);
  ASSERT_EQ(result.rows.size(), 1);
  EXPECT_EQ(result.rows[0].files, QStringLiteral("8 items"));

  // Beside a folder of many files, the clean's count is in items too.
  core.filesIn["/c/thumbnails"] = 200000;
  holdResult({CategoryResult{C::userCache, {item("/c/thumbnails", 4096)}, 0, {}},
              CategoryResult{C::devTools, {toolchains[0]}, 0, {}}});
  cleanNow();
  EXPECT_EQ(feedback.toasts.last().text, QStringLiteral("Cleaned 5.0 KB (2 items)"));
}

TEST_F(CleanFlowTest, NothingHappensWithoutResultSelectionOrWhileCleaning) {
  cleanNow();
  EXPECT_EQ(clean.state().status, CleanStatus::idle);
  holdResult({CategoryResult{C::logs, {item("/l", 1)}, 0, {}}});
  results.deselectAll();
  cleanNow();
  EXPECT_EQ(clean.state().status, CleanStatus::idle);
  EXPECT_TRUE(core.cleanBatches.isEmpty());
  EXPECT_TRUE(feedback.toasts.isEmpty());
}

TEST_F(CleanFlowTest, ZeroByteSelectionsProgressByItemCount) {
  holdResult({CategoryResult{C::logs, {item("/a", 0), item("/b", 0)}, 0, {}}});
  double seen = -1;
  core.duringClean = [&](int) { seen = clean.progress(); };
  cleanNow();
  EXPECT_EQ(seen, 0.0);
  EXPECT_EQ(clean.state().summary->freedBytes, 0);
  EXPECT_EQ(feedback.score, 50);  // nothing freed: no rise
}

}  // namespace
}  // namespace zt::app::cleaner
