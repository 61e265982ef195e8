// The engine entries and bridge operations of the clean, the emptying of the Trash and the
// idle-project scan.
#include <algorithm>

#include "bridge/scan_tokens.h"
#include "cleaner/clean_executor.h"
#include "cleaner/idle_projects.h"
#include "cleaner/scan_progress.h"
#include "cleaner/trash_emptying.h"
#include "engines/cleaner_engine.h"
#include "operations/blocking_operation.h"
#include "operations/cleaner_conversions.h"
#include "operations/progress_stream.h"
#include "operations/request_path.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::cleaner {

bridge::CleanResultData clean_junk_paths(std::vector<std::string> paths, bool toTrash,
                                         std::uint64_t cancelToken,
                                         CleanProgressSender sendProgress) {
  CleanHooks hooks;
  hooks.cancelled = [cancelToken] { return bridge::scan_token_is_cancelled(cancelToken); };
  hooks.sendProgress = std::move(sendProgress);
  auto outcome = clean_paths_with(paths, toTrash, hooks);
  return bridge::CleanResultData{outcome.freedBytes,
                                 static_cast<std::uint32_t>(outcome.removedPaths.size()),
                                 static_cast<std::uint32_t>(outcome.failures.size()),
                                 std::move(outcome.failures),
                                 std::move(outcome.removedPaths),
                                 outcome.movedToTrash,
                                 std::move(outcome.stoppedPath),
                                 outcome.removedFiles,
                                 std::move(outcome.failedPaths)};
}

std::vector<IdleProject> run_reported_project_scan(std::vector<std::string> roots,
                                                   std::uint32_t idleDays,
                                                   ScanReporting reporting) {
  const auto token = reporting.cancelToken;
  ScopedProgressReporter reporter([token] { return bridge::scan_token_is_cancelled(token); },
                                  std::move(reporting.sendProgress));
  return scan_idle_projects(roots, idleDays);
}

}  // namespace zt::cleaner

namespace zt::operations {

void clean_junk_files(std::vector<std::string> paths, bool to_trash, std::uint64_t cancel_token,
                      std::shared_ptr<ProgressSink> sink) {
  const auto requested = static_cast<std::uint32_t>(paths.size());
  run_progress_stream(
      make_streaming_state(std::move(sink), cancel_token, false),
      [paths = std::move(paths), to_trash](ProgressStreamState state) mutable {
        return cleaner::clean_junk_paths(std::move(paths), to_trash, state.cancelToken,
                                         clean_progress_sender(state));
      },
      CleanResultData{0, 0, 1, {kTaskPanicked}, {}, to_trash, std::nullopt, 0, {}},
      [requested](CleanResultData result, std::uint64_t) {
        const auto freed = result.freedBytes;
        return CleanProgressData{freed, requested, "", std::move(result)};
      });
}

// Every trash folder of the user's, emptied for good; a failure of the whole work is one line.
EmptyTrashData empty_trash() {
  return run_blocking_operation(
      [] {
        auto emptied = cleaner::empty_trash_folders(platform::trash().folders());
        return EmptyTrashData{emptied.freedBytes, std::move(emptied.removedPaths),
                              std::move(emptied.failures), std::move(emptied.keptTrashes),
                              std::move(emptied.keptReasons)};
      },
      EmptyTrashData{0, {}, {kTaskPanicked}, {}, {}});
}

void scan_projects(std::vector<std::string> roots, std::uint32_t idle_days,
                   std::uint64_t cancel_token, std::shared_ptr<ProgressSink> sink) {
  std::erase_if(roots, [](const std::string& root) { return !is_valid_request_path(root); });
  run_progress_stream(
      make_streaming_state(std::move(sink), cancel_token, true),
      [roots = std::move(roots), idle_days](ProgressStreamState state) mutable {
        return cleaner::run_reported_project_scan(std::move(roots), idle_days,
                                                  project_scan_reporting(state));
      },
      std::vector<cleaner::IdleProject>{},
      [](std::vector<cleaner::IdleProject> projects, std::uint64_t entries) {
        return ProjectScanProgressData{entries, "", to_idle_projects_data(projects)};
      });
}

}  // namespace zt::operations
