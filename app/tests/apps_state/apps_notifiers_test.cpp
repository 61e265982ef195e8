// The installed list and the uninstall flow against a fake core.

#include <gtest/gtest.h>

#include "apps_state/fakes.h"
#include "features/apps/state/installed_apps_notifier.h"
#include "features/apps/state/uninstall_notifier.h"
#include "support/bridge_test_support.h"

namespace zt::app::apps {
namespace {

using testing::FakeAppsCore;
using testing::FakeAppsFeedback;
using zt::app::testing::settle;

InstalledAppData app(const QString& name, const QString& path, quint64 size = 1000,
                     const QString& bundleId = "com.example.tool", quint8 source = 2,
                     const QString& publisher = {}) {
  return InstalledAppData(name, bundleId, path, "1.0", size, std::nullopt, source, publisher);
}

LeftoverFileData leftover(const QString& path, quint64 size, const QString& category,
                          quint8 risk = 0, std::optional<QString> refusal = std::nullopt) {
  return LeftoverFileData(path, size, category, risk, std::move(refusal));
}

TEST(InstalledAppsState, SearchAndSort) {
  InstalledAppsState state;
  state.apps = {app("zeta", "/A/z.app", 5, "org.z.zeta"),
                app("Alpha", "/A/a.app", 50, "com.a.alpha"),
                app("Mid tool", "/A/m.app", 20, "net.m.mid", 2, "Spaced Maker")};
  auto names = [](const QList<InstalledAppData>& apps) {
    QStringList out;
    for (const auto& a : apps) out << a.name();
    return out;
  };
  EXPECT_EQ(names(state.filteredApps()), (QStringList{"Alpha", "Mid tool", "zeta"}));
  state.sortMode = AppSortMode::size;
  EXPECT_EQ(names(state.filteredApps()), (QStringList{"Alpha", "Mid tool", "zeta"}));
  state.searchQuery = " ";
  EXPECT_EQ(names(state.filteredApps()), (QStringList{"Mid tool"}));
  state.searchQuery = "ORG.Z";
  EXPECT_EQ(names(state.filteredApps()), (QStringList{"zeta"}));
  state.searchQuery = "maker";
  EXPECT_EQ(names(state.filteredApps()), (QStringList{"Mid tool"}));
}

TEST(InstalledAppsState, SourcesAscending) {
  InstalledAppsState state;
  state.apps = {app("a", "/a", 1, "x", 7), app("b", "/b", 1, "x", 1), app("c", "/c", 1, "x", 7)};
  EXPECT_EQ(state.sources(), (QList<quint8>{1, 7}));
}

class InstalledAppsTest : public ::testing::Test {
 protected:
  std::shared_ptr<FakeAppsCore> core = std::make_shared<FakeAppsCore>();
  InstalledAppsNotifier notifier{core};
};

TEST_F(InstalledAppsTest, OneScanAtATimeAndFailuresKeepTheList) {
  QFuture<void> first = notifier.loadApps();
  notifier.loadApps();
  EXPECT_EQ(core->scans, 1);
  EXPECT_TRUE(notifier.state().isLoading);
  core->apps.answer({app("Tool", "/A/Tool.app")});
  ASSERT_TRUE(settle(first));
  EXPECT_FALSE(notifier.state().isLoading);
  ASSERT_EQ(notifier.state().apps.size(), 1);

  QFuture<void> second = notifier.loadApps();
  core->apps.fail("core gone");
  ASSERT_TRUE(settle(second));
  EXPECT_EQ(notifier.state().errorMessage, "core gone");
  EXPECT_EQ(notifier.state().apps.size(), 1);

  QFuture<void> third = notifier.loadApps();
  EXPECT_EQ(notifier.state().errorMessage, std::nullopt);
  core->apps.answer({});
  ASSERT_TRUE(settle(third));
}

class UninstallTest : public ::testing::Test {
 protected:
  void TearDown() override {
    core->closeOpenCalls();
    zt::app::testing::drainEvents();
  }
  UninstallNotifier& make(UninstallNotifier::Options options = {}) {
    made = std::make_unique<UninstallNotifier>(core, installed, feedback, std::move(options));
    return *made;
  }
  void loadInstalled(const QList<InstalledAppData>& apps) {
    QFuture<void> load = installed.loadApps();
    core->apps.answer(apps);
    ASSERT_TRUE(settle(load));
  }
  // Starts the flow and answers the leftover search.
  void open(UninstallNotifier& notifier, const InstalledAppData& target,
            const QList<LeftoverFileData>& found) {
    QFuture<void> started = notifier.startUninstall(target);
    EXPECT_EQ(notifier.state().status, UninstallStatus::scanningLeftovers);
    core->leftovers.answer(found);
    ASSERT_TRUE(settle(started));
  }

