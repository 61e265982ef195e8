#include "apps/leftovers.h"

#include <algorithm>
#include <functional>
#include <system_error>

#include "apps/app_groups.h"
#include "apps/linux_leftovers.h"
#include "apps/name_rules.h"
#include "apps/tree_size.h"
#include "apps/uninstaller.h"
#include "deletion/path_components.h"
#include "engines/apps_engine.h"
#include "helpers/dir_entries.h"
#include "helpers/home_folders.h"
#include "helpers/path_text.h"

namespace zt::apps {
namespace {

namespace fs = std::filesystem;

using Risk = LeftoverRisk;

bool listed_already(const std::vector<bridge::LeftoverFileData>& list, const fs::path& path) {
  const auto components = deletion::split_components(path.native());
  return std::any_of(list.begin(), list.end(), [&](const auto& item) {
    return deletion::split_components(item.path) == components;
  });
}

bool is_usable_group_id(const std::string& id) {
  return !id.empty() && id != "." && id != ".." && id.find_first_of("/\\") == std::string::npos;
}

void add_signature_groups(std::vector<bridge::LeftoverFileData>& list, const LeftoverQuery& query,
                          const fs::path& groupContainers) {
  const auto target = target_identity(query.identities, query.bundleId, query.appName);
  if (target.path.empty()) return;
  const auto groups = application_group_ids(target.path);
  if (groups.empty()) return;
  std::vector<std::string> othersGroups;
  for (const auto& identity : query.identities) {
    if (identity.path.empty() || is_same_application(identity, query.bundleId, query.appName)) {
      continue;
    }
    for (auto& id : application_group_ids(identity.path)) othersGroups.push_back(std::move(id));
  }
  for (const auto& id : groups) {
    if (!is_usable_group_id(id)) continue;
    if (std::find(othersGroups.begin(), othersGroups.end(), id) != othersGroups.end()) continue;
    const auto folder = groupContainers / id;
    if (!listed_already(list, folder) && helpers::is_folder(folder)) {
      add_leftover(list, folder, "container", Risk::Warning);
    }
  }
}

}  // namespace

std::vector<fs::path> leftover_library_folders(const fs::path& home) {
  const auto library = home / "Library";
  return {library / "Application Support",
          library / "Preferences",
          library / "Caches",
          library / "Logs",
          library / "LaunchAgents",
          library / "Containers",
          library / "Group Containers",
          library / "Saved Application State",
          library / "Cookies",
          library / "Logs" / "DiagnosticReports",
          library / "Logs" / "CrashReporter"};
}

std::vector<fs::path> leftover_folders() {
  const auto environment = cleaner::process_scan_environment();
  if (!environment.home) return {};
  auto folders = leftover_library_folders(*environment.home);
  if (environment.platform == cleaner::HostPlatform::Linux) {
    for (auto& folder : linux_leftover_folders(environment)) folders.push_back(std::move(folder));
  }
  return folders;
}

void add_matching(std::vector<bridge::LeftoverFileData>& list, const fs::path& folder,
                  const std::function<bool(const std::string&)>& accepts,
                  const std::string& category, std::uint8_t risk) {
  if (!helpers::is_folder(folder)) return;
  std::error_code error;
  for (const auto& entry : helpers::readable_dir_entries(folder, error)) {
    const auto name = helpers::lossy_utf8(entry.path().filename().native());
    if (accepts(name)) add_leftover(list, entry.path(), category, risk);
  }
}

void add_leftover(std::vector<bridge::LeftoverFileData>& list, const fs::path& path,
                  const std::string& category, std::uint8_t risk) {
  // Offered at what its removal frees: a file that keeps another name frees nothing.
  const auto size = removal_bytes(path);
  if (!size) return;
  // What the uninstaller would refuse is offered with its own reason, never to be ticked.
  list.push_back({path.native(), *size, category, risk, leftover_refusal_reason(path.native())});
}

std::vector<bridge::LeftoverFileData> find_leftovers(const LeftoverQuery& query) {
  std::vector<bridge::LeftoverFileData> list;
  const auto home = helpers::home_dir();
  if (!home) return list;
  const auto library = *home / "Library";
  const auto matches = [&](const std::string& name) { return matches_leftover_name(query, name); };
  const auto namesApp = [&](const std::string& name) {
    return names_application(lower(name), query.appName);
  };
  const auto namesBundle = [&](const std::string& name) {
    return names_bundle_id(lower(name), query.bundleId);
  };
  const bool hasName = !query.appName.empty();
  const bool hasBundleId = !query.bundleId.empty();

  add_matching(list, library / "Application Support", matches, "appSupport", Risk::Warning);
  add_matching(
      list, library / "Preferences",
      [&](const std::string& name) {
        return name.size() >= 6 && name.ends_with(".plist") && matches(name);
      },
      "preferences", Risk::None);
  add_matching(list, library / "Caches", matches, "cache", Risk::None);
  if (hasName) add_matching(list, library / "Logs", namesApp, "logs", Risk::None);
  add_matching(list, library / "LaunchAgents", matches, "launchAgent", Risk::Warning);
  if (hasBundleId) {
    add_matching(
        list, library / "Containers",
        [&](const std::string& name) {
          const bool named = name == query.bundleId || name.starts_with(query.bundleId + ".");
          return named && helpers::is_folder(library / "Containers" / name);
        },
        "container", Risk::Warning);
    add_matching(list, library / "Group Containers", namesBundle, "container", Risk::Warning);
  }
  add_signature_groups(list, query, library / "Group Containers");
  if (hasBundleId) {
    const auto savedState = library / "Saved Application State" / (query.bundleId + ".savedState");
    if (helpers::is_folder(savedState)) add_leftover(list, savedState, "savedState", Risk::None);
    add_matching(list, library / "Cookies", namesBundle, "cookies", Risk::None);
  }
  if (hasName) {
    add_matching(list, library / "Logs" / "DiagnosticReports", namesApp, "crashReports",
                 Risk::None);
    add_matching(list, library / "Logs" / "CrashReporter", namesApp, "crashReports", Risk::None);
  }
  const auto environment = cleaner::process_scan_environment();
  if (environment.platform == cleaner::HostPlatform::Linux) {
    add_linux_leftovers(list, query, environment);
  }
  return list;
}

std::vector<bridge::LeftoverFileData> find_unclaimed_leftovers(const LeftoverQuery& query) {
  auto list = find_leftovers(query);
  std::erase_if(list, [&](const bridge::LeftoverFileData& item) {
    const auto name = helpers::lossy_utf8(fs::path(item.path).filename().native());
    return claimed_by_other_application(query.identities, name, query.bundleId, query.appName);
  });
  return list;
}

std::vector<bridge::LeftoverFileData> search_leftovers(const std::string& bundleId,
                                                       const std::string& appName) {
  return find_unclaimed_leftovers(make_leftover_query(bundleId, appName, installed_apps_cache()));
}

}  // namespace zt::apps
