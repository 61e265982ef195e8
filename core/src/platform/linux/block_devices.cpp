#include "platform/linux/block_devices.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

#include "helpers/dir_entries.h"
#include "system_info/tool_text.h"

namespace zt::platform {
namespace {

std::optional<std::string> attribute(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string text;
  if (!in || !std::getline(in, text)) return std::nullopt;
  auto trimmed = std::string(system_info::trim(text));
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

bool is_virtual(const std::string& name) {
  static constexpr std::array<std::string_view, 6> kVirtual = {"loop", "ram", "zram",
                                                               "dm-",  "md",  "nbd"};
  return std::any_of(kVirtual.begin(), kVirtual.end(),
                     [&](std::string_view prefix) { return name.starts_with(prefix); });
}

std::optional<float> nvme_temperature(const std::filesystem::path& deviceDir) {
  std::error_code error;
  for (const auto& entry : helpers::readable_dir_entries(deviceDir, error)) {
    if (!entry.path().filename().string().starts_with("hwmon")) continue;
    const auto text = attribute(entry.path() / "temp1_input");
    const auto millidegrees = text ? system_info::parse_i32(*text) : std::nullopt;
    if (millidegrees) return static_cast<float>(*millidegrees) / 1000.0F;
  }
  return std::nullopt;
}

}  // namespace

std::vector<BlockDevice> read_block_devices(const std::filesystem::path& blockDir) {
  std::error_code error;
  auto entries = helpers::readable_dir_entries(blockDir, error);
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  std::vector<BlockDevice> disks;
  for (const auto& entry : entries) {
    const auto name = entry.path().filename().string();
    const auto dir = entry.path();
    if (is_virtual(name) || !std::filesystem::exists(dir / "device", error)) continue;
    const auto sectors = system_info::parse_u64(attribute(dir / "size").value_or(""));
    if (!sectors || *sectors == 0) continue;

    bridge::DiskHealthData disk;
    const auto model = attribute(dir / "device" / "model");
    disk.name = model.value_or(name);
    disk.model = model.value_or("Unknown");
    disk.capacity = *sectors * 512;
    disk.health = "Unknown";
    if (name.starts_with("nvme")) {
      disk.kind = "NVMe";
      disk.temperature = nvme_temperature(dir / "device");
    } else {
      disk.kind = attribute(dir / "queue" / "rotational") == "1" ? "HDD" : "SSD";
    }
    disks.push_back({name, std::move(disk)});
  }
  return disks;
}

}  // namespace zt::platform
