#pragma once

#include <filesystem>
#include <vector>

#include "cleaner/scan_context.h"

namespace zt::cleaner {

// Every cache folder of the browser table, resolved in this environment (whether it exists or
// not): the places the browser category offers, and so the places the user caches leave out.
std::vector<std::filesystem::path> browser_cache_folders(const ScanEnvironment& environment);

}  // namespace zt::cleaner
