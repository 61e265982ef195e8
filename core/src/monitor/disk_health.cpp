#include "monitor/disk_health.h"

#include "engines/probes_engine.h"
#include "monitor/smartctl_report.h"
#include "platform/linux/block_devices.h"
#include "system_info/build_platform.h"
#include "system_info/tool_runs.h"
#include "system_info/tool_text.h"

namespace zt::monitor {
namespace {

// The text between the first ':' and the next ':' (or the end), trimmed.
std::string_view first_colon_field(std::string_view line) {
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return {};
  return system_info::trim(system_info::before_first(line.substr(colon + 1), ':'));
}

std::optional<float> nvme_wear(std::string_view line) {
  auto value = system_info::trim(system_info::strip_trailing(first_colon_field(line), '%'));
  const auto number = system_info::parse_real(value);
  return number ? std::optional<float>(static_cast<float>(*number)) : std::nullopt;
}

std::optional<float> nvme_temperature(std::string_view line) {
  const auto cleaned =
      system_info::remove_all(system_info::remove_all(first_colon_field(line), "°C"), "C");
  const auto words = system_info::split_whitespace(system_info::trim(cleaned));
  if (words.empty()) return std::nullopt;
  const auto number = system_info::parse_real(words[0]);
  return number ? std::optional<float>(static_cast<float>(*number)) : std::nullopt;
}

std::uint64_t capacity_bytes(std::string_view info) {
  for (const auto& raw : system_info::output_lines(info)) {
    const auto line = system_info::trim(raw);
    if (!line.starts_with("Disk Size") && !line.starts_with("Total Size")) continue;
    auto words = system_info::split_whitespace(first_colon_field(line));
    for (auto& word : words) {
      while (!word.empty() && (word.front() == '(' || word.front() == ')' || word.front() == ',')) {
        word.remove_prefix(1);
      }
      while (!word.empty() && (word.back() == '(' || word.back() == ')' || word.back() == ',')) {
        word.remove_suffix(1);
      }
    }
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
      const auto bytes = system_info::parse_u64(words[i]);
      if (bytes && (words[i + 1] == "Bytes" || words[i + 1] == "bytes")) return *bytes;
    }
  }
  return 0;
}

std::string disk_kind(std::string_view protocol, const std::optional<std::string>& solidState) {
  if (protocol.find("NVMe") != std::string_view::npos) return "NVMe";
  if (protocol.find("SATA") != std::string_view::npos ||
      protocol.find("USB") != std::string_view::npos) {
    return solidState == "yes" ? "SSD" : "HDD";
  }
  return "SSD";
}

std::optional<std::string> storage_json_value(std::string_view line) {
  const auto pieces = system_info::split_all(line, ':');
  if (pieces.size() != 2) return std::nullopt;
  auto value = pieces[1];
  const auto strip = [](char c) { return c == '"' || c == ',' || c == ' ' || c == '\t'; };
  while (!value.empty() && strip(value.front())) value.remove_prefix(1);
  while (!value.empty() && strip(value.back())) value.remove_suffix(1);
  value = system_info::trim(value);
  if (value.empty()) return std::nullopt;
  return std::string(value);
}

bridge::DiskHealthData storage_entry_record(const std::string& name, std::uint64_t size,
                                            const std::string& medium) {
  bridge::DiskHealthData disk;
  disk.name = name;
  disk.model = name;
  const auto has = [&](const char* piece) { return medium.find(piece) != std::string::npos; };
  // The report writes "rotational" in lower case for spinning disks.
  disk.kind = has("SSD") || has("ssd")                                             ? "SSD"
              : has("HDD") || has("hdd") || has("Rotational") || has("rotational") ? "HDD"
                                                                                   : "SSD";
  disk.capacity = size;
  disk.health = "Healthy";
  return disk;
}

}  // namespace

std::vector<std::string> parse_physical_disk_ids(std::string_view diskutilList) {
  std::vector<std::string> ids;
  for (const auto& raw : system_info::output_lines(diskutilList)) {
    auto line = system_info::trim(raw);
    if (!line.starts_with("/dev/disk") || line.find("physical") == std::string_view::npos) continue;
    line.remove_prefix(5);
    const auto words = system_info::split_whitespace(line);
    if (!words.empty()) ids.emplace_back(words[0]);
  }
  return ids;
}

NvmeReadings parse_nvme_report(std::string_view report) {
  NvmeReadings readings;
  for (const auto& raw : system_info::output_lines(report)) {
    const auto line = system_info::trim(raw);
    if (line.starts_with("Percentage Used") || line.starts_with("Percent Used")) {
      if (auto wear = nvme_wear(line)) readings.wearPercent = wear;
    } else if (line.starts_with("Temperature")) {
      if (auto temperature = nvme_temperature(line)) readings.temperature = temperature;
    }
  }
  return readings;
}

