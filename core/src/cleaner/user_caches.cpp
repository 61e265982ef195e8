// Per-user application caches that no other family claims: the entries of the cache roots
// and the cache folders inside each application's support folder.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <string>

#include "cleaner/cache_patterns.h"
#include "cleaner/category_scanners.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/text_helpers.h"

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

class UserCacheScan {
 public:
  explicit UserCacheScan(FileTime cutoff) : cutoff_(cutoff) {}

  void walk_cache_root(const fs::path& folder, const std::string& prefix, CacheLocation location) {
    for (const auto& entry : entries_of(folder)) {
      const auto name = file_name_text(entry.path());
      if (is_browser_cache_name(name)) continue;
      const auto rel = joined_relative(prefix, name);
      if (match_path_patterns(location, rel)) continue;
      std::error_code error;
      if (match_path_patterns_alt(location, rel) && entry.is_directory(error) &&
          !entry.is_symlink(error)) {
        walk_cache_root(entry.path(), rel, location);
        continue;
      }
      auto text = rel;
      std::ranges::replace(text, '\\', '/');
      if (is_folder(entry.path())) {
        offer_folder(entry.path(), label("cache", {text}));
      } else {
        offer_file(entry.path(), label("cache", {text}));
      }
    }
  }

  void walk_support_folder(const fs::path& folder, const std::string& prefix,
                           const std::string& application, int depth) {
    for (const auto& entry : entries_of(folder)) {
      if (!is_folder(entry.path())) continue;
      const auto name = file_name_text(entry.path());
      if (name.starts_with('.')) continue;
      const auto rel = joined_relative(prefix, name);
      if (match_path_patterns(CacheLocation::ApplicationSupport, rel)) continue;
      if (is_cache_folder_name(name)) {
        offer_folder(entry.path(), label("appCache", {application, name}));
      } else if (depth < 2) {
        walk_support_folder(entry.path(), rel, application, depth + 1);
      }
    }
  }

  std::vector<JunkItem> take() { return std::move(items_); }

 private:
  void offer_folder(const fs::path& folder, coded_text::CodedText text) {
    const auto size = folder_size_and_newest(folder);
    if (qualifies(size, cutoff_)) {
      items_.push_back(make_item(folder, std::move(text), kRiskSafe, size));
    }
  }

  void offer_file(const fs::path& file, coded_text::CodedText text) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || info.st_size <= 0) return;
    const FolderSize size{static_cast<std::uint64_t>(info.st_size), modification_time(info), true};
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
  if (const auto caches = environment.in_home("Library/Caches"); caches && is_folder(*caches)) {
    scan.walk_cache_root(*caches, "", CacheLocation::LibraryCaches);
  }
  if (const auto caches = environment.in_home(".cache"); caches && is_folder(*caches)) {
    scan.walk_cache_root(*caches, "", CacheLocation::DotCache);
  }
  const auto support = environment.in_home("Library/Application Support");
  if (support && is_folder(*support)) {
    for (const auto& entry : entries_of(*support)) {
      if (!is_folder(entry.path())) continue;
      const auto name = file_name_text(entry.path());
      if (name.starts_with('.') || unicode_lower(name).find("zelmor") != std::string::npos ||
          match_path_patterns(CacheLocation::ApplicationSupport, name)) {
        continue;
      }
      scan.walk_support_folder(entry.path(), name, name, 1);
    }
  }
  return {scan.take(), {}};
}

}  // namespace zt::cleaner
