// The startup items, system add-ons and browser extensions tabs' state.

#include <gtest/gtest.h>

#include "apps_state/fakes.h"
#include "features/apps/state/browser_extensions_notifier.h"
#include "features/apps/state/startup_notifier.h"
#include "features/apps/state/system_addons_notifier.h"
#include "support/bridge_test_support.h"

namespace zt::app::apps {
namespace {

using testing::FakeAppsCore;
using testing::FakeAppsFeedback;
using zt::app::testing::settle;

StartupItemData item(const QString& id, bool enabled, quint8 kind = 1, bool readOnly = false) {
  return StartupItemData(id, "Item " + id, "/L/" + id + ".plist", kind, enabled, 0, "Launch agent",
                         readOnly);
}

class StartupTest : public ::testing::Test {
 protected:
  void load(const QList<StartupItemData>& items) {
    QFuture<void> loading = notifier.loadItems();
    core->startup.answer(items);
    ASSERT_TRUE(settle(loading));
  }
  std::shared_ptr<FakeAppsCore> core = std::make_shared<FakeAppsCore>();
  StartupNotifier notifier{core};
};

TEST_F(StartupTest, SwitchesEveryItemOfTheIdOnce) {
  load({item("a", true), item("b", false, 3), item("a", true, 2)});
  EXPECT_EQ(notifier.state().enabledCount(), 2);
  QFuture<bool> first = notifier.toggleItem(notifier.state().items.at(0));
  QFuture<bool> again = notifier.toggleItem(notifier.state().items.at(2));
  EXPECT_TRUE(again.isFinished());
  EXPECT_FALSE(again.result());
  EXPECT_EQ(notifier.state().togglingIds, QStringList{"a"});
  EXPECT_EQ(core->calls, QStringList{"switch /L/a.plist off"});
  core->switched.answer(true);
  ASSERT_TRUE(zt::app::testing::spinUntil([&] { return core->startupLoads == 2; }));
  core->startup.answer({item("a", false), item("b", false, 3), item("a", false, 2)});
  ASSERT_TRUE(settle(first));
  EXPECT_TRUE(first.result());
  EXPECT_FALSE(notifier.state().items.at(0).enabled());
  EXPECT_FALSE(notifier.state().items.at(2).enabled());
  EXPECT_EQ(notifier.state().items.at(2).kind(), 2);
  EXPECT_TRUE(notifier.state().togglingIds.isEmpty());
}

// A switched item reads at once as the core lists it again; when it cannot be read again, one
// switched off no longer says it runs at login.
TEST_F(StartupTest, ASwitchedItemReadsAsItNowIs) {
  const auto entry = [](bool enabled, const QString& description) {
    return StartupItemData("sync.desktop", "Sync", "/home/ann/.config/autostart/sync.desktop", 1,
                           enabled, 1, description, false);
  };
  load({entry(true, "Runs: sync | Runs at login")});
  QFuture<bool> off = notifier.toggleItem(notifier.state().items.at(0));
  core->switched.answer(true);
  ASSERT_TRUE(zt::app::testing::spinUntil([&] { return core->startupLoads == 2; }));
  core->startup.fail("the core is busy");
  ASSERT_TRUE(settle(off));
  EXPECT_EQ(notifier.state().items.at(0), entry(false, "Runs: sync"));

  QFuture<bool> on = notifier.toggleItem(notifier.state().items.at(0));
  core->switched.answer(true);
  ASSERT_TRUE(zt::app::testing::spinUntil([&] { return core->startupLoads == 3; }));
  core->startup.answer({entry(true, "Runs: sync | Runs at login")});
  ASSERT_TRUE(settle(on));
  EXPECT_EQ(notifier.state().items.at(0), entry(true, "Runs: sync | Runs at login"));
  EXPECT_EQ(core->startupLoads, 3);
}

TEST_F(StartupTest, RefusalsAndFailures) {
  load({item("ro", true, 2, true), item("x", true)});
  QFuture<bool> readOnly = notifier.toggleItem(notifier.state().items.at(0));
  EXPECT_FALSE(readOnly.result());
  EXPECT_TRUE(core->calls.isEmpty());

  QFuture<bool> declined = notifier.toggleItem(notifier.state().items.at(1));
  core->switched.answer(false);
  ASSERT_TRUE(settle(declined));
  EXPECT_FALSE(declined.result());
  EXPECT_TRUE(notifier.state().items.at(1).enabled());

  QFuture<bool> failed = notifier.toggleItem(notifier.state().items.at(1));
  core->switched.fail("gone");
  ASSERT_TRUE(settle(failed));
  EXPECT_FALSE(failed.result());
  EXPECT_EQ(notifier.state().errorMessage, "gone");
  EXPECT_TRUE(notifier.state().togglingIds.isEmpty());
}

TEST_F(StartupTest, SectionsByKind) {
  load({item("a", true, 0), item("b", true, 9), item("c", true, 0), item("d", true, 3)});
  EXPECT_EQ(notifier.state().itemsOfKind(0).size(), 2);
  EXPECT_EQ(notifier.state().itemsOfKind(1).size(), 0);
  EXPECT_EQ(notifier.state().items.size(), 4);
}

SystemAddon addon(const QString& label, AddonType type, bool apple = false) {
  SystemAddon a;
  a.label = label;
  a.displayName = label.section('.', -1);
  a.type = type;
  a.isApple = apple;
  return a;
}

TEST(SystemAddonsState, HidingFilterSearchAndGroups) {
  SystemAddonsState state;
  state.addons = {
      addon("com.apple.a", AddonType::systemAgent, true), addon("com.x.sync", AddonType::userAgent),
      addon("com.y.helper", AddonType::globalDaemon), addon("com.z.updater", AddonType::userAgent)};
  EXPECT_EQ(state.filteredAddons().size(), 3);
  EXPECT_EQ(state.countOf(AddonType::systemAgent), 1);
  const QList<AddonGroup> groups = state.groupedAddons();
  ASSERT_EQ(groups.size(), 2);
  EXPECT_EQ(groups.at(0).type, AddonType::userAgent);
  EXPECT_EQ(groups.at(0).addons.size(), 2);
  state.filterType = AddonType::systemAgent;
  EXPECT_TRUE(state.filteredAddons().isEmpty());
  state.hideApple = false;
  EXPECT_EQ(state.filteredAddons().size(), 1);
  state.filterType.reset();
  state.searchQuery = "HELP";
  EXPECT_EQ(state.filteredAddons().size(), 1);
  state.searchQuery = " ";
  EXPECT_TRUE(state.filteredAddons().isEmpty());
}

class FakeAddonService : public SystemAddonService {
 public:
  FakeAddonService() : SystemAddonService(nullptr, {}) {}
  QFuture<QList<SystemAddon>> scanAll() override {
    promise = std::make_shared<QPromise<QList<SystemAddon>>>();
    promise->start();
    return promise->future();
  }
  std::shared_ptr<QPromise<QList<SystemAddon>>> promise;
};

TEST(SystemAddonsNotifier, ScanKeepsTheChoicesAndLateAnswersAreDropped) {
  auto service = std::make_shared<FakeAddonService>();
  auto notifier = std::make_unique<SystemAddonsNotifier>(service);
  notifier->toggleHideApple();
  notifier->setSearch("x");
  QFuture<void> scan = notifier->scan();
  EXPECT_TRUE(notifier->state().isLoading);
  service->promise->addResult(QList<SystemAddon>{addon("com.x.sync", AddonType::userAgent)});
  service->promise->finish();
  ASSERT_TRUE(settle(scan));
  EXPECT_FALSE(notifier->state().hideApple);
  EXPECT_EQ(notifier->state().searchQuery, "x");
  EXPECT_EQ(notifier->state().addons.size(), 1);

  QFuture<void> late = notifier->scan();
  notifier.reset();
  service->promise->setException(std::make_exception_ptr(std::runtime_error("late")));
  service->promise->finish();
  ASSERT_TRUE(settle(late));
}

BrowserExtension extension(const QString& name, BrowserKind browser, const QString& profile,
                           const QString& path = {}) {
  BrowserExtension e;
  e.id = name.toLower() + "-id";
  e.name = name;
  e.browser = browser;
  e.profile = profile;
  e.path = path;
  e.description = "does " + name;
  return e;
}

TEST(BrowserExtensionsState, ChipsGroupsAndSearch) {
  BrowserExtensionsState state;
  state.extensions = {extension("Blocker", BrowserKind::chrome, "Person 1"),
                      extension("Notes", BrowserKind::chrome, "Work"),
                      extension("Reader", BrowserKind::firefox, "abc.default"),
                      extension("Pass", BrowserKind::chrome, "Person 1")};
  EXPECT_EQ(state.detectedBrowsers(),
            (QList<BrowserKind>{BrowserKind::chrome, BrowserKind::firefox}));
  const QList<ExtensionGroup> groups = state.groupedExtensions();
  ASSERT_EQ(groups.size(), 3);
  EXPECT_EQ(groups.at(0).title, "Chrome · Person 1");
  EXPECT_EQ(groups.at(0).extensions.size(), 2);
  EXPECT_EQ(groups.at(1).title, "Chrome · Work");
  state.searchQuery = "DOES NOTES";
  EXPECT_EQ(state.filteredExtensions().size(), 1);
  state.searchQuery = "reader-id";
  EXPECT_EQ(state.filteredExtensions().size(), 1);
  EXPECT_EQ(state.countOf(BrowserKind::chrome), 3);
  state.searchQuery.clear();
  state.filterBrowser = BrowserKind::firefox;
  EXPECT_EQ(state.filteredExtensions().size(), 1);
}

class FakeExtensionService : public BrowserExtensionService {
 public:
  FakeExtensionService() : BrowserExtensionService(nullptr, {}, {}) {}
  QFuture<ExtensionScan> scanAll() override {
    promise = std::make_shared<QPromise<ExtensionScan>>();
    promise->start();
    return promise->future();
  }
  std::shared_ptr<QPromise<ExtensionScan>> promise;
};

TEST(BrowserExtensionsNotifier, ScanClearsTheFilterAndLogsFailures) {
  auto service = std::make_shared<FakeExtensionService>();
  auto feedback = std::make_shared<FakeAppsFeedback>();
  BrowserExtensionsNotifier notifier(service, feedback);
  notifier.setFilter(BrowserKind::chrome);
  notifier.setSearch("x");
  QFuture<void> scan = notifier.scan();
  EXPECT_TRUE(notifier.state().isLoading);
  EXPECT_EQ(notifier.state().filterBrowser, std::nullopt);
  service->promise->addResult(
      ExtensionScan{{extension("A", BrowserKind::chrome, "Default")}, {BrowserKind::safari}});
  service->promise->finish();
  ASSERT_TRUE(settle(scan));
  EXPECT_EQ(notifier.state().extensions.size(), 1);
  EXPECT_EQ(notifier.state().refused, QList<BrowserKind>{BrowserKind::safari});
  EXPECT_EQ(notifier.state().searchQuery, "");

  QFuture<void> failing = notifier.scan();
  service->promise->setException(std::make_exception_ptr(std::runtime_error("boom")));
  service->promise->finish();
  ASSERT_TRUE(settle(failing));
  EXPECT_EQ(notifier.state().error, "boom");
  EXPECT_TRUE(notifier.state().extensions.isEmpty());
  EXPECT_EQ(feedback->events, QStringList{"error browser extension scan failed: boom"});
}

}  // namespace
}  // namespace zt::app::apps
