#pragma once

#include <filesystem>
#include <vector>

#include "apps/leftover_matching.h"
#include "cleaner/scan_context.h"
#include "zt_bridge/core_records.h"

namespace zt::apps {

// The folders where Linux programs keep the user's files for them: the XDG configuration,
// data, cache and state folders, the autostart folder, Flatpak's per-application data and
// the snaps' home folders. Empty without a home folder.
std::vector<std::filesystem::path> linux_leftover_folders(
    const cleaner::ScanEnvironment& environment);

// The application's entries in those folders, appended in the order above.
void add_linux_leftovers(std::vector<bridge::LeftoverFileData>& list, const LeftoverQuery& query,
                         const cleaner::ScanEnvironment& environment);

}  // namespace zt::apps
