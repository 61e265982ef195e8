#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::platform {

struct BlockDevice {
  std::string name;  // the kernel's name, as in /dev ("sda", "nvme0n1")
  bridge::DiskHealthData disk;
};

// The physical disks of the block class folder (/sys/block): devices backed by hardware (not
// loop, RAM, compressed-RAM or mapper devices), in name order, with their model, kind and
// size, and the temperature of NVMe disks where the drive reports one. The class folder
// holds no health reading: every health is "Unknown".
std::vector<BlockDevice> read_block_devices(const std::filesystem::path& blockDir);

}  // namespace zt::platform
