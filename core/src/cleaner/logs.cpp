// Log and crash-report files, listed one by one: the user's ("logs") and the machine's
// ("systemLogs").
#include <array>

#include "cleaner/cache_patterns.h"
#include "cleaner/category_scanners.h"
#include "cleaner/scan_progress.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/scanner_parts.h"
#include "cleaner/tree_walk.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

struct LogFolder {
  fs::path path;
  std::string_view labelCode;
  std::uint8_t risk = 0;
};

// Log folders are walked two levels down: the files in them and in their sub-folders.
constexpr std::size_t kLogDepth = 2;

constexpr std::array<std::string_view, 7> kLogExtensions{"log",  "ips",   "diag", "spin",
                                                         "hang", "crash", "panic"};

std::string_view extension_of(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) {
    return {};
  }
  return name.substr(dot + 1);
}

void scan_log_folders(const std::vector<LogFolder>& folders,
                      const std::vector<fs::path>& exclusions, FileTime cutoff,
                      std::vector<JunkItem>& items) {
  for (const auto& folder : folders) {
    WalkOptions options;
    options.maxDepth = kLogDepth;
    for (const auto& other : folders) {
      if (strictly_inside(other.path, folder.path)) options.excluded.push_back(other.path);
    }
    for (const auto& excluded : exclusions) {
      if (strictly_inside(excluded, folder.path)) options.excluded.push_back(excluded);
    }
    if (!is_folder(folder.path)) {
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
      const auto modified = modification_time(*entry.info);
      if (modified < cutoff && entry.info->st_size > 0 && is_log_like_name(name)) {
        items.push_back(
            make_item(entry.path, label(folder.labelCode, {name}), folder.risk,
                      FolderSize{static_cast<std::uint64_t>(entry.info->st_size), modified, true}));
      }
      return WalkStep::Continue;
    });
  }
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

ScannerFindings scan_system_logs(const CategoryScanContext& context) {
  const auto cutoff = context.cutoff();
  const auto& environment = context.environment;
  const std::vector<LogFolder> folders{
      {environment.system("/var/log"), "systemLogs", kRiskCaution},
      {environment.system("/Library/Logs"), "systemLogs", kRiskCaution},
      {environment.system("/Library/Logs/DiagnosticReports"), "systemCrashReports", kRiskCaution},
  };
  ScannerFindings findings;
  scan_log_folders(folders, {}, cutoff, findings.items);
  return findings;
}

ScannerFindings scan_logs(const CategoryScanContext& context) {
  ScannerFindings findings;
  const auto& home = context.environment.home;
  if (!home) {
    return findings;
  }
  const auto cutoff = context.cutoff();
  const std::vector<LogFolder> folders{
      {*home / "Library/Logs", "userLogs", kRiskSafe},
      {*home / "Library/Logs/DiagnosticReports", "crashReports", kRiskSafe},
      {*home / "Library/Logs/CoreSimulator", "simulatorLogs", kRiskSafe},
      {*home / ".local/state/log", "userLogs", kRiskSafe},
      {*home / ".cache/logs", "userLogs", kRiskSafe},
      {*home / "AppData/Local/CrashDumps", "crashDumps", kRiskSafe},
  };
  std::vector<fs::path> exclusions;
  for (const auto& owner : cache_owner_patterns()) {
    if (owner.location == CacheLocation::LibraryLogs &&
        owner.pattern.find('*') == std::string_view::npos) {
      exclusions.push_back(join_relative_path(*home / "Library/Logs", owner.pattern));
    }
  }
  scan_log_folders(folders, exclusions, cutoff, findings.items);
  return findings;
}

}  // namespace zt::cleaner
