#include "core/router/nav_item.h"

#include <array>

#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::nav_item {
namespace {

using namespace kit::ZmGlyph;  // the icon column names its glyphs
using enum NavGroup;

struct ItemInfo {
  const char* name;
  const char* route;
  const char* labelKey;
  NavGroup group;
  int icon;
  QRgb dark;
  QRgb light;
};

// The section theme fits each item's two accents (dark, light) to its contrast floor.
constexpr std::array<ItemInfo, kCount> kItems{{
    {"dashboard", "/", "nav_dashboard", bridge, LayoutDashboard, 0xFF9A8FD0, 0xFF5B4FA0},
    {"cleaner", "/cleaner", "nav_cleaner", systems, Sparkles, 0xFF739762, 0xFF4E6E3F},
    {"security", "/security", "nav_security", systems, ShieldCheck, 0xFFC28673, 0xFF9A5A45},
    {"monitor", "/monitor", "nav_monitor", systems, Activity, 0xFFA4874D, 0xFF7A6230},
    {"files", "/files", "nav_files", systems, HardDrive, 0xFFB07AA6, 0xFF84507A},
    {"network", "/network", "nav_network", systems, Wifi, 0xFF5F9EBD, 0xFF3C7593},
    {"apps", "/apps", "nav_apps", systems, LayoutGrid, 0xFF6FA8A0, 0xFF3E7A72},
    {"tools", "/tools", "nav_tools", workshop, Wrench, 0xFFBFA05A, 0xFF8A6E2C},
    {"settings", "/settings", "nav_settings", foot, Settings, 0xFF9AA3AD, 0xFF5E6670},
}};

const ItemInfo& info(NavItem item) { return kItems[static_cast<std::size_t>(item)]; }

}  // namespace

NavItem fromIndex(int index) {
  return index >= 0 && index < kCount ? static_cast<NavItem>(index) : NavItem::dashboard;
}

QString name(NavItem item) { return QString::fromLatin1(info(item).name); }
QString route(NavItem item) { return QString::fromLatin1(info(item).route); }
QString labelKey(NavItem item) { return QString::fromLatin1(info(item).labelKey); }
NavGroup group(NavItem item) { return info(item).group; }
int icon(NavItem item) { return info(item).icon; }

QColor marker(NavItem item, bool dark) {
  return QColor::fromRgba(dark ? info(item).dark : info(item).light);
}

NavItem fromRoute(const QString& path) {
  for (int i = 0; i < kCount; ++i) {
    if (path == QLatin1String(kItems[static_cast<std::size_t>(i)].route)) return fromIndex(i);
  }
  return NavItem::dashboard;
}

QString localizedLabel(NavItem item, const AppLocalizations& l10n) {
  return l10n.property(info(item).labelKey).toString();
}

QString groupHeading(NavGroup group, const AppLocalizations& l10n) {
  switch (group) {
    case NavGroup::bridge:
      return l10n.nav_groupBridge();
    case NavGroup::systems:
      return l10n.nav_groupSystems();
    case NavGroup::workshop:
      return l10n.nav_groupWorkshop();
    case NavGroup::foot:
      break;
  }
  return {};
}

const std::vector<std::pair<NavGroup, std::vector<NavItem>>>& groups() {
  static const auto list = [] {
    std::vector<std::pair<NavGroup, std::vector<NavItem>>> out;
    for (NavGroup g : {NavGroup::bridge, NavGroup::systems, NavGroup::workshop, NavGroup::foot}) {
      std::vector<NavItem> items;
      for (int i = 0; i < kCount; ++i) {
        if (group(fromIndex(i)) == g) items.push_back(fromIndex(i));
      }
      out.emplace_back(g, std::move(items));
    }
    return out;
  }();
  return list;
}

}  // namespace zt::app::nav_item
