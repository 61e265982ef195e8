#include "support/page_tabs.h"

#include <gtest/gtest.h>

#include "support/page_view_test.h"
#include "support/view_driver.h"

namespace zt::test {

namespace {

// The shown tabs of a bar, in the order the bar lays them out.
void collectTabs(QQuickItem* item, QList<QQuickItem*>& tabs) {
  if (!item || !item->isVisible()) return;
  if (item->property("naturalWidth").isValid() && item->property("selected").isValid()) {
    tabs << item;
    return;
  }
  for (QQuickItem* child : item->childItems()) collectTabs(child, tabs);
}

QList<QQuickItem*> tabsOf(QQuickItem* root, const QString& bar) {
  QList<QQuickItem*> tabs;
  collectTabs(findItem(root, bar, true), tabs);
  return tabs;
}

}  // namespace

QList<QQuickItem*> tabsUnder(QQuickItem* item) {
  QList<QQuickItem*> tabs;
  collectTabs(item, tabs);
  return tabs;
}

const QList<PageTabs>& pageTabs() {
  static const QList<PageTabs> kPages = {
      {"cleaner",
       "cleaner.tabs",
       {{"Junk Cleaner", "cleaner.junk"},
        {"Browsers", "cleaner.browsers"},
        {"Projects", "cleaner.projects"},
        {"Maintenance", "cleaner.maintenance"}}},
      {"monitor",
       "monitor.tabs",
       {{"Overview", "monitor.overview"},
        {"Processes", "monitor.processes"},
        {"Background Apps", "monitor.background"},
        {"Battery", "monitor.battery", true},
        {"Disk Health", "monitor.disks"}}},
      {"security",
       "security.tabs",
       {{"Audit", "security.audit"},
        {"Privacy", "security.privacy"},
        {"Integrity", "security.integrity"},
        {"Malware", "security.malware"},
        {"Quarantine", "security.quarantine"}}},
      {"apps",
       "apps.tabs",
       {{"Installed", "apps.installed"},
        {"Startup Items", "apps.startup"},
        {"Extensions", "apps.extensions"},
        {"System Add-ons", "apps.addons"}}},
      {"network",
       "network.tabs",
       {{"Overview", "network.overview"},
        {"Devices", "network.devices"},
        {"Port Scanner", "network.ports"},
        {"Connections", "network.connections"},
        {"DNS & Routing", "network.dns"},
        {"Wi-Fi", "network.wifi"}}},
      {"files",
       "files.tabs",
       {{"Disk Map", "files.diskMap"},
        {"Duplicates", "files.duplicates"},
        {"Large Files", "files.largeFiles"},
        {"Shredder", "files.shredder"},
        {"Disk Utility", "files.diskUtility"}}},
  };
  return kPages;
}

PageTabs pageTabsOf(const QString& page) {
  for (const PageTabs& row : pageTabs()) {
    if (row.page == page) return row;
  }
  ADD_FAILURE() << "no tab row for " << page.toStdString();
  return {};
}

QStringList tabLabels(QQuickItem* root, const QString& bar) {
  QStringList labels;
  for (QQuickItem* tab : tabsOf(root, bar)) labels << tab->property("label").toString();
  return labels;
}

QStringList expectedLabels(const PageTabs& page, const QStringList& shown) {
  QStringList labels;
  for (const PageTab& tab : page.tabs) {
    if (!tab.conditional || shown.contains(tab.label)) labels << tab.label;
  }
  return labels;
}

void expectEveryTabShowsItsView(QQuickWindow& window, const PageTabs& page) {
  QQuickItem* root = window.contentItem();
  const QStringList shown = tabLabels(root, page.bar);
  ASSERT_EQ(shown, expectedLabels(page, shown)) << page.page.toStdString();
  // Backwards too, so the first tab is also reached by a click.
  QList<PageTab> order;
  for (const PageTab& tab : page.tabs) {
    if (shown.contains(tab.label)) order.prepend(tab);
  }
  const auto tabNamed = [&](const QString& label) -> QQuickItem* {
    for (QQuickItem* candidate : tabsOf(root, page.bar)) {
      if (candidate->property("label").toString() == label) return candidate;
    }
    return nullptr;
  };
  for (const PageTab& tab : order) {
    const std::string where = (page.page + QLatin1Char('/') + tab.label).toStdString();
    ASSERT_NE(tabNamed(tab.label), nullptr) << where;
    clickWithMouse(window, tabNamed(tab.label), tab.label);
    pumpUntil([&] { return findItem(root, tab.view, true) != nullptr; }, 2000);
    // The bar may be made anew when the page's header follows the tab.
    QQuickItem* clicked = tabNamed(tab.label);
    ASSERT_NE(clicked, nullptr) << where;
    EXPECT_TRUE(clicked->property("selected").toBool()) << where;
    EXPECT_NE(findItem(root, tab.view, true), nullptr) << where;
    for (const PageTab& other : page.tabs) {
      if (other.view != tab.view) {
        EXPECT_EQ(findItem(root, other.view, true), nullptr) << where;
      }
    }
  }
}

}  // namespace zt::test
