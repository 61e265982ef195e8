#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zt_bridge/core_records.h"

namespace zt::monitor {

// The NVMe wear ("Percentage Used") and temperature of the system report; the last readable
// line of each wins.
struct NvmeReadings {
  std::optional<float> wearPercent;
  std::optional<float> temperature;
};

std::vector<std::string> parse_physical_disk_ids(std::string_view diskutilList);
NvmeReadings parse_nvme_report(std::string_view report);
std::optional<std::string> diskutil_field(std::string_view text, std::string_view key);
bridge::DiskHealthData disk_from_diskutil_info(const std::string& identifier, std::string_view info,
                                               const NvmeReadings& nvme);
// The storage report read line by line (the fallback when no physical disk is described).
std::vector<bridge::DiskHealthData> parse_storage_report(std::string_view report);

// The disks of the block class folder, each judged by smartctl's report where the tool is
// installed and may read the device; "Unknown" otherwise, with the reason (smartctl
// missing, not allowed to open the device, no verdict).
std::vector<bridge::DiskHealthData> linux_disk_health(const std::filesystem::path& blockDir);

// The disk tools of macOS, run one after another.
std::vector<bridge::DiskHealthData> mac_disk_health();

}  // namespace zt::monitor
