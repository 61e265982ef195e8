#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engines/cleaner_engine.h"

namespace zt::cleaner {

// Answers whether the scan's token has been cancelled.
using CancelCheck = std::function<bool()>;
// Sends one progress record: entries visited so far, the regular files measured so far and
// the current path as text.
using ProgressRecordSink = std::function<void(std::uint64_t counter, const CountedFiles& counted,
                                              std::string_view current)>;
using ProgressClock = std::function<std::chrono::steady_clock::time_point()>;

// How often the token is polled and how often a record may leave.
inline constexpr std::uint64_t kCancelPollInterval = 64;
inline constexpr std::chrono::milliseconds kProgressRecordInterval{100};

// Installs a progress reporter on the calling thread for the guard's lifetime; whatever was
// installed before is dropped, and the slot is emptied when the guard goes (also on unwind).
class ScopedProgressReporter {
 public:
  ScopedProgressReporter(CancelCheck cancelCheck, ProgressRecordSink sink,
                         ProgressClock clock = {});
  ~ScopedProgressReporter();
  ScopedProgressReporter(const ScopedProgressReporter&) = delete;
  ScopedProgressReporter& operator=(const ScopedProgressReporter&) = delete;
};

// The per-entry tick every scanner calls for every entry it visits: false means stop.
// Without a reporter on this thread it always answers true and sends nothing.
bool report_scan_entry(const std::filesystem::path& path);

// Adds one measured regular file of `bytes` to what this thread's reporter has counted (sent
// with its next record); nothing without a reporter.
void count_scan_file(std::uint64_t bytes);

// What this thread's reporter has counted so far; nothing without a reporter.
CountedFiles counted_scan_files();

// The check between two categories, and while a scan waits on a tool: with a reporter
// installed, true when it is already stopped or its cancel check now answers cancelled
// (which stops it).
bool stop_at_category_boundary();

// True when a reporter is installed on this thread and has been stopped.
bool scan_stopped();

// Empties this thread's slot.
void clear_progress_reporter();

}  // namespace zt::cleaner
