#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt::cleaner {

// The fourteen junk categories; the value is the category tag.
enum class JunkCategoryTag : std::uint8_t {
  SystemCache = 0,
  UserCache = 1,
  BrowserData = 2,
  Logs = 3,
  SystemLogs = 4,
  Downloads = 5,
  DevTools = 6,
  CloudStorage = 7,
  Mail = 8,
  LanguageFiles = 9,
  IosBackups = 10,
  AiTools = 11,
  DevEnvironments = 12,
  CreativeApps = 13,
};

// Exact, case-sensitive match of a request key ("appCache" is another name of userCache).
std::optional<JunkCategoryTag> junk_category_from_key(std::string_view key);

// The tags of the keys, in order, duplicates kept, unknown keys dropped.
std::vector<JunkCategoryTag> parse_junk_categories(const std::vector<std::string>& keys);

// The key under which a category's findings are reported.
std::string_view result_key(JunkCategoryTag tag);

}  // namespace zt::cleaner
