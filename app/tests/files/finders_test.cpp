// The duplicate and large-file finders and the shredder against a fake core.

#include <gtest/gtest.h>

#include "features/files/presenters/finder_views.h"
#include "features/files/state/duplicates_notifier.h"
#include "features/files/state/large_files_notifier.h"
#include "features/files/state/shredder_notifier.h"
#include "files/fakes.h"
#include "l10n/app_localizations.h"
#include "support/bridge_test_support.h"

namespace zt::app::files {
namespace {

using testing::cleanResult;
using testing::FakeFilesCore;
using testing::FakeFilesFeedback;
using testing::group;
using testing::resultOf;
using zt::app::testing::LogCapture;
using zt::app::testing::settle;
using zt::app::testing::spinUntil;
using zt::app::testing::valueOf;

class DuplicatesTest : public ::testing::Test {
 protected:
  void searched(const DuplicateScanResultData& result) {
    const QFuture<void> scan = notifier.scan();
    core.duplicates.finish(result);
    ASSERT_TRUE(settle(scan));
  }

  FakeFilesCore core;
  FakeFilesFeedback feedback;
  DuplicatesNotifier notifier{core, feedback, QStringLiteral("/home/u")};
  DuplicateGroupData a = group("a", {"/a1", "/a2", "/a3"}, 0);
  DuplicateGroupData b = group("b", {"/b1", "/b2"}, -1);
};

TEST_F(DuplicatesTest, TheDefaultSelectionIsEveryFileButTheKeeper) {
  notifier.setMinSizeBytes(1024);
  notifier.setIncludeHidden(true);
  searched(resultOf({a, b}));
  EXPECT_EQ(core.lastDuplicateRequest.minSizeBytes, 1024);
  EXPECT_TRUE(core.lastDuplicateRequest.includeHidden);
  EXPECT_EQ(notifier.state().status, DuplicatesStatus::complete);
  EXPECT_EQ(notifier.state().selectedPaths.paths(), (QStringList{"/a2", "/a3", "/b1", "/b2"}));
  searched(resultOf({}));
  EXPECT_TRUE(notifier.state().selectedPaths.isEmpty());
}

TEST_F(DuplicatesTest, GroupSelectionNeverAddsTheKeeperButDeselectRemovesIt) {
  searched(resultOf({a}));
  notifier.toggleFile("/a1");
  notifier.toggleFile("/a2");
  notifier.selectAllInGroup(a);
  EXPECT_EQ(notifier.state().selectedPaths.paths(), (QStringList{"/a3", "/a1", "/a2"}));
  notifier.deselectAllInGroup(a);
  EXPECT_TRUE(notifier.state().selectedPaths.isEmpty());
  notifier.selectAllInGroup(a);
  EXPECT_EQ(notifier.state().selectedPaths.paths(), (QStringList{"/a2", "/a3"}));
}

TEST_F(DuplicatesTest, NothingToMoveAndARemovalAlreadyRunning) {
  searched(resultOf({a}));
  EXPECT_EQ(valueOf(notifier.deleteSelected(QSet<QString>{"/elsewhere"})),
            TrashMoveResult::nothingToMove);
  const QFuture<TrashMoveResult> first = notifier.deleteSelected();
  EXPECT_TRUE(notifier.state().isDeleting);
  EXPECT_EQ(valueOf(notifier.deleteSelected()), TrashMoveResult::alreadyInProgress);
  EXPECT_EQ(core.calls.filter("trash").size(), 1);
  core.trash.finish(cleanResult(0));
  EXPECT_EQ(valueOf(first), TrashMoveResult::failed);
  EXPECT_EQ(notifier.state().errorMessage, "nothing was removed");
  EXPECT_FALSE(notifier.state().isDeleting);
  EXPECT_EQ(notifier.state().status, DuplicatesStatus::complete);
  EXPECT_EQ(notifier.state().selectedPaths.paths(), (QStringList{"/a2", "/a3"}));
}

// One group's removal keeps the user's choice elsewhere, less what the new search no
// longer reports; files the new search would pick by default stay unpicked.
TEST_F(DuplicatesTest, WhatCarriesOverAfterARemoval) {
  const DuplicateGroupData c = group("c", {"/c1", "/c2", "/c3"}, 0);
  searched(resultOf({a, b, c}));
  notifier.toggleFile("/b1");  // the user keeps /b1 after all
  const QFuture<TrashMoveResult> removal = notifier.deleteSelected(QSet<QString>{"/a2", "/a3"});
  EXPECT_EQ(core.trashed, (QStringList{"/a2", "/a3"}));
  EXPECT_EQ(core.trashSource, "Duplicates");
  core.trash.finish(cleanResult(2, {}, 20));
  ASSERT_TRUE(spinUntil([&] { return core.duplicates.waiting(); }));
  // The new search no longer reports /c3.
  core.duplicates.finish(resultOf({group("b", {"/b1", "/b2"}, -1), group("c", {"/c1", "/c2"}, 0)}));
  EXPECT_EQ(valueOf(removal), TrashMoveResult::moved);
  EXPECT_EQ(notifier.state().selectedPaths.paths(), (QStringList{"/b2", "/c2"}));
  EXPECT_EQ(feedback.duplicatesRemoved, (QList<std::pair<qint64, qint64>>{{2, 20}}));
}

TEST_F(DuplicatesTest, AFailedSearchKeepsTheLastResult) {
  searched(resultOf({a}));
  const QFuture<void> scan = notifier.scan();
  core.duplicates.fail("core gone");
  ASSERT_TRUE(settle(scan));
  EXPECT_EQ(notifier.state().status, DuplicatesStatus::error);
  EXPECT_TRUE(notifier.state().result);
}

// The core's answer when it could not search the folder, and the error that names it.
struct FolderCase {
  quint8 code;
  FolderProblem problem;
  const char* text;
};
const FolderCase kFolderCases[] = {
    {1, FolderProblem::missing, "Folder does not exist: /home/u"},
    {2, FolderProblem::notAFolder, "Not a folder: /home/u"},
    {3, FolderProblem::unreadable, "Cannot read the folder: /home/u"},
};
const char kLeftOutNote[] = "2 folders could not be read and are not counted";

std::unique_ptr<AppLocalizations> english() { return lookupAppLocalizations(QStringLiteral("en")); }

TEST_F(DuplicatesTest, AFolderThatCannotBeSearchedIsAnErrorThatNamesIt) {
  for (const FolderCase& c : kFolderCases) {
    searched(resultOf({a}));
    searched(resultOf({}, ScanCoverageData(c.code, 0, 0)));
    const DuplicatesState& state = notifier.state();
    EXPECT_EQ(state.status, DuplicatesStatus::error) << c.text;
    EXPECT_EQ(state.folderFailure, (FolderFailure{c.problem, "/home/u"}));
    EXPECT_EQ(state.result->groups().size(), 1) << "the last result stays";
    const DuplicatesView view = duplicatesView(state, *english(), "linux");
    EXPECT_TRUE(view.showError);
    EXPECT_FALSE(view.showNone) << "never \"No duplicate files found\"";
    EXPECT_EQ(view.errorText, c.text);
  }
  searched(resultOf({}));
  EXPECT_FALSE(notifier.state().folderFailure);
  EXPECT_TRUE(duplicatesView(notifier.state(), *english(), "linux").showNone);
}

// What a search left out is said above its result; when it found nothing, the note takes
// the place of the all-clear, which must not stand under it.
TEST_F(DuplicatesTest, WhatASearchLeftOutIsSaidAndNeverUnderAnAllClear) {
  struct Case {
    const char* what;
    QList<DuplicateGroupData> groups;
    ScanCoverageData coverage;
    bool groupsShown, noneShown, notesShown, incompleteShown;
  } cases[] = {
      {"groups, nothing left out", {a}, {}, true, false, false, false},
      {"groups, folders left out", {a}, ScanCoverageData(0, 2, 0), true, false, true, false},
      {"nothing found, nothing left out", {}, {}, false, true, false, false},
      {"nothing found, folders left out", {}, ScanCoverageData(0, 2, 0), false, false, false, true},
  };
  for (const Case& c : cases) {
    searched(resultOf(c.groups, c.coverage));
    const DuplicatesView view = duplicatesView(notifier.state(), *english(), "linux");
    EXPECT_EQ(view.showGroups, c.groupsShown) << c.what;
    EXPECT_EQ(view.showNone, c.noneShown) << c.what;
    EXPECT_EQ(view.showNotes, c.notesShown) << c.what;
    EXPECT_EQ(view.showIncomplete, c.incompleteShown) << c.what;
    EXPECT_EQ(view.notesText, c.coverage.unreadableFolders() > 0 ? kLeftOutNote : "") << c.what;
  }
}

LargeFileData largeFile(const QString& path, quint64 size, quint8 fileClass) {
  return LargeFileData(path.mid(1), path, size, fileClass, 0, 0, false, 1, {});
}

class LargeFilesTest : public ::testing::Test {
 protected:
  void searched(const QList<LargeFileData>& files, const ScanCoverageData& coverage = {}) {
    const QFuture<void> scan = notifier.scan();
    core.largeFiles.finish(LargeFileScanData(files, coverage));
    ASSERT_TRUE(settle(scan));
  }

