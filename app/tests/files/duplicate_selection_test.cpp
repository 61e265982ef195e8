// The duplicates' selection, the question whether a removal leaves a group with no copy,
// the list lines that follow a selection, and the confirmation the files page asks.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "features/files/presenters/files_scope.h"
#include "files/fakes.h"
#include "files/page_services.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "support/bridge_test_support.h"

namespace zt::app::files {
namespace {

using testing::cleanResult;
using testing::FakeFilesCore;
using testing::FakeFilesFeedback;
using testing::group;
using testing::resultOf;
using zt::app::testing::settle;
using zt::app::testing::spinUntil;

TEST(PathSelection, KeepsTheOrderOfChoosingAndEachPathOnce) {
  PathSelection selection{"/b", "/a", "/b"};
  EXPECT_EQ(selection.paths(), (QStringList{"/b", "/a"}));
  selection.insert("/c");
  EXPECT_TRUE(selection.remove("/b"));
  EXPECT_FALSE(selection.remove("/b"));
  selection.insert("/b");  // chosen again: now the latest
  EXPECT_EQ(selection.paths(), (QStringList{"/a", "/c", "/b"}));
  EXPECT_TRUE(selection.contains("/c"));
  EXPECT_EQ(selection.size(), 3);
  selection.clear();
  EXPECT_TRUE(selection.isEmpty());
  EXPECT_EQ(selection, PathSelection{});
}

TEST(GroupsLeftWithoutCopy, CountsTheGroupsWhoseEveryFileGoes) {
  const DuplicateScanResultData result = resultOf(
      {group("a", {"/a1", "/a2", "/a3"}, 0), group("b", {"/b1", "/b2"}, -1), group("e", {}, -1)});
  const struct {
    QSet<QString> targets;
    int emptied;
  } cases[] = {
      {{}, 0},
      {{"/a2", "/a3", "/b2"}, 0},
      {{"/a1", "/a2", "/a3"}, 1},
      {{"/a1", "/a2", "/a3", "/b1", "/b2"}, 2},
      {{"/b1", "/b2", "/elsewhere"}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(groupsLeftWithoutCopy(result, c.targets), c.emptied) << c.targets.size();
  }
}

class DuplicateLines : public ::testing::Test {
 protected:
  void searched(const DuplicateScanResultData& result) {
    const QFuture<void> scan = notifier.scan();
    core.duplicates.finish(result);
    ASSERT_TRUE(settle(scan));
    update();
  }
  void update() { model.update(notifier.state(), l()); }
  const AppLocalizations& l() { return *LocalizationScope::shared().tr(); }
  // "path ✓" or "path" for each file line, "-" for a group's footer with its count.
  QStringList lines() {
    QStringList shown;
    for (int i = 0; i < model.rowCount(); ++i) {
      const QModelIndex at = model.index(i);
      const int kind = model.data(at, DuplicateRowsModel::KindRole).toInt();
      if (kind == DuplicateListRow::file) {
        const bool ticked = model.data(at, DuplicateRowsModel::SelectedRole).toBool();
        shown.append(model.data(at, DuplicateRowsModel::PathRole).toString() +
                     (ticked ? " ✓" : ""));
      } else if (kind == DuplicateListRow::footer) {
        shown.append("- " + model.data(at, DuplicateRowsModel::SelectedCountRole).toString());
      }
    }
    return shown;
  }

  FakeFilesCore core;
  FakeFilesFeedback feedback;
  DuplicatesNotifier notifier{core, feedback, QStringLiteral("/home/u")};
  DuplicateRowsModel model;
};

TEST_F(DuplicateLines, ATickChangesItsLineAndItsGroupsFooterOnly) {
  searched(resultOf({group("a", {"/a1", "/a2"}, 0), group("b", {"/b1", "/b2", "/b3"}, 0)}));
  EXPECT_EQ(lines(), (QStringList{"/a1", "/a2 ✓", "- 1", "/b1", "/b2 ✓", "/b3 ✓", "- 2"}));
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
  notifier.toggleFile("/b1");
  update();
  EXPECT_EQ(resets.size(), 0);
  ASSERT_EQ(changes.size(), 2);
  EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 5);  // /b1
  EXPECT_EQ(changes.at(1).at(0).toModelIndex().row(), 8);  // b's footer
  EXPECT_EQ(lines(), (QStringList{"/a1", "/a2 ✓", "- 1", "/b1 ✓", "/b2 ✓", "/b3 ✓", "- 3"}));
  EXPECT_EQ(model.data(model.index(8), DuplicateRowsModel::DeleteLabelRole), "Delete 3");
}

// After a removal the new search shows fewer lines; the ticks left are the user's own.
TEST_F(DuplicateLines, TheSelectionSurvivesARemoval) {
  searched(resultOf({group("a", {"/a1", "/a2", "/a3"}, 0), group("b", {"/b1", "/b2"}, 0),
                     group("c", {"/c1", "/c2", "/c3"}, 0)}));
  notifier.toggleFile("/c2");  // the user keeps /c2 after all
  notifier.toggleFile("/b1");  // and ticks b's keeper
  const QFuture<TrashMoveResult> removal = notifier.deleteSelected(QSet<QString>{"/a2", "/a3"});
  core.trash.finish(cleanResult(2));
  ASSERT_TRUE(spinUntil([&] { return core.duplicates.waiting(); }));
  core.duplicates.finish(
      resultOf({group("b", {"/b1", "/b2"}, 0), group("c", {"/c1", "/c2", "/c3"}, 0)}));
  ASSERT_TRUE(settle(removal));
  update();
  EXPECT_EQ(lines(), (QStringList{"/b1 ✓", "/b2 ✓", "- 2", "/c1", "/c2", "/c3 ✓", "- 1"}));
}

TEST_F(DuplicateLines, NamesAreShownOnOneLine) {
  searched(resultOf({group("a", {"/d/two\nlines.txt", "/d/tab\there.txt"}, 0)}));
  EXPECT_EQ(model.data(model.index(0), DuplicateRowsModel::TitleRole), "two\\nlines.txt");
  EXPECT_EQ(model.data(model.index(1), DuplicateRowsModel::PathRole), "/d/two\nlines.txt");
  EXPECT_EQ(model.data(model.index(1), DuplicateRowsModel::ShownPathRole), "/d/two\\nlines.txt");
  EXPECT_EQ(model.data(model.index(1), DuplicateRowsModel::AccessibleNameRole),
            "\u2068two\\nlines.txt\u2069, recommended to keep");
  EXPECT_EQ(model.data(model.index(2), DuplicateRowsModel::AccessibleNameRole), "tab\\there.txt");
}

// The page's confirmation: a removal that would leave a group with no copy says so and moves
// nothing until the user chose that too.
class DuplicatesConfirmation : public DuplicateLines {
 protected:
  void SetUp() override {
    scope = std::make_unique<FilesScope>(testing::pageServices(
        {core, feedback, notifier, largeFiles, shredder, diskUtility}, QStringLiteral("/home/u")));
  }
  LargeFilesNotifier largeFiles{core, QStringLiteral("/home/u")};
  ShredderNotifier shredder{core};
  zmkit::MethodMessenger messenger;
  DiskUtilityNotifier diskUtility{native::DiskUtilityChannel(messenger)};
  std::unique_ptr<FilesScope> scope;
};

TEST_F(DuplicatesConfirmation, LeavingAGroupWithNoCopyNeedsItsOwnChoice) {
  searched(resultOf({group("a", {"/a1", "/a2"}, 0), group("b", {"/b1", "/b2"}, 0)}));
  scope->prepareDuplicatesDelete(-1);
  EXPECT_EQ(scope->duplicatesDeleteBody(),
            "Move 2 files to the Trash? You can undo this from the Trash.");
  EXPECT_EQ(scope->duplicatesEveryCopy(), "");
  scope->toggleDuplicate("/a1");
  scope->toggleDuplicate("/b1");

  const struct {
    int group;
    QString body, everyCopy;
  } cases[] = {
      {-1, "Move 4 files to the Trash? You can undo this from the Trash.",
       "Move every copy of 2 groups to the Trash, keeping none"},
      {1, "Move 2 files to the Trash? You can undo this from the Trash.",
       "Move every copy of 1 group to the Trash, keeping none"},
  };
  for (const auto& c : cases) {
    scope->prepareDuplicatesDelete(c.group);
    EXPECT_EQ(scope->duplicatesDeleteBody(), c.body);
    EXPECT_EQ(scope->duplicatesEveryCopy(), c.everyCopy);
    scope->deleteDuplicates();
    EXPECT_TRUE(core.calls.filter("trash").isEmpty()) << c.group;
  }
  scope->deleteDuplicates(true);  // the group's two files, as prepared last
  EXPECT_EQ(core.trashed, (QStringList{"/b2", "/b1"}));
  core.trash.finish(cleanResult(0));
  ASSERT_TRUE(spinUntil([&] { return !notifier.state().isDeleting; }));
}

TEST_F(DuplicatesConfirmation, TheMoveIsHeldToWhatWasAsked) {
  searched(resultOf({group("a", {"/a1", "/a2", "/a3"}, 0)}));
  scope->prepareDuplicatesDelete(0);
  EXPECT_EQ(scope->duplicatesEveryCopy(), "");
  // Ticked after the question: not part of what was asked, and the group keeps its copy.
  scope->toggleDuplicate("/a1");
  scope->deleteDuplicates();
  EXPECT_EQ(core.trashed, (QStringList{"/a2", "/a3"}));
  core.trash.finish(cleanResult(0));
  ASSERT_TRUE(spinUntil([&] { return !notifier.state().isDeleting; }));
}

}  // namespace
}  // namespace zt::app::files
