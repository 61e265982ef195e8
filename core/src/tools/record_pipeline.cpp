#include "tools/record_pipeline.h"

#include <tbb/parallel_pipeline.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace zt::tools {
namespace {

// About this much buffer space in flight, whatever the record size.
constexpr std::size_t kBytesInFlight = 16 * 1024 * 1024;
constexpr std::size_t kMinRecordsInFlight = 3;
constexpr std::size_t kMaxRecordsInFlight = 8;

enum class Step { read, transform, write };

// The earliest failure by record and step.
class FirstFailure {
 public:
  void note(const Record& record, Step step, coded_text::CodedFailure failure) {
    const std::lock_guard lock(mutex_);
    const auto at = position(record, step);
    if (failure_ && at >= at_) return;
    at_ = at;
    failure_ = std::move(failure);
  }
  // Whether `step` of `record` still runs in a single loop: no failure came before it.
  bool reaches(const Record& record, Step step) {
    const std::lock_guard lock(mutex_);
    return !failure_ || position(record, step) < at_;
  }
  bool any() {
    const std::lock_guard lock(mutex_);
    return failure_.has_value();
  }
  std::optional<coded_text::CodedFailure> take() { return std::move(failure_); }

 private:
  using Position = std::pair<std::uint64_t, Step>;
  static Position position(const Record& record, Step step) { return {record.number, step}; }

  std::mutex mutex_;
  std::optional<coded_text::CodedFailure> failure_;
  Position at_{};
};

}  // namespace

std::optional<coded_text::CodedFailure> run_record_pipeline(std::size_t capacity,
                                                            const RecordStages& stages) {
  const std::size_t slots = std::clamp(kBytesInFlight / std::max<std::size_t>(capacity, 1),
                                       kMinRecordsInFlight, kMaxRecordsInFlight);
  // With `slots` tokens at most `slots` records are in flight and they leave in order, so
  // record n can reuse the buffer of record n - slots.
  const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(slots * capacity);
  std::vector<Record> records(slots);
  for (std::size_t i = 0; i < slots; ++i) records[i].data = buffer.get() + i * capacity;
  FirstFailure failure;
  std::uint64_t next = 0;
  bool ended = false;
  auto run = [&](Record& record, Step step, const RecordStages::Stage& stage) {
    if (!failure.reaches(record, step)) return;
    if (auto failed = stage(record)) failure.note(record, step, std::move(*failed));
  };
  tbb::parallel_pipeline(
      slots,
      tbb::make_filter<void, Record*>(tbb::filter_mode::serial_in_order,
                                      [&](tbb::flow_control& control) -> Record* {
                                        if (ended || failure.any()) {
                                          control.stop();
                                          return nullptr;
                                        }
                                        Record& record = records[next % slots];
                                        record.number = next++;
                                        record.size = 0;
                                        record.final = false;
                                        run(record, Step::read, stages.read);
                                        ended = record.final;
                                        return &record;
                                      }) &
          tbb::make_filter<Record*, Record*>(tbb::filter_mode::serial_in_order,
                                             [&](Record* record) {
                                               run(*record, Step::transform, stages.transform);
                                               return record;
                                             }) &
          tbb::make_filter<Record*, void>(tbb::filter_mode::serial_in_order, [&](Record* record) {
            run(*record, Step::write, stages.write);
          }));
  return failure.take();
}

}  // namespace zt::tools
