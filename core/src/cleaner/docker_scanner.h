#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cleaner/scan_context.h"

namespace zt::cleaner {

// What the local Docker engine keeps and nothing uses (stopped containers, unused images,
// the unused build cache, volumes of stopped containers or none), as items removed by docker
// itself, plus at most one note: why nothing is listed, or Docker Desktop's virtual disk.
ScannerFindings scan_docker(const CategoryScanContext& context);
ScannerFindings scan_docker_in(const ScanEnvironment& environment);

// A time as docker prints it: RFC 3339, or "2024-05-01 10:20:30.123 +0200 CEST"; seconds
// since 1970, 0 when unreadable or not after 1970.
std::uint64_t parse_docker_time(std::string_view text);

// A field of a docker JSON record as text: strings trimmed, booleans and numbers in their
// JSON form, anything else (missing included) empty.
std::string json_field_text(const nlohmann::json& record, std::string_view key);

// The first non-blank string under `key` or `otherKey` in Docker Desktop's settings-store.json,
// then settings.json, of the settings folder.
std::optional<std::string> read_docker_data_folder(const std::filesystem::path& settingsFolder,
                                                   std::string_view key, std::string_view otherKey);

// The removal command of a Docker item.
ToolCommand docker_tool_command(std::string action, std::vector<std::string> arguments,
                                std::uint64_t bytes);

}  // namespace zt::cleaner
