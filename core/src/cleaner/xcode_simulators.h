#pragma once

// Xcode device support, unavailable simulators, deletable simulator runtimes, and the Xcode
// and simulator caches.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cleaner/scan_context.h"
#include "cleaner/toolchains.h"

namespace zt::cleaner {

using OutputProvider = std::function<std::optional<std::string>()>;

struct XcodeScanContext {
  std::filesystem::path home;
  std::function<CommandLines()> processes;
  OutputProvider deviceList;
  OutputProvider runtimeList;
};

struct SimDevice {
  std::string name;
  std::string runtimeKey;
  std::optional<std::filesystem::path> folder;
  bool available = true;
  bool booted = false;
};

struct SimRuntime {
  std::string identifier;
  std::string runtimeIdentifier;
  std::string version;
  std::string build;
  std::string path;
  std::uint64_t size = 0;
  std::optional<std::int64_t> lastUsed;
  bool deletable = false;
};

// "iPhone15,2 17.0.1 (21A342)" → 17.0.1 without trailing zero groups; nothing when the name
// has no such version and build.
std::optional<std::vector<std::uint32_t>> parse_device_support_version(std::string_view name);

// The simulators of `simctl list devices -j`; empty for output it cannot read.
std::vector<SimDevice> parse_simctl_devices(std::string_view json);
// The runtimes of `simctl runtime list -j`, sorted by runtime identifier, version, build.
std::vector<SimRuntime> parse_simctl_runtimes(std::string_view json);

// "com.apple.CoreSimulator.SimRuntime.iOS-17-0" → ("iOS", "17.0"); xrOS reads as visionOS.
std::pair<std::string, std::string> split_runtime_identifier(std::string_view identifier);
std::string simulator_runtime_name(std::string_view identifier);

// Seconds since 1970 of an RFC 3339 date-time, or nothing.
std::optional<std::int64_t> parse_rfc3339_seconds(std::string_view text);

// "/usr/bin/xcrun simctl [--set set] args…" with a 30 s limit; its output when it exits 0.
std::optional<std::string> run_simctl_json(bool available,
                                           const std::optional<std::filesystem::path>& deviceSet,
                                           const std::vector<std::string>& arguments,
                                           const ToolRunner& run);

std::vector<JunkItem> scan_xcode_simulators_with(const XcodeScanContext& context);

std::vector<JunkItem> scan_xcode_simulators(const std::filesystem::path& home, bool windowsLayout,
                                            const ScanEnvironment& environment,
                                            const std::function<CommandLines()>& processes);

}  // namespace zt::cleaner
