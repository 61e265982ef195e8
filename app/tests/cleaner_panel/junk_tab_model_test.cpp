#include "panel_fixture.h"

namespace zt::app::cleaner {
namespace {

using namespace testing;
using C = ScanCategory;

TEST(JunkTabContent, FirstMatchingRuleWins) {
  using S = ScanStatus;
  using K = CleanStatus;
  const struct {
    S scan;
    K clean;
    bool results;
    const char* view;
  } cases[] = {
      {S::complete, K::complete, true, "summary"},
      {S::idle, K::complete, false, "summary"},
      {S::complete, K::cancelled, false, "summaryCard"},
      {S::complete, K::error, false, "summaryCard"},
      {S::complete, K::cancelled, true, "results"},
      {S::complete, K::error, true, "results"},
      {S::scanning, K::cleaning, true, "cleaning"},
      {S::scanning, K::idle, true, "scanning"},
      {S::idle, K::idle, false, "idle"},
      {S::error, K::idle, false, "idle"},
      {S::complete, K::idle, true, "results"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JunkTabModel::contentViewFor(c.scan, c.clean, c.results), QString::fromLatin1(c.view))
        << static_cast<int>(c.scan) << ' ' << static_cast<int>(c.clean) << ' ' << c.results;
  }
}

TEST(JunkTabContent, LargestCategoryFirstInResultOrderAmongEquals) {
  ScanResult result;
  result.categories = {category(C::logs, {junk(QStringLiteral("/l"), 5)}),
                       category(C::mail, {junk(QStringLiteral("/m"), 9)}),
                       category(C::userCache, {junk(QStringLiteral("/u"), 9)})};
  EXPECT_EQ(JunkTabModel::largestCategory(result), C::mail);
  EXPECT_EQ(JunkTabModel::largestCategory(ScanResult{}), std::nullopt);
}

struct JunkTabTest : CleanerPage {
  QList<bool> trashWrites;
  std::unique_ptr<JunkTabModel> tab;

  void SetUp() override { open(); }

  void open() {
    tab = std::make_unique<JunkTabModel>(
        JunkTabModel::Sources{scan, results, clean, active, filter, oldDays, prefs,
                              [this](bool toTrash) { trashWrites << toTrash; }},
        englishSource());
  }

