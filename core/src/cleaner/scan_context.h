#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cleaner/file_time.h"
#include "cleaner/watchdog.h"
#include "engines/cleaner_engine.h"
#include "platform/process_table.h"

namespace zt::cleaner {

// The operating-system family whose locations a scanner or the tool locator uses.
enum class HostPlatform : std::uint8_t { MacOS, Windows, Linux };

// The platform this build runs on.
HostPlatform this_platform();

// The environment reader: a variable's value, or nothing when it is not set.
using EnvReader = std::function<std::optional<std::string>(std::string_view name)>;
// The running-process reader: the command line of every running process.
using ProcessLister = std::function<std::vector<std::vector<std::string>>()>;
// The regular files that running processes hold open.
using OpenFilesLister = std::function<std::vector<platform::FileIdentity>()>;
// Runs a program under the watchdog.
using ToolRunner = std::function<WatchdogOutcome(const std::filesystem::path& program,
                                                 const std::vector<std::string>& arguments,
                                                 std::chrono::milliseconds timeLimit)>;

// Everything outside the engine that a scanner reads: the home folder, the prefix under
// which the system's absolute locations are read, the environment, the process table, the
// files that processes hold open and the program runner. Tests build one over a fixture tree;
// `process_scan_environment` builds the real one.
struct ScanEnvironment {
  std::optional<std::filesystem::path> home;
  std::filesystem::path systemRoot{"/"};
  EnvReader env;
  ProcessLister processes;
  OpenFilesLister openFiles;  // none: no file counts as held open
  ToolRunner runTool;
  HostPlatform platform = this_platform();
  // The data folder the interface chose for this application: never offered.
  std::optional<std::filesystem::path> appDataFolder;
  // Where other file systems are mounted ("/" left out): no item is one or holds one.
  std::vector<std::filesystem::path> mountPoints;

  // An absolute system location ("/var/log") read below `systemRoot`.
  std::filesystem::path system(std::string_view absolute) const;
  // A home-relative location ("Library/Caches"), or nothing without a home folder.
  std::optional<std::filesystem::path> in_home(std::string_view relative) const;
  // A variable's value when it is set and not empty.
  std::optional<std::string> variable(std::string_view name) const;
  // The tool locator over this environment.
  std::optional<std::filesystem::path> locate_tool(std::string_view tool) const;
  // True when no component of the path below the home folder (outside it, below the system
  // root) is a symbolic link, the last one included: what is found there really lies where
  // it was looked for, not behind a scan place or category folder that is a link.
  bool reached_without_links(const std::filesystem::path& path) const;
};

ScanEnvironment process_scan_environment();

// The program runner of the process's scans: the watchdog, which also ends the program with
// everything it started as soon as the scan running on this thread is stopped, rather than at
// its time limit.
WatchdogOutcome run_scan_tool(const std::filesystem::path& program,
                              const std::vector<std::string>& arguments,
                              std::chrono::milliseconds timeLimit);

// The reader over the process environment (the platform environment seam).
EnvReader process_env_reader();

// A location named by an environment variable or a pointer file (joined with `subPath`),
// kept only when the value is an absolute path and the location is one that the deletion check
// allows to be removed: no variable can turn the home folder, a data folder or a system folder into
// an offered cache.
std::optional<std::filesystem::path> trusted_location(const std::optional<std::string>& value,
                                                      std::string_view subPath = {});

// The scan's settings as the orchestrator hands them to every scanner.
struct ScanOptions {
  std::chrono::seconds minimumAge{0};
  std::chrono::seconds downloadsAge{0};
  bool includeHidden = false;
};

// The command lines of the running processes, read at most once per category scan.
class RunningProcessesOnce {
 public:
  explicit RunningProcessesOnce(ProcessLister lister) : lister_(std::move(lister)) {}
  std::vector<std::vector<std::string>> get();

 private:
  ProcessLister lister_;
  std::optional<std::vector<std::vector<std::string>>> cell_;
};

// What one category's scanner is given.
struct CategoryScanContext {
  const ScanOptions& options;
  const ScanEnvironment& environment;
  RunningProcessesOnce& processes;

  // now − minimum age, read when called (each scanner calls it once when it starts).
  FileTime cutoff() const;
};

// What a scanner yields: items in its own order, and notes for the two families that have
// them.
struct ScannerFindings {
  std::vector<JunkItem> items;
  std::vector<JunkNote> notes;
};

}  // namespace zt::cleaner
