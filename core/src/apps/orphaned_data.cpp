#include "apps/orphaned_data.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <system_error>

#include "apps/leftover_matching.h"
#include "apps/name_rules.h"
#include "apps/tree_size.h"
#include "engines/apps_engine.h"
#include "helpers/dir_entries.h"
#include "helpers/home_folders.h"
#include "helpers/path_text.h"

namespace zt::apps {
namespace {

namespace fs = std::filesystem;

constexpr int kOrphanSizeDepth = 5;
constexpr std::string_view kIgnoredSupportPrefixes[] = {"com.apple", "apple",  "applicationmanager",
                                                        "cloudkit",  "webkit", "coredata"};

std::string without_spaces(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

bool owned_by_identity_text(const std::string& l, std::string_view name,
                            const InstalledAppIdentity& identity) {
  const auto lb = lower(identity.bundleId);
  const auto ln = lower(identity.name);
  if (!lb.empty() && (l.starts_with(lb + ".") || lb.find(l) != std::string::npos)) return true;
  if (ln.empty()) return false;
  if (l.find(ln) != std::string::npos || ln.find(l) != std::string::npos ||
      l == without_spaces(ln)) {
    return true;
  }
  const auto ns = normalize_name(name_stem(name));
  const auto nn = normalize_name(ln);
  return !ns.empty() && !nn.empty() &&
         (ns.find(nn) != std::string::npos || nn.find(ns) != std::string::npos);
}

// Each entry of the folder that passes `accepts`, measured, added to its group when not empty.
void scan_entries(const fs::path& folder, const std::function<bool(const std::string&)>& accepts,
                  const std::function<std::string(const std::string&)>& groupName,
                  const std::vector<InstalledAppIdentity>& identities, const std::string& category,
                  std::uint8_t risk, OrphanGroups& groups) {
  if (!helpers::is_folder(folder)) return;
  std::error_code error;
  for (const auto& entry : helpers::readable_dir_entries(folder, error)) {
    const auto name = helpers::lossy_utf8(entry.path().filename().native());
    if (!accepts(name)) continue;
    const auto owner = groupName(name);
    if (owned_by_installed_application(owner, identities)) continue;
    const auto size = orphan_entry_size(entry.path());
    if (size == 0) continue;
    groups[orphan_group_key(owner)].push_back(
        {entry.path().native(), size, category, risk, std::nullopt});
  }
}

std::string same_name(const std::string& name) { return name; }

}  // namespace

bool owned_by_installed_application(std::string_view name,
                                    const std::vector<InstalledAppIdentity>& identities) {
  const auto l = lower(name);
  if (l.starts_with("com.apple.") || l.starts_with("apple") || l.starts_with(".")) return true;
  if (l.find("zelmor") != std::string::npos) return true;
  for (const auto& identity : identities) {
    if (identity_match(name, identity).matched) return true;
  }
  return std::any_of(identities.begin(), identities.end(), [&](const auto& identity) {
    return owned_by_identity_text(l, name, identity);
  });
}

std::string orphan_group_key(std::string_view name) {
  const auto segments = split(name, ".");
  if (segments.size() >= 3 && !segments.back().empty()) return capitalize_first(segments.back());
  return std::string(name);
}

std::string orphan_group_identifier(const std::string& key,
                                    const std::vector<bridge::LeftoverFileData>& files) {
  for (const auto& file : files) {
    for (const auto& component : fs::path(file.path)) {
      const auto text = helpers::lossy_utf8(component.native());
      if (std::count(text.begin(), text.end(), '.') < 2) continue;
      if (text.size() >= 6 && text.ends_with(".plist")) continue;
      if (text.size() > 10 && text.ends_with(".savedState")) continue;
      return text;
    }
  }
  return key;
}

std::uint64_t orphan_entry_size(const fs::path& path) {
  return entry_bytes(path, kOrphanSizeDepth).value_or(0);
}

void scan_orphan_folder(const fs::path& folder, const std::vector<InstalledAppIdentity>& identities,
                        const std::string& category, std::uint8_t risk, OrphanGroups& groups) {
  const auto accepts = [](const std::string& name) {
    if (name.starts_with('.')) return false;
    const auto l = lower(name);
    return std::none_of(std::begin(kIgnoredSupportPrefixes), std::end(kIgnoredSupportPrefixes),
                        [&](std::string_view prefix) { return l.starts_with(prefix); });
  };
  scan_entries(folder, accepts, same_name, identities, category, risk, groups);
}

std::vector<bridge::OrphanedAppData> scan_orphaned_data_with(
    const std::vector<InstalledAppIdentity>& identities) {
  const auto home = helpers::home_dir();
  if (!home) return {};
  const auto library = *home / "Library";
  OrphanGroups groups;
  scan_orphan_folder(library / "Application Support", identities, "appSupport", 1, groups);
  scan_entries(
      library / "Preferences",
      [](const std::string& name) {
        return name.size() >= 6 && name.ends_with(".plist") && !name.starts_with("com.apple.") &&
               !name.starts_with("Apple");
      },
      [](const std::string& name) { return name.substr(0, name.size() - 6); }, identities,
      "preferences", 0, groups);
  scan_orphan_folder(library / "Caches", identities, "cache", 0, groups);
  scan_entries(
      library / "Saved Application State",
      [](const std::string& name) {
        return name.size() > 10 && name.ends_with(".savedState") && !name.starts_with("com.apple.");
      },
      [](const std::string& name) { return name.substr(0, name.size() - 11); }, identities,
      "savedState", 0, groups);
  scan_entries(
      library / "Containers",
      [](const std::string& name) { return !name.starts_with("com.apple."); }, same_name,
      identities, "container", 1, groups);

  std::vector<bridge::OrphanedAppData> result;
  for (auto& [key, files] : groups) {
    bridge::OrphanedAppData group;
    group.owner = key;
    group.displayName = orphan_group_identifier(key, files);
    for (const auto& file : files) group.totalSize += file.size;
    group.files = std::move(files);
    result.push_back(std::move(group));
  }
  std::stable_sort(result.begin(), result.end(),
                   [](const auto& a, const auto& b) { return a.totalSize > b.totalSize; });
  return result;
}

std::vector<bridge::OrphanedAppData> scan_orphaned_data() {
  return scan_orphaned_data_with(installed_apps_cache());
}

}  // namespace zt::apps