std::optional<std::string> diskutil_field(std::string_view text, std::string_view key) {
  for (const auto& raw : system_info::output_lines(text)) {
    const auto line = system_info::trim(raw);
    if (!line.starts_with(key)) continue;
    auto value = line.substr(key.size());
    while (value.starts_with(':')) value.remove_prefix(1);
    value = system_info::trim(value);
    if (!value.empty()) return std::string(value);
  }
  return std::nullopt;
}

bridge::DiskHealthData disk_from_diskutil_info(const std::string& identifier, std::string_view info,
                                               const NvmeReadings& nvme) {
  bridge::DiskHealthData disk;
  const auto mediaName = diskutil_field(info, "Device / Media Name");
  disk.name = mediaName.value_or(diskutil_field(info, "Volume Name").value_or(identifier));
  disk.model = mediaName.value_or("Unknown");
  const auto protocol = diskutil_field(info, "Protocol").value_or("");
  auto solidState = diskutil_field(info, "Solid State");
  if (solidState) solidState = system_info::to_lower_ascii(*solidState);
  disk.kind = disk_kind(protocol, solidState);
  disk.capacity = capacity_bytes(info);
  disk.health = "Healthy";
  if (disk.kind == "NVMe") {
    disk.temperature = nvme.temperature;
    disk.wearPercent = nvme.wearPercent;
    if (nvme.wearPercent) {
      disk.health = *nvme.wearPercent >= 90.0F   ? "Failing"
                    : *nvme.wearPercent >= 70.0F ? "Warning"
                                                 : "Healthy";
    }
  }
  return disk;
}

std::vector<bridge::DiskHealthData> parse_storage_report(std::string_view report) {
  std::vector<bridge::DiskHealthData> disks;
  std::optional<std::string> name;
  std::uint64_t size = 0;
  std::string medium;
  const auto emit = [&] {
    if (name && !name->empty() && size != 0)
      disks.push_back(storage_entry_record(*name, size, medium));
  };
  for (const auto& raw : system_info::output_lines(report)) {
    auto line = system_info::trim(raw);
    while (line.starts_with('"')) line.remove_prefix(1);
    while (line.ends_with('"')) line.remove_suffix(1);
    if (line.starts_with("_name")) {
      if (auto value = storage_json_value(line)) {
        emit();
        name = std::move(value);
        size = 0;
        medium.clear();
      }
    } else if (line.starts_with("size_in_bytes")) {
      const auto pieces = system_info::split_all(line, ':');
      if (pieces.size() == 2) {
        if (auto parsed = system_info::parse_u64(
                system_info::trim(system_info::strip_trailing(system_info::trim(pieces[1]), ','))))
          size = *parsed;
      }
    } else if (line.starts_with("medium_type")) {
      if (auto value = storage_json_value(line)) medium = std::move(*value);
    }
  }
  emit();
  return disks;
}

std::vector<bridge::DiskHealthData> mac_disk_health() {
  std::vector<std::string> ids;
  if (const auto list = system_info::successful_output("diskutil", {"list"}))
    ids = parse_physical_disk_ids(*list);
  NvmeReadings nvme;
  if (const auto report = system_info::successful_output("system_profiler", {"SPNVMeDataType"})) {
    nvme = parse_nvme_report(*report);
  }
  std::vector<bridge::DiskHealthData> disks;
  for (const auto& id : ids) {
    if (const auto info = system_info::successful_output("diskutil", {"info", id})) {
      disks.push_back(disk_from_diskutil_info(id, *info, nvme));
    }
  }
  if (!disks.empty()) return disks;
  const auto storage =
      system_info::successful_output("system_profiler", {"SPStorageDataType", "-json"});
  return storage ? parse_storage_report(*storage) : std::vector<bridge::DiskHealthData>{};
}

std::vector<bridge::DiskHealthData> linux_disk_health(const std::filesystem::path& blockDir) {
  std::vector<bridge::DiskHealthData> disks;
  for (auto& device : platform::read_block_devices(blockDir)) {
    // Without smartctl, or without access to the device, the health stays unknown, and the
    // disk says why.
    const auto report =
        system_info::run_tool("smartctl", {"-H", "-A", "-j", "/dev/" + device.name});
    const auto exitCode = report ? report->exit_code() : std::nullopt;
    if (exitCode) apply_smartctl_report(device.disk, report->stdoutBytes, *exitCode);
    if (!report) {
      device.disk.healthReason = kSmartctlMissing;
    } else if (device.disk.health == "Unknown") {
      device.disk.healthReason = smartctl_unknown_reason(report->stdoutBytes);
    }
    disks.push_back(std::move(device.disk));
  }
  return disks;
}

std::vector<bridge::DiskHealthData> get_disk_health() {
  if constexpr (!system_info::kBuiltForMac) return linux_disk_health("/sys/block");
  return mac_disk_health();
}

}  // namespace zt::monitor
