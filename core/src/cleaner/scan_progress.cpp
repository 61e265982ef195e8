#include "cleaner/scan_progress.h"

#include <memory>

#include "helpers/path_text.h"

namespace zt::cleaner {
namespace {

struct ProgressReporter {
  CancelCheck cancelCheck;
  ProgressRecordSink sink;
  ProgressClock clock;
  std::optional<std::chrono::steady_clock::time_point> lastEmit;
  std::uint64_t counter = 0;
  CountedFiles counted;
  bool stopped = false;

  bool cancelled() {
    if (cancelCheck && cancelCheck()) {
      stopped = true;
    }
    return stopped;
  }
};

thread_local std::unique_ptr<ProgressReporter> tReporter;

std::chrono::steady_clock::time_point now_of(const ProgressReporter& reporter) {
  return reporter.clock ? reporter.clock() : std::chrono::steady_clock::now();
}

}  // namespace

ScopedProgressReporter::ScopedProgressReporter(CancelCheck cancelCheck, ProgressRecordSink sink,
                                               ProgressClock clock) {
  tReporter = std::make_unique<ProgressReporter>(ProgressReporter{
      std::move(cancelCheck), std::move(sink), std::move(clock), {}, 0, {}, false});
}

ScopedProgressReporter::~ScopedProgressReporter() { clear_progress_reporter(); }

void clear_progress_reporter() { tReporter.reset(); }

bool report_scan_entry(const std::filesystem::path& path) {
  auto* reporter = tReporter.get();
  if (reporter == nullptr) {
    return true;
  }
  if (reporter->stopped) {
    return false;
  }
  reporter->counter += 1;
  if (reporter->counter % kCancelPollInterval == 0 && reporter->cancelled()) {
    return false;
  }
  const auto now = now_of(*reporter);
  if (reporter->lastEmit && now - *reporter->lastEmit < kProgressRecordInterval) {
    return true;
  }
  reporter->lastEmit = now;
  if (reporter->sink) {
    reporter->sink(reporter->counter, reporter->counted, std::string(path));
  }
  return true;
}

void count_scan_file(std::uint64_t bytes) {
  if (auto* reporter = tReporter.get()) {
    reporter->counted.files += 1;
    reporter->counted.bytes += bytes;
  }
}

CountedFiles counted_scan_files() { return tReporter ? tReporter->counted : CountedFiles{}; }

bool stop_at_category_boundary() {
  auto* reporter = tReporter.get();
  if (reporter == nullptr) {
    return false;
  }
  return reporter->stopped || reporter->cancelled();
}

bool scan_stopped() { return tReporter != nullptr && tReporter->stopped; }

}  // namespace zt::cleaner
