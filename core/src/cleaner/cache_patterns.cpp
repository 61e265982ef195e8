#include "cleaner/cache_patterns.h"

#include <array>
#include <string>
#include <vector>

#include "cleaner/text_helpers.h"
#include "helpers/path_text.h"

namespace zt::cleaner {
namespace {

using L = CacheLocation;

constexpr std::array<std::string_view, 33> kBrowserCacheNames{"Google",
                                                              "Chromium",
                                                              "BraveSoftware",
                                                              "Microsoft Edge",
                                                              "Microsoft",
                                                              "Mozilla",
                                                              "Vivaldi",
                                                              "Opera Software",
                                                              "Arc",
                                                              "Firefox",
                                                              "firefox",
                                                              "google-chrome",
                                                              "chromium",
                                                              "microsoft-edge",
                                                              "brave",
                                                              "opera",
                                                              "vivaldi",
                                                              "com.apple.Safari",
                                                              "com.apple.Safari.SafeBrowsing",
                                                              "com.apple.SafariTechnologyPreview",
                                                              "com.apple.SafariBookmarksSyncAgent",
                                                              "com.google.Chrome",
                                                              "com.google.Chrome.canary",
                                                              "com.brave.Browser",
                                                              "com.microsoft.edgemac",
                                                              "com.microsoft.edgemac.Canary",
                                                              "com.operasoftware.Opera",
                                                              "com.operasoftware.OperaGX",
                                                              "com.vivaldi.Vivaldi",
                                                              "company.thebrowser.Browser",
                                                              "org.mozilla.firefox",
                                                              "org.mozilla.firefoxdeveloperedition",
                                                              "org.mozilla.nightly"};

constexpr std::array<CacheOwnerPattern, 88> kPatterns{{
    {"Homebrew", L::LibraryCaches},
    {"CocoaPods", L::LibraryCaches},
    {"pip", L::LibraryCaches},
    {"Yarn", L::LibraryCaches},
    {"go-build", L::LibraryCaches},
    {"deno", L::LibraryCaches},
    {"pypoetry", L::LibraryCaches},
    {"composer", L::LibraryCaches},
    {"org.swift.swiftpm", L::LibraryCaches},
    {"ms-playwright", L::LibraryCaches},
    {"Cypress", L::LibraryCaches},
    {"electron", L::LibraryCaches},
    {"electron-builder", L::LibraryCaches},
    {"node-gyp", L::LibraryCaches},
    {"JetBrains", L::LibraryCaches},
    {"com.docker.docker", L::LibraryCaches},
    {"Zed", L::LibraryCaches},
    {"NetBeans", L::LibraryCaches},
    {"claude-cli-nodejs", L::LibraryCaches},
    {"Adobe/After Effects", L::LibraryCaches},
    {"Unity/upm", L::LibraryCaches},
    {"Homebrew", L::DotCache},
    {"pip", L::DotCache},
    {"yarn", L::DotCache},
    {"go-build", L::DotCache},
    {"deno", L::DotCache},
    {"uv", L::DotCache},
    {"pypoetry", L::DotCache},
    {"composer", L::DotCache},
    {"org.swift.swiftpm", L::DotCache},
    {"ms-playwright", L::DotCache},
    {"puppeteer", L::DotCache},
    {"Cypress", L::DotCache},
    {"electron", L::DotCache},
    {"electron-builder", L::DotCache},
    {"node-gyp", L::DotCache},
    {"JetBrains", L::DotCache},
    {"zed", L::DotCache},
    {"netbeans", L::DotCache},
    {"claude-cli-nodejs", L::DotCache},
    {"Unity/upm", L::DotCache},
    {"huggingface", L::DotCache},
    {"lm-studio", L::DotCache},
    {"torch", L::DotCache},
    {"whisper", L::DotCache},
    {"Code/CachedData", L::ApplicationSupport},
    {"Code/Cache", L::ApplicationSupport},
    {"Code - Insiders/CachedData", L::ApplicationSupport},
    {"Code - Insiders/Cache", L::ApplicationSupport},
    {"Cursor/CachedData", L::ApplicationSupport},
    {"Cursor/Cache", L::ApplicationSupport},
    {"Windsurf/CachedData", L::ApplicationSupport},
    {"Windsurf/Cache", L::ApplicationSupport},
    {"VSCodium/CachedData", L::ApplicationSupport},
    {"VSCodium/Cache", L::ApplicationSupport},
    {"Code - OSS/CachedData", L::ApplicationSupport},
    {"Code - OSS/Cache", L::ApplicationSupport},
    {"Claude/vm_bundles", L::ApplicationSupport},
    {"Adobe/Common/Media Cache Files", L::ApplicationSupport},
    {"Adobe/Common/Media Cache", L::ApplicationSupport},
    {"JetBrains", L::ApplicationSupport},
    {"Epic/UnrealEngine/Common/DerivedDataCache", L::ApplicationSupport},
    {"Blender", L::ApplicationSupport},
    {"pip", L::LocalAppData},
    {"Yarn", L::LocalAppData},
    {"Pub", L::LocalAppData},
    {"npm-cache", L::LocalAppData},
    {"pnpm", L::LocalAppData},
    {"go-build", L::LocalAppData},
    {"deno", L::LocalAppData},
    {"uv/cache", L::LocalAppData},
    {"pypoetry/Cache", L::LocalAppData},
    {"Composer", L::LocalAppData},
    {"org.swift.swiftpm", L::LocalAppData},
    {"ms-playwright", L::LocalAppData},
    {"Cypress/Cache", L::LocalAppData},
    {"electron/Cache", L::LocalAppData},
    {"electron-builder/Cache", L::LocalAppData},
    {"node-gyp/Cache", L::LocalAppData},
    {"JetBrains", L::LocalAppData},
    {"Docker/cache", L::LocalAppData},
    {"NetBeans/Cache", L::LocalAppData},
    {"Google/AndroidStudio*", L::LocalAppData},
    {"claude-cli-nodejs", L::LocalAppData},
    {"Unity/cache", L::LocalAppData},
    {"UnrealEngine/Common/DerivedDataCache", L::LocalAppData},
    {"CreativeCloud", L::LibraryLogs},
    {"AdobeDownload", L::LibraryLogs},
}};

std::vector<std::string> normal_components(const std::filesystem::path& path) {
  std::vector<std::string> parts;
  for (const auto& part : path) {
    const auto& text = part.native();
    if (text.empty() || text == "/" || text == "." || text == "..") {
      continue;
    }
    parts.push_back(helpers::lossy_utf8(text));
  }
  return parts;
}

bool component_matches(std::string_view pattern, std::string_view name) {
  if (!pattern.empty() && pattern.back() == '*') {
    const auto prefix = pattern.substr(0, pattern.size() - 1);
    return name.size() >= prefix.size() &&
           equals_ignoring_ascii_case(name.substr(0, prefix.size()), prefix);
  }
  return equals_ignoring_ascii_case(pattern, name);
}

// True when the first min(|path|, |pattern|) components match one by one.
bool leading_components_match(const std::vector<std::string_view>& pattern,
                              const std::vector<std::string>& path, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!component_matches(pattern[i], path[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::span<const CacheOwnerPattern> cache_owner_patterns() { return kPatterns; }

bool is_browser_cache_name(std::string_view name) {
  const auto lowered = unicode_lower(name);
  for (const auto candidate : kBrowserCacheNames) {
    if (unicode_lower(candidate) == lowered) {
      return true;
    }
  }
  return false;
}

bool match_path_patterns(CacheLocation location, const std::filesystem::path& relative) {
  const auto path = normal_components(relative);
  for (const auto& entry : kPatterns) {
    if (entry.location != location) continue;
    const auto pattern = split_text(entry.pattern, '/');
    if (path.size() >= pattern.size() && leading_components_match(pattern, path, pattern.size())) {
      return true;
    }
  }
  return false;
}

bool match_path_patterns_alt(CacheLocation location, const std::filesystem::path& relative) {
  const auto path = normal_components(relative);
  if (path.empty()) {
    return false;
  }
  for (const auto& entry : kPatterns) {
    if (entry.location != location) continue;
    const auto pattern = split_text(entry.pattern, '/');
    if (path.size() < pattern.size() && leading_components_match(pattern, path, path.size())) {
      return true;
    }
  }
  return false;
}

}  // namespace zt::cleaner
