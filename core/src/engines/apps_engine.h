#pragma once

// What the operation bodies use of the applications engine, which implements these.

#include <optional>
#include <string>
#include <vector>

#include "engines/bridge_records_fwd.h"

namespace zt::apps {

// "/Applications", then the user's own Applications folder when it exists; sorted.
std::vector<bridge::InstalledAppData> scan_application_folders();

// The installed applications of the platform this build runs on: the application folders on
// macOS, the desktop entries and AppImages on Linux.
std::vector<bridge::InstalledAppData> scan_installed_applications();

// How an installed Linux application would be removed, as "kind:target": "deb:", "dnf:",
// "zypper:" or "pacman:" and the owning package, "flatpak:" and the application id, "snap:"
// and the snap's name, or "appimage:" and the AppImage's path. Nothing when it cannot be told:
// no owner, no package tool, or an rpm system with neither dnf nor zypper.
std::optional<std::string> linux_uninstall_plan_of(const std::string& appPath);

// Replaces the cached application identities and records the fill time.
void store_installed_apps_cache(const std::vector<bridge::InstalledAppData>& apps);

// The leftovers search: reads the installed-apps cache (refilled when empty or older than
// 300 s) and looks for files the application left behind.
std::vector<bridge::LeftoverFileData> search_leftovers(const std::string& bundleId,
                                                       const std::string& appName);

// What starts by itself on the platform this core was built for: the launchd jobs and login
// items on macOS, the XDG autostart entries and systemd user services elsewhere.
std::vector<bridge::StartupItemData> list_startup_items();
bool switch_startup_item(const std::string& path, bool enabled);

std::vector<bridge::StartupItemData> list_launchd_startup_items();
bool switch_launchd_startup_item(const std::string& path, bool enabled);

// Refusals (this program's own bundle, protected applications, protected locations) and
// removal failures are failure lines of the result.
bridge::UninstallResultData uninstall_application(const std::string& appName,
                                                  const std::string& appPath,
                                                  const std::vector<std::string>& leftoverPaths,
                                                  bool toTrash);

std::vector<bridge::OrphanedAppData> scan_orphaned_data();

}  // namespace zt::apps
