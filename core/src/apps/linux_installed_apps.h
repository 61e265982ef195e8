#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::apps {

struct InstalledAppIdentity;

// The installed applications of a Linux system: one record per application that a desktop
// entry shows, plus the AppImages no entry launches, sorted by lower-cased name. Version,
// publisher and size come from the owning package, the Flatpak or snap lists, or the
// AppImage itself.
std::vector<bridge::InstalledAppData> scan_linux_applications();

// The quick identity scan: the desktop entries and AppImages alone, no command run.
std::vector<InstalledAppIdentity> enumerate_linux_app_identities();

// The size the list shows for the application at `appPath` (a desktop entry or an
// AppImage), read as the scan reads it, or that of `package` when it is one of the packages
// that hold the application's files; 0 when it cannot be told.
std::uint64_t linux_application_size(const std::string& appPath, std::string_view package = {});

// A Flatpak or snap as its tool lists it.
struct BundleRecord {
  std::string version;
  std::string publisher;
  std::uint64_t bytes = 0;
  std::string revision;  // snaps only
  bool operator==(const BundleRecord&) const = default;
};

// "flatpak list --app --columns=application,version,size" by application id.
std::map<std::string, BundleRecord> parse_flatpak_list(std::string_view output);
// "snap list --unicode=never" by snap name.
std::map<std::string, BundleRecord> parse_snap_list(std::string_view output);

}  // namespace zt::apps
