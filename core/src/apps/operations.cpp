// The bridge operations of the application manager. Each runs the engine on the blocking
// pool; a failure there gives the operation's fixed answer.

#include "engines/apps_engine.h"
#include "operations/blocking_operation.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::operations {

std::vector<InstalledAppData> scan_installed_apps() {
  return run_blocking_operation(
      [] {
        auto apps = apps::scan_application_folders();
        apps::store_installed_apps_cache(apps);
        return apps;
      },
      std::vector<InstalledAppData>{});
}

std::vector<LeftoverFileData> find_app_leftovers(std::string bundle_id, std::string app_name) {
  return run_blocking_operation(
      [bundleId = std::move(bundle_id), appName = std::move(app_name)] {
        return apps::search_leftovers(bundleId, appName);
      },
      std::vector<LeftoverFileData>{});
}

std::vector<StartupItemData> get_startup_items() {
  return run_blocking_operation([] { return apps::list_startup_items(); },
                                std::vector<StartupItemData>{});
}

bool set_startup_item_enabled(std::string path, bool enabled) {
  return run_blocking_operation(
      [path = std::move(path), enabled] { return apps::switch_startup_item(path, enabled); },
      false);
}

UninstallResultData uninstall_app(std::string app_name, std::string app_path,
                                  std::vector<std::string> leftover_paths, bool to_trash) {
  UninstallResultData panicked;
  panicked.failedCount = 1;
  panicked.failures = {kTaskPanicked};
  panicked.movedToTrash = to_trash;
  return run_blocking_operation(
      [appName = std::move(app_name), appPath = std::move(app_path),
       leftovers = std::move(leftover_paths),
       to_trash] { return apps::uninstall_application(appName, appPath, leftovers, to_trash); },
      std::move(panicked));
}

std::optional<std::string> linux_uninstall_plan(std::string) { return std::nullopt; }

std::vector<OrphanedAppData> scan_orphaned_data() {
  return run_blocking_operation([] { return apps::scan_orphaned_data(); },
                                std::vector<OrphanedAppData>{});
}

}  // namespace zt::operations
