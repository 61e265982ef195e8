#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "operations/blocking_operation.h"
#include "operations/elapsed.h"
#include "operations/request_path.h"
#include "operations/streaming_operation.h"

namespace {

using namespace zt::operations;

TEST(RequestPath, AcceptsOneTo4096BytesBeginningWithASlash) {
  EXPECT_TRUE(is_valid_request_path("/"));
  EXPECT_TRUE(is_valid_request_path("/a/../b/"));
  EXPECT_TRUE(is_valid_request_path("/" + std::string(4095, 'a')));
  EXPECT_FALSE(is_valid_request_path("/" + std::string(4096, 'a')));
  EXPECT_FALSE(is_valid_request_path(""));
  EXPECT_FALSE(is_valid_request_path("relative/path"));
  EXPECT_FALSE(is_valid_request_path(" /leading-space"));
  // The system would act on the part before a NUL byte.
  EXPECT_FALSE(is_valid_request_path(std::string("/tmp\0/x", 7)));
  EXPECT_FALSE(is_valid_request_path(std::string("/\0", 2)));
}

TEST(ElapsedMillis, TruncatesToWholeMilliseconds) {
  const MonotonicClock::time_point start{};
  using std::chrono::nanoseconds;
  EXPECT_EQ(elapsed_millis(start, start + nanoseconds(1'999'900'000)), 1999u);
  EXPECT_EQ(elapsed_millis(start, start + nanoseconds(999'999)), 0u);
  EXPECT_EQ(elapsed_millis(start, start + std::chrono::seconds(3)), 3000u);
  EXPECT_EQ(elapsed_millis(start + std::chrono::seconds(1), start), 0u);
}

TEST(BlockingOperation, ReturnsTheResultOfWorkRunOnAnotherThread) {
  const auto caller = std::this_thread::get_id();
  const auto ranElsewhere =
      run_blocking_operation([caller] { return std::this_thread::get_id() != caller; }, false);
  EXPECT_TRUE(ranElsewhere);
  auto moved = std::make_unique<int>(41);
  EXPECT_EQ(run_blocking_operation([p = std::move(moved)] { return *p + 1; }, 0), 42);
}

TEST(BlockingOperation, AFailedWorkGivesTheFallbackValue) {
  const auto value = run_blocking_operation(
      []() -> std::vector<int> { throw std::runtime_error("boom"); }, std::vector<int>{});
  EXPECT_TRUE(value.empty());

  const auto described = run_blocking_operation_or(
      []() -> std::string { throw std::runtime_error("disk vanished"); },
      [](const std::string& description) { return "Task panicked: " + description; });
  EXPECT_EQ(described, "Task panicked: disk vanished");

  const auto unknown = run_blocking_operation_or(
      []() -> int { throw 7; }, [](const std::string& d) { return int(d.size()); });
  EXPECT_EQ(unknown, static_cast<int>(std::string("unknown failure").size()));
}

TEST(BlockingOperation, CallsInFlightTogetherEachGetTheirOwnResult) {
  std::latch bothStarted(2);
  int first = 0;
  int second = 0;
  std::thread a([&] {
    first = run_blocking_operation(
        [&] {
          bothStarted.arrive_and_wait();
          return 1;
        },
        -1);
  });
  std::thread b([&] {
    second = run_blocking_operation(
        [&] {
          bothStarted.arrive_and_wait();
          return 2;
        },
        -1);
  });
  a.join();
  b.join();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

// A sink that records what was sent and when the stream closed (its last holder let go).
struct RecordingSink {
  std::shared_ptr<std::vector<std::string>> log;
  RecordingSink(const RecordingSink&) = delete;
  explicit RecordingSink(std::shared_ptr<std::vector<std::string>> l) : log(std::move(l)) {}
  ~RecordingSink() {
    if (log) log->push_back("close");
  }
};

struct FinalRecord {
  std::uint64_t entries;
  std::vector<std::string> result;
};

void run_stream(std::shared_ptr<std::vector<std::string>> log, bool failWork) {
  auto state = make_streaming_state(std::make_shared<RecordingSink>(log), 77, true);
  run_streaming_operation(
      std::move(state),
      [failWork](StreamingState<RecordingSink> held) {
        held.entries->fetch_add(5);
        held.sink->log->push_back("progress");
        if (failWork) throw std::runtime_error("walk failed");
        return std::vector<std::string>{"found"};
      },
      std::vector<std::string>{},
      [](std::vector<std::string> result, std::uint64_t entries) {
        return FinalRecord{entries, std::move(result)};
      },
      [&log](std::uint64_t token) { log->push_back("forget " + std::to_string(token)); },
      [](RecordingSink& sink, FinalRecord record) {
        std::string line = "final " + std::to_string(record.entries);
        for (const auto& item : record.result) line += " " + item;
        sink.log->push_back(line);
        return false;  // a failed send is ignored
      });
  log->push_back("reply");
}

TEST(StreamingOperation, ForgetsTheTokenThenSendsTheFinalRecordThenCloses) {
  auto log = std::make_shared<std::vector<std::string>>();
  run_stream(log, false);
  EXPECT_EQ(*log,
            (std::vector<std::string>{"progress", "forget 77", "final 5 found", "close", "reply"}));
}

TEST(StreamingOperation, AFailedWorkStillEndsTheStreamWithTheFallbackResult) {
  auto log = std::make_shared<std::vector<std::string>>();
  run_stream(log, true);
  EXPECT_EQ(*log, (std::vector<std::string>{"progress", "forget 77", "final 5", "close", "reply"}));
}

}  // namespace
