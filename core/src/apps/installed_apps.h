#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::apps {

struct InstalledAppIdentity;

// Where an application came from.
enum class AppSource : std::uint8_t {
  AppStore = 0,
  Homebrew = 1,
  Direct = 2,  // also an AppImage and the user's own desktop entry
  Package = 5,
  Snap = 6,
  Flatpak = 7,
};

// Appends one record per application bundle directly inside `folder` (directory order).
void scan_application_folder(const std::filesystem::path& folder,
                             std::vector<bridge::InstalledAppData>& apps);

// The system Applications folder, then the home folder's, sorted by lower-cased name.
std::vector<bridge::InstalledAppData> scan_application_folders();

// The quick identity scan: names and bundle ids of every "*.app" entry, no size, no command.
std::vector<InstalledAppIdentity> enumerate_app_bundle_ids();

// The epoch seconds of what "mdls -raw" prints for a date ("2024-02-29 10:00:00 +0000");
// the zone is ignored. Nothing when it does not parse or is not after 1970.
std::optional<std::uint64_t> parse_mdls_date(std::string_view text);

// When the application was last used: the metadata attribute, else the modification time of
// the first entry of Contents/MacOS when the system has no value.
std::optional<std::uint64_t> last_used_seconds(const std::filesystem::path& bundle);

AppSource app_source(const std::filesystem::path& bundle, const std::string& bundleId);

}  // namespace zt::apps
