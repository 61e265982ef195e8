#include <gtest/gtest.h>

#include <QPromise>

#include "cleaner_maintenance/fakes.h"
#include "features/cleaner/presenters/project_views.h"
#include "features/cleaner/state/projects_notifier.h"
#include "l10n/catalogue_fixture.h"
#include "support/qt_test_main.h"

namespace zt::app::cleaner {
namespace {

using app::testing::catalogue;
using testing::waitUntil;

IdleProjectData project(const QString& path, QList<std::pair<QString, quint64>> outputs,
                        QStringList kinds = {"rust"}) {
  QList<ProjectOutputData> list;
  quint64 total = 0;
  for (const auto& [name, size] : outputs) {
    list << ProjectOutputData(path + QLatin1Char('/') + name, size);
    total += size;
  }
  return IdleProjectData(path, kinds, list, total, 1700000000);
}

class ProjectsFlow : public ::testing::Test {
 protected:
  ProjectsFlow() { make({"/src"}); }
  void make(QStringList roots, int idleDays = 30) {
    ProjectsNotifier::Services services;
    services.scan = [this](ProjectScanRequest request) {
      scanRequests << request;
      if (request.onProgress) {
        request.onProgress(ProjectScanProgressData(1234, QStringLiteral("/src/a"), std::nullopt));
      }
      gate = std::make_shared<QPromise<QList<IdleProjectData>>>();
      gate->start();
      return gate->future();
    };
    services.cleanFiles = [this](CleanRequest request) {
      cleanRequests << request;
      return cleanAnswer;
    };
    services.newToken = [this] { return ++tokens; };
    services.cancelToken = [this](quint64 token) { cancelled << token; };
    services.writeRoots = [this](const QStringList& roots) { storedRoots = roots; };
    services.writeIdleDays = [this](int days) { storedDays = days; };
    services.deleteToTrash = [this] { return toTrash; };
    notifier = std::make_unique<ProjectsNotifier>(services, roots, idleDays);
  }
  void answer(QList<IdleProjectData> found) {
    gate->addResult(found);
    gate->finish();
    ASSERT_TRUE(waitUntil([&] { return !state().isScanning; }));
  }
  const ProjectsState& state() const { return notifier->state(); }

