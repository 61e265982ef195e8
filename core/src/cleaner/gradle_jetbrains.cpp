// The Gradle and JetBrains sections of the toolchain scan.
#include <sys/stat.h>

#include <algorithm>

#include "cleaner/scan_progress.h"
#include "cleaner/toolchains.h"
#include "cleaner/tree_walk.h"
#include "helpers/dir_entries.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

struct LogFile {
  fs::path path;
  std::uint64_t size = 0;
  FileTime modified;
};

std::vector<LogFile> gradle_daemon_log_files(const fs::path& folder) {
  std::vector<LogFile> logs;
  std::error_code error;
  for (const auto& entry : helpers::readable_dir_entries(folder, error)) {
    struct stat info {};
    if (!entry.path().filename().native().ends_with(".log") ||
        ::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
      continue;
    }
    logs.push_back(
        {entry.path(), static_cast<std::uint64_t>(info.st_size), modification_time(info)});
  }
  std::stable_sort(logs.begin(), logs.end(),
                   [](const LogFile& a, const LogFile& b) { return path_less(a.path, b.path); });
  return logs;
}

// The newest own modification time of the entries one and two levels below `folder`.
FileTime newest_cache_entry(const fs::path& folder) {
  FileTime newest{};
  WalkOptions options;
  options.maxDepth = 2;
  options.yieldRoot = false;
  walk_tree(folder, options, [&](const WalkEntry& entry) {
    if (entry.info != nullptr) newest = std::max(newest, modification_time(*entry.info));
    return WalkStep::Continue;
  });
  return newest;
}

// gradle-<version>-bin or gradle-<version>-all → version.
std::optional<std::string> distribution_version(std::string_view name) {
  if (name.size() < 11 || !name.starts_with("gradle-") ||
      !(name.ends_with("-bin") || name.ends_with("-all"))) {
    return std::nullopt;
  }
  return std::string(name.substr(7, name.size() - 11));
}

bool contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::vector<std::string> running_gradle_versions(const CommandLines& commandLines) {
  std::vector<std::string> versions;
  for (const auto& line : commandLines) {
    const auto daemon = std::find_if(line.begin(), line.end(), [](const std::string& arg) {
      return arg.size() >= 13 && arg.ends_with(".GradleDaemon");
    });
    if (daemon != line.end() && daemon + 1 != line.end()) versions.push_back(*(daemon + 1));
  }
  return versions;
}

std::vector<JunkItem> scan_gradle_leftovers(const ToolchainScanContext& context) {
  const auto gradle = context.folder_from("GRADLE_USER_HOME", context.folders.home / ".gradle");
  const auto distributions = list_subfolders_sorted(gradle / "wrapper" / "dists");
  const auto daemons = list_subfolders_sorted(gradle / "daemon");
  if (distributions.empty() && daemons.empty()) return {};
  const auto running =
      running_gradle_versions(context.processes ? context.processes() : CommandLines{});
  const std::optional<FileTime> cutoff =
      context.now.seconds >= kGradleIdleSeconds
          ? std::optional(FileTime{context.now.seconds - kGradleIdleSeconds, context.now.nanos})
          : std::nullopt;

  std::vector<JunkItem> items;
  for (const auto& folder : distributions) {
    const auto name = file_name_text(folder);
    const auto version = distribution_version(name);
    if (!version || contains(running, *version)) continue;
    const auto size = folder_size_and_newest(folder);
    const auto daemon = folder_size_and_newest(gradle / "daemon" / *version);
    const auto lastUse =
        std::max({size.newest, daemon.newest, newest_cache_entry(gradle / "caches" / *version)});
    if (!cutoff || !qualifies(size, std::nullopt) || !(lastUse < *cutoff)) continue;
    auto item = make_item(folder, label("gradleDistribution", {name}), kRiskSafe, size);
    item.modified = epoch_seconds(lastUse);
    items.push_back(std::move(item));
  }
  for (const auto& folder : daemons) {
    const auto name = file_name_text(folder);
    if (contains(running, name)) continue;
    const auto logs = gradle_daemon_log_files(folder);
    if (logs.empty()) continue;
    JunkItem item;
    item.path = logs.front().path;
    item.label = label("gradleDaemonLogs", {name});
    item.risk = kRiskSafe;
    FileTime newest{};
    for (std::size_t i = 0; i < logs.size(); ++i) {
      if (i > 0) item.paths.push_back(logs[i].path);
      item.size += logs[i].size;
      newest = std::max(newest, logs[i].modified);
    }
    item.modified = epoch_seconds(newest);
    items.push_back(std::move(item));
  }
  return items;
}

std::optional<ProductVersion> split_alpha_prefix(std::string_view name) {
  std::size_t letters = 0;
  while (letters < name.size() && std::isalpha(static_cast<unsigned char>(name[letters]))) {
    ++letters;
  }
  if (letters == 0 || letters == name.size()) return std::nullopt;
  const auto version = name.substr(letters);
  std::size_t start = 0;
  while (true) {
    const auto dot = version.find('.', start);
    const auto group = version.substr(start, dot == std::string_view::npos ? dot : dot - start);
    if (group.empty() ||
        !std::all_of(group.begin(), group.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return ProductVersion{std::string(name.substr(0, letters)), std::string(version)};
}

std::vector<JunkItem> scan_jetbrains_old_versions(const ToolchainScanContext& context) {
  fs::path settingsBase;
  std::optional<fs::path> dataBase;
  switch (context.platform) {
    case HostPlatform::MacOS:
      settingsBase = context.folders.home / "Library" / "Application Support" / "JetBrains";
      break;
    case HostPlatform::Windows:
      settingsBase = context.folders.roamingAppData / "JetBrains";
      break;
    case HostPlatform::Linux:
      settingsBase =
          context.folder_from("XDG_CONFIG_HOME", context.folders.home / ".config") / "JetBrains";
      dataBase = context.folder_from("XDG_DATA_HOME", context.folders.home / ".local" / "share") /
                 "JetBrains";
      break;
  }
  struct Version {
    fs::path path;
    std::string name;
    ProductVersion parsed;
  };
  std::vector<Version> versions;
  for (const auto& folder : list_subfolders_sorted(settingsBase)) {
    auto name = file_name_text(folder);
    if (auto parsed = split_alpha_prefix(name)) versions.push_back({folder, name, *parsed});
  }
  std::vector<JunkItem> items;
  for (const auto& version : versions) {
    const Version* newest = nullptr;
    for (const auto& other : versions) {
      if (other.parsed.product != version.parsed.product) continue;
      if (newest == nullptr || !(toolchain_version_key(other.parsed.version) <
                                 toolchain_version_key(newest->parsed.version))) {
        newest = &other;
      }
    }
    if (newest->name == version.name) continue;
    std::optional<fs::path> data;
    if (dataBase && fs::exists(*dataBase / version.name)) data = *dataBase / version.name;
    auto size = folder_size_and_newest(version.path);
    if (data) {
      const auto extra = folder_size_and_newest(*data);
      size.bytes += extra.bytes;
      size.newest = std::max(size.newest, extra.newest);
      size.complete = size.complete && extra.complete;
    }
    if (!qualifies(size, std::nullopt)) continue;
    auto item = make_item(version.path, label("jetbrainsOldVersion", {version.name, newest->name}),
                          kRiskModerate, size);
    if (data) item.paths.push_back(*data);
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace zt::cleaner
