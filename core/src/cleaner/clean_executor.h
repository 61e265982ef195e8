#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cleaner/scan_progress.h"
#include "engines/cleaner_engine.h"
#include "platform/trash.h"

namespace zt::cleaner {

// unlinkat(2) as the executor calls it; tests replace it to make one entry undeletable.
using UnlinkAt = std::function<int(int folderFd, const char* name, int flags)>;

// What one clean run is given besides its paths.
struct CleanHooks {
  CancelCheck cancelled;             // polled before each path and each file of a folder
  CleanProgressSender sendProgress;  // receives the throttled progress records
  platform::Trash* trash = nullptr;  // the Trash in effect when absent
  ProgressClock clock;               // the steady clock when absent
  UnlinkAt unlinkAt;                 // ::unlinkat when absent
  // The folders trusted as named, below which no link is followed; the home folder when none.
  std::vector<std::filesystem::path> trusted;
};

// The result of one run, in engine terms (the bridge record is made from it).
struct CleanOutcome {
  // A file that keeps another name (a hard link elsewhere) frees nothing and is not counted.
  std::uint64_t freedBytes = 0;
  std::vector<std::string> failures;
  std::vector<std::string> removedPaths;
  // The requested path of each failure line, in the same order.
  std::vector<std::string> failedPaths;
  bool movedToTrash = false;
  std::optional<std::string> stoppedPath;
  // Entries other than folders that went, those inside removed folders included (also the
  // files a stopped or failed folder deletion took before it ended).
  std::uint64_t removedFiles = 0;
};

// Removes each path in order, to the Trash or permanently. Every path passes the protected-
// root check and the deletion check; the entry actually removed is the last component below
// the real parent folder, reached and removed through descriptors that never follow a link,
// so a link put in place after the checks cannot redirect the removal. Never throws.
CleanOutcome clean_paths_with(const std::vector<std::string>& paths, bool toTrash,
                              const CleanHooks& hooks);

// What removing `path` frees: the length of the regular files at or below it that have no
// other name; links are never followed (a link counts 0).
std::uint64_t regular_file_bytes(const std::filesystem::path& path);

}  // namespace zt::cleaner