  std::unique_ptr<ProjectsNotifier> notifier;
  std::shared_ptr<QPromise<QList<IdleProjectData>>> gate;
  QList<ProjectScanRequest> scanRequests;
  QList<CleanRequest> cleanRequests;
  QFuture<CleanResultData> cleanAnswer;
  quint64 tokens = 0;
  QList<quint64> cancelled;
  QStringList storedRoots;
  int storedDays = 0;
  bool toTrash = true;
};

TEST_F(ProjectsFlow, AScanListsIdleProjectsWithNothingSelected) {
  notifier->scan();
  EXPECT_TRUE(state().isScanning);
  EXPECT_EQ(state().entriesRead, 1234);
  EXPECT_EQ(scanRequests[0].roots, QStringList{"/src"});
  EXPECT_EQ(scanRequests[0].idleDays, 30u);
  answer({project("/src/a", {{"target", 900}}), project("/src/b", {{"node_modules", 100}})});
  ASSERT_TRUE(state().projects);
  EXPECT_EQ(state().projects->size(), 2);
  EXPECT_TRUE(state().selected.isEmpty());
  EXPECT_EQ(state().totalSize(), 1000);
}

TEST_F(ProjectsFlow, AStoppedScanKeepsWhatWasShownBefore) {
  notifier->scan();
  notifier->stop();
  notifier->stop();
  EXPECT_EQ(cancelled, QList<quint64>{1});
  answer({project("/src/a", {{"target", 900}})});
  EXPECT_FALSE(state().projects.has_value());
  EXPECT_FALSE(state().stopping);
}

TEST_F(ProjectsFlow, FoldersAreNormalisedKeptOnceAndChangesWaitForRunningWork) {
  notifier->scan();
  notifier->addRoot(QStringLiteral("  /home/ada/work/../code//  "));
  EXPECT_EQ(state().roots, (QStringList{"/src"}));  // a scan runs: ignored
  answer({});
  notifier->addRoot(QStringLiteral("  /home/ada/work/../code//  "));
  EXPECT_EQ(state().roots, (QStringList{"/src", "/home/ada/code"}));
  EXPECT_EQ(storedRoots, state().roots);
  ASSERT_EQ(scanRequests.size(), 2);
  answer({});
  notifier->addRoot(QStringLiteral("/home/ada/code/"));
  EXPECT_EQ(scanRequests.size(), 2);  // already listed: no scan
  notifier->setIdleDays(90);
  EXPECT_EQ(storedDays, 90);
  EXPECT_EQ(scanRequests.last().idleDays, 90u);
  notifier->setIdleDays(7);  // a scan runs: ignored
  EXPECT_EQ(state().idleDays, 90);
  answer({});
}

TEST_F(ProjectsFlow, RemovingAFolderKeepsProjectsAnotherStillCovers) {
  make({"/src", "/src/rust"});
  notifier->scan();
  answer({project("/src/rust/a", {{"target", 5}}), project("/src/b", {{"build", 6}})});
  notifier->toggle("/src/rust/a");
  notifier->toggle("/src/b");
  notifier->removeRoot("/src");
  EXPECT_EQ(state().roots, QStringList{"/src/rust"});
  ASSERT_EQ(state().projects->size(), 1);
  EXPECT_EQ(state().selected, QSet<QString>{"/src/rust/a"});
  notifier->removeRoot("/src/rust");
  EXPECT_FALSE(state().projects.has_value());
  EXPECT_TRUE(storedRoots.isEmpty());
}

TEST_F(ProjectsFlow, ACleanKeepsWhatWasNotRemoved) {
  notifier->scan();
  answer({project("/src/a", {{"target", 100}, {"build", 200}, {".venv", 300}}),
          project("/src/b", {{"node_modules", 50}})});
  notifier->selectAll();
  cleanAnswer = readyFuture(CleanResultData(
      350, 3, 1, {"/src/a/.venv: busy"}, {"/src/a/target", "/src/a/build", "/src/b/node_modules"},
      true, std::nullopt, 3, {"/src/a/.venv"}));
  auto done = notifier->cleanSelected();
  ASSERT_TRUE(waitUntil([&] { return done.isFinished(); }));
  ASSERT_EQ(cleanRequests.size(), 1);
  EXPECT_EQ(cleanRequests[0].paths.size(), 4);
  EXPECT_TRUE(cleanRequests[0].toTrash);
  EXPECT_EQ(cleanRequests[0].action, QStringLiteral("Project build output"));
  ASSERT_EQ(state().projects->size(), 1);
  EXPECT_EQ(state().projects->first().reclaimableBytes, 300);
  EXPECT_EQ(state().cleanedCount, 1);
  EXPECT_EQ(state().failedCount, 1);
  EXPECT_EQ(state().cleanedBytes, 350);
  EXPECT_TRUE(state().selected.isEmpty());
}

TEST_F(ProjectsFlow, AFailedCleanCountsEveryPathAndFreesNothing) {
  notifier->scan();
  answer({project("/src/a", {{"target", 100}, {"build", 200}})});
  notifier->selectAll();
  QPromise<CleanResultData> failing;
  failing.start();
  failing.setException(std::make_exception_ptr(std::runtime_error("core gone")));
  failing.finish();
  cleanAnswer = failing.future();
  auto done = notifier->cleanSelected();
  ASSERT_TRUE(waitUntil([&] { return done.isFinished(); }));
  EXPECT_EQ(state().failedCount, 2);
  EXPECT_EQ(state().cleanedBytes, 0);
  EXPECT_EQ(state().projects->size(), 1);
  EXPECT_TRUE(state().selected.isEmpty());
}

TEST(ProjectViews, RowsAndThresholdChoices) {
  const auto en = catalogue("en");
  const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000 + 36 * 3600);
  const ViewContext context{*en, QLocale(QLocale::English), QStringLiteral("macos"), now,
                            std::nullopt};
  IdleProject venv = IdleProject::fromData(
      project("/src/tool", {{"target", 1024}, {".venv", 2048}}, {"rust", "python", "zig"}));
  const ProjectRowView row = projectRowView(venv, true, context);
  EXPECT_EQ(row.name, QStringLiteral("tool"));
  EXPECT_EQ(row.kinds, QStringLiteral("Rust · Python · zig"));
  EXPECT_EQ(row.outputs, QStringLiteral("target  1.0 KB   ·   .venv  2.0 KB"));
  EXPECT_EQ(row.lastChange, QStringLiteral("Last change 1 day ago"));
  EXPECT_FALSE(row.venvNote.isEmpty());
  EXPECT_EQ(row.accessibleName, QStringLiteral("tool, 3.0 KB, Selected"));
  const ViewContext sooner{*en, QLocale(QLocale::English), QStringLiteral("macos"),
                           QDateTime::fromSecsSinceEpoch(1700000000 + 20 * 3600), std::nullopt};
  EXPECT_EQ(projectRowView(venv, false, sooner).lastChange,
            QStringLiteral("Last change 0 days ago"));

  ProjectsState state;
  state.roots = {"/src"};
  state.idleDays = 14;
  const ProjectsTabView view = projectsTabView(state, context);
  ASSERT_EQ(view.idleChoices.size(), 6);
  EXPECT_EQ(view.idleChoices.last().label, QStringLiteral("Untouched for 14 days"));
  EXPECT_EQ(view.idleDays, 14);
  EXPECT_EQ(view.content, QStringLiteral("notScanned"));
  ProjectsState none;
  EXPECT_FALSE(projectsTabView(none, context).hasFolders);
  EXPECT_EQ(projectsTabView(none, context).content, QStringLiteral("intro"));
}

}  // namespace
}  // namespace zt::app::cleaner
