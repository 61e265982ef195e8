// Log and crash-report files, listed one by one: the user's ("logs") and the machine's
// ("systemLogs").
#include <algorithm>
#include <array>

#include "cleaner/cache_patterns.h"
#include "cleaner/category_scanners.h"
#include "cleaner/scan_progress.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/scanner_parts.h"
#include "cleaner/tree_walk.h"
#include "cleaner/user_places.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

using FileRule = bool (*)(std::string_view fileName);

struct LogFolder {
  fs::path path;
  std::string_view labelCode;
  std::uint8_t risk = 0;
  FileRule offered = is_log_like_name;
};

// Log folders are walked two levels down: the files in them and in their sub-folders.
constexpr std::size_t kLogDepth = 2;

constexpr std::array<std::string_view, 7> kLogExtensions{"log",  "ips",   "diag", "spin",
                                                         "hang", "crash", "panic"};

// The endings a log gets when it is set aside by its rotation: compressed, or marked old.
constexpr std::array<std::string_view, 4> kRotatedEndings{".gz", ".xz", ".bz2", ".old"};

// Login records that share the log folder but are databases: their rotated copies too.
constexpr std::array<std::string_view, 4> kLoginDatabases{"lastlog", "wtmp", "btmp", "faillog"};

std::string_view extension_of(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) {
    return {};
  }
  return name.substr(dot + 1);
}

bool is_number(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The name without one rotation ending (".3", ".gz", ".old"), or nothing when it has none.
std::optional<std::string_view> without_rotation_ending(std::string_view name) {
  for (const auto ending : kRotatedEndings) {
    if (name.size() > ending.size() && name.ends_with(ending)) {
      return name.substr(0, name.size() - ending.size());
    }
  }
  const auto dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0 && is_number(name.substr(dot + 1))) {
    return name.substr(0, dot);
  }
  return std::nullopt;
}

// A qualifying file, with its identity for the held-open test.
struct FoundLog {
  JunkItem item;
  platform::FileIdentity identity;
};

// The found files but those that a running process still holds open: deleting one frees no
// space and loses what the process writes next.
std::vector<JunkItem> without_open_files(std::vector<FoundLog> found,
                                         const ScanEnvironment& environment) {
  std::vector<platform::FileIdentity> open;
  if (!found.empty() && environment.openFiles) open = environment.openFiles();
  std::ranges::sort(open);
  std::vector<JunkItem> items;
  for (auto& log : found) {
    if (!std::ranges::binary_search(open, log.identity)) items.push_back(std::move(log.item));
  }
  return items;
}

std::vector<JunkItem> scan_log_folders(const std::vector<LogFolder>& folders,
                                       const std::vector<fs::path>& exclusions, FileTime cutoff,
                                       const ScanEnvironment& environment) {
  std::vector<FoundLog> found;
  for (const auto& folder : folders) {
    WalkOptions options;
    options.maxDepth = kLogDepth;
    for (const auto& other : folders) {
      if (strictly_inside(other.path, folder.path)) options.excluded.push_back(other.path);
    }
    for (const auto& excluded : exclusions) {
      if (strictly_inside(excluded, folder.path)) options.excluded.push_back(excluded);
    }
    // A log folder reached through a link is not walked at all.
    if (!is_folder(folder.path) || !environment.reached_without_links(folder.path)) {
      continue;
    }
    walk_tree(folder.path, options, [&](const WalkEntry& entry) {
      if (!report_scan_entry(entry.path)) {
        return WalkStep::Stop;
      }
      if (entry.depth == 0 || !entry.is_regular_file()) {
        return WalkStep::Continue;
      }
      const auto name = file_name_text(entry.path);
      const auto& info = *entry.info;
      const auto modified = modification_time(info);
      if (modified < cutoff && info.st_size > 0 && folder.offered(name)) {
        found.push_back(
            {make_item(entry.path, label(folder.labelCode, {name}), folder.risk,
                       regular_file_size(info)),
             {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)}});
      }
      return WalkStep::Continue;
    });
  }
  return without_open_files(std::move(found), environment);
}

}  // namespace

bool is_log_like_name(std::string_view name) {
  const auto extension = extension_of(name);
  for (const auto known : kLogExtensions) {
    if (extension == known) return true;
  }
  return name.find("log") != std::string_view::npos ||
         name.find("crash") != std::string_view::npos ||
         name.find("diagnostic") != std::string_view::npos;
}

bool is_rotated_system_log(std::string_view name) {
  if (name.ends_with(".journal") || name.ends_with(".journal~")) return false;
  auto base = without_rotation_ending(name);
  if (!base) return false;
  while (const auto shorter = without_rotation_ending(*base)) base = shorter;
  return std::ranges::find(kLoginDatabases, *base) == kLoginDatabases.end();
}

ScannerFindings scan_system_logs(const CategoryScanContext& context) {
  const auto cutoff = context.cutoff();
  const auto& environment = context.environment;
  std::vector<LogFolder> folders;
  std::vector<fs::path> exclusions;
  if (environment.platform == HostPlatform::Linux) {
    folders = {{environment.system("/var/log"), "systemLogs", kRiskCaution, is_rotated_system_log}};
    exclusions = {environment.system("/var/log/journal")};
  } else {
    folders = {
        {environment.system("/var/log"), "systemLogs", kRiskCaution},
        {environment.system("/Library/Logs"), "systemLogs", kRiskCaution},
        {environment.system("/Library/Logs/DiagnosticReports"), "systemCrashReports", kRiskCaution},
    };
  }
  return {scan_log_folders(folders, exclusions, cutoff, environment), {}};
}

ScannerFindings scan_logs(const CategoryScanContext& context) {
  const auto& environment = context.environment;
  const auto& home = environment.home;
  if (!home) {
    return {};
  }
  const auto cutoff = context.cutoff();
  std::vector<LogFolder> folders;
  std::vector<fs::path> exclusions;
  if (environment.platform == HostPlatform::Linux) {
    folders = {
        {*resolve_place(environment, {UserBase::XdgState, "log"}), "userLogs", kRiskSafe},
        {*resolve_place(environment, {UserBase::XdgCache, "logs"}), "userLogs", kRiskSafe},
    };
  } else {
    folders = {
        {*home / "Library/Logs", "userLogs", kRiskSafe},
        {*home / "Library/Logs/DiagnosticReports", "crashReports", kRiskSafe},
        {*home / "Library/Logs/CoreSimulator", "simulatorLogs", kRiskSafe},
        {*home / ".local/state/log", "userLogs", kRiskSafe},
        {*home / ".cache/logs", "userLogs", kRiskSafe},
        {*home / "AppData/Local/CrashDumps", "crashDumps", kRiskSafe},
    };
    for (const auto& owner : cache_owner_patterns()) {
      if (owner.location == CacheLocation::LibraryLogs &&
          owner.pattern.find('*') == std::string_view::npos) {
        exclusions.push_back(join_relative_path(*home / "Library/Logs", owner.pattern));
      }
    }
  }
  return {scan_log_folders(folders, exclusions, cutoff, environment), {}};
}

}  // namespace zt::cleaner
