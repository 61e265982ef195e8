#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "cleaner/scan_context.h"

namespace zt::cleaner {

// Finds a tool's program: every absolute folder of PATH in order, then the platform's common
// folders and the tool's own (absolute ones read below `systemRoot`). The first regular file
// with an execute permission bit wins. Empty and relative PATH entries are skipped.
std::optional<std::filesystem::path> locate_tool_binary(
    std::string_view tool, HostPlatform platform, const EnvReader& env,
    const std::optional<std::filesystem::path>& home,
    const std::filesystem::path& systemRoot = "/");

}  // namespace zt::cleaner
