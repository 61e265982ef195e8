#include "cleaner/scan_context.h"

#include "bridge/data_folder.h"
#include "cleaner/scan_progress.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/tool_locator.h"
#include "deletion/deletion_check.h"
#include "helpers/home_folders.h"
#include "helpers/no_follow_open.h"
#include "platform/environment.h"
#include "platform/mount_table.h"
#include "platform/process_table.h"

namespace zt::cleaner {
namespace fs = std::filesystem;

HostPlatform this_platform() {
#if defined(__APPLE__)
  return HostPlatform::MacOS;
#elif defined(_WIN32)
  return HostPlatform::Windows;
#else
  return HostPlatform::Linux;
#endif
}

fs::path ScanEnvironment::system(std::string_view absolute) const {
  return systemRoot / fs::path(absolute).relative_path();
}

std::optional<fs::path> ScanEnvironment::in_home(std::string_view relative) const {
  if (!home) {
    return std::nullopt;
  }
  return *home / fs::path(relative);
}

std::optional<std::string> ScanEnvironment::variable(std::string_view name) const {
  auto value = env ? env(name) : std::nullopt;
  if (!value || value->empty()) {
    return std::nullopt;
  }
  return value;
}

std::optional<fs::path> ScanEnvironment::locate_tool(std::string_view tool) const {
  return locate_tool_binary(tool, platform, env, home, systemRoot);
}

bool ScanEnvironment::reached_without_links(const fs::path& path) const {
  std::vector<fs::path> trusted{systemRoot};
  if (home) trusted.push_back(*home);
  return !helpers::runs_through_link(path, trusted);
}

WatchdogOutcome run_scan_tool(const fs::path& program, const std::vector<std::string>& arguments,
                              std::chrono::milliseconds timeLimit) {
  return run_stoppable_with_watchdog(program, arguments, timeLimit,
                                     [] { return stop_at_category_boundary(); });
}

EnvReader process_env_reader() {
  return [](std::string_view name) { return platform::environment().variable(name); };
}

ScanEnvironment process_scan_environment() {
  ScanEnvironment environment;
  environment.home = helpers::home_dir();
  environment.env = process_env_reader();
  environment.processes = [] { return platform::running_process_command_lines(); };
  environment.openFiles = [] { return platform::open_file_identities(); };
  if (auto folder = bridge::stored_data_folder()) environment.appDataFolder = std::move(*folder);
  environment.runTool = run_scan_tool;
  for (const auto& mount : platform::read_mount_info()) {
    if (mount.mountPoint != "/") environment.mountPoints.emplace_back(mount.mountPoint);
  }
  return environment;
}

std::optional<fs::path> trusted_location(const std::optional<std::string>& value,
                                         std::string_view subPath) {
  if (!value || value->empty() || value->front() != '/') {
    return std::nullopt;
  }
  const auto location = join_relative_path(fs::path(*value), subPath);
  if (deletion::classify_deletion_target(location) != deletion::DeletionVerdict::Deletable) {
    return std::nullopt;
  }
  return location;
}

std::vector<std::vector<std::string>> RunningProcessesOnce::get() {
  if (!cell_) {
    cell_ = lister_ ? lister_() : std::vector<std::vector<std::string>>{};
  }
  return *cell_;
}

FileTime CategoryScanContext::cutoff() const {
  return time_before(file_time_now(), options.minimumAge);
}

}  // namespace zt::cleaner
