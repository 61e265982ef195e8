// The bridge operations of the application manager. Each runs the engine on the blocking
// pool; a failure there gives the operation's fixed answer.

#include "apps/uninstaller.h"
#include "engines/apps_engine.h"
#include "helpers/path_text.h"
#include "operations/blocking_operation.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::operations {
namespace {

// An application path holding a NUL byte names no bundle: the deletion check refuses it, and
// nothing else of the call is done.
UninstallResultData refused_uninstall(const std::string& appPath, bool toTrash) {
  UninstallResultData refused;
  refused.failedCount = 1;
  refused.failures = {apps::uninstall_refusal(appPath).value_or("Not found: " + appPath)};
  refused.movedToTrash = toTrash;
  return refused;
}

}  // namespace

std::vector<InstalledAppData> scan_installed_apps() {
  return run_blocking_operation(
      [] {
        auto apps = apps::scan_installed_applications();
        apps::store_installed_apps_cache(apps);
        return apps;
      },
      std::vector<InstalledAppData>{});
}

std::vector<LeftoverFileData> find_app_leftovers(std::string bundle_id, std::string app_name) {
  // Both names become parts of the paths searched; one holding a NUL byte names nothing.
  if (helpers::holds_nul_byte(bundle_id) || helpers::holds_nul_byte(app_name)) return {};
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
  if (helpers::holds_nul_byte(path)) return false;
  return run_blocking_operation(
      [path = std::move(path), enabled] { return apps::switch_startup_item(path, enabled); },
      false);
}

UninstallResultData uninstall_app(std::string app_name, std::string app_path,
                                  std::vector<std::string> leftover_paths, bool to_trash) {
  if (helpers::holds_nul_byte(app_path)) return refused_uninstall(app_path, to_trash);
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

std::optional<std::string> linux_uninstall_plan(std::string app_path) {
  return run_blocking_operation(
      [appPath = std::move(app_path)] { return apps::linux_uninstall_plan_of(appPath); },
      std::optional<std::string>{});
}

std::vector<OrphanedAppData> scan_orphaned_data() {
  return run_blocking_operation([] { return apps::scan_orphaned_data(); },
                                std::vector<OrphanedAppData>{});
}

}  // namespace zt::operations
