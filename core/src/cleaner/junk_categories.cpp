#include "cleaner/junk_categories.h"

#include <array>
#include <utility>

#include "coded_text/coded_text.h"

namespace zt::cleaner {
namespace {

constexpr std::array<std::pair<std::string_view, JunkCategoryTag>, 15> kKeys{{
    {"systemCache", JunkCategoryTag::SystemCache},
    {"userCache", JunkCategoryTag::UserCache},
    {"appCache", JunkCategoryTag::UserCache},
    {"browserData", JunkCategoryTag::BrowserData},
    {"logs", JunkCategoryTag::Logs},
    {"systemLogs", JunkCategoryTag::SystemLogs},
    {"downloads", JunkCategoryTag::Downloads},
    {"devTools", JunkCategoryTag::DevTools},
    {"cloudStorage", JunkCategoryTag::CloudStorage},
    {"mail", JunkCategoryTag::Mail},
    {"languageFiles", JunkCategoryTag::LanguageFiles},
    {"iosBackups", JunkCategoryTag::IosBackups},
    {"aiTools", JunkCategoryTag::AiTools},
    {"devEnvironments", JunkCategoryTag::DevEnvironments},
    {"creativeApps", JunkCategoryTag::CreativeApps},
}};

}  // namespace

std::optional<JunkCategoryTag> junk_category_from_key(std::string_view key) {
  for (const auto& [name, tag] : kKeys) {
    if (name == key) {
      return tag;
    }
  }
  return std::nullopt;
}

std::vector<JunkCategoryTag> parse_junk_categories(const std::vector<std::string>& keys) {
  std::vector<JunkCategoryTag> tags;
  for (const auto& key : keys) {
    if (const auto tag = junk_category_from_key(key)) {
      tags.push_back(*tag);
    }
  }
  return tags;
}

std::string_view result_key(JunkCategoryTag tag) {
  return coded_text::category_key(static_cast<std::uint8_t>(tag));
}

}  // namespace zt::cleaner
