#include "apps/app_groups.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "command/command_runner.h"
#include "deletion/path_components.h"
#include "helpers/property_list.h"

namespace zt::apps {
namespace {

using ModificationTime = std::optional<std::pair<long long, long>>;

struct CachedGroups {
  ModificationTime contentsTime;
  std::vector<std::string> groups;
};

std::mutex cacheMutex;
std::map<deletion::PathComponents, CachedGroups> cache;

ModificationTime contents_time(const std::string& bundlePath) {
  struct stat status {};
  if (::stat((bundlePath + "/Contents").c_str(), &status) != 0) return std::nullopt;
  return std::make_pair(static_cast<long long>(status.st_mtim.tv_sec), status.st_mtim.tv_nsec);
}

std::vector<std::string> run_codesign(const std::string& bundlePath) {
  const auto run = command::command_runner().run(
      command::Command("codesign", {"-d", "--entitlements", "-", "--xml", bundlePath}));
  if (!run || !run->success()) return {};
  return group_ids_from_entitlements(run->stdoutBytes);
}

}  // namespace

std::vector<std::string> group_ids_from_entitlements(std::string_view entitlements) {
  const auto parsed = helpers::parse_property_list(entitlements);
  if (!parsed || parsed->dict() == nullptr) return {};
  const auto* groups = parsed->find("com.apple.security.application-groups");
  if (groups == nullptr || groups->array() == nullptr) return {};
  std::vector<std::string> ids;
  for (const auto& item : *groups->array()) {
    if (item.string()) ids.push_back(*item.string());
  }
  return ids;
}

std::vector<std::string> application_group_ids(const std::string& bundlePath) {
  const auto key = deletion::split_components(bundlePath);
  const auto time = contents_time(bundlePath);
  {
    std::lock_guard lock(cacheMutex);
    const auto found = cache.find(key);
    if (found != cache.end() && found->second.contentsTime == time) return found->second.groups;
  }
  auto groups = run_codesign(bundlePath);
  std::lock_guard lock(cacheMutex);
  cache[key] = CachedGroups{time, groups};
  return groups;
}

}  // namespace zt::apps
