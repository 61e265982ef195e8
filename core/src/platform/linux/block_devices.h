#pragma once

#include <filesystem>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::platform {

// The physical disks of the block class folder (/sys/block): devices backed by hardware (not
// loop, RAM, compressed-RAM or mapper devices), in name order, with their model, kind and
// size, and the temperature of NVMe disks where the drive reports one.
std::vector<bridge::DiskHealthData> read_block_devices(const std::filesystem::path& blockDir);

}  // namespace zt::platform
