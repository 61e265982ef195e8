#include "system_info/system_info.h"

#include <unistd.h>

#include <array>

#include "engines/probes_engine.h"
#include "helpers/path_text.h"
#include "system_info/build_platform.h"
#include "system_info/tool_runs.h"
#include "system_info/tool_text.h"

namespace zt::system_info {
namespace {

std::string or_unknown(const std::optional<std::string>& text) {
  return text && !text->empty() ? *text : "Unknown";
}

}  // namespace

bridge::SystemInfo describe_system(const platform::SystemReader& reader, std::uint32_t gpuCores) {
  bridge::SystemInfo info;
  const auto processors = reader.processors();
  info.cpuBrand = processors.empty() ? "" : processors.front().brand;
  info.cpuCores = static_cast<std::uint32_t>(processors.size());
  if (const auto disk = reader.disk_space("/")) {
    info.diskTotal = disk->totalBytes;
    info.diskUsed = disk->usedBytes;
    info.diskAvailable = disk->availableBytes;
  }
  const auto host = reader.host_texts();
  info.osName = or_unknown(host.distribution ? host.distribution : host.osType);
  info.osVersion = or_unknown(host.osVersion);
  info.kernelVersion = or_unknown(host.kernelRelease);
  info.hostName = or_unknown(host.hostName);
  info.gpuCores = gpuCores;
  if (const auto memory = reader.memory()) {
    info.memoryTotal = memory->totalBytes;
    info.memoryUsed = memory->usedBytes;
  }
  info.uptime = reader.uptime_seconds().value_or(0);
  return info;
}

std::uint32_t parse_gpu_core_count(std::string_view ioregOutput) {
  for (const auto& line : output_lines(ioregOutput)) {
    if (line.find("gpu-core-count") == std::string::npos) continue;
    const auto pieces = split_all(line, '=');
    if (pieces.size() < 2) continue;
    if (const auto count = parse_u32(trim(pieces[1]))) return *count;
  }
  return 0;
}

std::uint32_t gpu_core_count() {
  const auto output = started_output("ioreg", {"-r", "-d", "1", "-c", "AGXAccelerator"});
  return output ? parse_gpu_core_count(*output) : 0;
}

std::optional<std::string> computer_name_from_scutil() {
  const auto output = started_output("scutil", {"--get", "ComputerName"});
  if (!output) return std::nullopt;
  auto name = std::string(trim(helpers::lossy_utf8(*output)));
  if (name.empty()) return std::nullopt;
  return name;
}

std::optional<std::string> kernel_host_name() {
  std::array<char, 256> buffer{};
  if (::gethostname(buffer.data(), buffer.size() - 1) != 0) return std::nullopt;
  return helpers::lossy_utf8(buffer.data());
}

bridge::SystemInfo get_system_info() {
  // Only this call's own reader is used, so it never waits on the samplers' locks.
  return describe_system(platform::system_reader(), kBuiltForMac ? gpu_core_count() : 0);
}

std::string get_device_name() {
  if constexpr (kBuiltForMac) {
    if (auto name = computer_name_from_scutil()) return *name;
  }
  if (auto name = kernel_host_name()) return *name;
  return "Unknown Device";
}

}  // namespace zt::system_info
