#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "cleaner/scan_context.h"

namespace zt::cleaner {

// home/Library/Developer/CoreSimulator/Devices.
std::filesystem::path simulator_devices_folder(const std::filesystem::path& home);

// The device set below ZELMOR_TARVO_XCODE_HOME when that variable is set and not empty.
std::optional<std::filesystem::path> override_device_set(const EnvReader& env);

// The active developer folder: DEVELOPER_DIR (its Contents/Developer when present), else
// the xcode-select link's target, else the default Xcode or command-line tools folder.
// Absolute defaults are read below `systemRoot`.
std::optional<std::filesystem::path> developer_folder(
    const EnvReader& env, const std::filesystem::path& systemRoot = "/");

// True when the developer folder holds usr/bin/simctl as a regular file.
bool simctl_available(const EnvReader& env, const std::filesystem::path& systemRoot = "/");

// 8-4-4-4-12 hexadecimal digits of either case.
bool is_uuid_text(std::string_view text);

}  // namespace zt::cleaner
