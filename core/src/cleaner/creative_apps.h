#pragma once

// Caches that creative applications rebuild on demand, and notes on data only they should
// remove.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cleaner/command_lines.h"
#include "cleaner/scan_context.h"

namespace zt::cleaner {

struct RunningCreativeApps {
  bool adobeVideo = false;
  bool photoshop = false;
  bool lightroom = false;
  bool resolve = false;
  bool unreal = false;
  bool unity = false;
  bool blender = false;
  bool figma = false;

  bool operator==(const RunningCreativeApps&) const = default;
};

struct CreativeAppsContext {
  std::filesystem::path home;
  std::filesystem::path localAppData;
  std::filesystem::path roamingAppData;
  std::filesystem::path temporary;
  std::filesystem::path pictures;
  std::filesystem::path movies;
  std::filesystem::path documents;
  std::filesystem::path configuration;
  std::filesystem::path root;
  std::vector<std::filesystem::path> programFolders;
  FileTime now;
  std::chrono::seconds minimumAge{0};
  std::function<RunningCreativeApps()> runningApps;
  HostPlatform platform = HostPlatform::MacOS;
};

// Sets the flags whose rule the lower-cased name meets.
void match_creative_app_name(RunningCreativeApps& flags, std::string_view name);
// The flags of the processes: each one's program name and every component of its path.
RunningCreativeApps detect_running_creative_apps(const CommandLines& processes);

// "Travel Previews.lrdata" → "Travel"; Smart Previews and empty names give nothing.
std::optional<std::string> lightroom_catalog_name(std::string_view folderName);
// "4.2" → (4, 2); anything but two digit runs gives nothing.
std::optional<std::pair<std::uint32_t, std::uint32_t>> parse_version(std::string_view text);

ScannerFindings scan_creative_apps_with(const CreativeAppsContext& context);

}  // namespace zt::cleaner
