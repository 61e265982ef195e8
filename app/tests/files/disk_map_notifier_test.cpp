// The disk map state: scanning, drilling, refusals, moves to the Trash and Stop.

#include "features/files/state/disk_map_notifier.h"

#include <gtest/gtest.h>

#include "features/files/presenters/disk_map_view.h"
#include "files/fakes.h"
#include "files/tree_fixtures.h"
#include "l10n/app_localizations.h"
#include "support/bridge_test_support.h"

namespace zt::app::files {
namespace {

using testing::bucket;
using testing::cleanResult;
using testing::FakeFilesCore;
using testing::homeTree;
using zt::app::testing::settle;
using zt::app::testing::valueOf;

class DiskMapNotifierTest : public ::testing::Test {
 protected:
  void scanned(const DiskNodeData& tree = homeTree(), const ScanCoverageData& coverage = {}) {
    const QFuture<void> scan = notifier.scan();
    core.diskUsage.finish(DiskUsageScanData(tree, coverage, {}));
    ASSERT_TRUE(settle(scan));
  }
  const DiskNodeData& docs() const { return notifier.state().rootNode->children().at(0); }

  FakeFilesCore core;
  DiskMapNotifier notifier{core, QStringLiteral("/home/u")};
};

TEST_F(DiskMapNotifierTest, ScanKeepsTheTreeAndAFailureKeepsTheOldOne) {
  EXPECT_EQ(notifier.state().path, "/home/u");
  const QFuture<void> first = notifier.scan();
  EXPECT_EQ(notifier.state().status, DiskMapStatus::scanning);
  notifier.setPath("/elsewhere");
  notifier.scan();  // ignored while scanning
  core.diskUsage.finish(DiskUsageScanData(homeTree(), {}, {}));
  ASSERT_TRUE(settle(first));
  EXPECT_EQ(core.calls, (QStringList{"diskUsage /home/u"}));
  EXPECT_EQ(notifier.state().status, DiskMapStatus::complete);

  const QFuture<void> second = notifier.scan();
  EXPECT_EQ(core.calls.last(), "diskUsage /elsewhere");
  core.diskUsage.fail("permission denied");
  ASSERT_TRUE(settle(second));
  EXPECT_EQ(notifier.state().status, DiskMapStatus::error);
  EXPECT_TRUE(notifier.state().errorMessage->contains("permission denied"));
  EXPECT_TRUE(notifier.state().rootNode);
}

// Never an empty map of "0 B 0 files" for a folder that could not be read.
TEST_F(DiskMapNotifierTest, AFolderThatCannotBeReadIsAnErrorThatNamesIt) {
  const std::unique_ptr<AppLocalizations> l = lookupAppLocalizations(QStringLiteral("en"));
  scanned(homeTree(), ScanCoverageData(0, 2, 1));
  DiskMapView view = diskMapView(notifier.state(), *l);
  EXPECT_TRUE(view.showMap);
  EXPECT_EQ(view.notesText,
            "2 folders could not be read and are not counted\n"
            "1 folder lies too deep to be searched and is not counted");
  notifier.setPath("/gone");
  scanned(DiskNodeData("gone", "/gone", 0, true, 8, {}, 0), ScanCoverageData(1, 0, 0));
  EXPECT_EQ(notifier.state().status, DiskMapStatus::error);
  EXPECT_EQ(notifier.state().folderFailure, (FolderFailure{FolderProblem::missing, "/gone"}));
  EXPECT_EQ(notifier.state().rootNode->path(), "/home/u") << "the last tree stays";
  view = diskMapView(notifier.state(), *l);
  EXPECT_TRUE(view.showError);
  EXPECT_FALSE(view.showMap);
  EXPECT_EQ(view.errorText, "Folder does not exist: /gone");
  notifier.setPath("/home/u");
  scanned();
  EXPECT_EQ(notifier.state().status, DiskMapStatus::complete);
  EXPECT_FALSE(notifier.state().folderFailure);
  EXPECT_EQ(diskMapView(notifier.state(), *l).notesText, "");
}

TEST_F(DiskMapNotifierTest, DrillingOpensOnlyFoldersWithChildren) {
  scanned();
  notifier.drillInto(bucket("/home/u", 2, 500, 1));
  notifier.drillInto(DiskNodeData("leaf", "/home/u/leaf", 4, true, 8, {}, 1));
  EXPECT_TRUE(notifier.state().drillStack.isEmpty());
  notifier.drillInto(docs());
  notifier.drillInto(docs().children().at(1));
  ASSERT_EQ(notifier.state().drillStack.size(), 2);
  EXPECT_EQ(notifier.state().currentNode()->path(), "/home/u/docs/deep");
  notifier.drillToLevel(2);
  notifier.drillToLevel(-1);
  EXPECT_EQ(notifier.state().drillStack.size(), 2);
  notifier.drillToLevel(0);
  EXPECT_EQ(notifier.state().currentNode()->path(), "/home/u/docs");
  notifier.drillUp();
  EXPECT_EQ(notifier.state().currentNode()->path(), "/home/u");
  notifier.drillUp();
  EXPECT_TRUE(notifier.state().drillStack.isEmpty());
}

TEST_F(DiskMapNotifierTest, RemovalRebuildsTheStackAgainstTheNewTree) {
  scanned();
  notifier.drillInto(docs());
  notifier.drillInto(docs().children().at(1));
  notifier.removeNode("/home/u/docs/deep/__filebucket_1__");
  ASSERT_EQ(notifier.state().drillStack.size(), 2);
  EXPECT_EQ(notifier.state().drillStack.at(0).size(), 300u);
  EXPECT_EQ(notifier.state().drillStack.at(1).size(), 0u);
  EXPECT_EQ(notifier.state().rootNode->size(), 800u);

  notifier.removeNode("/home/u/docs");
  EXPECT_TRUE(notifier.state().drillStack.isEmpty());
  EXPECT_EQ(notifier.state().rootNode->size(), 500u);
}

TEST_F(DiskMapNotifierTest, RefusalsComeInTheirOrder) {
  scanned();
  EXPECT_EQ(notifier.trashRefusal(bucket("/home/u", 2, 500, 1)), "bucket");
  EXPECT_EQ(notifier.trashRefusal(*notifier.state().rootNode), "scanRoot");
  EXPECT_FALSE(notifier.trashRefusal(docs()));
  core.refusal = "dataRoot";
  EXPECT_EQ(notifier.trashRefusal(docs()), "dataRoot");
  core.refusalFails = true;
  EXPECT_EQ(notifier.trashRefusal(docs()), "protected");
  // What lies in a Trash is refused in words before the core is asked.
  core.refusalFails = false;
  core.refusal.reset();
  const QByteArray home = qgetenv("HOME");
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  qputenv("HOME", "/home/u");
  qunsetenv("XDG_DATA_HOME");
  for (const char* path : {"/home/u/.local/share/Trash", "/home/u/.local/share/Trash/files/a",
                           "/media/usb/.Trash-1000", "/media/usb/.Trash/1000/files/b"}) {
    EXPECT_EQ(notifier.trashRefusal(DiskNodeData("t", path, 4, true, 8, {}, 0)), "trash") << path;
  }
  EXPECT_FALSE(notifier.trashRefusal(DiskNodeData("t", "/home/u/Trashy", 4, true, 8, {}, 0)));
  qputenv("HOME", home);
  if (dataHome.isEmpty())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", dataHome);
}

TEST_F(DiskMapNotifierTest, AMoveShrinksTheTreeOnlyWhenTheCoreRemovedThePath) {
  scanned();
  QFuture<std::optional<QString>> move = notifier.moveToTrash(docs());
  EXPECT_EQ(core.trashSource, "DiskMap");
  EXPECT_EQ(core.trashAction, "Move to Trash from the Disk Map");
  core.trash.finish(cleanResult(0));
  EXPECT_EQ(valueOf(move), std::optional<QString>("nothing was removed"));
  EXPECT_EQ(notifier.state().rootNode->size(), 1000u);

  move = notifier.moveToTrash(docs());
  core.trash.finish(cleanResult(0, {"\tBlocked: /home/u/docs (protected)"}));
  EXPECT_EQ(valueOf(move), std::optional<QString>("\tBlocked: /home/u/docs (protected)"));

  move = notifier.moveToTrash(docs());
  core.trash.finish(cleanResult(1));
  EXPECT_EQ(valueOf(move), std::nullopt);
  EXPECT_EQ(notifier.state().rootNode->size(), 500u);

  const QStringList callsBefore = core.calls;
  EXPECT_EQ(valueOf(notifier.moveToTrash(bucket("/home/u", 2, 500, 1))),
            std::optional<QString>("bucket"));
  EXPECT_EQ(core.calls, callsBefore);
}

// A name with a line break, a tab or an escape code reads the same on one line wherever the
// tab shows it: a cell and the line under the map, the header and the breadcrumbs.
TEST_F(DiskMapNotifierTest, NamesWithControlCharactersStayOnOneLine) {
  using testing::file;
  using testing::folder;
  const std::unique_ptr<AppLocalizations> l = lookupAppLocalizations(QStringLiteral("en"));
  const QString odd = QStringLiteral("/home/u\x1b[31m");
  const QString evil = odd + QStringLiteral("/evil\nfolder");
  const QString inner = evil + QStringLiteral("/tab\there");
  notifier.setPath(odd);
  scanned(
      folder(odd, {folder(evil, {folder(inner, {file(inner + "/a", 1024), file(inner + "/b", 512)}),
                                 file(evil + "/c", 512)})}));
  const DiskNodeData evilNode = notifier.state().rootNode->children().at(0);
  EXPECT_EQ(cellName(evilNode, *l), "evil\\nfolder");
  EXPECT_EQ(hoverLine(evilNode, *l), "evil\\nfolder · 2.0 KB · 3 files");

  notifier.drillInto(evilNode);
  notifier.drillInto(evilNode.children().at(0));
  const DiskMapView view = diskMapView(notifier.state(), *l);
  EXPECT_EQ(view.headerName, "tab\\there");
  EXPECT_EQ(view.rootCrumb, "u\\x1b[31m");
  EXPECT_EQ(view.rootCrumbName, "Go to u\\x1b[31m");
  ASSERT_EQ(view.crumbs.size(), 2);
  EXPECT_EQ(view.crumbs.at(0).label, "evil\\nfolder");
  EXPECT_EQ(view.crumbs.at(0).accessibleName, "Go to evil\\nfolder");
  EXPECT_EQ(view.crumbs.at(1).label, "tab\\there");

  // Before any tree, the root crumb is the path as typed.
  DiskMapNotifier fresh(core, QStringLiteral("/srv/line\u2028break"));
  EXPECT_EQ(diskMapView(fresh.state(), *l).rootCrumb, "/srv/line\\u2028break");
}

TEST_F(DiskMapNotifierTest, StopReturnsAtOnceAndDropsTheLateTree) {
  const QFuture<void> scan = notifier.scan();
  notifier.stop();
  EXPECT_EQ(notifier.state().status, DiskMapStatus::idle);
  core.diskUsage.finish(DiskUsageScanData(homeTree(), {}, {}));
  ASSERT_TRUE(settle(scan));
  EXPECT_EQ(notifier.state().status, DiskMapStatus::idle);
  EXPECT_FALSE(notifier.state().rootNode);
  // A new scan after the stop is answered as usual.
  scanned();
  EXPECT_EQ(notifier.state().status, DiskMapStatus::complete);
}

}  // namespace
}  // namespace zt::app::files
