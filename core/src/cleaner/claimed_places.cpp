#include "cleaner/claimed_places.h"

#include <algorithm>

#include "cleaner/browser_caches.h"
#include "cleaner/dev_tool_caches.h"
#include "cleaner/user_places.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

using B = UserBase;

struct LinuxClaim {
  UserPlace place;
  bool anyNameWithPrefix = false;
};

// The Linux places of the cache-owner table's rows whose owner is neither the browser nor the
// developer-tool table (those two resolve their own folders).
constexpr LinuxClaim kLinuxClaims[] = {
    // User logs.
    {{B::XdgCache, "logs"}},
    // AI tools: Claude Code's server logs, the Hugging Face home (the model hub beside the
    // login token) and LM Studio's downloads.
    {{B::XdgCache, "claude-cli-nodejs"}},
    {{B::XdgCache, "huggingface"}},
    {{B::Home, ".cache/lm-studio"}},
    {{B::XdgConfig, "Jan/data"}},
    // Creative applications.
    {{B::Home, ".cache/Unity/upm"}},
    {{B::Home, ".config/unity3d/cache"}},
    {{B::Home, ".config/Epic/UnrealEngine/Common/DerivedDataCache"}},
    {{B::XdgConfig, "blender"}},
    // Developer environments: the settings of older JetBrains IDE versions.
    {{B::XdgConfig, "JetBrains"}},
    // The editors' and IDEs' caches that the interface's developer-tool scan reports.
    {{B::XdgCache, "JetBrains"}},
    {{B::XdgCache, "Google/AndroidStudio"}, true},
    {{B::XdgCache, "zed"}},
    {{B::XdgCache, "netbeans"}},
    {{B::XdgConfig, "Code/CachedData"}},
    {{B::XdgConfig, "Code/Cache"}},
    {{B::XdgConfig, "Code - Insiders/CachedData"}},
    {{B::XdgConfig, "Code - Insiders/Cache"}},
    {{B::XdgConfig, "Cursor/CachedData"}},
    {{B::XdgConfig, "Cursor/Cache"}},
    {{B::XdgConfig, "Windsurf/CachedData"}},
    {{B::XdgConfig, "Windsurf/Cache"}},
    {{B::XdgConfig, "VSCodium/CachedData"}},
    {{B::XdgConfig, "VSCodium/Cache"}},
    {{B::XdgConfig, "Code - OSS/CachedData"}},
    {{B::XdgConfig, "Code - OSS/Cache"}},
    // The editors' downloaded extensions and logs, and VS Code's workspace data.
    {{B::XdgConfig, "Code/CachedExtensionVSIXs"}},
    {{B::XdgConfig, "Code/logs"}},
    {{B::XdgConfig, "Code/User/workspaceStorage"}},
    {{B::XdgConfig, "Code - Insiders/logs"}},
    {{B::XdgConfig, "Cursor/CachedExtensionVSIXs"}},
    {{B::XdgConfig, "Cursor/logs"}},
    {{B::XdgConfig, "Windsurf/CachedExtensionVSIXs"}},
    {{B::XdgConfig, "Windsurf/logs"}},
    {{B::XdgConfig, "VSCodium/CachedExtensionVSIXs"}},
    {{B::XdgConfig, "VSCodium/logs"}},
    {{B::XdgConfig, "Code - OSS/CachedExtensionVSIXs"}},
    {{B::XdgConfig, "Code - OSS/logs"}},
    // The Chromium-family browsers' settings folders: their profiles' caches are the
    // browsers' own, offered with the browsers (the interface's Browsers tab cleans each
    // profile's Cache).
    {{B::XdgConfig, "google-chrome"}},
    {{B::XdgConfig, "chromium"}},
    {{B::XdgConfig, "BraveSoftware/Brave-Browser"}},
    {{B::XdgConfig, "microsoft-edge"}},
    {{B::XdgConfig, "opera"}},
    {{B::XdgConfig, "vivaldi"}},
};

bool component_matches(const std::string& claim, const std::string& name, bool prefix) {
  return prefix ? name.starts_with(claim) : name == claim;
}

// The claim's components match the path's first components; `prefixLast` lets the claim's
// last component match any name it begins.
bool leading_match(const deletion::PathComponents& claim, const deletion::PathComponents& path,
                   bool prefixLast, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const bool last = i + 1 == claim.size();
    if (!component_matches(claim[i], path[i], prefixLast && last)) return false;
  }
  return true;
}

}  // namespace

ClaimedPlaces::ClaimedPlaces(const std::vector<ClaimedPlace>& places) {
  for (const auto& place : places) {
    claims_.push_back({deletion::split_components(place.path.native()), place.anyNameWithPrefix});
  }
}

bool ClaimedPlaces::covers(const fs::path& path) const {
  const auto parts = deletion::split_components(path.native());
  return std::ranges::any_of(claims_, [&](const Claim& claim) {
    return parts.size() >= claim.components.size() &&
           leading_match(claim.components, parts, claim.anyNameWithPrefix, claim.components.size());
  });
}

bool ClaimedPlaces::lies_above(const fs::path& path) const {
  const auto parts = deletion::split_components(path.native());
  return std::ranges::any_of(claims_, [&](const Claim& claim) {
    return parts.size() < claim.components.size() &&
           leading_match(claim.components, parts, claim.anyNameWithPrefix, parts.size());
  });
}

ClaimedPlaces places_claimed_beside_user_caches(const ScanEnvironment& environment) {
  std::vector<ClaimedPlace> places;
  for (auto& folder : browser_cache_folders(environment)) places.push_back({std::move(folder)});
  for (auto& folder : tool_cache_places(environment)) places.push_back({std::move(folder)});
  for (const auto& claim : kLinuxClaims) {
    if (auto folder = resolve_place(environment, claim.place)) {
      places.push_back({std::move(*folder), claim.anyNameWithPrefix});
    }
  }
  return ClaimedPlaces(places);
}

}  // namespace zt::cleaner
