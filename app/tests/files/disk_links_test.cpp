// Files with other names in the disk map: where their bytes count after a cell is moved, and
// what a move leaves on the disk.

#include "features/files/models/disk_links.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QPair>

#include "files/tree_fixtures.h"

namespace zt::app::files {
namespace {

using testing::bucket;
using testing::folder;

// /r: a (the film F counted in its video bucket, beside another video), b (G counted in its
// document bucket; b/c with one image), d (a folder measured whole) and one log at the root.
// F (10 bytes) has four names: in a, in b/c, in d and one outside the tree; G (6 bytes) has
// one in b and one outside.
DiskNodeData linkedTree() {
  return folder(
      "/r",
      {folder("/r/a", {bucket("/r/a", 2, 15, 2)}),
       folder("/r/b", {bucket("/r/b", 0, 9, 2), folder("/r/b/c", {bucket("/r/b/c", 1, 1, 1)})}),
       DiskNodeData("d", "/r/d", 4, true, 8, {}, 1), bucket("/r", 7, 2, 1)});
}

const QList<LinkedFileData> kLinked{
    LinkedFileData(10, 4,
                   {LinkedNameData("/r/a", 2, false), LinkedNameData("/r/b/c", 2, false),
                    LinkedNameData("/r/d", 8, true)}),
    LinkedFileData(6, 2, {LinkedNameData("/r/b", 0, false)})};

using NodeFigures = QMap<QString, QPair<quint64, quint64>>;

void gatherFigures(const DiskNodeData& node, NodeFigures& out) {
  out.insert(node.path(), {node.size(), node.fileCount()});
  for (const DiskNodeData& child : node.children()) gatherFigures(child, out);
}

TEST(DiskLinks, AMovedCellsLinkedFilesCountWhereTheirNextNameLies) {
  struct Case {
    QStringList moves;
    NodeFigures expected;  // the nodes that must read so; absent paths must be gone
    QStringList gone;
    QList<int> namesLeft;  // per linked file still known, how many names
  } cases[] = {
      // F goes on in b/c, in a class cell made for it.
      {{"/r/a"},
       {{"/r", {26, 6}},
        {"/r/b", {20, 4}},
        {"/r/b/c", {11, 2}},
        {"/r/b/c/__filebucket_2__", {10, 1}},
        {"/r/d", {4, 1}}},
       {"/r/a"},
       {2, 1}},
      // F was not counted in b; G has no name left in the tree.
      {{"/r/b"}, {{"/r", {21, 4}}, {"/r/a", {15, 2}}}, {"/r/b", "/r/b/c"}, {2}},
      // Then from b/c on to d, measured whole.
      {{"/r/a", "/r/b"}, {{"/r", {16, 3}}, {"/r/d", {14, 2}}}, {"/r/a", "/r/b"}, {1}},
      // Its last name in the tree gone, F leaves the figures.
      {{"/r/a", "/r/b", "/r/d"}, {{"/r", {2, 1}}}, {"/r/d"}, {}},
      {{"/r/d"}, {{"/r", {27, 6}}, {"/r/a", {15, 2}}}, {"/r/d"}, {2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves.join(", ").toStdString());
    DiskTreeAfterMove tree{linkedTree(), kLinked};
    for (const QString& path : c.moves) {
      const std::optional<DiskTreeAfterMove> after =
          treeAfterMove(tree.root, tree.linkedFiles, path);
      ASSERT_TRUE(after.has_value());
      tree = *after;
    }
    NodeFigures figures;
    gatherFigures(tree.root, figures);
    for (auto it = c.expected.begin(); it != c.expected.end(); ++it) {
      EXPECT_EQ(figures.value(it.key(), {0, 0}), it.value()) << it.key().toStdString();
    }
    for (const QString& path : c.gone) EXPECT_FALSE(figures.contains(path)) << path.toStdString();
    QList<int> names;
    for (const LinkedFileData& file : tree.linkedFiles) names.append(file.names().size());
    EXPECT_EQ(names, c.namesLeft);
  }
}

TEST(DiskLinks, TheRootAndPathsOutsideTheTreeChangeNothing) {
  EXPECT_FALSE(treeAfterMove(linkedTree(), kLinked, "/r").has_value());
  const std::optional<DiskTreeAfterMove> after = treeAfterMove(linkedTree(), kLinked, "/r/zz");
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(after->root.size(), 31u);
  EXPECT_EQ(after->linkedFiles.size(), 2);
}

TEST(DiskLinks, WhatAMoveLeavesOnTheDisk) {
  const DiskNodeData tree = linkedTree();
  struct Case {
    int child;  // of the root
    int files;
    quint64 bytes;
  } cases[] = {
      {0, 1, 10},  // a counts F, which keeps three names elsewhere
      {1, 1, 6},   // b counts G, which keeps its name outside; F is counted in a
      {2, 0, 0},   // d holds a name of F but does not count it
  };
  for (const Case& c : cases) {
    const KeptByOtherNames kept = keptByOtherNames(kLinked, tree.children().at(c.child));
    EXPECT_EQ(kept.files, c.files) << c.child;
    EXPECT_EQ(kept.bytes, c.bytes) << c.child;
  }
  // A file whose every name lies in the moved folder goes with it.
  const QList<LinkedFileData> inside{
      LinkedFileData(8, 2, {LinkedNameData("/r/b", 0, false), LinkedNameData("/r/b/c", 0, false)})};
  EXPECT_EQ(keptByOtherNames(inside, tree.children().at(1)).files, 0);
}

}  // namespace
}  // namespace zt::app::files
