#include "cleaner/scan_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt::cleaner {
namespace {

using Clock = std::chrono::steady_clock;

struct Recorder {
  std::vector<std::pair<std::uint64_t, std::string>> records;
  std::vector<CountedFiles> counted;
  int cancelChecks = 0;
  bool cancelled = false;
  Clock::time_point now{};

  CancelCheck check() {
    return [this] {
      ++cancelChecks;
      return cancelled;
    };
  }
  ProgressRecordSink sink() {
    return [this](std::uint64_t counter, const CountedFiles& files, std::string_view current) {
      records.emplace_back(counter, std::string(current));
      counted.push_back(files);
    };
  }
  ProgressClock clock() {
    return [this] { return now; };
  }
};

TEST(ScanProgress, WithoutReporterEveryTickContinuesAndNothingStops) {
  EXPECT_TRUE(report_scan_entry("/a"));
  EXPECT_FALSE(stop_at_category_boundary());
  EXPECT_FALSE(scan_stopped());
}

TEST(ScanProgress, FirstTickIsSentThenAtMostOneRecordPer100Ms) {
  Recorder r;
  ScopedProgressReporter reporter(r.check(), r.sink(), r.clock());
  EXPECT_TRUE(report_scan_entry("/first"));
  r.now += std::chrono::milliseconds(99);
  EXPECT_TRUE(report_scan_entry("/second"));
  r.now += std::chrono::milliseconds(1);
  EXPECT_TRUE(report_scan_entry("/third"));
  ASSERT_EQ(r.records.size(), 2u);
  EXPECT_EQ(r.records[0], (std::pair<std::uint64_t, std::string>{1, "/first"}));
  EXPECT_EQ(r.records[1], (std::pair<std::uint64_t, std::string>{3, "/third"}));
}

// The files measured between two records go out with the next one, so a long walk shows its
// files and bytes growing at the record pace, not only when its category ends.
TEST(ScanProgress, RecordsCarryTheFilesCountedSoFar) {
  Recorder r;
  ScopedProgressReporter reporter(r.check(), r.sink(), r.clock());
  report_scan_entry("/first");
  for (int i = 0; i < 1000; ++i) count_scan_file(3);
  r.now += std::chrono::milliseconds(100);
  report_scan_entry("/later");
  ASSERT_EQ(r.counted.size(), 2u);
  EXPECT_EQ(r.counted[0], (CountedFiles{0, 0}));
  EXPECT_EQ(r.counted[1], (CountedFiles{1000, 3000}));
  count_scan_file(5);
  EXPECT_EQ(counted_scan_files(), (CountedFiles{1001, 3005}));
}

TEST(ScanProgress, WithoutReporterNothingIsCounted) {
  count_scan_file(10);
  EXPECT_EQ(counted_scan_files(), CountedFiles{});
}

TEST(ScanProgress, TokenIsPolledOnEvery64thTickOnly) {
  Recorder r;
  ScopedProgressReporter reporter(r.check(), r.sink(), r.clock());
  for (int i = 0; i < 63; ++i) report_scan_entry("/x");
  EXPECT_EQ(r.cancelChecks, 0);
  report_scan_entry("/x");
  EXPECT_EQ(r.cancelChecks, 1);
  for (int i = 0; i < 64; ++i) report_scan_entry("/x");
  EXPECT_EQ(r.cancelChecks, 2);
}

TEST(ScanProgress, CancelIsNoticedAtThe64thTickWithoutARecordAndStaysStopped) {
  Recorder r;
  ScopedProgressReporter reporter(r.check(), r.sink(), r.clock());
  for (int i = 0; i < 63; ++i) EXPECT_TRUE(report_scan_entry("/x"));
  r.cancelled = true;
  r.now += std::chrono::seconds(1);
  EXPECT_FALSE(report_scan_entry("/64th"));
  EXPECT_TRUE(scan_stopped());
  EXPECT_FALSE(report_scan_entry("/later"));
  EXPECT_TRUE(stop_at_category_boundary());
  ASSERT_EQ(r.records.size(), 1u);  // only the first tick
  EXPECT_EQ(r.cancelChecks, 1);     // later ticks neither count nor poll
}

TEST(ScanProgress, BoundaryCheckPollsOnceAndStopsWhenCancelled) {
  Recorder r;
  ScopedProgressReporter reporter(r.check(), r.sink(), r.clock());
  EXPECT_FALSE(stop_at_category_boundary());
  EXPECT_EQ(r.cancelChecks, 1);
  r.cancelled = true;
  EXPECT_TRUE(stop_at_category_boundary());
  EXPECT_FALSE(report_scan_entry("/x"));
}

TEST(ScanProgress, ANewReporterStartsFreshAndRemovalEmptiesTheSlot) {
  Recorder first;
  {
    ScopedProgressReporter reporter(first.check(), first.sink(), first.clock());
    report_scan_entry("/a");
    report_scan_entry("/b");
  }
  EXPECT_FALSE(scan_stopped());
  Recorder second;
  ScopedProgressReporter reporter(second.check(), second.sink(), second.clock());
  report_scan_entry("/c");
  ASSERT_EQ(second.records.size(), 1u);
  EXPECT_EQ(second.records[0].first, 1u);
}

TEST(ScanProgress, ReportersOnTwoThreadsDoNotSeeEachOther) {
  Recorder r;
  ScopedProgressReporter reporter(r.check(), r.sink(), r.clock());
  bool otherThreadSawReporter = true;
  std::thread([&] {
    otherThreadSawReporter = !report_scan_entry("/elsewhere") || scan_stopped();
  }).join();
  EXPECT_FALSE(otherThreadSawReporter);
  EXPECT_TRUE(r.records.empty());
}

}  // namespace
}  // namespace zt::cleaner
