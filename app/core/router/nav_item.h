#pragma once

#include <QColor>
#include <QString>
#include <utility>
#include <vector>

namespace zt::app {

class AppLocalizations;

// The nine pages of the sidebar, in sidebar order.
enum class NavItem { dashboard, cleaner, security, monitor, files, network, apps, tools, settings };

// The sidebar's groups, in order; the foot group has no heading.
enum class NavGroup { bridge, systems, workshop, foot };

// What a page is busy with.
enum class NavRunning { mission, scanning, cleaning };

// Severity of an open finding, least severe first.
enum class FindingSeverity { advisory, important, critical };

namespace nav_item {

inline constexpr int kCount = 9;

NavItem fromIndex(int index);
// The item's name, which also keys its section and its sidebar row.
QString name(NavItem item);
QString route(NavItem item);
// The catalogue key of the item's label.
QString labelKey(NavItem item);
NavGroup group(NavItem item);
// Code point of the item's icon in the line-icon font.
int icon(NavItem item);
// The item's section accent for a dark or light theme.
QColor marker(NavItem item, bool dark);
// The first item whose route equals the path exactly; the dashboard when none does.
NavItem fromRoute(const QString& path);
QString localizedLabel(NavItem item, const AppLocalizations& l10n);
// The heading of a group, empty for the foot group.
QString groupHeading(NavGroup group, const AppLocalizations& l10n);
// The four groups in order, each with its items in order.
const std::vector<std::pair<NavGroup, std::vector<NavItem>>>& groups();

}  // namespace nav_item

}  // namespace zt::app
