#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace zt::cleaner {

// Where a cache-owner pattern is read, below the home folder.
enum class CacheLocation : std::uint8_t {
  LibraryCaches = 0,       // Library/Caches
  DotCache = 1,            // .cache
  ApplicationSupport = 2,  // Library/Application Support
  LocalAppData = 3,        // AppData/Local of another platform
  LibraryLogs = 4,         // Library/Logs
};

struct CacheOwnerPattern {
  std::string_view pattern;  // "/"-separated components; a trailing "*" matches a prefix
  CacheLocation location;
};

// Cache folders that another junk category reports (developer tools, AI tools, creative
// applications), so the user-cache and log scanners leave them alone.
std::span<const CacheOwnerPattern> cache_owner_patterns();

// True when the name (compared after full lower-casing) is one of the browsers' cache names.
bool is_browser_cache_name(std::string_view name);

// True when some pattern of the location covers the relative path (the path itself or
// anything inside the pattern's folder).
bool match_path_patterns(CacheLocation location, const std::filesystem::path& relative);

// True when the relative path lies strictly above some pattern of the location.
bool match_path_patterns_alt(CacheLocation location, const std::filesystem::path& relative);

}  // namespace zt::cleaner
