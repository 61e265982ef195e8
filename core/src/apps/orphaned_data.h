#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "apps/installed_apps_cache.h"
#include "zt_bridge/core_records.h"

namespace zt::apps {

using OrphanGroups = std::map<std::string, std::vector<bridge::LeftoverFileData>>;

// Some installed application (or the system, or this program) owns data of this name.
bool owned_by_installed_application(std::string_view name,
                                    const std::vector<InstalledAppIdentity>& identities);

// "Photo" for com.acme.photo; names with fewer than two dots stay as they are.
std::string orphan_group_key(std::string_view name);

// The first reverse-domain component of the group's paths, else the key.
std::string orphan_group_identifier(const std::string& key,
                                    const std::vector<bridge::LeftoverFileData>& files);

// Size of a file, or of a folder's regular files at most five levels deep.
std::uint64_t orphan_entry_size(const std::filesystem::path& path);

void scan_orphan_folder(const std::filesystem::path& folder,
                        const std::vector<InstalledAppIdentity>& identities,
                        const std::string& category, std::uint8_t risk, OrphanGroups& groups);

// The whole scan over the given identities, largest group first.
std::vector<bridge::OrphanedAppData> scan_orphaned_data_with(
    const std::vector<InstalledAppIdentity>& identities);

}  // namespace zt::apps
