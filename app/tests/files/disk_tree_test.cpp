// The disk tree: buckets, reveal paths, taking a node out, and the file-type sums.

#include "features/files/models/disk_tree.h"

#include <gtest/gtest.h>

#include "features/files/models/file_types.h"
#include "features/files/presenters/disk_map_view.h"
#include "files/tree_fixtures.h"
#include "l10n/app_localizations.h"

namespace zt::app::files {
namespace {

using testing::bucket;
using testing::file;
using testing::folder;
using testing::homeTree;

const DiskNodeData& child(const DiskNodeData& node, int index) { return node.children().at(index); }

TEST(DiskTree, BucketsAreRecognisedByTheirPathAndRevealTheirFolder) {
  const DiskNodeData cell = bucket("/home/u", 1, 10, 2);
  EXPECT_TRUE(isFileBucket(cell));
  EXPECT_EQ(revealPathOf(cell), "/home/u");
  const DiskNodeData folderNamedLikeABucket =
      DiskNodeData("x", "/a/__filebucket_1__", 1, true, 8, {}, 1);
  EXPECT_FALSE(isFileBucket(folderNamedLikeABucket));
  EXPECT_FALSE(isFileBucket(file("/a/__filebucket_1_", 1)));
  EXPECT_EQ(revealPathOf(file("/a/b.txt", 1)), "/a/b.txt");
}

// A folder's hidden entries and tool folders come as one cell of their own: named so, never
// moved or copied as a whole (it is no one path), and revealing it shows its folder.
TEST(DiskTree, TheSetAsideBucketIsNamedAndRevealsItsFolder) {
  const std::unique_ptr<AppLocalizations> en = lookupAppLocalizations(QStringLiteral("en"));
  const std::unique_ptr<AppLocalizations> de = lookupAppLocalizations(QStringLiteral("de"));
  const DiskNodeData cell = bucket("/home/u/project", kSetAsideClass, 30'000'040, 2);
  EXPECT_TRUE(isFileBucket(cell));
  EXPECT_TRUE(isSetAsideBucket(cell));
  EXPECT_FALSE(isSetAsideBucket(bucket("/home/u/project", 8, 10, 1)));
  EXPECT_EQ(revealPathOf(cell), "/home/u/project");
  EXPECT_EQ(cellName(cell, *en), "Hidden and tool folders · 2 files");
  EXPECT_EQ(cellName(cell, *de), "Versteckte und Werkzeugordner · 2 Dateien");
  EXPECT_FALSE(diskMapCellMenu(cell, std::nullopt, *en, QStringLiteral("linux")).showCopyAndTrash);
}

TEST(DiskTree, RemovingANodeTwoLevelsDownShrinksEveryAncestor) {
  const DiskNodeData root = homeTree();
  const std::optional<DiskNodeData> without =
      withoutNode(root, "/home/u/docs/deep/__filebucket_1__");
  ASSERT_TRUE(without);
  EXPECT_EQ(without->size(), 800u);
  EXPECT_EQ(without->fileCount(), 4u);
  const DiskNodeData& docs = child(*without, 0);
  EXPECT_EQ(docs.size(), 300u);
  EXPECT_EQ(docs.fileCount(), 3u);
  const DiskNodeData& deep = child(docs, 1);
  EXPECT_EQ(deep.size(), 0u);
  EXPECT_TRUE(deep.children().isEmpty());
  // The sibling outside the path keeps its very list.
  EXPECT_EQ(child(*without, 1), child(root, 1));
}

TEST(DiskTree, AFolderSmallerThanWhatLeavesItEndsAtZero) {
  const DiskNodeData understated("docs", "/r/docs", 10, true, 8, {bucket("/r/docs", 0, 50, 5)}, 2);
  const DiskNodeData root("r", "/r", 60, true, 8, {understated}, 6);
  const std::optional<DiskNodeData> without = withoutNode(root, "/r/docs/__filebucket_0__");
  ASSERT_TRUE(without);
  EXPECT_EQ(child(*without, 0).size(), 0u);
  EXPECT_EQ(child(*without, 0).fileCount(), 0u);
  EXPECT_EQ(without->size(), 10u);
  EXPECT_EQ(without->fileCount(), 1u);
}

TEST(DiskTree, TheRootAndUnknownPathsAreNotRemoved) {
  const DiskNodeData root = homeTree();
  EXPECT_FALSE(withoutNode(root, "/home/u"));
  EXPECT_EQ(*withoutNode(root, "/home/u/elsewhere"), root);
  // A name that merely starts like a folder's is not inside it.
  EXPECT_EQ(*withoutNode(root, "/home/u/docsx/a"), root);
}

TEST(DiskTree, BackslashPathsAreWalkedLikeSlashes) {
  const DiskNodeData root = folder("C:\\u", {folder("C:\\u\\docs", {file("C:\\u\\docs\\a", 4)})});
  const std::optional<DiskNodeData> without = withoutNode(root, "C:\\u\\docs\\a");
  ASSERT_TRUE(without);
  EXPECT_EQ(without->size(), 0u);
}

TEST(FileTypes, LabelsAndColoursOfUnknownClassesAreOther) {
  const std::unique_ptr<AppLocalizations> catalogue = lookupAppLocalizations(QStringLiteral("en"));
  const AppLocalizations& en = *catalogue;
  for (int fileClass : {8, 9, 255, -1}) EXPECT_EQ(fileTypeLabel(en, fileClass), "Other");
  EXPECT_EQ(fileTypeLabel(en, 6), "Applications");
  EXPECT_EQ(fileTypeColor(42, true), fileTypeColor(8, true));
  EXPECT_EQ(fileTypeColor(0, true), QColor::fromRgba(0xFF7DAACC));
  EXPECT_EQ(fileTypeColor(0, false), QColor::fromRgba(0xFF396383));
}

TEST(FileTypes, DominantClassPrefersTheFirstOnATieAndNeedsBytes) {
  const DiskNodeData tie = folder("/r", {bucket("/r", 1, 10, 1), bucket("/r", 2, 10, 1)});
  EXPECT_EQ(dominantFileType(tie), 1);
  EXPECT_FALSE(dominantFileType(folder("/r", {folder("/r/empty", {})})));
  EXPECT_FALSE(dominantFileType(folder("/r", {bucket("/r", 3, 0, 1)})));
}

TEST(FileTypes, PercentagesShareTheTypedBytes) {
  const std::optional<QMap<int, double>> shares = fileTypePercentages(homeTree());
  ASSERT_TRUE(shares);
  EXPECT_DOUBLE_EQ(shares->value(0), 30.0);
  EXPECT_DOUBLE_EQ(shares->value(1), 20.0);
  EXPECT_DOUBLE_EQ(shares->value(2), 50.0);
  // The node's own size may differ from its files'; the shares still add up to 100.
  const DiskNodeData overstated("r", "/r", 1000, true, 8, {bucket("/r", 4, 10, 1)}, 1);
  EXPECT_DOUBLE_EQ(fileTypePercentages(overstated)->value(4), 100.0);
  EXPECT_FALSE(fileTypePercentages(folder("/r", {})));
  EXPECT_FALSE(fileTypePercentages(DiskNodeData("r", "/r", 5, true, 8, {}, 0)));
}

}  // namespace
}  // namespace zt::app::files
