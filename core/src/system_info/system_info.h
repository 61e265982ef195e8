#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system_reader.h"
#include "zt_bridge/core_records.h"

namespace zt::system_info {

// The static description of the machine from `reader`, with `gpuCores` supplied by the caller.
bridge::SystemInfo describe_system(const platform::SystemReader& reader, std::uint32_t gpuCores);

// The GPU core count from the registry listing of the graphics accelerator, 0 when unknown.
std::uint32_t parse_gpu_core_count(std::string_view ioregOutput);
// Runs the registry tool; 0 when it cannot start or names no count.
std::uint32_t gpu_core_count();

// The computer name that the system configuration tool prints, or nothing when it prints no
// text or cannot start.
std::optional<std::string> computer_name_from_scutil();
// The kernel's host name, or nothing.
std::optional<std::string> kernel_host_name();

}  // namespace zt::system_info
