#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "apps/installed_apps_cache.h"

namespace zt::apps {

struct IdentityMatch {
  bool matched = false;
  std::size_t score = 0;
};

// The context of one leftover search.
struct LeftoverQuery {
  std::string bundleId;
  std::string appName;
  std::vector<std::string> sharedWords;
  std::string targetWindowClass;
  std::vector<InstalledAppIdentity> identities;
};

LeftoverQuery make_leftover_query(std::string bundleId, std::string appName,
                                  std::vector<InstalledAppIdentity> identities);

// How well a file or folder name fits one application; the best of the rules that hold.
IdentityMatch identity_match(std::string_view name, const InstalledAppIdentity& identity);

bool is_same_application(const InstalledAppIdentity& identity, std::string_view bundleId,
                         std::string_view appName);

InstalledAppIdentity target_identity(const std::vector<InstalledAppIdentity>& identities,
                                     const std::string& bundleId, const std::string& appName);

// Another installed application fits the name at least as well as the target does.
bool claimed_by_other_application(const std::vector<InstalledAppIdentity>& identities,
                                  std::string_view name, const std::string& bundleId,
                                  const std::string& appName);

// Words of the application's name that another installed application's name also has.
std::vector<std::string> shared_name_words(const std::vector<InstalledAppIdentity>& identities,
                                           std::string_view bundleId, std::string_view appName);

// The bundle id is specific enough to be looked for inside other names (two dots or more).
bool is_searchable_bundle_id(std::string_view lowerTrimmedBundleId);

// The application name is long enough to be looked for inside other names (four characters).
bool is_searchable_app_name(std::string_view lowerTrimmedName);

// `lowerName` holds the needle as a whole word, when the needle is long enough to count.
bool names_bundle_id(std::string_view lowerName, std::string_view bundleId);
bool names_application(std::string_view lowerName, std::string_view appName);

// The name matcher of "Application Support", "Preferences", "Caches" and "LaunchAgents".
bool matches_leftover_name(const LeftoverQuery& query, std::string_view name);

}  // namespace zt::apps
