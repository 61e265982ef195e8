#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::apps {

// What the leftover search and the orphaned-data scan know of one installed application.
struct InstalledAppIdentity {
  std::string name;
  std::string bundleId;
  std::string windowClass;  // StartupWMClass of a desktop entry; empty for bundles
  std::string path;
  bool operator==(const InstalledAppIdentity&) const = default;
};

// The window class of a desktop-entry file: the first StartupWMClass of its
// [Desktop Entry] section; empty for every other path.
std::string window_class_of(const std::string& path);

std::vector<InstalledAppIdentity> identities_of(const std::vector<bridge::InstalledAppData>& apps);

// The installed applications' identities, refilled when empty or 300 seconds old. Readers
// get copies; the lock is never held while the folders are scanned.
class InstalledAppsCache {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  using Refill = std::function<std::vector<InstalledAppIdentity>()>;

  InstalledAppsCache(Clock clock, Refill refill);

  std::vector<InstalledAppIdentity> snapshot();
  void store(std::vector<InstalledAppIdentity> identities);

 private:
  Clock clock_;
  Refill refill_;
  std::mutex mutex_;
  std::optional<std::pair<std::chrono::steady_clock::time_point, std::vector<InstalledAppIdentity>>>
      filled_;
};

// The quick identity scan of the platform this build runs on.
std::vector<InstalledAppIdentity> enumerate_installed_identities();

// The process-wide cache, refilled by the quick identity scan.
InstalledAppsCache& installed_apps_cache_instance();

std::vector<InstalledAppIdentity> installed_apps_cache();

void store_installed_apps_cache(const std::vector<bridge::InstalledAppData>& apps);

}  // namespace zt::apps