  FakeFilesCore core;
  LargeFilesNotifier notifier{core, QStringLiteral("/home/u")};
};

TEST_F(LargeFilesTest, OrderAndFilterFollowTheUser) {
  EXPECT_EQ(notifier.state().minSizeBytes(), 104857600);
  notifier.setKind(2);
  searched({largeFile("/a", 1, 2), largeFile("/b", 3, 5), largeFile("/c", 2, 2)});
  EXPECT_EQ(core.calls, (QStringList{"largeFiles /home/u 104857600"}));
  ASSERT_EQ(notifier.state().visible().size(), 2);
  EXPECT_EQ(notifier.state().visible().at(0).path(), "/c");
  EXPECT_EQ(notifier.state().kinds(), (QList<int>{2, 5}));
  notifier.setSort(LargeFileSort::size);
  EXPECT_TRUE(notifier.state().sortAscending());
  notifier.setSort(LargeFileSort::name);
  EXPECT_FALSE(notifier.state().sortAscending());
  EXPECT_EQ(notifier.state().visible().at(0).path(), "/c");
  notifier.setKind(std::nullopt);
  EXPECT_EQ(notifier.state().visible().size(), 3);
}

TEST_F(LargeFilesTest, AFolderThatCannotBeSearchedIsAnErrorThatNamesIt) {
  for (const FolderCase& c : kFolderCases) {
    searched({}, ScanCoverageData(c.code, 0, 0));
    EXPECT_EQ(notifier.state().status(), LargeFilesStatus::error) << c.text;
    EXPECT_EQ(notifier.state().folderFailure(), (FolderFailure{c.problem, "/home/u"}));
    const LargeFilesView view = largeFilesView(notifier.state(), *english(), "linux");
    EXPECT_FALSE(view.showNone) << "never \"No large files found\"";
    EXPECT_EQ(view.errorText, c.text);
  }
  searched({largeFile("/a", 1, 2)});
  EXPECT_FALSE(notifier.state().folderFailure());
  EXPECT_EQ(notifier.state().status(), LargeFilesStatus::complete);
}

// The same for large files; a class filter that hides every file found is no all-clear
// either, so the note stays above its "No large files found".
TEST_F(LargeFilesTest, WhatASearchLeftOutIsSaidAndNeverUnderAnAllClear) {
  struct Case {
    const char* what;
    QList<LargeFileData> files;
    std::optional<int> kind;
    ScanCoverageData coverage;
    bool tableShown, noneShown, notesShown, incompleteShown;
  } cases[] = {
      {"files, folders left out",
       {largeFile("/a", 1, 2)},
       {},
       ScanCoverageData(0, 2, 0),
       true,
       false,
       true,
       false},
      {"nothing found, nothing left out", {}, {}, {}, false, true, false, false},
      {"nothing found, folders left out",
       {},
       {},
       ScanCoverageData(0, 2, 0),
       false,
       false,
       false,
       true},
      {"files hidden by the class filter, folders left out",
       {largeFile("/a", 1, 2)},
       5,
       ScanCoverageData(0, 2, 0),
       false,
       true,
       true,
       false},
  };
  for (const Case& c : cases) {
    notifier.setKind(c.kind);
    searched(c.files, c.coverage);
    const LargeFilesView view = largeFilesView(notifier.state(), *english(), "linux");
    EXPECT_EQ(view.showTable, c.tableShown) << c.what;
    EXPECT_EQ(view.showNone, c.noneShown) << c.what;
    EXPECT_EQ(view.showNotes, c.notesShown) << c.what;
    EXPECT_EQ(view.showIncomplete, c.incompleteShown) << c.what;
    EXPECT_EQ(view.notesText, c.coverage.unreadableFolders() > 0 ? kLeftOutNote : "") << c.what;
  }
}

TEST_F(LargeFilesTest, MovesRunSideBySideAndAFailureIsLogged) {
  searched({largeFile("/a", 1, 2), largeFile("/b", 3, 5)});
  LogCapture log;
  const QFuture<TrashMoveResult> first = notifier.deleteFile("/a");
  EXPECT_EQ(valueOf(notifier.deleteFile("/a")), TrashMoveResult::alreadyInProgress);
  EXPECT_TRUE(notifier.state().isDeleting("/a"));
  EXPECT_EQ(core.trashSource, "LargeFiles");
  core.trash.finish(cleanResult(0));
  EXPECT_EQ(valueOf(first), TrashMoveResult::failed);
  EXPECT_FALSE(notifier.state().isDeleting("/a"));
  EXPECT_EQ(notifier.state().files().size(), 2);
  EXPECT_TRUE(
      log.lines.contains("WARNING [LargeFiles] Failed to delete file /a: nothing was removed"));

  const QFuture<TrashMoveResult> second = notifier.deleteFile("/b");
  core.trash.finish(cleanResult(1));
  EXPECT_EQ(valueOf(second), TrashMoveResult::moved);
  ASSERT_EQ(notifier.state().files().size(), 1);
  EXPECT_EQ(notifier.state().files().at(0).path(), "/a");
}

class ShredderTest : public ::testing::Test {
 protected:
  FakeFilesCore core;
  ShredderNotifier notifier{core};
};

TEST_F(ShredderTest, AddingKeepsOnePerFile) {
  notifier.addFiles({ShredderFile::of("/t/a", 4, "1:10")});
  notifier.addFiles({ShredderFile::of("/t/a", 4, "1:10"), ShredderFile::of("/t/b", 6, "1:11"),
                     ShredderFile::of("/t/b", 6, "1:11"), ShredderFile::of("/t//a", 4, "1:10")});
  ASSERT_EQ(notifier.state().selectedFiles.size(), 2);
  EXPECT_EQ(notifier.state().selectedFiles.at(1).name, "b");
  EXPECT_EQ(notifier.state().totalSizeBytes(), 10);
  notifier.removeFile("/t/b");
  EXPECT_EQ(notifier.state().selectedFiles.size(), 1);
  EXPECT_EQ(ShredderFile::of("/t/dir/", 0).name, "");
}

TEST_F(ShredderTest, ShredClearsTheListAndResetRestoresThePasses) {
  ASSERT_TRUE(settle(notifier.shred()));
  EXPECT_TRUE(core.calls.isEmpty());
  notifier.addFiles({ShredderFile::of("/t/a", 4)});
  notifier.setPasses(7);
  const QFuture<void> shred = notifier.shred();
  notifier.shred();
  EXPECT_EQ(core.calls, (QStringList{"shred /t/a"}));
  EXPECT_EQ(core.passes, 7u);
  core.shred.finish(ShredResultData(1, 4 * 7, 0, {}));
  ASSERT_TRUE(settle(shred));
  EXPECT_EQ(notifier.state().status, ShredderStatus::complete);
  EXPECT_TRUE(notifier.state().selectedFiles.isEmpty());
  EXPECT_EQ(notifier.state().passes, 7);
  notifier.reset();
  EXPECT_EQ(notifier.state().passes, 3);
  EXPECT_FALSE(notifier.state().result);
}

TEST_F(ShredderTest, AFailedCallKeepsTheFilesForAnotherTry) {
  notifier.addFiles({ShredderFile::of("/t/a", 4)});
  const QFuture<void> shred = notifier.shred();
  core.shred.fail("bridge not initialised");
  ASSERT_TRUE(settle(shred));
  EXPECT_EQ(notifier.state().status, ShredderStatus::error);
  EXPECT_EQ(notifier.state().selectedFiles.size(), 1);
  notifier.shred();
  EXPECT_EQ(notifier.state().status, ShredderStatus::shredding);
}

TEST_F(ShredderTest, ANegativePassCountNeverReachesTheCoreAsAHugeNumber) {
  notifier.addFiles({ShredderFile::of("/t/a", 4)});
  notifier.setPasses(-1);
  notifier.shred();
  EXPECT_EQ(core.passes, 0u);
}

}  // namespace
}  // namespace zt::app::files
