// Per-user application caches that no other family claims: the entries of the cache roots
// and the cache folders inside each application's support folder (on Linux, the XDG cache and
// configuration folders).
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "cleaner/cache_patterns.h"
#include "cleaner/category_scanners.h"
#include "cleaner/claimed_places.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/text_helpers.h"
#include "cleaner/user_places.h"
#include "deletion/deletion_check.h"

namespace zt::cleaner {
namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 12> kCacheFolderNames{
    "cache",        "caches",          "gpucache",         "dawncache",
    "cacheddata",   "code cache",      "shadercache",      "cachedthemes",
    "cachestorage", "dawnwebgpucache", "cachedextensions", "dawngraphitecache"};

bool is_cache_folder_name(std::string_view name) {
  const auto lower = ascii_lower(name);
  return std::ranges::find(kCacheFolderNames, lower) != kCacheFolderNames.end();
}

std::vector<fs::directory_entry> entries_of(const fs::path& folder) {
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) entries.push_back(*it);
  return entries;
}

std::string joined_relative(const std::string& prefix, const std::string& name) {
  return prefix.empty() ? name : prefix + "/" + name;
}

// Which entries of a root another category reports: those it owns are passed over, and a
// folder that holds one is looked into instead of being taken whole. Both are asked with the
// entry's path and its path relative to the root.
struct Ownership {
  std::function<bool(const fs::path&, const std::string&)> ownedElsewhere;
  std::function<bool(const fs::path&, const std::string&)> holdsOwned;
};

// macOS: browser caches by name, and the cache-owner patterns of the root's location.
Ownership pattern_ownership(CacheLocation location, bool browserNames) {
  return {[location, browserNames](const fs::path& entry, const std::string& relative) {
            return (browserNames && is_browser_cache_name(file_name_text(entry))) ||
                   match_path_patterns(location, relative);
          },
          [location](const fs::path&, const std::string& relative) {
            return match_path_patterns_alt(location, relative);
          }};
}

// Linux: exactly the folders that the other categories resolve in this environment.
Ownership claimed_ownership(std::shared_ptr<const ClaimedPlaces> claims) {
  return {
      [claims](const fs::path& entry, const std::string&) { return claims->covers(entry); },
      [claims](const fs::path& entry, const std::string&) { return claims->lies_above(entry); }};
}

class UserCacheScan {
 public:
  explicit UserCacheScan(FileTime cutoff) : cutoff_(cutoff) {}

  void walk_cache_root(const fs::path& folder, const std::string& prefix, const Ownership& owners) {
    for (const auto& entry : entries_of(folder)) {
      const auto name = file_name_text(entry.path());
      const auto rel = joined_relative(prefix, name);
      if (owners.ownedElsewhere(entry.path(), rel)) continue;
      std::error_code error;
      if (owners.holdsOwned(entry.path(), rel) && entry.is_directory(error) &&
          !entry.is_symlink(error)) {
        walk_cache_root(entry.path(), rel, owners);
        continue;
      }
      // Labelled by the escaped names themselves: a backslash or a byte that is not UTF-8
      // reads as the codec writes it, so no two folders read alike.
      if (is_folder(entry.path())) {
        offer_folder(entry.path(), label("cache", {rel}));
      } else {
        offer_file(entry.path(), label("cache", {rel}));
      }
    }
  }

  // The applications' folders of a support root, each walked for its cache folders.
  void walk_support_root(const fs::path& root, const Ownership& owners) {
    for (const auto& entry : entries_of(root)) {
      if (!is_folder(entry.path())) continue;
      const auto name = file_name_text(entry.path());
      if (name.starts_with('.') || deletion::names_this_application(name) ||
          owners.ownedElsewhere(entry.path(), name)) {
        continue;
      }
      walk_support_folder(entry.path(), name, name, 1, owners);
    }
  }

  std::vector<JunkItem> take() { return std::move(items_); }

 private:
  void walk_support_folder(const fs::path& folder, const std::string& prefix,
                           const std::string& application, int depth, const Ownership& owners) {
    for (const auto& entry : entries_of(folder)) {
      if (!is_folder(entry.path())) continue;
      const auto name = file_name_text(entry.path());
      if (name.starts_with('.')) continue;
      const auto rel = joined_relative(prefix, name);
      if (owners.ownedElsewhere(entry.path(), rel)) continue;
      if (is_cache_folder_name(name)) {
        offer_folder(entry.path(), label("appCache", {application, name}));
      } else if (depth < 2) {
        walk_support_folder(entry.path(), rel, application, depth + 1, owners);
      }
    }
  }

  void offer_folder(const fs::path& folder, coded_text::CodedText text) {
    const auto size = folder_size_and_newest(folder);
    if (qualifies(size, cutoff_)) {
      items_.push_back(make_item(folder, std::move(text), kRiskSafe, size));
    }
  }

  void offer_file(const fs::path& file, coded_text::CodedText text) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) return;
    const FolderSize size = regular_file_size(info);
    if (qualifies(size, cutoff_))
      items_.push_back(make_item(file, std::move(text), kRiskSafe, size));
  }

  FileTime cutoff_;
  std::vector<JunkItem> items_;
};

}  // namespace

ScannerFindings scan_user_caches(const CategoryScanContext& context) {
  const auto& environment = context.environment;
  if (!environment.home) return {};
  UserCacheScan scan(context.cutoff());
  const auto walkCaches = [&](const std::optional<fs::path>& root, const Ownership& owners) {
    if (root && is_folder(*root)) scan.walk_cache_root(*root, "", owners);
  };
  const auto walkSupport = [&](const std::optional<fs::path>& root, const Ownership& owners) {
    if (root && is_folder(*root)) scan.walk_support_root(*root, owners);
  };
  if (environment.platform == HostPlatform::Linux) {
    const auto owners = claimed_ownership(
        std::make_shared<const ClaimedPlaces>(places_claimed_beside_user_caches(environment)));
    walkCaches(user_base_folder(environment, UserBase::XdgCache), owners);
    walkSupport(user_base_folder(environment, UserBase::XdgConfig), owners);
  } else {
    walkCaches(environment.in_home("Library/Caches"),
               pattern_ownership(CacheLocation::LibraryCaches, true));
    walkCaches(environment.in_home(".cache"), pattern_ownership(CacheLocation::DotCache, true));
    walkSupport(environment.in_home("Library/Application Support"),
                pattern_ownership(CacheLocation::ApplicationSupport, false));
  }
  return {scan.take(), {}};
}

}  // namespace zt::cleaner
