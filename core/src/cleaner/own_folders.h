#pragma once

#include <filesystem>
#include <vector>

#include "cleaner/scan_context.h"

namespace zt::cleaner {

// This application's own folders, which no junk category offers: the entries of the user's
// cache, configuration, data and state folders (at their XDG places and at their defaults)
// whose names hold the application's name (its Qt caches in "~/.cache/Zelmor Tarvo", its icon
// cache, its settings, its data), and the data folder the interface chose.
std::vector<std::filesystem::path> own_app_folders(const ScanEnvironment& environment);

}  // namespace zt::cleaner
