#pragma once

// The devEnvironments family: Android, toolchains, Docker, Xcode and simulators.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cleaner/scan_context.h"
#include "cleaner/toolchains.h"

namespace zt::cleaner {

// Android virtual devices that are not running, their Quick Boot snapshots, and the system
// images that no device uses (only when every device's images could be read).
std::vector<JunkItem> scan_android_sdk(const std::filesystem::path& home, const EnvReader& env,
                                       const std::function<CommandLines()>& processes);

// The AVD names of the running emulator processes.
std::vector<std::string> running_avd_names(const CommandLines& commandLines);

// Lower-cased path components ("/" and "\" both separate; empty and "." parts dropped).
std::vector<std::string> image_components(std::string_view path);

// The Docker part of the family; its notes are the category's notes.
ScannerFindings scan_docker(const CategoryScanContext& context);

}  // namespace zt::cleaner
