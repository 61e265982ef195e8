#include "apps/installed_apps_cache.h"

#include "apps/installed_apps.h"
#include "apps/name_rules.h"
#include "desktop_entry/desktop_entry.h"
#include "engines/apps_engine.h"

namespace zt::apps {
namespace {

constexpr std::chrono::seconds kMaxAge{300};

}  // namespace

std::string window_class_of(const std::string& path) {
  if (!path.ends_with(".desktop")) return {};
  const auto entry = helpers::read_desktop_entry(path);
  if (!entry) return {};
  return trim(entry->value("StartupWMClass").value_or(""));
}

std::vector<InstalledAppIdentity> identities_of(const std::vector<bridge::InstalledAppData>& apps) {
  std::vector<InstalledAppIdentity> identities;
  identities.reserve(apps.size());
  for (const auto& app : apps) {
    identities.push_back({app.name, app.bundleId, window_class_of(app.path), app.path});
  }
  return identities;
}

InstalledAppsCache::InstalledAppsCache(Clock clock, Refill refill)
    : clock_(std::move(clock)), refill_(std::move(refill)) {}

std::vector<InstalledAppIdentity> InstalledAppsCache::snapshot() {
  {
    std::lock_guard lock(mutex_);
    if (filled_ && clock_() - filled_->first < kMaxAge) return filled_->second;
  }
  auto fresh = refill_();
  store(fresh);
  return fresh;
}

void InstalledAppsCache::store(std::vector<InstalledAppIdentity> identities) {
  const auto now = clock_();
  std::lock_guard lock(mutex_);
  filled_.emplace(now, std::move(identities));
}

InstalledAppsCache& installed_apps_cache_instance() {
  static InstalledAppsCache cache([] { return std::chrono::steady_clock::now(); },
                                  [] { return enumerate_installed_identities(); });
  return cache;
}

std::vector<InstalledAppIdentity> installed_apps_cache() {
  return installed_apps_cache_instance().snapshot();
}

void store_installed_apps_cache(const std::vector<bridge::InstalledAppData>& apps) {
  installed_apps_cache_instance().store(identities_of(apps));
}

}  // namespace zt::apps
