#pragma once

// What the operation bodies and the coded-text conversion use of the cleaner engine. The
// cleaner engine implements these; the frame only declares them.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cleaner/project_roots.h"  // store_project_roots, project_roots
#include "coded_text/coded_text.h"
#include "engines/bridge_records_fwd.h"

namespace zt::cleaner {

// A removal done by running a developer tool instead of deleting paths.
struct ToolCommand {
  std::string tool;
  std::string action;  // key of the allow-list
  std::vector<std::string> targets;
  std::optional<std::string> measuredPath;
  std::uint64_t expectedBytes = 0;

  bool operator==(const ToolCommand&) const = default;
};

// One removable item of a junk category.
struct JunkItem {
  std::filesystem::path path;
  std::uint64_t size = 0;
  std::uint64_t modified = 0;   // seconds since 1970-01-01 UTC
  coded_text::CodedText label;  // a row of the label template table
  std::uint8_t risk = 0;        // 0 safe, 1 moderate, other caution
  std::optional<std::string> group;
  std::vector<std::filesystem::path> paths;  // removed together with `path`
  std::optional<ToolCommand> toolCommand;
};

// A remark on a junk category, with the byte amount it refers to (0 for none).
struct JunkNote {
  coded_text::CodedText text;
  std::uint64_t bytes = 0;
};

struct JunkCategoryResult {
  std::uint8_t tag = 0;  // index into coded_text::category_key
  std::vector<JunkItem> items;
  std::vector<JunkNote> notes;
  std::uint64_t totalBytes = 0;  // sum of the items' sizes

  std::uint32_t item_count() const { return static_cast<std::uint32_t>(items.size()); }
};

using JunkScanResult = std::vector<JunkCategoryResult>;

struct JunkScanRequest {
  std::vector<std::string> categories;  // category keys; unknown keys are dropped
  std::uint32_t minAgeHours = 0;
  bool includeHidden = false;
  std::uint32_t downloadsOldDays = 0;
};

// The regular files a scan has measured so far: how many and their total length.
struct CountedFiles {
  std::uint64_t files = 0;
  std::uint64_t bytes = 0;
  bool operator==(const CountedFiles&) const = default;
};

// How a reported scan talks back: the shared entry counter, the sender of one intermediate
// progress record (entries so far, the files counted so far, current path), the call's scan
// token and, where the caller wants them, the files counted by the whole scan (written once
// when it ends). The engine's reporter decides when to send (at most every 100 ms) and when to
// poll the token (every 64th entry, through the scan-token registry).
struct ScanReporting {
  std::shared_ptr<std::atomic<std::uint64_t>> entries;
  std::function<void(std::uint64_t entries, const CountedFiles& counted,
                     std::string_view currentPath)>
      sendProgress;
  std::uint64_t cancelToken = 0;
  std::shared_ptr<CountedFiles> counted;
};

// Sender of one intermediate clean progress record (bytes freed so far, paths done so far,
// current path).
using CleanProgressSender =
    std::function<void(std::uint64_t bytesFreed, std::uint32_t itemsDone, std::string_view path)>;

// A development project untouched for the requested number of days.
struct IdleProject {
  std::filesystem::path path;
  std::vector<std::string> kinds;
  std::vector<std::pair<std::filesystem::path, std::uint64_t>> outputs;
  std::uint64_t lastActivity = 0;  // seconds since 1970-01-01 UTC
};

enum class ToolCommandOutcome : std::uint8_t {
  NotAllowed,
  BadName,
  ToolMissing,
  ToolNotRunning,
  TimedOut,
  Stopped,  // ended with everything it started when the user stopped the clean
  Failed,
  SimulatorOpen,
  Succeeded,
};

struct ToolCommandRun {
  std::string command;  // tool, action words and targets joined by single spaces
  std::string tool;
  std::string detail;  // white space collapsed, cut after 400 characters with "..."
  std::optional<std::int32_t> exitCode;
  std::uint64_t reclaimedBytes = 0;
  ToolCommandOutcome outcome = ToolCommandOutcome::Failed;
};

// The hooks the tool-command runner calls.
class ToolEnvironment {
 public:
  virtual ~ToolEnvironment() = default;
  virtual std::optional<std::filesystem::path> locate_tool(std::string_view tool) = 0;
  virtual bool is_service_running(std::string_view tool) = 0;
  virtual bool is_simulator_open() = 0;
};

// The real hooks.
ToolEnvironment& system_tool_environment();

JunkScanResult run_junk_scan(const JunkScanRequest& request);
JunkScanResult run_reported_junk_scan(const JunkScanRequest& request, ScanReporting reporting);

bridge::CleanResultData clean_junk_paths(std::vector<std::string> paths, bool toTrash,
                                         std::uint64_t cancelToken,
                                         CleanProgressSender sendProgress);

std::vector<IdleProject> run_reported_project_scan(std::vector<std::string> roots,
                                                   std::uint32_t idleDays, ScanReporting reporting);

ToolCommandRun run_tool_command(const ToolCommand& command, ToolEnvironment& environment);

// The same on this system's tools, ended with everything it started as soon as `stopWhen`
// answers true (asked every few milliseconds while the tool runs).
ToolCommandRun run_stoppable_tool_command(const ToolCommand& command,
                                          std::function<bool()> stopWhen);

std::vector<bridge::JunkFileEntry> to_junk_file_entries(std::vector<JunkItem> items);
std::vector<bridge::JunkNoteEntry> to_junk_note_entries(std::vector<JunkNote> notes);

}  // namespace zt::cleaner
