#include "apps/installed_apps_cache.h"

#include <fstream>

#include "apps/installed_apps.h"
#include "apps/name_rules.h"
#include "engines/apps_engine.h"

namespace zt::apps {
namespace {

constexpr std::chrono::seconds kMaxAge{300};

std::string desktop_entry_window_class(std::istream& in) {
  bool inEntry = false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.ends_with('\r')) line.pop_back();
    line = trim(line);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      inEntry = line == "[Desktop Entry]";
      continue;
    }
    if (!inEntry || line.starts_with('#')) continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    if (trim(line.substr(0, equals)) == "StartupWMClass") return trim(line.substr(equals + 1));
  }
  return {};
}

}  // namespace

std::string window_class_of(const std::string& path) {
  if (!path.ends_with(".desktop")) return {};
  std::ifstream in(path);
  if (!in) return {};
  return desktop_entry_window_class(in);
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
                                  [] { return enumerate_app_bundle_ids(); });
  return cache;
}

std::vector<InstalledAppIdentity> installed_apps_cache() {
  return installed_apps_cache_instance().snapshot();
}

void store_installed_apps_cache(const std::vector<bridge::InstalledAppData>& apps) {
  installed_apps_cache_instance().store(identities_of(apps));
}

}  // namespace zt::apps