  std::shared_ptr<FakeAppsCore> core = std::make_shared<FakeAppsCore>();
  std::shared_ptr<FakeAppsFeedback> feedback = std::make_shared<FakeAppsFeedback>();
  InstalledAppsNotifier installed{core};
  const InstalledAppData tool = app("Tool", "/Applications/Tool.app", 4096);
  std::unique_ptr<UninstallNotifier> made;
};

TEST_F(UninstallTest, SameNameInTwoFoldersKeepsTheData) {
  loadInstalled({tool, app("tool ", "/Users/ann/Applications/Tool.app")});
  UninstallNotifier& notifier = make();
  QFuture<void> started = notifier.startUninstall(tool);
  ASSERT_TRUE(settle(started));
  EXPECT_EQ(notifier.state().status, UninstallStatus::confirming);
  EXPECT_TRUE(notifier.state().dataKeptForOtherInstall);
  EXPECT_TRUE(notifier.state().leftovers.isEmpty());
  EXPECT_FALSE(core->calls.join('\n').contains("leftovers"));
  EXPECT_EQ(notifier.state().removalCount(), 1);
  EXPECT_EQ(notifier.state().removalSize(), 4096);
}

// Which leftovers start ticked, in every category alike: a name that is the bundle identifier
// or the application's whole name. One word of the name, the name inside a longer one and a
// leftover the uninstaller would refuse start unticked.
TEST_F(UninstallTest, OnlyNamesCertainToBeTheApplicationsStartTicked) {
  struct Named {
    QString name;
    bool ticked;
  };
  const QList<std::pair<InstalledAppData, QList<Named>>> apps{
      {app("ZT Audit Sample", "/Applications/ZT Audit Sample.app", 1, "org.zt.AuditSample"),
       {{"org.zt.AuditSample", true},
        {"org.zt.auditsample.plist", true},
        {"TEAM.org.zt.AuditSample", true},
        {"org.zt.AuditSample.helper", true},
        {"ZT Audit Sample", true},
        {"zt-audit-sample", true},
        {"zt_audit_sample.conf", true},
        {"sample-history", false},
        {"audit", false},
        {"org.zt.AuditSampleHelper", false},
        {"my-zt-audit-sample-archive", false}}},
      {app("Notes", "/Applications/Notes.app", 1, "notes"),
       {{"notes", true},
        {"Notes.desktop", true},
        {".notes", true},
        {"joplin-notes", false},
        {"my-notes-archive", false},
        {"notes-history", false}}},
  };
  const QStringList categories{"appSupport",   "preferences", "cache",      "logs",
                               "launchAgent",  "container",   "savedState", "cookies",
                               "crashReports", "autostart"};
  for (const auto& [target, names] : apps) {
    loadInstalled({target});
    UninstallNotifier& notifier = make();
    QList<LeftoverFileData> found;
    QStringList ticked;
    for (const QString& category : categories) {
      for (const Named& named : names) {
        const QString path = "/h/" + category + "/" + named.name;
        found << leftover(path, 1, category);
        if (named.ticked) ticked << path;
      }
      // Named after the application, but a link to a place the uninstaller takes nothing from.
      found << leftover("/h/" + category + "/" + names.first().name + ".link", 0, category, 0,
                        QStringLiteral("link to /usr/share/doc"));
    }
    open(notifier, target, found);
    EXPECT_EQ(notifier.state().selectedPaths, ticked) << target.name().toStdString();
    for (const QString& category : categories) {
      const QString link = "/h/" + category + "/" + names.first().name + ".link";
      notifier.togglePath(link);
      notifier.toggleCategory(category);
      EXPECT_FALSE(notifier.state().selectedPaths.contains(link)) << link.toStdString();
    }
  }
}

TEST_F(UninstallTest, CategoryTogglesAndSummary) {
  loadInstalled({tool});
  UninstallNotifier& notifier = make();
  open(
      notifier, tool,
      {leftover("/c/com.example.tool", 100, "cache"), leftover("/c/tool-b", 200, "cache"),
       leftover("/l/tool.log", 50, "logs"), leftover("/c/tool-link", 0, "cache", 0, "link to /x")});
  EXPECT_EQ(notifier.state().selectedPaths, (QStringList{"/c/com.example.tool", "/l/tool.log"}));
  EXPECT_FALSE(notifier.state().categoryTicked("cache"));
  notifier.toggleCategory("cache");
  EXPECT_TRUE(notifier.state().categoryTicked("cache"));
  EXPECT_EQ(notifier.state().selectedPaths.size(), 3);
  notifier.toggleCategory("cache");
  EXPECT_EQ(notifier.state().selectedPaths, QStringList{"/l/tool.log"});
  notifier.togglePath("/l/tool.log");
  EXPECT_EQ(notifier.state().removalCount(), 1);
  EXPECT_EQ(notifier.state().removalSize(), 4096);
  EXPECT_EQ(notifier.state().totalLeftoverSize(), 350);
  ASSERT_EQ(notifier.state().groupedLeftovers().size(), 2);
}

TEST_F(UninstallTest, ConfirmRecordsAndRescans) {
  loadInstalled({tool});
  UninstallNotifier& notifier = make();
  open(notifier, tool, {leftover("/c/tool", 100, "cache")});
  notifier.setToTrash(false);
  QFuture<void> done = notifier.confirmUninstall();
  EXPECT_EQ(notifier.state().status, UninstallStatus::uninstalling);
  EXPECT_EQ(core->calls.last(), "uninstall Tool /Applications/Tool.app [/c/tool] delete");
  core->uninstall.answer(UninstallResultData(4196, 2, 0, {}, {"/Applications/Tool.app/", "/c/tool"},
                                             false, QString(), QString()));
  ASSERT_TRUE(settle(done));
  EXPECT_EQ(notifier.state().status, UninstallStatus::complete);
  EXPECT_TRUE(notifier.state().appRemoved());
  EXPECT_EQ(feedback->events, QStringList{"activity Tool 4196 success"});
  EXPECT_EQ(core->scans, 2);
  EXPECT_TRUE(installed.state().isLoading);
}

TEST_F(UninstallTest, ResultWithoutTheBundleIsNotRemoved) {
  loadInstalled({tool});
  UninstallNotifier& notifier = make();
  open(notifier, tool, {});
  QFuture<void> done = notifier.confirmUninstall();
  core->uninstall.answer(UninstallResultData(
      0, 0, 1, {"\tBlocked: /Applications/Tool.app (protected)"}, {}, true, QString(), QString()));
  ASSERT_TRUE(settle(done));
  EXPECT_FALSE(notifier.state().appRemoved());
  // Never "uninstalled (0 B freed)": the record says it stayed, and why.
  EXPECT_EQ(feedback->events,
            QStringList{"not uninstalled Tool: \tBlocked: /Applications/Tool.app (protected)"});
}

TEST_F(UninstallTest, FailedUninstallStaysToSayWhy) {
  loadInstalled({tool});
  UninstallNotifier& notifier = make();
  open(notifier, tool, {});
  QFuture<void> done = notifier.confirmUninstall();
  core->uninstall.fail("bridge closed");
  ASSERT_TRUE(settle(done));
  EXPECT_EQ(notifier.state().status, UninstallStatus::error);
  EXPECT_TRUE(notifier.state().uninstallFailed);
  EXPECT_EQ(notifier.state().errorMessage, "bridge closed");
  EXPECT_TRUE(feedback->events.isEmpty());
  notifier.reset();
  EXPECT_EQ(notifier.state().status, UninstallStatus::idle);
}

TEST_F(UninstallTest, FailedLeftoverSearchReturnsToTheList) {
  loadInstalled({tool});
  UninstallNotifier& notifier = make();
  QFuture<void> started = notifier.startUninstall(tool);
  core->leftovers.fail("no");
  ASSERT_TRUE(settle(started));
  EXPECT_EQ(notifier.state().status, UninstallStatus::error);
  EXPECT_FALSE(notifier.state().uninstallFailed);
}

TEST_F(UninstallTest, LinuxPlanAndTheUninstallButton) {
  loadInstalled({tool});
  UninstallNotifier::Options options;
  options.isLinux = true;
  options.linuxPlanOf = [this](const QString& path) { return core->linuxUninstallPlan(path); };
  UninstallNotifier& notifier = make(options);
  QFuture<void> started = notifier.startUninstall(tool);
  core->plan.answer(std::nullopt);
  ASSERT_TRUE(zt::app::testing::spinUntil([&] { return notifier.state().linuxPlanRead; }));
  core->leftovers.answer({});
  ASSERT_TRUE(settle(started));
  EXPECT_TRUE(notifier.state().planMissing());
  EXPECT_FALSE(notifier.state().canConfirm(false));
  QFuture<void> refused = notifier.confirmUninstall();
  EXPECT_TRUE(refused.isFinished());
  EXPECT_FALSE(core->calls.join('\n').contains("uninstall "));
}

TEST(UninstallState, ButtonWaitsForTheRunningApp) {
  UninstallState state;
  state.status = UninstallStatus::confirming;
  EXPECT_TRUE(state.canConfirm(std::nullopt));
  EXPECT_TRUE(state.canConfirm(false));
  EXPECT_FALSE(state.canConfirm(true));
}

TEST(UninstallState, TrailingSeparatorsAndEmptyAppPath) {
  UninstallState state;
  state.appPath = "/Applications/Tool.app";
  state.result =
      UninstallResultData(0, 1, 0, {}, {"/Applications/Tool.app//"}, true, QString(), QString());
  EXPECT_TRUE(state.appRemoved());
  state.result =
      UninstallResultData(0, 1, 0, {}, {"/Applications/Tool.app.old"}, true, QString(), QString());
  EXPECT_FALSE(state.appRemoved());
  // A package tool removed the application; its entry (a -common package's) may stay.
  state.appPath = "/usr/share/applications/zta-vi.desktop";
  state.result = UninstallResultData(0, 1, 0, {}, {}, true, "zta-vi",
                                     "pkexec /usr/bin/apt-get remove --yes -- zta-vi");
  EXPECT_TRUE(state.appRemoved());
  state.appPath.clear();
  EXPECT_TRUE(state.appRemoved());
}

TEST(UninstallState, OtherInstallRule) {
  const QList<InstalledAppData> apps{app("Tool", "/A/Tool.app"), app("Other", "/B/Other.app")};
  EXPECT_FALSE(hasOtherInstall(apps, app("Tool", "/A/Tool.app")));
  EXPECT_TRUE(hasOtherInstall(apps, app(" TOOL", "/C/Tool.app")));
}

}  // namespace
}  // namespace zt::app::apps
