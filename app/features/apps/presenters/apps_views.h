#pragma once

#include <QColor>
#include <QHash>
#include <optional>

#include "features/apps/presenters/apps_view_records.h"
#include "features/apps/state/browser_extensions_notifier.h"
#include "features/apps/state/installed_apps_state.h"
#include "features/apps/state/package_contents.h"
#include "features/apps/state/startup_notifier.h"
#include "features/apps/state/system_addons_notifier.h"
#include "features/apps/state/uninstall_state.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::apps {

inline constexpr int kInstalledTab = 0;
inline constexpr int kStartupTab = 1;
inline constexpr int kExtensionsTab = 2;
inline constexpr int kAddonsTab = 3;

// What words the views: the catalogue, the platform key of the platform selects and the
// home folder that shortened paths start from.
struct AppsViewContext {
  const AppLocalizations& l;
  QString platform;
  QString home;
};

AppsHeaderView appsHeaderView(const InstalledAppsState& installed, const AppsViewContext& c);
InstalledListView installedListView(const InstalledAppsState& installed,
                                    const UninstallState& uninstall,
                                    std::optional<quint8> sourceFilter, const AppsViewContext& c);
// The applications the list shows: the search and sort, then the source filter.
QList<InstalledAppData> shownApps(const InstalledAppsState& installed,
                                  std::optional<quint8> sourceFilter);
// `running`: the running check's answer for the application (none while it runs).
UninstallSheetView uninstallSheetView(const UninstallState& state, std::optional<bool> running,
                                      const AppsViewContext& c);
// `icons`: the application icons found so far, by item path.
AppsListTabView startupTabView(const StartupState& state, const std::optional<QString>& selectedId,
                               const QHash<QString, QString>& icons, const AppsViewContext& c);
AppsListTabView addonsTabView(const SystemAddonsState& state,
                              const std::optional<QString>& selectedLabel,
                              const AppsViewContext& c);
AppsListTabView extensionsTabView(const BrowserExtensionsState& state,
                                  const std::optional<QString>& selectedPath,
                                  const AppsViewContext& c);

PackageDialogView packageDialogView(const PackageContentsState& state, const AppsViewContext& c);

// The page colour.
QColor appsAccent(bool dark);

}  // namespace zt::app::apps
