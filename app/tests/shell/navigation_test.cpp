#include <gtest/gtest.h>

#include <QFile>

#include "core/router/nav_item.h"
#include "core/router/nav_marks.h"
#include "core/router/nav_marks_notifier.h"
#include "core/router/page_routes.h"
#include "core/router/router_notifier.h"
#include "core/router/shell_settings.h"
#include "l10n/app_localizations_en.h"

namespace zt::app {
namespace {

TEST(NavItem, RoutesMapBackToTheirItemsAndEverythingElseToTheDashboard) {
  for (int i = 0; i < nav_item::kCount; ++i) {
    const NavItem item = nav_item::fromIndex(i);
    EXPECT_EQ(nav_item::fromRoute(nav_item::route(item)), item)
        << nav_item::name(item).toStdString();
  }
  for (const char* path : {"/onboarding", "/cleaner/", "", "/Cleaner", "/unknown"}) {
    EXPECT_EQ(nav_item::fromRoute(QString::fromLatin1(path)), NavItem::dashboard) << path;
  }
}

TEST(NavItem, GroupsHoldTheItemsInSidebarOrder) {
  const auto& groups = nav_item::groups();
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_EQ(groups[0].second, (std::vector<NavItem>{NavItem::dashboard}));
  EXPECT_EQ(groups[1].second,
            (std::vector<NavItem>{NavItem::cleaner, NavItem::security, NavItem::monitor,
                                  NavItem::files, NavItem::network, NavItem::apps}));
  EXPECT_EQ(groups[2].second, (std::vector<NavItem>{NavItem::tools}));
  EXPECT_EQ(groups[3].first, NavGroup::foot);
  EXPECT_EQ(groups[3].second, (std::vector<NavItem>{NavItem::settings}));
}

TEST(NavItem, LabelsAndHeadingsComeFromTheCatalogue) {
  AppLocalizationsEn en;
  EXPECT_EQ(nav_item::localizedLabel(NavItem::files, en), QStringLiteral("Disk & Files"));
  EXPECT_EQ(nav_item::localizedLabel(NavItem::settings, en), QStringLiteral("Settings"));
  EXPECT_EQ(nav_item::groupHeading(NavGroup::workshop, en), QStringLiteral("Workshop"));
  EXPECT_TRUE(nav_item::groupHeading(NavGroup::foot, en).isEmpty());
  for (int i = 0; i < nav_item::kCount; ++i) {
    EXPECT_FALSE(nav_item::localizedLabel(nav_item::fromIndex(i), en).isEmpty()) << i;
  }
}

TEST(PageRoutes, EveryItemOpensItsOwnPageComponentOfTheModule) {
  for (int i = 0; i < nav_item::kCount; ++i) {
    const NavItem item = nav_item::fromIndex(i);
    const QString path = page_routes::componentPath(item);
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/App/") + path))
        << nav_item::name(item).toStdString() << ": " << path.toStdString();
    EXPECT_NE(path, QLatin1String(page_routes::kPageFramePath))
        << nav_item::name(item).toStdString() << " is still an empty frame";
    EXPECT_EQ(page_routes::componentUrl(item).toString(), QStringLiteral("qrc:/App/") + path);
  }
  EXPECT_EQ(page_routes::componentPath(NavItem::cleaner),
            QStringLiteral("features/cleaner/views/CleanerPage.qml"));
  EXPECT_EQ(page_routes::componentPath(NavItem::dashboard),
            QStringLiteral("features/dashboard/views/DashboardPage.qml"));
}

TEST(NavItem, MarkerFollowsTheBrightness) {
  EXPECT_NE(nav_item::marker(NavItem::cleaner, true), nav_item::marker(NavItem::cleaner, false));
  EXPECT_EQ(nav_item::marker(NavItem::cleaner, true).alpha(), 255);
}

TEST(Router, RedirectsFollowTheOnboardingFlag) {
  struct Case {
    const char* path;
    bool done;
    const char* expected;
  };
  const Case cases[] = {
      {"/settings", false, "/onboarding"},   {"/", false, "/onboarding"},
      {"/onboarding", false, "/onboarding"}, {"/onboarding", true, "/"},
      {"/settings", true, "/settings"},      {"/bogus", true, "/"},
  };
  for (const Case& c : cases) {
    MemoryShellSettings settings;
    settings.onboardingDone = c.done;
    RouterNotifier router(settings);
    router.go(QString::fromLatin1(c.path));
    EXPECT_EQ(router.location(), QString::fromLatin1(c.expected)) << c.path << " done=" << c.done;
  }
}

TEST(Router, StartsAtTheDashboardAndReadsTheFlagOnEveryNavigation) {
  MemoryShellSettings settings;
  settings.onboardingDone = false;
  RouterNotifier router(settings);
  EXPECT_EQ(router.location(), QStringLiteral("/onboarding"));
  EXPECT_FALSE(router.inShell());
  EXPECT_EQ(router.pageKey(), QStringLiteral("onboarding"));
  settings.onboardingDone = true;
  router.go(QStringLiteral("/onboarding"));
  EXPECT_EQ(router.location(), QStringLiteral("/"));
  router.go(QStringLiteral("/network"));
  EXPECT_TRUE(router.inShell());
  EXPECT_EQ(router.currentItem(), NavItem::network);
  EXPECT_EQ(router.pageKey(), QStringLiteral("network"));
}

TEST(NavMarks, RunningMarks) {
  NavMarkSources sources;
  sources.smartScanRunning = true;
  sources.cleaning = true;
  sources.junkScanning = true;
  NavMarks marks = computeNavMarks(sources);
  EXPECT_EQ(marks.running.at(NavItem::dashboard), NavRunning::mission);
  EXPECT_EQ(marks.running.at(NavItem::cleaner), NavRunning::cleaning);
  sources.cleaning = false;
  marks = computeNavMarks(sources);
  EXPECT_EQ(marks.running.at(NavItem::cleaner), NavRunning::scanning);
  EXPECT_TRUE(computeNavMarks({}).running.empty());
}

TEST(NavMarks, KeepsTheMostSevereFindingPerPage) {
  using S = FindingSeverity;
  const NavMarks a = computeNavMarks(
      {false,
       false,
       false,
       {{FindingKind::reclaimableJunk, S::advisory}, {FindingKind::reclaimableJunk, S::critical}}});
  EXPECT_EQ(a.conditions.at(NavItem::cleaner), S::critical);
  const NavMarks b = computeNavMarks({false,
                                      false,
                                      false,
                                      {{FindingKind::reclaimableJunk, S::critical},
                                       {FindingKind::reclaimableJunk, S::important}}});
  EXPECT_EQ(b.conditions.at(NavItem::cleaner), S::critical);
  const NavMarks c = computeNavMarks({false,
                                      false,
                                      false,
                                      {{FindingKind::securityCheck, S::important},
                                       {FindingKind::diskPressure, S::advisory},
                                       {FindingKind::riskyExtensions, S::advisory},
                                       {FindingKind::driveHealth, S::critical},
                                       {FindingKind::other, S::critical}}});
  EXPECT_EQ(c.conditions.size(), 4u);
  EXPECT_EQ(c.conditions.at(NavItem::security), S::important);
  EXPECT_EQ(c.conditions.at(NavItem::files), S::advisory);
  EXPECT_EQ(c.conditions.at(NavItem::apps), S::advisory);
  EXPECT_EQ(c.conditions.at(NavItem::monitor), S::critical);
}

TEST(NavMarks, NotifierSignalsOnlyWhenTheMarksChange) {
  NavMarksNotifier notifier;
  int emitted = 0;
  QObject::connect(&notifier, &NavMarksNotifier::stateChanged, [&] { ++emitted; });
  NavMarkSources sources;
  sources.junkScanning = true;
  notifier.setSources(sources);
  notifier.setSources(sources);
  EXPECT_EQ(emitted, 1);
  EXPECT_EQ(notifier.marks().running.at(NavItem::cleaner), NavRunning::scanning);
}

TEST(SidebarExpanded, StartsFromThePreferenceAndTogglesForTheRunOnly) {
  MemoryShellSettings settings;
  SidebarExpandedNotifier sidebar(settings.sidebarExpanded());
  EXPECT_TRUE(sidebar.expanded());
  sidebar.toggle();
  EXPECT_FALSE(sidebar.expanded());
  EXPECT_TRUE(settings.expanded);
  // A new run starts from the preference again.
  EXPECT_TRUE(SidebarExpandedNotifier(settings.sidebarExpanded()).expanded());
}

}  // namespace
}  // namespace zt::app
