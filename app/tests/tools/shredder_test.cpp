// The quick shredder against a fake core: the list, the passes, the outcome screens and
// an answer after the tool closed.
#include <gtest/gtest.h>

#include "features/tools/presenters/shredder_tool_view.h"
#include "features/tools/state/shredder_notifier.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "tools_fakes.h"

namespace zt::app::tools {
namespace {

class Shredder : public ::testing::Test {
 protected:
  void SetUp() override { zt::test::ensureQtApp(); }
  ShredderToolView view() const {
    return shredderToolView(notifier.state(), testing::RecordingDesktop::english());
  }
  // Files of the fixture: "/d/a" (1 KiB, also reached as "/d//a"), "/d/b" (3 KiB),
  // "/d/linked" (a file with other names), "/d/link" (a symbolic link); "/d/folder" is no
  // file.
  static std::variant<ShredListable, ShredRefusal> sizeOf(const QString& path) {
    if (path == QStringLiteral("/d/a") || path == QStringLiteral("/d//a")) {
      return ShredListable{1024, QStringLiteral("1:10")};
    }
    if (path == QStringLiteral("/d/b")) return ShredListable{3072, QStringLiteral("1:11")};
    if (path == QStringLiteral("/d/linked")) return ShredRefusal::otherNames;
    if (path == QStringLiteral("/d/link")) return ShredRefusal::link;
    return ShredRefusal::notAFile;
  }

  testing::FakeToolsCore core;
  ShredderNotifier notifier{core, sizeOf};
};

TEST_F(Shredder, ListsEachExistingFileOnceAndNamesTheLinkedOnesItRefuses) {
  const ShredBatch first = notifier.addPaths({QStringLiteral("/d/a"), QStringLiteral("/d/folder"),
                                              QStringLiteral("/d/linked"), QStringLiteral("/d/a"),
                                              QStringLiteral("/d/link"), QStringLiteral("/d//a")});
  EXPECT_EQ(first.otherNames, QStringList{QStringLiteral("/d/linked")});
  EXPECT_EQ(first.links, QStringList{QStringLiteral("/d/link")});
  const ShredBatch second = notifier.addPaths({QStringLiteral("/d//a"), QStringLiteral("/d/b")});
  EXPECT_TRUE(second.otherNames.isEmpty() && second.links.isEmpty());
  ASSERT_EQ(notifier.state().files.size(), 2);
  EXPECT_EQ(notifier.state().files.at(0),
            (ShredFile{QStringLiteral("/d/a"), QStringLiteral("a"), 1024, QStringLiteral("1:10")}));
  EXPECT_EQ(view().summary, QStringLiteral("2 files, 4.0 KB, 3 passes"));
  EXPECT_TRUE(view().canShred);
  notifier.removeFile(0);
  EXPECT_EQ(view().summary, QStringLiteral("1 file, 3.0 KB, 3 passes"));
}

TEST_F(Shredder, AnEmptyListOffersNeitherShredNorSummary) {
  const ShredderToolView shown = view();
  EXPECT_EQ(shown.screen, QStringLiteral("main"));
  EXPECT_FALSE(shown.canShred);
  EXPECT_EQ(shown.summary, QString());
  EXPECT_EQ(shown.noFiles, QStringLiteral("No files selected"));
  notifier.shred();
  EXPECT_TRUE(core.shredPaths.isEmpty());
}

TEST_F(Shredder, ThePassChoiceSurvivesClearingButNotDone) {
  notifier.setPasses(7);
  notifier.setPasses(5);  // not offered
  EXPECT_EQ(notifier.state().passes, 7);
  EXPECT_TRUE(view().passChoices.at(2).selected);
  EXPECT_EQ(view().passChoices.at(0).label, QStringLiteral("1 Quick"));
  notifier.addPaths({QStringLiteral("/d/a")});
  notifier.clearAll();
  EXPECT_EQ(notifier.state().passes, 7);
  EXPECT_TRUE(notifier.state().files.isEmpty());
  notifier.addPaths({QStringLiteral("/d/a")});
  notifier.shred();
  core.shredded.answer(ShredResultData(1, 7168, 0, {}));
  zt::test::pump(3);
  notifier.reset();
  EXPECT_EQ(notifier.state().passes, 3);
}

TEST_F(Shredder, ShredsTheListAndReportsWhatFailed) {
  notifier.addPaths({QStringLiteral("/d/a"), QStringLiteral("/d/b")});
  notifier.setPasses(1);
  notifier.shred();
  EXPECT_EQ(core.shredPaths, (QStringList{QStringLiteral("/d/a"), QStringLiteral("/d/b")}));
  EXPECT_EQ(core.shredPasses, 1u);
  EXPECT_EQ(view().screen, QStringLiteral("shredding"));
  EXPECT_EQ(view().overwriting, QStringLiteral("Overwriting with random data (1 pass)"));
  core.shredded.answer(
      ShredResultData(1, 1024, 1, {QStringLiteral("\tBlocked: /d/b (protected location)")}));
  zt::test::pump(3);
  const ShredderToolView shown = view();
  EXPECT_EQ(shown.screen, QStringLiteral("result"));
  EXPECT_EQ(shown.destroyed, QStringLiteral("1 file securely destroyed"));
  EXPECT_EQ(shown.overwritten, QStringLiteral("1.0 KB overwritten"));
  EXPECT_EQ(shown.failuresTitle, QStringLiteral("1 error"));
  EXPECT_EQ(shown.failures, QStringLiteral("\tBlocked: /d/b (protected location)"));
  EXPECT_TRUE(notifier.state().files.isEmpty());
}

TEST_F(Shredder, ACleanResultHasNoFailureAlertAndARaisedErrorKeepsTheList) {
  notifier.addPaths({QStringLiteral("/d/a")});
  notifier.shred();
  core.shredded.answer(ShredResultData(1, 1024, 0, {}));
  zt::test::pump(3);
  EXPECT_EQ(view().failuresTitle, QString());

  notifier.reset();
  notifier.addPaths({QStringLiteral("/d/b")});
  notifier.shred();
  core.shredded.fail("core gone");
  zt::test::pump(3);
  EXPECT_EQ(view().screen, QStringLiteral("error"));
  EXPECT_EQ(view().errorText, QStringLiteral("core gone"));
  EXPECT_EQ(notifier.state().files.size(), 1);
}

TEST_F(Shredder, TheConfirmationNamesCountSizeAndPasses) {
  notifier.addPaths({QStringLiteral("/d/a"), QStringLiteral("/d/b")});
  const ShredConfirmView confirm = view().confirm;
  EXPECT_EQ(confirm.title, QStringLiteral("Confirm Secure Shred"));
  EXPECT_EQ(confirm.files,
            QStringLiteral("You are about to permanently destroy 2 files (4.0 KB)."));
  EXPECT_EQ(confirm.passes,
            QStringLiteral("Each file will be overwritten 3 times with random data before "
                           "deletion."));
  EXPECT_EQ(confirm.warning, QStringLiteral("This cannot be undone"));
}

TEST_F(Shredder, AnAnswerAfterTheToolClosedIsDropped) {
  auto closing = std::make_unique<ShredderNotifier>(core, sizeOf);
  closing->addPaths({QStringLiteral("/d/a")});
  closing->shred();
  closing.reset();
  core.shredded.answer(ShredResultData(1, 1024, 0, {}));
  zt::test::pump(3);
  SUCCEED();
}

}  // namespace
}  // namespace zt::app::tools