  void finishClean() {
    QElapsedTimer timer;
    timer.start();
    while ((clean.cleaning() || scan.scanning()) && timer.elapsed() < 5000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
  }
};

TEST_F(JunkTabTest, ANewResultOpensOnItsLargestCategoryAfterTheFrame) {
  active.select(C::mail);
  hold({category(C::logs, {junk(QStringLiteral("/l"), 5)}),
        category(C::userCache, {junk(QStringLiteral("/u"), 9)})});
  EXPECT_EQ(tab->contentView(), QStringLiteral("results"));
  EXPECT_EQ(active.state(), C::mail);
  settle();
  EXPECT_EQ(active.state(), C::userCache);

  active.select(C::logs);  // the user's choice stays while it is part of the result
  settle();
  EXPECT_EQ(active.state(), C::logs);
}

TEST_F(JunkTabTest, ActionBarTextsAndClean) {
  EXPECT_FALSE(tab->showActionBar());
  hold({category(C::userCache,
                 {junk(QStringLiteral("/u/1"), 1024), junk(QStringLiteral("/u/2"), 1024)})});
  EXPECT_TRUE(tab->showActionBar());
  EXPECT_EQ(tab->selectedSummaryText(), QStringLiteral("2 items · 2.0 KB selected"));
  EXPECT_EQ(tab->cleanButtonText(), QStringLiteral("Clean 2.0 KB"));
  EXPECT_EQ(tab->scanAgainText(), QStringLiteral("Scan again"));
  EXPECT_EQ(tab->moveToTrashText(), QStringLiteral("Move to Trash"));
  EXPECT_TRUE(tab->cleanEnabled());
  tab->categoryList()->deselectAll();
  EXPECT_FALSE(tab->cleanEnabled());
  EXPECT_EQ(tab->selectedSummaryText(), QStringLiteral("0 items · 0 B selected"));

  tab->categoryList()->selectAll();
  tab->startClean(false);
  finishClean();
  EXPECT_EQ(core.cleanTrashFlags, QList<bool>{false});
  EXPECT_EQ(tab->contentView(), QStringLiteral("summary"));
  EXPECT_FALSE(tab->showActionBar());
  tab->summaryDone();
  EXPECT_EQ(clean.state().status, CleanStatus::idle);
}

TEST_F(JunkTabTest, TrashChoiceIsReadWhenTheActionBarAppearsAndStoredOnChange) {
  prefs.trash = false;
  hold({category(C::userCache, {junk(QStringLiteral("/u/1"), 1)})});
  EXPECT_FALSE(tab->moveToTrash());
  tab->toggleMoveToTrash();
  EXPECT_TRUE(tab->moveToTrash());
  EXPECT_EQ(trashWrites, QList<bool>{true});
  tab->setMoveToTrash(true);
  EXPECT_EQ(trashWrites.size(), 1);
}

TEST_F(JunkTabTest, BannerAfterAFailedOrStoppedCleanThatLeftResults) {
  hold({category(C::userCache,
                 {junk(QStringLiteral("/u/1"), 10), junk(QStringLiteral("/u/2"), 10)})});
  core.failingPaths = {QStringLiteral("/u/2")};
  core.scans[QStringLiteral("userCache")] = {
      categoryRecord(QStringLiteral("userCache"), {entry(QStringLiteral("/u/2"), 10)})};
  core.failCleanCall = 0;
  tab->startClean(true);
  finishClean();
  ASSERT_EQ(clean.state().status, CleanStatus::error);
  ASSERT_TRUE(tab->hasResults());
  EXPECT_EQ(tab->contentView(), QStringLiteral("results"));
  EXPECT_TRUE(tab->showBanner());
  EXPECT_TRUE(tab->showActionBar());
  EXPECT_EQ(tab->bannerTone(), QStringLiteral("error"));
  EXPECT_TRUE(tab->bannerText().startsWith(QStringLiteral("Cleanup failed")));
  EXPECT_EQ(tab->bannerCloseText(), QStringLiteral("Close"));
  tab->dismissBanner();
  EXPECT_FALSE(tab->showBanner());
}

// 0 B categories are no results: a category that found nothing and says nothing is no row,
// and one that only carries a note does not keep the results layout (and its "Clean 0 B")
// on screen once a clean took everything else.
TEST_F(JunkTabTest, ACleanThatLeavesNothingToOfferEndsWithoutEmptyCategories) {
  const JunkNote note{QStringLiteral("Docker is not running"), std::nullopt, {}, 0};
  const auto holdAll = [&] {
    hold({category(C::userCache, {junk(QStringLiteral("/u/1"), 10)}),
          category(C::logs, {junk(QStringLiteral("/l/1"), 10)}), category(C::downloads, {}),
          category(C::devTools, {}), category(C::creativeApps, {}),
          category(C::devEnvironments, {}, {note})});
  };
  holdAll();
  EXPECT_EQ(results.state().result->categories.size(), 3);
  EXPECT_TRUE(tab->hasResults());

  tab->categoryList()->selectAll();
  tab->startClean(true);
  finishClean();
  EXPECT_EQ(tab->contentView(), QStringLiteral("summary"));
  EXPECT_FALSE(tab->hasResults()) << "only the note is left";
  tab->summaryDone();
  EXPECT_EQ(tab->contentView(), QStringLiteral("idle"));
  EXPECT_FALSE(tab->showActionBar());

  // Stopped after the last batch went: the summary card, not a results layout of 0 B rows.
  holdAll();
  tab->categoryList()->selectAll();
  const int lastBatch = int(core.cleanBatches.size()) + 1;  // userCache's, then logs'
  core.duringClean = [&](int call) {
    if (call == lastBatch) clean.cancel();
  };
  tab->startClean(true);
  finishClean();
  ASSERT_EQ(clean.state().status, CleanStatus::cancelled);
  EXPECT_EQ(tab->contentView(), QStringLiteral("summaryCard"));
  EXPECT_FALSE(tab->showActionBar());
  EXPECT_FALSE(tab->showBanner());
}

TEST_F(JunkTabTest, AutomaticScanOnlyWhenDue) {
  EXPECT_FALSE(tab->autoScanIfDue(false, 100));
  EXPECT_FALSE(tab->autoScanIfDue(true, 0));
  QList<bool> duringScan;
  core.duringScan = [&](const QString&) { duringScan << tab->autoScanIfDue(true, 100); };
  EXPECT_TRUE(tab->autoScanIfDue(true, 100));
  finishClean();
  ASSERT_FALSE(duringScan.isEmpty());
  EXPECT_FALSE(duringScan.contains(true));  // not while a scan runs
  core.duringScan = {};
  hold({category(C::userCache, {junk(QStringLiteral("/u/1"), 1)})});
  EXPECT_FALSE(tab->autoScanIfDue(true, 100));  // a result is held
}

TEST_F(JunkTabTest, LeavingTheResultsForgetsThePanelsSort) {
  hold({category(C::userCache, {junk(QStringLiteral("/u/1"), 1)})});
  tab->fileDetailPanel()->tapSortChip(QStringLiteral("age"));
  QStringList seen;
  core.duringScan = [&](const QString&) {
    seen << tab->contentView() + QLatin1Char('/') + tab->fileDetailPanel()->sortMode();
  };
  scan.runScan();
  finishClean();
  ASSERT_FALSE(seen.isEmpty());
  EXPECT_EQ(seen.first(), QStringLiteral("scanning/size"));
}

TEST_F(JunkTabTest, CategoryRowsLargestFirstWithTicksAndAccessibleLabels) {
  hold({category(C::logs, {junk(QStringLiteral("/l"), 5)}),
        category(C::mail, {junk(QStringLiteral("/m"), 2048)}),
        category(C::userCache, {junk(QStringLiteral("/u"), 5)})});
  JunkCategoryListModel& list = *tab->categoryList();
  settle();
  ASSERT_EQ(list.rowCount(), 3);
  auto at = [&](int row, int role) { return list.data(list.index(row), role); };
  EXPECT_EQ(at(0, JunkCategoryListModel::CategoryIdRole).toString(), QStringLiteral("mail"));
  EXPECT_EQ(at(1, JunkCategoryListModel::CategoryIdRole).toString(), QStringLiteral("logs"));
  EXPECT_EQ(at(2, JunkCategoryListModel::CategoryIdRole).toString(), QStringLiteral("userCache"));
  EXPECT_TRUE(at(0, JunkCategoryListModel::ActiveRole).toBool());
  EXPECT_EQ(list.headerText(), QStringLiteral("3 categories · 2.0 KB"));

  list.toggleCategory(QStringLiteral("mail"));
  const QString label = at(0, JunkCategoryListModel::LabelRole).toString();
  EXPECT_EQ(at(0, JunkCategoryListModel::AccessibleLabelRole).toString(),
            label + QStringLiteral(", 2.0 KB, Not selected"));
  EXPECT_EQ(at(1, JunkCategoryListModel::AccessibleLabelRole).toString().right(10),
            QStringLiteral(", Selected"));
  EXPECT_EQ(list.selectedBytesText(), QStringLiteral("10 B"));

  list.activate(QStringLiteral("logs"));
  EXPECT_EQ(active.state(), C::logs);
  EXPECT_TRUE(at(1, JunkCategoryListModel::ActiveRole).toBool());
}

}  // namespace
}  // namespace zt::app::cleaner
