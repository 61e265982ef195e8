#include "operations/progress_stream.h"

#include <string>

namespace zt::operations {

namespace {

// Both scans report "entries read so far, current path" records, each in its own record;
// the junk scan's also carry the files it counted.
template <typename Record>
cleaner::ScanReporting entry_count_reporting(const ProgressStreamState& state,
                                             Record (*record)(std::uint64_t,
                                                              const cleaner::CountedFiles&,
                                                              std::string_view)) {
  return cleaner::ScanReporting{
      state.entries,
      [sink = state.sink, entries = state.entries, record](
          std::uint64_t count, const cleaner::CountedFiles& counted, std::string_view path) {
        if (entries) entries->store(count);
        bridge::emit_progress_record(*sink, record(count, counted, path));
      },
      state.cancelToken, nullptr};
}

bridge::JunkScanProgressData junk_record(std::uint64_t count, const cleaner::CountedFiles& counted,
                                         std::string_view path) {
  return bridge::JunkScanProgressData{count, std::string(path), std::nullopt, counted.files,
                                      counted.bytes};
}

bridge::ProjectScanProgressData project_record(std::uint64_t count, const cleaner::CountedFiles&,
                                               std::string_view path) {
  return bridge::ProjectScanProgressData{count, std::string(path), std::nullopt};
}

}  // namespace

cleaner::ScanReporting junk_scan_reporting(const ProgressStreamState& state,
                                           std::shared_ptr<cleaner::CountedFiles> counted) {
  auto reporting = entry_count_reporting(state, &junk_record);
  reporting.counted = std::move(counted);
  return reporting;
}

cleaner::ScanReporting project_scan_reporting(const ProgressStreamState& state) {
  return entry_count_reporting(state, &project_record);
}

cleaner::CleanProgressSender clean_progress_sender(const ProgressStreamState& state) {
  return [sink = state.sink](std::uint64_t bytesFreed, std::uint32_t itemsDone,
                             std::string_view path) {
    bridge::emit_progress_record(
        *sink, bridge::CleanProgressData{bytesFreed, itemsDone, std::string(path), std::nullopt});
  };
}

}  // namespace zt::operations
