#include "operations/progress_stream.h"

#include <string>

namespace zt::operations {

namespace {

// Both scans report "entries read so far, current path" records of the same shape.
template <typename Record>
cleaner::ScanReporting entry_count_reporting(const ProgressStreamState& state) {
  return cleaner::ScanReporting{
      state.entries,
      [sink = state.sink, entries = state.entries](std::uint64_t count, std::string_view path) {
        if (entries) entries->store(count);
        bridge::emit_progress_record(*sink, Record{count, std::string(path), std::nullopt});
      },
      state.cancelToken};
}

}  // namespace

cleaner::ScanReporting junk_scan_reporting(const ProgressStreamState& state) {
  return entry_count_reporting<bridge::JunkScanProgressData>(state);
}

cleaner::ScanReporting project_scan_reporting(const ProgressStreamState& state) {
  return entry_count_reporting<bridge::ProjectScanProgressData>(state);
}

cleaner::CleanProgressSender clean_progress_sender(const ProgressStreamState& state) {
  return [sink = state.sink](std::uint64_t bytesFreed, std::uint32_t itemsDone,
                             std::string_view path) {
    bridge::emit_progress_record(
        *sink, bridge::CleanProgressData{bytesFreed, itemsDone, std::string(path), std::nullopt});
  };
}

}  // namespace zt::operations
