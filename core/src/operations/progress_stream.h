#pragma once

// The streaming steps bound to the bridge: the scan-token registry, the progress streams and
// the progress callbacks that the engines' reporters call.

#include <cstdint>
#include <utility>

#include "bridge/progress_sink.h"
#include "bridge/scan_tokens.h"
#include "engines/cleaner_engine.h"
#include "operations/streaming_operation.h"
#include "zt_bridge/core_records.h"

namespace zt::operations {

using ProgressStreamState = StreamingState<bridge::ProgressSink>;

// The body of clean_junk_files, scan_junk_files_reporting and scan_projects, after the
// argument rules: see run_streaming_operation. The caller posts no reply of its own; the
// dispatch answers with success once this returns.
template <class Work, class Fallback, class FinalRecord>
void run_progress_stream(ProgressStreamState state, Work work, Fallback fallback,
                         FinalRecord finalRecord) {
  run_streaming_operation(
      std::move(state), std::move(work), std::move(fallback), std::move(finalRecord),
      [](std::uint64_t token) { bridge::forget_scan_token(token); },
      [](bridge::ProgressSink& sink, const auto& record) {
        return bridge::emit_progress_record(sink, record);
      });
}

// The junk scan's reporting: each send stores the entry count into the shared counter and
// posts a JunkScanProgressData without result, with the files counted so far; the scan's
// final count goes to `counted`.
cleaner::ScanReporting junk_scan_reporting(const ProgressStreamState& state,
                                           std::shared_ptr<cleaner::CountedFiles> counted = {});

// The same for the project scan, with ProjectScanProgressData.
cleaner::ScanReporting project_scan_reporting(const ProgressStreamState& state);

// Posts a CleanProgressData without result.
cleaner::CleanProgressSender clean_progress_sender(const ProgressStreamState& state);

}  // namespace zt::operations
