#pragma once

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

namespace zt::test {

// One tab of a page's tab bar: its English label and the key of the view it shows.
struct PageTab {
  QString label;
  QString view;
  // Shown only when the machine has what the tab is about (a battery).
  bool conditional = false;
};

// A page with a tab bar: the page's key (as in "page-<key>"), the key of its tab bar and
// its tabs in their order.
struct PageTabs {
  QString page;
  QString bar;
  QList<PageTab> tabs;
};

// Every page that has a tab bar, each with all of its tabs.
const QList<PageTabs>& pageTabs();
// The row of the page with the key; fails the test when there is none.
PageTabs pageTabsOf(const QString& page);

// The shown tabs of the tab bar under `item`, in the order the bar lays them out.
QList<QQuickItem*> tabsUnder(QQuickItem* item);

// The labels of the tab bar with the key shown in `root`, in their order.
QStringList tabLabels(QQuickItem* root, const QString& bar);
// The labels the bar is to show: every tab of `page`, a conditional one only when `shown`
// holds it.
QStringList expectedLabels(const PageTabs& page, const QStringList& shown);

// Checks that the page's bar shows its tabs, then clicks each label with the mouse and
// expects that tab selected and its own view shown, and no other tab's view.
void expectEveryTabShowsItsView(QQuickWindow& window, const PageTabs& page);

}  // namespace zt::test
