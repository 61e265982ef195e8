#include "features/cleaner/state/download_filter_bar_model.h"
#include "features/cleaner/state/junk_category_list_model.h"
#include "panel_fixture.h"

namespace zt::app::cleaner {
namespace {

using namespace testing;
using C = ScanCategory;

struct DownloadFilterTest : CleanerPage {
  JunkCategoryListModel list{results, active, filter, englishSource()};
  DownloadFilterBarModel bar{results, filter, oldDays, scan, englishSource()};

  void SetUp() override {
    hold({downloads(), category(C::userCache, {junk(QStringLiteral("/c/x"), 10)})});
  }

  QVariant chip(int row, int role) const { return bar.data(bar.index(row), role); }
};

TEST_F(DownloadFilterTest, SwitchingAKindOffDeselectsItsFilesAndOnAgainOnlyShowsThem) {
  ASSERT_TRUE(results.state().isFileSelected(QStringLiteral("/d/a.dmg")));
  filter.setEnabled(DownloadKind::installer, false);
  EXPECT_FALSE(results.state().isFileSelected(QStringLiteral("/d/a.dmg")));
  EXPECT_FALSE(results.state().isFileSelected(QStringLiteral("/d/b.pkg")));
  EXPECT_TRUE(results.state().isFileSelected(QStringLiteral("/d/c.zip")));
  EXPECT_TRUE(prefs.files.contains(QStringLiteral("/d/a.dmg")));

  filter.toggle(DownloadKind::installer);
  EXPECT_TRUE(filter.allEnabled());
  EXPECT_FALSE(results.state().isFileSelected(QStringLiteral("/d/a.dmg")));
}

TEST_F(DownloadFilterTest, ResetShowsEveryKindWithoutSelecting) {
  filter.setEnabled(DownloadKind::archive, false);
  filter.setEnabled(DownloadKind::folder, false);
  EXPECT_EQ(filter.hiddenKindIds(),
            (QSet<QString>{QStringLiteral("archive"), QStringLiteral("folder")}));
  EXPECT_EQ(filter.reset(), allDownloadKinds());
  EXPECT_FALSE(results.state().isFileSelected(QStringLiteral("/d/c.zip")));
}

TEST_F(DownloadFilterTest, SelectAllLeavesHiddenKindsUnselected) {
  filter.setEnabled(DownloadKind::installer, false);
  list.deselectAll();
  list.selectAll();
  const ScanResultsState& state = results.state();
  EXPECT_FALSE(state.isFileSelected(QStringLiteral("/d/a.dmg")));
  EXPECT_FALSE(state.isFileSelected(QStringLiteral("/d/b.pkg")));
  EXPECT_TRUE(state.isFileSelected(QStringLiteral("/d/c.zip")));
  EXPECT_TRUE(state.isFileSelected(QStringLiteral("/d/notes.txt")));
  EXPECT_TRUE(state.isFileSelected(QStringLiteral("/c/x")));

  filter.reset();
  list.selectAll();
  EXPECT_TRUE(results.state().isFileSelected(QStringLiteral("/d/a.dmg")));
}

TEST_F(DownloadFilterTest, ANewFullScanLeavesHiddenKindsUnselected) {
  core.scans[QStringLiteral("downloads")] = {
      categoryRecord(QStringLiteral("downloads"),
                     {entry(QStringLiteral("/d/new.iso"), 700, 0, QStringLiteral("installer")),
                      entry(QStringLiteral("/d/new.zip"), 70, 0, QStringLiteral("archive")),
                      entry(QStringLiteral("/d/untagged"), 7)})};
  core.scans[QStringLiteral("userCache")] = {
      categoryRecord(QStringLiteral("userCache"), {entry(QStringLiteral("/c/new"), 1)})};
  filter.setEnabled(DownloadKind::installer, false);
  waitFor(scan.runScan());
  const ScanResultsState& state = results.state();
  ASSERT_TRUE(state.result.has_value());
  EXPECT_FALSE(state.isFileSelected(QStringLiteral("/d/new.iso")));
  EXPECT_TRUE(state.isFileSelected(QStringLiteral("/d/new.zip")));
  EXPECT_TRUE(state.isFileSelected(QStringLiteral("/d/untagged")));  // no kind, never hidden
  EXPECT_TRUE(state.isFileSelected(QStringLiteral("/c/new")));
  EXPECT_TRUE(state.isCategorySelected(C::downloads));
  EXPECT_FALSE(prefs.files.contains(QStringLiteral("/d/new.iso")));  // hidden, not excluded

  // Shown again, the kind's files are picked by the next scan's default selection.
  filter.reset();
  waitFor(scan.runScan());
  EXPECT_TRUE(results.state().isFileSelected(QStringLiteral("/d/new.iso")));
}

TEST_F(DownloadFilterTest, TickingTheDownloadsCategoryLeavesHiddenKindsUnselected) {
  filter.setEnabled(DownloadKind::archive, false);
  list.deselectAll();
  list.toggleCategory(QStringLiteral("downloads"));
  EXPECT_TRUE(results.state().isCategorySelected(C::downloads));
  EXPECT_TRUE(results.state().isFileSelected(QStringLiteral("/d/a.dmg")));
  EXPECT_FALSE(results.state().isFileSelected(QStringLiteral("/d/c.zip")));
}

TEST_F(DownloadFilterTest, ChipsCountEveryDownloadOfTheirKind) {
  filter.setEnabled(DownloadKind::installer, false);
  ASSERT_EQ(bar.rowCount(), 6);
  const struct {
    int row;
    const char* id;
    const char* countText;
    bool hasFiles;
    bool chosen;
  } cases[] = {
      {0, "installer", "2 · 150 B", true, false},
      {1, "archive", "1 · 30 B", true, true},
      {2, "incomplete", "0", false, false},
      {5, "folder", "0", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chip(c.row, DownloadFilterBarModel::KindIdRole).toString(),
              QString::fromLatin1(c.id));
    EXPECT_EQ(chip(c.row, DownloadFilterBarModel::CountTextRole).toString(),
              QString::fromUtf8(c.countText))
        << c.id;
    EXPECT_EQ(chip(c.row, DownloadFilterBarModel::HasFilesRole).toBool(), c.hasFiles) << c.id;
    EXPECT_EQ(chip(c.row, DownloadFilterBarModel::ChosenRole).toBool(), c.chosen) << c.id;
  }
  EXPECT_EQ(chip(0, DownloadFilterBarModel::LabelRole).toString(), QStringLiteral("Installers"));
  EXPECT_TRUE(bar.showAllVisible());
  bar.showAll();
  EXPECT_FALSE(bar.showAllVisible());
}

TEST_F(DownloadFilterTest, AgeSelectorShowsItsChoicesAndSevenForOtherValues) {
  const QList<DownloadAgeOption> options = bar.olderThanOptions();
  ASSERT_EQ(options.size(), 5);
  EXPECT_EQ(options[0].label, QStringLiteral("Any age"));
  EXPECT_EQ(options[4].value, 90);
  EXPECT_EQ(bar.olderThanValue(), 7);

  MemoryPreferences odd;
  odd.oldDays = 14;
  DownloadsOldDaysNotifier stored(odd, {});
  DownloadFilterBarModel other(results, filter, stored, scan, englishSource());
  EXPECT_EQ(stored.days(), 14);
  EXPECT_EQ(other.olderThanValue(), 7);
}

TEST_F(DownloadFilterTest, PickingAnotherAgeStoresItThenRescansOnlyTheDownloads) {
  bar.chooseOlderThan(7);
  EXPECT_TRUE(storedAges.isEmpty());
  EXPECT_TRUE(core.scanned.isEmpty());

  core.scans[QStringLiteral("downloads")] = {categoryRecord(QStringLiteral("downloads"), {})};
  bar.chooseOlderThan(30);
  EXPECT_EQ(storedAges, QList<int>{30});
  EXPECT_EQ(oldDays.days(), 30);
  QElapsedTimer timer;
  timer.start();
  while (scan.scanning() && timer.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(core.scanned, QStringList{QStringLiteral("downloads")});
  // Kept although nothing is old enough any more.
  const auto& categories = results.state().result->categories;
  EXPECT_TRUE(std::any_of(categories.begin(), categories.end(), [](const CategoryResult& c) {
    return c.category == C::downloads && c.files.isEmpty();
  }));
}

}  // namespace
}  // namespace zt::app::cleaner
