#include "apps/linux_leftovers.h"

#include <algorithm>
#include <string>

#include "apps/leftovers.h"
#include "apps/name_rules.h"
#include "cleaner/user_places.h"

namespace zt::apps {
namespace {

namespace fs = std::filesystem;
using cleaner::UserBase;

using Risk = LeftoverRisk;

// The base folders with the category their entries are listed under, in search order.
struct BasePlace {
  UserBase base;
  const char* category;
  std::uint8_t risk;
};

constexpr BasePlace kBasePlaces[] = {
    {UserBase::XdgConfig, "preferences", Risk::None},
    {UserBase::XdgData, "appSupport", Risk::Warning},
    {UserBase::XdgCache, "cache", Risk::None},
    {UserBase::XdgState, "savedState", Risk::None},
};

std::optional<fs::path> autostart_folder(const cleaner::ScanEnvironment& environment) {
  return cleaner::resolve_place(environment, {UserBase::XdgConfig, "autostart"});
}

// Named exactly after the application's id (the desktop entry's, or the Flatpak's, which is
// also the name of its data folder).
bool is_named_by_id(const LeftoverQuery& query, const std::string& name) {
  const auto id = lower_trimmed(query.bundleId);
  return !id.empty() && lower(name) == id;
}

// A snap's home folder is named after the snap; its desktop entries are "<snap>_<app>".
bool is_snap_home_of(const LeftoverQuery& query, const std::string& name) {
  const auto id = lower_trimmed(query.bundleId);
  const auto snap = lower(name);
  return !snap.empty() && (id == snap || id.starts_with(snap + "_"));
}

constexpr std::string_view kLauncherSuffix = ".desktop";

// The user's own launcher of the application: an entry of its id in the user's applications
// folder (a copy kept after a menu editor renamed it). Once the package is gone it launches
// nothing, so it goes with the uninstall; an entry another application is listed by stays.
bool is_own_launcher(const LeftoverQuery& query, const fs::path& folder, const std::string& name) {
  if (!name.ends_with(kLauncherSuffix)) return false;
  if (!is_named_by_id(query, name.substr(0, name.size() - kLauncherSuffix.size()))) return false;
  const auto path = (folder / name).native();
  return std::none_of(query.identities.begin(), query.identities.end(), [&](const auto& other) {
    return other.path == path && !is_same_application(other, query.bundleId, query.appName);
  });
}

}  // namespace

std::vector<fs::path> linux_leftover_folders(const cleaner::ScanEnvironment& environment) {
  std::vector<fs::path> folders;
  for (const auto& place : kBasePlaces) {
    if (auto folder = cleaner::user_base_folder(environment, place.base)) {
      folders.push_back(std::move(*folder));
    }
  }
  for (auto folder : {autostart_folder(environment), environment.in_home(".var/app"),
                      environment.in_home("snap")}) {
    if (folder) folders.push_back(std::move(*folder));
  }
  return folders;
}

void add_linux_leftovers(std::vector<bridge::LeftoverFileData>& list, const LeftoverQuery& query,
                         const cleaner::ScanEnvironment& environment) {
  const auto matches = [&](const std::string& name) {
    return matches_leftover_name(query, name) || is_named_by_id(query, name);
  };
  for (const auto& place : kBasePlaces) {
    if (const auto folder = cleaner::user_base_folder(environment, place.base)) {
      add_matching(list, *folder, matches, place.category, place.risk);
    }
  }
  if (const auto data = cleaner::user_base_folder(environment, UserBase::XdgData)) {
    const auto launchers = *data / "applications";
    add_matching(
        list, launchers,
        [&](const std::string& name) { return is_own_launcher(query, launchers, name); },
        "launcher", Risk::None);
  }
  if (const auto autostart = autostart_folder(environment)) {
    add_matching(
        list, *autostart,
        [&](const std::string& name) {
          return name.ends_with(".desktop") &&
                 matches(name.substr(0, name.size() - std::string_view(".desktop").size()));
        },
        "autostart", Risk::Warning);
  }
  if (const auto flatpaks = environment.in_home(".var/app")) {
    add_matching(
        list, *flatpaks, [&](const std::string& name) { return is_named_by_id(query, name); },
        "container", Risk::Warning);
  }
  if (const auto snaps = environment.in_home("snap")) {
    add_matching(
        list, *snaps, [&](const std::string& name) { return is_snap_home_of(query, name); },
        "container", Risk::Warning);
  }
}

}  // namespace zt::apps
